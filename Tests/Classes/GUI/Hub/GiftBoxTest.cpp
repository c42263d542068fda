// The gift box that drops onto the house, and the lucky draw that its video earns.
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/Lucky/UILuckyForm.h"
#include "Classes/GUI/Form/Popup/VideoForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/NotificationCenter.h"
#include "HubTest.h"

#include <fmt/format.h>

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

constexpr int boxTag = 90000;

class GiftBox : public HubTest
{
protected:
    void SetUp() override { enterHubWithVideo(); }

    void enterHubWithVideo()
    {
        enterHub();
        game->host().answer("canPlayVideo", true);
        game->host().takeCalls();
    }

    /// Saves the screen as `name`.png in the folder that LUMI_SCREEN_SHOTS names, if it names one.
    void shoot(const std::string& name)
    {
        if (const char* folder = std::getenv("LUMI_SCREEN_SHOTS"))
        {
            EXPECT_TRUE(game->screenshot().savePng(std::filesystem::path(folder) / (name + ".png")));
        }
    }

    Skeleton* box() const { return hub()->getRootNode()->findByTag<Skeleton>(boxTag); }

    /// Starts the search and waits for a box to drop and land.
    Skeleton* dropBox()
    {
        notifications().post("BAOXIANG", 20);
        game->wait(5.1);
        game->wait(1.5);
        return box();
    }

    int giftTaps()
    {
        const std::vector<std::string> calls = game->host().takeCalls();
        return int(std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
            return call.find("GIFT_UM") != std::string::npos;
        }));
    }
};

} // namespace

TEST_F(GiftBox, DropsOnlyWhileAVideoCanPlayAndNothingElseIsOffered)
{
    game->host().answer("canPlayVideo", false);
    notifications().post("BAOXIANG", 10);
    game->wait(11);
    EXPECT_EQ(box(), nullptr);

    // The search went on meanwhile, and stops with the box it drops.
    game->host().answer("canPlayVideo", true);
    game->wait(5.1);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->currentAnimation().substr(0, 11), "diaoluo_box");
    EXPECT_EQ(box()->zOrder(), 10);
    const Skeleton* first = box();
    game->wait(12);
    EXPECT_EQ(box(), first);
    EXPECT_EQ(box()->currentAnimation().substr(0, 9), "stand_box");

    // A box taken away comes back only once the search is started again, and not over a video offer.
    notifications().post("SELECTBAO");
    EXPECT_EQ(box(), nullptr);
    notifications().post("SELECTBAO");
    game->wait(6);
    EXPECT_EQ(box(), nullptr);
    Form* offer = UIFactory::instance()->showVideoForm(1, 0);
    hub()->addChild(offer, 10);
    notifications().post("BAOXIANG", 20);
    game->wait(6);
    EXPECT_EQ(box(), nullptr);
    offer->removeFromParent();
    game->wait(5.1);
    EXPECT_NE(box(), nullptr);
}

// One tap on the landed box offers the gift video once. The box takes no tap while it falls, outside its
// outline, or by the outline of a box before it.
TEST_F(GiftBox, ATapOnTheLandedBoxOffersTheGiftVideoOnce)
{
    Skeleton* first = dropBox();
    ASSERT_NE(first, nullptr);
    const Vec2 middle = first->toWorld({0, 0});
    game->tap(middle + Vec2(0, 100));
    EXPECT_FALSE(isOpen(WINDOW_ID_VIDEO));
    EXPECT_EQ(giftTaps(), 0);

    // A double tap counts, and offers, once.
    game->tap(middle);
    game->tap(middle);
    EXPECT_EQ(giftTaps(), 1);
    EXPECT_EQ(player().getimNotification(), ERewardSource_GiftBox);
    Form* offer = UIManager::instance()->findForm(WINDOW_ID_VIDEO);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->parent(), hub());
    offer->removeFromParent();

    // The next box, a whole hub visit's listeners later, still counts one tap; and none while it falls.
    for (int round = 0; round < 2; ++round)
    {
        notifications().post("SELECTBAO");
        notifications().post("BAOXIANG", 20);
        game->wait(5.05);
        ASSERT_NE(box(), nullptr);
        game->tap(box()->toWorld({0, 0}));
        EXPECT_EQ(giftTaps(), 0) << round;
        game->wait(1.5);
        game->tap(box()->toWorld({0, 0}));
        EXPECT_EQ(giftTaps(), 1) << round;
        Form* next = UIManager::instance()->findForm(WINDOW_ID_VIDEO);
        ASSERT_NE(next, nullptr) << round;
        next->removeFromParent();
    }
}

TEST_F(GiftBox, TheBoxLandsWithItsSoundAndWearsTheLookOfItsKind)
{
    std::set<std::string> kinds;
    for (int drop = 0; drop < 12 && kinds.size() < 3; ++drop)
    {
        Skeleton* box = dropBox();
        ASSERT_NE(box, nullptr);
        if (kinds.insert(box->currentAnimation()).second)
            shoot("giftbox_" + box->currentAnimation());
        notifications().post("SELECTBAO");
    }
    EXPECT_THAT(kinds, ElementsAre("stand_box01", "stand_box02", "stand_box03"));
    EXPECT_THAT(game->sounds().takeStarted(), Contains(HasSubstr("liwudiaoluo")));
}

// The draw comes a moment after the video is asked for; the host's report of the same video's end does not
// put a second draw over it.
TEST_F(GiftBox, AGiftVideoOpensOneLuckyDraw)
{
    notifications().post("ENotify_Finish_WatchVideo");
    game->step();
    EXPECT_FALSE(isOpen(WINDOW_ID_LUCKY));
    game->wait(0.1);
    Form* draw = UIManager::instance()->findForm(WINDOW_ID_LUCKY);
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->parent(), director().runningScene());
    EXPECT_EQ(draw->zOrder(), 20);

    notifications().post("ENotify_Finish_WatchVideo");
    game->wait(0.2);
    int draws = 0;
    for (const Ptr<Node>& child : director().runningScene()->children())
        draws += dynamic_cast<UILuckyForm*>(child.get()) != nullptr;
    EXPECT_EQ(draws, 1);
}

// On every shape of screen the landed box is whole on screen and covers nothing that can be touched, the HUD
// bar's buttons included; and its prizes fly where they should.
TEST_F(GiftBox, TheLandedBoxCoversNoButtonOnAnyScreen)
{
    for (const Size screen : screenShapes)
    {
        const std::string shape = shapeName(screen);
        SCOPED_TRACE(shape);
        kill();
        setting.size = screen;
        enterHubWithVideo();
        notifications().post("BAOXIANG", 20);
        game->wait(5.45);
        shoot("giftbox_falling_" + shape);
        game->wait(0.25);
        shoot("giftbox_landing_" + shape);
        game->wait(1.5);
        shoot("giftbox_landed_" + shape);
        ASSERT_NE(box(), nullptr);

        Rect outline;
        bool first = true;
        for (const Vec2& corner : box()->polygon("collision", "collision").points)
        {
            const Vec2 point = box()->toWorld(corner);
            const Rect dot(point, {});
            outline = first ? dot : outline.united(dot);
            first = false;
        }
        const Rect window({}, director().windowSize());
        EXPECT_EQ(window.intersection(outline), outline);
        auto buttons = touchablesBelow(hub()->getRootNode());
        for (const auto& button : touchablesBelow(hub()->getMenuControl()))
            buttons.push_back(button);
        for (const auto& [name, area] : buttons)
            EXPECT_TRUE(area.intersection(outline).size.isEmpty()) << name;

        notifications().post("Daoju_lucky", 115);
        game->wait(1);
        shoot("giftbox_item_" + shape);
        game->wait(1.6);
        shoot("giftbox_item_flying_" + shape);
        game->wait(2);
        notifications().post("Glob_lucky", 100);
        game->wait(0.4);
        shoot("giftbox_coins_burst_" + shape);
        game->wait(1.5);
        shoot("giftbox_coins_" + shape);
        game->wait(3);
    }
}

// The lucky button of the hub is bound to no widget; called, it clicks and opens a draw over everything, with
// no test for one that is open already.
TEST_F(GiftBox, TheLuckyButtonOpensADrawOverEverythingEachTime)
{
    auto& button = *node<Widget>("Button_signin");
    game->sounds().takeStarted();
    hub()->onChouButtonClicked(button, TouchPhase::Began);
    EXPECT_THAT(game->sounds().takeStarted(), Contains(HasSubstr("effect_dianji")));
    EXPECT_FALSE(isOpen(WINDOW_ID_LUCKY));
    hub()->onChouButtonClicked(button, TouchPhase::Ended);
    hub()->onChouButtonClicked(button, TouchPhase::Ended);
    int draws = 0;
    for (const Ptr<Node>& child : director().runningScene()->children())
    {
        if (dynamic_cast<UILuckyForm*>(child.get()))
        {
            ++draws;
            EXPECT_EQ(child->zOrder(), 20);
        }
    }
    EXPECT_EQ(draws, 2);
}
