#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Popup/BuyTipForm.h"
#include "Classes/GUI/Form/Room/GameForm.h"
#include "Classes/GUI/Game/Item/ItemFactory.h"
#include "Classes/GUI/Game/Monster/MonsterBase.h"
#include "Classes/Platform/HostCallbacks.h"
#include "Classes/Platform/KivSDK.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Render/Texture.h"
#include "Engine/Storage/Store.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Label.h"
#include "Engine/Widget/Panel.h"
#include "Engine/Widget/ScrollView.h"
#include "Tests/GameSupport/FormTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

// The spa's choices: free, for a video (200 coins without one), for coins.
constexpr int freeChoice = 157;
constexpr int videoChoice = 159;
constexpr int coinsChoice = 160;
constexpr int coinsPrice = 150;

/// A room screen with a sub-menu of its own: a list 300 high under a pattern icon 100 high.
class ChoiceRoom : public GameForm
{
public:
    explicit ChoiceRoom(WINDOW_ID id) : GameForm(id) {}

    bool init() override
    {
        if (!GameForm::init())
            return false;
        auto* panel = create<Panel>();
        panel->setSize({140, 340});
        panel->setPosition({480, 300});
        auto* list = create<ScrollView>();
        list->setName("ScrollView_submenu");
        list->setSize({120, 300});
        list->setPosition({10, 20});
        panel->addChild(list);
        auto* pattern = create<Image>(Picture("res/spa/spa_icon_157.png"));
        pattern->setName("Image_templete");
        pattern->setSize({100, 100});
        pattern->setAnchor({0.5f, 1});
        pattern->setPosition({70, 320});
        panel->addChild(pattern);
        addChild(panel);
        _subMenuPanel = panel;
        _subMenuList = list;
        return true;
    }

    int pending() const { return _pendingSubMenuId; }

    /// Makes a tool of the spa the one in use, as a touch on it would.
    void holdTool(EGameItemType type)
    {
        auto* tool = create<Image>(Picture("res/spa/spa_tool_" + std::to_string(int(type)) + ".png"));
        auto* slot = create<Image>(Picture("res/spa/spa_tool_slot.png"));
        addChild(slot);
        addChild(tool);
        ItemBase* item = ItemFactory::instance()->Create(type, tool, slot);
        addChild(item);
        setItem(type, item);
        _currentItem = item;
    }
};

class SubMenu : public FormTest
{
protected:
    void SetUp() override
    {
        save["TotalGoldSum"] = 1000;
        FormTest::SetUp();
        store().setBool("UNVIDEO", false);
        KivSDK::instance()->videoCooldown = false;
        room = create<ChoiceRoom>(WINDOW_ID_SPA);
        director().runningScene()->addChild(room, 3);
    }

    ScrollView& list() const { return *room->getSubMenuList(); }
    Node* icon(int id) const { return list().findByTag(id); }
    /// The picture of an icon's overlay that shows, or "" for none.
    std::string overlayOf(int id) const
    {
        Node* overlay = icon(id) ? icon(id)->findByTag(GameForm::overlayTag) : nullptr;
        if (!overlay || !overlay->isVisible())
            return "";
        const Texture* picture = static_cast<Image*>(overlay)->picture().texture();
        return picture == loadTexture("res/common/commonl_button_suo.png") ? "lock" : "video";
    }

    /// Answers the buy tip, once it has popped in.
    void answerBuyTip(const char* button)
    {
        game->wait(0.4);
        tap(find(WINDOW_ID_BUY_TIP)->findBelow(button));
        game->wait(0.6);
    }

    void closePopups()
    {
        for (const WINDOW_ID id : {WINDOW_ID_BUY_TIP, WINDOW_ID_VIDEO, WINDOW_ID_CONGRATULATION})
            if (Form* form = find(id))
                form->removeFromParent();
        game->step();
    }

    ChoiceRoom* room = nullptr;
};

} // namespace

// In the spa neighbouring icons overlap by 20: five of height 100 need 380 and stand 80 apart, from the top
// of the list down, with the pattern hidden. No icons leave the list as high as it is.
TEST_F(SubMenu, StacksTheChoicesFromTheTop)
{
    room->RefreshSubMenu({157, 158, 159, 160, 161});
    EXPECT_TRUE(room->getSubMenuPanel()->isVisible());
    EXPECT_FALSE(room->getSubMenuPanel()->findChild("Image_templete")->isVisible());
    EXPECT_EQ(list().innerSize().height, 380);
    ASSERT_EQ(list().children().size(), 5u);
    for (int i = 1; i < 5; ++i)
        EXPECT_FLOAT_EQ(list().children()[i - 1]->position().y - list().children()[i]->position().y, 80);
    EXPECT_FLOAT_EQ(list().children()[0]->position().y, 380 - 50);
    game->wait(0.6);
    // Scrolled to the top, the first icon stands where the pattern stood.
    EXPECT_NEAR(icon(157)->worldPosition().y,
                room->getSubMenuPanel()->findChild("Image_templete")->worldBox().maxY() - 50, 0.5);

    room->RefreshSubMenu({});
    EXPECT_TRUE(list().children().empty());
    EXPECT_EQ(list().innerSize().height, 300);
}

// Each way of coming by a choice, and what a tap on it does: use it now, or offer the video or the buy tip.
TEST_F(SubMenu, JudgesEachChoiceByHowItIsHad)
{
    const struct
    {
        const char* name;
        int id;
        bool noVideos, owned, coolingDown, videoUnlocked;
        std::string overlay;
        bool usable;
        WINDOW_ID opens;
    } cases[] = {
        {"free", freeChoice, false, false, false, false, "", true, WINDOW_ID_NONE},
        {"video", videoChoice, false, false, false, false, "video", false, WINDOW_ID_VIDEO},
        {"video, owned", videoChoice, false, true, false, false, "", true, WINDOW_ID_NONE},
        {"video, opened by one", videoChoice, false, false, false, true, "", true, WINDOW_ID_NONE},
        {"video, cooling down", videoChoice, false, false, true, false, "lock", false, WINDOW_ID_BUY_TIP},
        {"video, opened, cooling down", videoChoice, false, false, true, true, "lock", false,
         WINDOW_ID_BUY_TIP},
        {"no videos", videoChoice, true, false, false, false, "lock", false, WINDOW_ID_BUY_TIP},
        {"no videos, owned", videoChoice, true, true, false, false, "", true, WINDOW_ID_NONE},
        {"coins", coinsChoice, false, false, false, false, "lock", false, WINDOW_ID_BUY_TIP},
        {"coins, owned", coinsChoice, false, true, false, false, "", true, WINDOW_ID_NONE},
    };
    for (const auto& choice : cases)
    {
        SCOPED_TRACE(choice.name);
        store().setBool("UNVIDEO", choice.noVideos);
        player().SetSubMenuItemStatusByID(choice.id, choice.owned);
        player().SetVideoSubMenuItemStatusByID(choice.id, choice.videoUnlocked);
        KivSDK::instance()->videoCooldown = choice.coolingDown;

        room->RefreshSubMenu({choice.id});
        EXPECT_EQ(overlayOf(choice.id), choice.overlay);
        EXPECT_EQ(room->JudgeSubmenuItemBuy(choice.id), choice.usable);
        EXPECT_EQ(room->pending(), choice.usable ? -1 : choice.id);
        for (const WINDOW_ID popup : {WINDOW_ID_BUY_TIP, WINDOW_ID_VIDEO})
            EXPECT_EQ(find(popup) != nullptr, popup == choice.opens) << popup;
        if (choice.opens == WINDOW_ID_BUY_TIP)
        {
            const int price = player().getItemSubMenuList()->getItemSubMenuByID(choice.id)->getSPrice();
            EXPECT_EQ(find(WINDOW_ID_BUY_TIP)->findBelow<Label>("AtlasLabel_gold")->text(),
                      std::to_string(price));
        }
        closePopups();
        room->showclosfree({});
    }
}

// A purchase that the buy tip agrees takes the price and keeps the choice for good, with a congratulation;
// a declined one leaves nothing pending, so that a later video is not taken for it.
TEST_F(SubMenu, CompletesAPurchaseOrForgetsADeclinedOne)
{
    room->RefreshSubMenu({freeChoice, coinsChoice});
    ASSERT_FALSE(room->JudgeSubmenuItemBuy(coinsChoice));
    answerBuyTip("Button_yes");
    EXPECT_EQ(player().getCurrGold(), 1000 - coinsPrice);
    EXPECT_EQ(savedInt("TotalGoldSum"), 1000 - coinsPrice);
    EXPECT_TRUE(player().GetSubMenuItemStatusByID(coinsChoice));
    EXPECT_EQ(overlayOf(coinsChoice), "");
    EXPECT_NE(find(WINDOW_ID_CONGRATULATION), nullptr);
    EXPECT_EQ(room->pending(), -1);
    closePopups();

    for (const bool backKey : {false, true})
    {
        SCOPED_TRACE(backKey);
        player().SetSubMenuItemStatusByID(coinsChoice, false);
        ASSERT_FALSE(room->JudgeSubmenuItemBuy(coinsChoice));
        if (backKey)
            find(WINDOW_ID_BUY_TIP)->removeFromParent();
        else
            answerBuyTip("Button_no");
        EXPECT_EQ(room->pending(), -1);
        player().setimNotification(ERewardSource_SubMenu);
        onRewardVideoFinished();
        EXPECT_FALSE(player().GetVideoSubMenuItemStatusByID(coinsChoice));
        EXPECT_EQ(player().getCurrGold(), 1000 - coinsPrice);
    }
}

// A video asked for by the sub-menu opens its choice until the game ends.
TEST_F(SubMenu, AVideoOpensItsChoice)
{
    room->RefreshSubMenu({videoChoice, coinsChoice});
    ASSERT_FALSE(room->JudgeSubmenuItemBuy(videoChoice));
    player().setimNotification(ERewardSource_SubMenu);
    onRewardVideoFinished();
    EXPECT_TRUE(player().GetVideoSubMenuItemStatusByID(videoChoice));
    EXPECT_EQ(overlayOf(videoChoice), "");
    EXPECT_EQ(room->pending(), -1);
}

// While a video's cool-down runs a video choice is sold for coins and drawn locked; when it ends the badge
// turns back into the video's. One bought meanwhile keeps no badge.
TEST_F(SubMenu, TheBadgesFollowTheCoolDown)
{
    constexpr int patchForVideo = 193;
    constexpr int patchForCoins = 192;
    game->host().answer("canPlayVideo", true);
    room->holdTool(EGameItemType_Tiepian1);
    for (const bool buyMeanwhile : {false, true})
    {
        SCOPED_TRACE(buyMeanwhile);
        KivSDK::instance()->playVideo();
        room->RefreshSubMenu({patchForVideo, patchForCoins});
        EXPECT_EQ(overlayOf(patchForVideo), "lock");
        if (buyMeanwhile)
        {
            ASSERT_FALSE(room->JudgeSubmenuItemBuy(patchForVideo));
            answerBuyTip("Button_yes");
            EXPECT_TRUE(player().GetSubMenuItemStatusByID(patchForVideo));
            closePopups();
        }
        game->wait(121);
        EXPECT_EQ(overlayOf(patchForVideo), buyMeanwhile ? "" : "video");
        EXPECT_EQ(overlayOf(patchForCoins), "lock");
    }
}
