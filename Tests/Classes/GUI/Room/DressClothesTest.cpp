// The garments of the dress-up room on the girl: each goes on the targets of its own kind, and her own vest
// and shorts hide and come back as a top, a skirt and a dress take turns.
#include "Classes/GUI/Form/Room/DressForm.h"
#include "Classes/GUI/Game/Item/ItemBase.h"
#include "Classes/StoredKeys.h"
#include "Engine/Storage/Store.h"
#include "RoomTest.h"

#include <set>

using namespace engine;
using namespace tests;

namespace
{

/// The kind of the garment targets of the dress-up room.
constexpr auto garmentKind = EGameMonsterType(28);

class DressClothes : public RoomTest
{
protected:
    void SetUp() override
    {
        enterRoom(EGameRoom_Dress);
        game->wait(1);
    }

    static DressForm* dress() { return dynamic_cast<DressForm*>(find(WINDOW_ID_DRESS)); }
    static bool shown(const char* name) { return girl()->getLowerPanel()->child<Image>(name)->isVisible(); }

    /// The records of the garment targets that she shows.
    static std::set<int> garmentsShown()
    {
        std::set<int> ids;
        for (const Ptr<Node>& child : girl()->getLowerPanel()->children())
            if (auto* target = dynamic_cast<MonsterBase*>(child.get()))
                if (target->getMonster()->getMType() == garmentKind && target->getImage()->isVisible())
                    ids.insert(target->getMonster()->getMID());
        return ids;
    }
};

} // namespace

TEST_F(DressClothes, ADressCoversHerOwnClothesAndATopOrASkirtBringsBackTheOtherHalf)
{
    // The garment targets: the top, the skirt, a short dress and a long one.
    constexpr int top = 201;
    constexpr int skirt = 202;
    constexpr int shortDress = 203;
    constexpr int longDress = 204;
    struct Choice
    {
        int tool;
        int entry;
        bool vest;
        bool shorts;
        bool dressOn;
        std::set<int> garments;
    };
    const Choice choices[] = {
        {EGameItemType_OnePiece, 141, false, false, true, {shortDress}},
        // After a dress, a skirt brings back her vest.
        {EGameItemType_Skirt, 133, true, false, false, {skirt}},
        // A long dress takes the skirt off.
        {EGameItemType_OnePiece, 145, false, false, true, {longDress}},
        // After a dress, a top brings back her shorts.
        {EGameItemType_Top, 123, false, true, false, {top}},
        // With no dress on, a skirt leaves the vest as the top left it.
        {EGameItemType_Skirt, 133, false, false, false, {top, skirt}},
        {EGameItemType_Top, 124, false, false, false, {top, skirt}},
    };
    ASSERT_TRUE(shown("Image_shangyi") && shown("Image_qunzi"));
    ASSERT_FALSE(store().getBool(keys::onePieceOn));
    for (const Choice& choice : choices)
    {
        dress()->getItem(choice.tool)->RefreshItemAndMonsterImage(choice.entry);
        const std::string at =
            "tool " + std::to_string(choice.tool) + " entry " + std::to_string(choice.entry);
        EXPECT_EQ(shown("Image_shangyi"), choice.vest) << at;
        EXPECT_EQ(shown("Image_qunzi"), choice.shorts) << at;
        EXPECT_EQ(store().getBool(keys::onePieceOn), choice.dressOn) << at;
        EXPECT_EQ(garmentsShown(), choice.garments) << at;
    }
}
