/*
 * Checks the popup that shows a won item or house: its picture, its sound and sparkle, its closing
 * by itself and what it sets off then. A test opens it for an id, lets game time run and looks at
 * the windows, notices and stored flags. What follows the close depends on the scene and on the
 * reward source held by the player, so both are set before the popup opens. Tests that swap an
 * asset launch the game again afterwards and open a new popup.
 */
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/Popup/CongratulationForm.h"
#include "Classes/GUI/Form/Popup/VideoForm.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Core/Files.h"
#include "Engine/Input/Key.h"
#include "Engine/Render/Texture.h"
#include "Engine/Storage/Store.h"
#include "Engine/Widget/Image.h"
#include "SharedPopupTest.h"

#include <fmt/format.h>

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

using Texts = std::vector<std::string>;

class Congratulation : public SharedPopupTest
{
protected:
    void SetUp() override
    {
        SharedPopupTest::SetUp();
        listenTo({"ENotify_Reopenhouseselect", "CHENG_DONG"});
    }

    CongratulationForm* openFor(int id) { return open(UIFactory::instance()->showCongratulationForm(id)); }

    /// A room screen of the play scene with its own HUD bar, as the rooms build it.
    static MenuControl* openRoomWithBar(WINDOW_ID id)
    {
        // Only this room stands on the play scene.
        if (Form* built = UIManager::instance()->findForm(WINDOW_ID_SPA))
            built->removeFromParent();
        // A bare form under the room's window id stands in for the room; the bar is its child. The
        // scene keeps both, so the returned pointer is good just as long as the room stays there.
        auto* room = create<Form>(id);
        MenuControl* bar = MenuControl::createInst();
        room->addChild(bar, 10);
        director().runningScene()->addChild(room, 3);
        return bar;
    }

    // Counts direct children alone; a particle system nested deeper is not seen.
    static int particleSystemsOn(Node& node)
    {
        int count = 0;
        for (const Ptr<Node>& child : node.children())
            count += dynamic_cast<ParticleSystem*>(child.get()) ? 1 : 0;
        return count;
    }
};

} // namespace

// Pictures that are no entries need no record; the others take their entry's icon, at its own scale.
TEST_F(Congratulation, ShowsEachKindOfPicture)
{
    const struct
    {
        int id;
        std::string picture;
        float scale;
    } cases[] = {
        {500, "res/house/house_datoutie_liang.png", 0.8f},
        {600, "res/common/common_button_baoxiang.png", 1},
        {196, "res/items/icon_196.png", 1},
        {144, "res/clothes/clothes_icon_144.png", 1.8f},
        // Every house at the same small scale: the grandest would not fit the burst at an item's.
        {165, "res/house/icon_house_165.png", 0.5f},
        {169, "res/house/icon_house_169.png", 0.5f},
    };
    for (const auto& shown : cases)
    {
        SCOPED_TRACE(shown.id);
        CongratulationForm* form = openFor(shown.id);
        Image* picture = nullptr;
        // Keeps the first child that is an image; once one is found, later children leave it as it
        // is.
        for (const Ptr<Node>& child : form->findBelow<Node>("Panel_pos")->children())
            picture = picture ? picture : dynamic_cast<Image*>(child.get());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->picture().texture(), loadTexture(shown.picture));
        EXPECT_FLOAT_EQ(picture->scale().x, shown.scale);
        EXPECT_THAT(takeSounds(), Contains(HasSubstr("effect_jiesuo")));
        game->wait(3);
    }
}

TEST_F(Congratulation, ClosesByItselfAndTellsTheHouseChooser)
{
    // The house's own picture belongs to the hub; any picture will do here.
    replaceAsset("res/house/icon_house_164.png",
                 readFile(std::filesystem::path(LUMI_ASSETS) / "res/items/icon_144.png").value());
    // The swapped picture is in place before this launch, and the notices are signed up for again
    // after it.
    launch();
    listenTo({"ENotify_Reopenhouseselect", "CHENG_DONG"});
    const struct
    {
        int id;
        double goneBy;
        Vec2 towards;
        Texts heard;
    } cases[] = {
        {144, 2.5, {0.5f, 0.5f}, {"ENotify_Reopenhouseselect"}},
        {164, 3.0, {0.2f, 0.9f}, {"ENotify_Reopenhouseselect", "CHENG_DONG"}},
    };
    for (const auto& closing : cases)
    {
        SCOPED_TRACE(closing.id);
        // Starts as true so that the false read after the close must come from the popup.
        store().setBool("IsFANHUI", true);
        CongratulationForm* form = UIFactory::instance()->showCongratulationForm(closing.id);
        director().runningScene()->addChild(form, 10);
        // Looks 0.1 s before and 0.1 s after the given time: 144 is still open at 2.4 s and gone
        // at 2.6 s, 164 at 2.9 s and 3.1 s.
        game->wait(closing.goneBy - 0.1);
        EXPECT_TRUE(isOpen(WINDOW_ID_CONGRATULATION));
        // The anchor is the point the popup shrinks towards: its middle for an item, a place near
        // the upper left for the house.
        EXPECT_EQ(form->anchor(), closing.towards);
        EXPECT_THAT(takeHeard(), IsEmpty());
        game->wait(0.2);
        EXPECT_FALSE(isOpen(WINDOW_ID_CONGRATULATION));
        EXPECT_EQ(takeHeard(), closing.heard);
        EXPECT_EQ(store().getBool("IsFANHUI"), false);
        // The saved data may lack the flag or hold false; just a saved true fails.
        EXPECT_FALSE(save.contains("IsFANHUI") && std::get<bool>(save.at("IsFANHUI")));
    }
}

TEST_F(Congratulation, IgnoresTheBackKey)
{
    // The same scene and value with which the back key closes the buy tip, so a popup that stays
    // open here does so by its own rule.
    pretendScene(ESceneID_Game);
    store().setInt("Daoju_fan", 1);
    openFor(144);
    game->press(Key::Back);
    EXPECT_TRUE(isOpen(WINDOW_ID_CONGRATULATION));
}

// After a gift from a room's treasure box the gift video is offered again at once, in place of the box.
TEST_F(Congratulation, TakesTheRoomsTreasureBoxAwayBeforeOfferingTheGiftVideo)
{
    for (const WINDOW_ID roomId : {WINDOW_ID_SPA, WINDOW_ID_CAMERA})
    {
        SCOPED_TRACE(int(roomId));
        launch();
        pretendScene(ESceneID_Game);
        game->host().answer("canPlayVideo", true);
        MenuControl* bar = openRoomWithBar(roomId);
        bar->updatebox(0);
        game->wait(1);
        Node* boxes = bar->findBelow<Node>("Panel_1");
        // Makes sure that the box is there first; without this, the null check after the close
        // would also pass if no box had ever come.
        ASSERT_NE(boxes->findByTag(MenuControl::treasureBoxTag), nullptr);

        player().setimNotification(ERewardSource_GiftBox);
        openFor(144);
        game->wait(2.2);
        EXPECT_EQ(boxes->findByTag(MenuControl::treasureBoxTag), nullptr);
        EXPECT_TRUE(shown(WINDOW_ID_VIDEO, "Panel_video_bao"));
    }
}

// Any other reward ends with the close; so does a gift anywhere but in a room, where no bar holds a box.
TEST_F(Congratulation, OffersNothingMoreAfterOtherRewardsOrOutsideTheRooms)
{
    // The first two cases have the room and its bar but another source; the last two have the gift
    // source but another scene and no bar.
    const struct
    {
        ESceneID scene;
        ERewardSource source;
    } cases[] = {
        {ESceneID_Game, ERewardSource_SubMenu},
        {ESceneID_Game, ERewardSource_Ended},
        {ESceneID_Select, ERewardSource_GiftBox},
        {ESceneID_Home, ERewardSource_GiftBox},
    };
    for (const auto& closing : cases)
    {
        SCOPED_TRACE(fmt::format("scene {}, source {}", int(closing.scene), int(closing.source)));
        launch();
        pretendScene(closing.scene);
        if (closing.scene == ESceneID_Game)
            openRoomWithBar(WINDOW_ID_MAKEUP);
        player().setimNotification(closing.source);
        openFor(144);
        game->wait(2.2);
        EXPECT_FALSE(isOpen(WINDOW_ID_CONGRATULATION));
        EXPECT_FALSE(isOpen(WINDOW_ID_VIDEO));
    }
}

TEST_F(Congratulation, SparklesOnlyWhenTheBurstSaysSo)
{
    Node* stage = openFor(144)->findBelow<Node>("Panel_pos");
    game->wait(0.2);
    EXPECT_EQ(particleSystemsOn(*stage), 1);
    // With the 0.2 s before, this outlasts the popup, so the old stage is not read again until it
    // is set from the new popup.
    game->wait(2.5);

    // This burst has a root bone and a 2 s animation with nothing in it, so it plays without
    // calling for a sparkle.
    replaceAsset("res/common/payitem.json",
                 R"({"bones": {"root": {}}, "animations": {"animation": {"duration": 2}}})");
    launch();
    stage = openFor(144)->findBelow<Node>("Panel_pos");
    // Later than the 0.2 s at which the first popup already had its particles, so a count of 0 is
    // not just a check made too early.
    game->wait(0.5);
    EXPECT_EQ(particleSystemsOn(*stage), 0);
}
