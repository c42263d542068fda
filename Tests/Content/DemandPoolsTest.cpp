#include "Classes/Entity/Item.h"
#include "Classes/Entity/ItemSubMenu.h"
#include "Classes/Entity/RandomData.h"
#include "Engine/Widget/Layout.h"
#include "Tests/GameSupport/GameTest.h"

#include <algorithm>
#include <filesystem>
#include <set>

// What each girl may wish for in each room: things that the room offers, that she can be
// shown asking for, and on the page where she asks for them.

namespace tests
{

using namespace testing;
namespace fs = std::filesystem;

namespace
{

constexpr int girls = 3;
constexpr int takeItOff = 170;
constexpr float pageWidth = 640;

struct Room
{
    EGameRoom room;
    const char* name;
    /// The room's tools in the order of their pictures "Image_1", "Image_2"... on the tool bar.
    std::vector<int> tools;
    /// The layout of its paged tool bar; none for the carousel, where a tool's place is its page.
    const char* pagedLayout;
    const std::vector<int>& (RandomData::*pool)() const;
};

const Room rooms[] = {
    {EGameRoom_Spa,
     "spa",
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
     "spa.csb",
     &RandomData::getRSpaPool},
    {EGameRoom_Makeup,
     "make-up",
     {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 38},
     "makeup.csb",
     &RandomData::getRMakeupPool},
    {EGameRoom_Dress, "dress-up", {36, 41, 40, 39, 42, 37, 44}, nullptr, &RandomData::getRDressPool},
};

class DemandPools : public GameTest
{
protected:
    void SetUp() override { launch(); }

    static const std::vector<int>& poolOf(int girl, const Room& room)
    {
        const RandomData* pools = player().getRandomDataList()->getRandomDataByID(girl);
        static const std::vector<int> none;
        return pools ? (pools->*room.pool)() : none;
    }

    /// The place in the room's list of the tool that offers `id` among its choices, or -1.
    static int placeOffering(const Room& room, int id)
    {
        for (size_t place = 0; place < room.tools.size(); ++place)
            if (const Item* record = player().getItemList()->getItemByID(room.tools[place]))
                if (std::ranges::count(record->getIconResID(), id) > 0)
                    return int(place);
        return -1;
    }

    /// The page of the tool bar that shows the tool at `place`.
    static int pageOf(const Room& room, int place)
    {
        if (!room.pagedLayout)
            return place;
        const engine::Ptr<engine::Node> layout(engine::loadLayout(room.pagedLayout));
        const auto* picture = layout->findBelow<engine::Node>(fmt::format("Image_{}", place + 1));
        return picture ? int(picture->parent()->toWorld(picture->position()).x / pageWidth) : -1;
    }
};

} // namespace

TEST_F(DemandPools, EveryWishIsAChoiceOfItsRoomWithAWishPictureShownOnItsToolsPage)
{
    for (const Room& room : rooms)
        for (int girl = 0; girl < girls; ++girl)
        {
            const std::vector<int>& pool = poolOf(girl, room);
            const std::string where = fmt::format("girl {}, {} pool", girl + 1, room.name);
            EXPECT_FALSE(pool.empty()) << where;
            for (int id : pool)
            {
                const ItemSubMenu* entry = player().getItemSubMenuList()->getItemSubMenuByID(id);
                ASSERT_NE(entry, nullptr) << where << ": " << id;
                EXPECT_NE(id, takeItOff) << where;
                EXPECT_EQ(entry->getRoom(), room.room) << where << ": " << id;
                EXPECT_GT(entry->getWeight(), 0) << where << ": " << id;
                EXPECT_TRUE(fs::is_regular_file(fs::path(LUMI_ASSETS) / entry->getSMissionIcon()))
                    << where << ": " << id << " " << entry->getSMissionIcon();
                const int place = placeOffering(room, id);
                EXPECT_NE(place, -1) << where << ": no tool offers " << id;
                // Her bubble shows only on the page of the tool that offers the wish.
                if (place != -1)
                {
                    EXPECT_EQ(entry->getEPorpUI(), pageOf(room, place)) << where << ": " << id;
                }
            }
        }
}

// Each girl has her own taste: no two wish for the same things, and each may ask for something of every
// kind of the room, so that a visit can lead anywhere.
TEST_F(DemandPools, EachGirlLeansToHerOwnTasteAndStillWishesForEveryKind)
{
    for (const Room& room : rooms)
    {
        std::set<std::vector<int>> distinct;
        for (int girl = 0; girl < girls; ++girl)
        {
            const std::vector<int>& pool = poolOf(girl, room);
            distinct.insert(pool);
            for (int tool : room.tools)
            {
                const Item* record = player().getItemList()->getItemByID(tool);
                if (!record || record->getIsMultiple() != 1)
                    continue;
                const auto wished = [&pool](int id) {
                    return id != takeItOff && std::ranges::count(pool, id) > 0;
                };
                EXPECT_TRUE(std::ranges::any_of(record->getIconResID(), wished))
                    << "girl " << girl + 1 << " never wishes for anything of tool " << tool;
            }
        }
        EXPECT_EQ(distinct.size(), size_t(girls)) << room.name;
    }
}

} // namespace tests
