// The girl's way through the rooms of one visit, in place: what each switch keeps, makes and ends.
#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/Hud/PlaySceneHooks.h"
#include "Classes/GUI/Form/Popup/CongratulationForm.h"
#include "Classes/GUI/Form/Popup/VideoForm.h"
#include "Classes/GUI/Game/Item/ItemBase.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Notifications.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/NotificationCenter.h"
#include "RoomTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

class RoomSwitch : public RoomTest
{
protected:
    static GameForm* room(WINDOW_ID id) { return dynamic_cast<GameForm*>(find(id)); }
    static GameForm* makeup() { return room(WINDOW_ID_MAKEUP); }
    static GameForm* dress() { return room(WINDOW_ID_DRESS); }

    static bool buttonShown(GameForm* form, const char* name)
    {
        const Node* button =
            form && form->getMenuControl() ? form->getMenuControl()->findBelow<Node>(name) : nullptr;
        return button && button->isVisible();
    }

    void moveTo(EGameRoom to)
    {
        playSceneHooks().changeRoom(to);
        game->step();
    }

    /// The room that is shown finishes, as the well-done panel's next button finishes it.
    void finish()
    {
        notifications().post(notices::resultScreenDue);
        game->wait(1);
    }
};

} // namespace

TEST_F(RoomSwitch, LeavingTheSpaGivesHerOwnHairBackBeforeTheSpaGoes)
{
    enterRoom();
    std::vector<bool> spaThere;
    engine::Ref observer;
    notifications().observe(&observer, notices::roleHairBack,
                            [&](Payload) { spaThere.push_back(spa() != nullptr); });
    player().setm_imgame(true);
    moveTo(EGameRoom_Makeup);
    notifications().forget(&observer);

    EXPECT_THAT(spaThere, ElementsAre(true));
    EXPECT_EQ(spa(), nullptr);
    ASSERT_NE(makeup(), nullptr);
    EXPECT_EQ(scene()->getGameForm(), makeup());
    EXPECT_EQ(makeup()->tag(), GameScene::makeupFormTag);
    EXPECT_EQ(makeup()->zOrder(), GameScene::roomFormZOrder);
    EXPECT_EQ(player().getCurrRoomType(), EGameRoom_Makeup);
    EXPECT_FALSE(player().getm_imgame());
    EXPECT_EQ(background()->getRoomPanel()->name(), "Panel_Makeup");
    EXPECT_THAT(sounds(), Contains("hi.ogg"));
}

// The spa's care that was skipped goes with the spa: she enters the make-up room without her spots, bags,
// smudges or foam. The layers that show only the care given (shine, glitter) stay, as do the make-up's
// targets.
TEST_F(RoomSwitch, LeavingTheSpaTakesItsUnfinishedCareOffHer)
{
    enterRoom();
    const auto spaTargets = [] {
        std::vector<const Monster*> left;
        for (engine::Node* panel : {girl()->getUpperPanel(), girl()->getLowerPanel()})
            for (const Ptr<Node>& child : panel->children())
                if (auto* target = dynamic_cast<MonsterBase*>(child.get());
                    target && target->getMonster()->getMSceneID() == EGameRoom_Spa)
                    left.push_back(target->getMonster());
        return left;
    };
    const auto count = [&](EGameMonsterType kind) {
        return std::ranges::count_if(spaTargets(),
                                     [kind](const Monster* m) { return m->getMType() == kind; });
    };
    ASSERT_GT(count(EGameMonsterType_Pimple), 0);
    ASSERT_GT(count(EGameMonsterType_EyeBag), 0);
    // Foam on her hair, as a lathered page left behind would leave it.
    for (MonsterBase* foam : spa()->getItem(EGameItemType_Xifaye)->getMonsterWidgets())
        foam->RefreshMonster(true);

    moveTo(EGameRoom_Makeup);
    for (const EGameMonsterType skipped :
         {EGameMonsterType_Pimple, EGameMonsterType_EyeBag, EGameMonsterType_HairFoam})
        EXPECT_EQ(count(skipped), 0) << int(skipped);
    const std::vector<const Monster*> left = spaTargets();
    EXPECT_FALSE(left.empty());
    for (const Monster* kept : left)
        EXPECT_EQ(kept->getGraphicsBoardMode(), EGraphicsBoardMode_Color) << kept->getMID();
    EXPECT_THAT(makeup()->getItem(28)->getMonsterWidgets(), Not(IsEmpty()));
    for (MonsterBase* lips : makeup()->getItem(28)->getMonsterWidgets())
        EXPECT_NE(lips->parent(), nullptr);
}

// Make-up, dress-up and make-up again: the two screens are made once each and kept, so the girl wears one
// set of targets of each room, and each screen keeps its own bar.
TEST_F(RoomSwitch, TheMakeupAndDressRoomsAreMadeOnceAndKeptBehindEachOther)
{
    enterRoom(EGameRoom_Makeup);
    GameForm* makeupForm = makeup();
    ASSERT_NE(makeupForm, nullptr);
    MenuControl* makeupBar = makeupForm->getMenuControl();
    const int makeupTargets = targetsOnGirl();

    moveTo(EGameRoom_Dress);
    GameForm* dressForm = dress();
    ASSERT_NE(dressForm, nullptr);
    EXPECT_EQ(scene()->getGameForm(), dressForm);
    EXPECT_EQ(makeup(), makeupForm);
    EXPECT_FALSE(makeupForm->isVisible());
    EXPECT_TRUE(dressForm->isVisible());
    EXPECT_EQ(dressForm->tag(), GameScene::dressFormTag);
    EXPECT_TRUE(dressForm->getSubMenuPanel()->isVisible()) << "the dress-up room opens on its choices";
    EXPECT_THAT(sounds(), Contains("todressroom.ogg"));
    const int bothTargets = targetsOnGirl();
    EXPECT_GT(bothTargets, makeupTargets);
    // She walks to the dress-up room's place.
    game->wait(GameScene::personMoveTime + 0.1);
    EXPECT_EQ(girl()->getLowerPanel()->scale(), Vec2(KIV_ROLE_SCALE_DRESSFARIN));

    moveTo(EGameRoom_Makeup);
    EXPECT_EQ(makeup(), makeupForm);
    EXPECT_EQ(makeupForm->getMenuControl(), makeupBar);
    EXPECT_EQ(dress(), dressForm);
    EXPECT_FALSE(dressForm->isVisible());
    EXPECT_EQ(scene()->getGameForm(), makeupForm);
    EXPECT_EQ(targetsOnGirl(), bothTargets);
    game->wait(GameScene::personMoveTime + 0.1);
    EXPECT_EQ(girl()->getLowerPanel()->scale(), Vec2(KIV_ROLE_SCALE_SPA));
}

// The button to the other room shows half a second after the switch, and the one to the dress-up room only
// once that room is open.
TEST_F(RoomSwitch, TheButtonToTheOtherRoomShowsHalfASecondLater)
{
    for (const bool dressOpen : {false, true})
    {
        enterRoom();
        player().setisUnlockDress(dressOpen);
        moveTo(EGameRoom_Makeup);
        EXPECT_FALSE(buttonShown(makeup(), "Button_todress"));
        game->wait(GameScene::otherRoomButtonDelay - 0.1);
        EXPECT_FALSE(buttonShown(makeup(), "Button_todress"));
        game->wait(0.2);
        EXPECT_EQ(buttonShown(makeup(), "Button_todress"), dressOpen) << dressOpen;
        kill();
    }

    enterRoom(EGameRoom_Makeup);
    moveTo(EGameRoom_Dress);
    EXPECT_FALSE(buttonShown(dress(), "Button_tomakeup"));
    game->wait(GameScene::otherRoomButtonDelay + 0.1);
    EXPECT_TRUE(buttonShown(dress(), "Button_tomakeup"));

    // Back and forth within the delay: only the room that she is in shows its button, and not the other's.
    player().setisUnlockDress(true);
    moveTo(EGameRoom_Makeup);
    game->wait(0.1);
    moveTo(EGameRoom_Dress);
    game->wait(GameScene::otherRoomButtonDelay + 0.1);
    EXPECT_FALSE(buttonShown(dress(), "Button_todress"));
    EXPECT_TRUE(buttonShown(dress(), "Button_tomakeup"));
}

TEST_F(RoomSwitch, TheStudioEndsTheMakeupAndDressRoomsAndOpensOnItsBackgrounds)
{
    enterRoom(EGameRoom_Makeup);
    moveTo(EGameRoom_Dress);
    const int targetsBefore = targetsOnGirl();
    // She is on her way to the near view of a garment when the studio opens: she stands where it wants her.
    girl()->MoveToPersonPosition(KIV_ROLE_VECDRESSPOSNEAR, KIV_ROLE_SCALE_DRESSNEAR);
    moveTo(EGameRoom_Camera);
    game->wait(GameScene::personMoveTime + 0.1);
    EXPECT_EQ(girl()->getLowerPanel()->scale(), Vec2(KIV_ROLE_SCALE_DRESSFARIN));

    EXPECT_EQ(makeup(), nullptr);
    EXPECT_EQ(dress(), nullptr);
    GameForm* studio = room(WINDOW_ID_CAMERA);
    ASSERT_NE(studio, nullptr);
    EXPECT_EQ(scene()->getGameForm(), studio);
    EXPECT_EQ(studio->tag(), noTag);
    EXPECT_TRUE(studio->getSubMenuPanel()->isVisible());
    EXPECT_EQ(player().getCurrRoomType(), EGameRoom_Camera);
    // What she was given stays on her for the photo.
    EXPECT_EQ(targetsOnGirl(), targetsBefore);
}

// A finished room that she comes back to is a whole new go: new tools with targets, no result screen, no
// mini-games button until its own result, and finishing it again shows a new one that pays for the new go.
TEST_F(RoomSwitch, ComingBackToAFinishedRoomStartsAWholeNewGo)
{
    for (const EGameRoom finished : {EGameRoom_Makeup, EGameRoom_Dress})
    {
        SCOPED_TRACE(int(finished));
        enterRoom(finished);
        const EGameRoom other = finished == EGameRoom_Makeup ? EGameRoom_Dress : EGameRoom_Makeup;
        GameForm* form = scene()->getGameForm();
        const int firstTool = finished == EGameRoom_Makeup ? 22 : 40;
        const Weak<ItemBase> oldTool(form->getItem(firstTool));
        ASSERT_NE(oldTool.lock(), nullptr);
        finish();
        ASSERT_NE(form->getResultScreen(), nullptr);
        EXPECT_TRUE(buttonShown(form, "Button_game"));

        moveTo(other);
        player().setItemUse(firstTool, EItemUseType_None);
        const char* back = finished == EGameRoom_Makeup ? "Button_tomakeup" : "Button_todress";
        scene()->getGameForm()->getMenuControl()->setToMakeupBtnVisible(finished == EGameRoom_Makeup);
        scene()->getGameForm()->getMenuControl()->setToDressBtnVisible(finished == EGameRoom_Dress);
        game->tap(scene()->getGameForm()->getMenuControl()->findBelow<Node>(back)->worldPosition());
        game->wait(0.5);

        ASSERT_EQ(scene()->getGameForm(), form);
        EXPECT_EQ(form->getResultScreen(), nullptr);
        ItemBase* newTool = form->getItem(firstTool);
        ASSERT_NE(newTool, nullptr);
        EXPECT_NE(newTool, oldTool.lock().get());
        EXPECT_THAT(newTool->getMonsterWidgets(), Not(IsEmpty()));
        EXPECT_FALSE(buttonShown(form, "Button_game"));

        player().setItemUse(firstTool, EItemUseType_Used);
        finish();
        ASSERT_NE(form->getResultScreen(), nullptr);
        game->tap(form->findBelow<Node>("Button_get")->worldPosition());
        game->wait(3);
        EXPECT_TRUE(buttonShown(form, "Button_game"));
        EXPECT_EQ(form->getReward(), player().getItemList()->getItemByID(firstTool)->getCoin_DNC());
        kill();
    }
}

// The well-done panel's replay in the make-up or dress-up room starts that room alone again: a new screen
// with new tools on fresh targets of that room, and nothing earned yet. What the other room gave her stays on
// her.
TEST_F(RoomSwitch, AReplayStartsOnlyTheRoomSheIsInAgain)
{
    constexpr int eyeTool = EGameItemType_Eyeball;
    constexpr int lipstickTool = 28;
    constexpr int topTool = 41;
    enterRoom(EGameRoom_Makeup);
    // Make-up: eyes of another colour, and lipstick painted on in full.
    const Item* eyes = player().getItemList()->getItemByID(eyeTool);
    ASSERT_NE(eyes, nullptr);
    const Image* eyeball = girl()->getUpperPanel()->child<Image>("Image_eyeball_left");
    // Held, so that the same file gives the same texture again.
    const Ptr<Texture> ownEyes(eyeball->picture().texture());
    makeup()->getItem(eyeTool)->RefreshItemAndMonsterImage(eyes->getIconResID().back());
    const Ptr<Texture> greenEyes(eyeball->picture().texture());
    ASSERT_NE(greenEyes, ownEyes);
    const Ptr<MonsterBase> lips(makeup()->getItem(lipstickTool)->getMonsterWidgets().front());
    const Rect box = lips->getImage()->worldBox();
    for (float y = box.minY(); y <= box.maxY(); y += 2)
        for (float x = box.minX(); x <= box.maxX(); x += 2)
            lips->DrawBoard({x, y});
    game->step();
    ASSERT_TRUE(lips->getCurrMonsterGraphicsNotZeroPixel());
    const Weak<GameForm> makeupForm(makeup());

    // Dress-up: a top on her, then the replay.
    moveTo(EGameRoom_Dress);
    const Weak<GameForm> oldDress(dress());
    const Weak<ItemBase> oldTop(dress()->getItem(topTool));
    std::vector<Weak<MonsterBase>> oldTargets;
    for (MonsterBase* target : oldTop.lock()->getMonsterWidgets())
        oldTargets.emplace_back(target);
    ASSERT_FALSE(oldTargets.empty());
    const int targets = targetsOnGirl();
    const int firstTop = player().getItemList()->getItemByID(topTool)->getIconResID().front();
    oldTop.lock()->RefreshItemAndMonsterImage(firstTop);
    player().setItemUse(lipstickTool, EItemUseType_Complete);
    scene()->resetGame();
    game->wait(1);

    EXPECT_EQ(oldDress.lock(), nullptr) << "the dress-up room has a new screen";
    ASSERT_NE(dress(), nullptr);
    EXPECT_EQ(scene()->getGameForm(), dress());
    EXPECT_TRUE(dress()->isVisible());
    EXPECT_EQ(dress()->tag(), GameScene::dressFormTag);
    EXPECT_EQ(player().getCurrRoomType(), EGameRoom_Dress);
    EXPECT_EQ(player().getItemUse(lipstickTool), EItemUseType_None) << "the abandoned go earns nothing";
    EXPECT_EQ(player().getItemUse(topTool), EItemUseType_None);
    for (const Weak<MonsterBase>& target : oldTargets)
        EXPECT_EQ(target.lock(), nullptr) << "the dress-up targets are made anew";
    ItemBase* newTop = dress()->getItem(topTool);
    ASSERT_NE(newTop, nullptr);
    EXPECT_EQ(newTop->getMonsterWidgets().size(), oldTargets.size());
    for (MonsterBase* target : newTop->getMonsterWidgets())
        EXPECT_NE(target->parent(), nullptr);
    EXPECT_EQ(targetsOnGirl(), targets);
    // Her make-up, and the make-up room behind, are as they were.
    EXPECT_EQ(makeup(), makeupForm.lock().get());
    EXPECT_EQ(makeup()->getItem(lipstickTool)->getMonsterWidgets().front(), lips.get());
    EXPECT_NE(lips->parent(), nullptr);
    EXPECT_TRUE(lips->getCurrMonsterGraphicsNotZeroPixel());
    EXPECT_EQ(eyeball->picture().texture(), greenEyes.get());

    // Dressed again, back in the make-up room, and that replayed: her clothes stay, her make-up starts again.
    dress()->getItem(topTool)->RefreshItemAndMonsterImage(firstTop);
    std::vector<Ptr<MonsterBase>> clothes;
    for (MonsterBase* target : dress()->getItem(topTool)->getMonsterWidgets())
        clothes.emplace_back(target);
    const GameForm* dressForm = dress();
    moveTo(EGameRoom_Makeup);
    scene()->resetGame();
    game->wait(1);

    ASSERT_NE(makeup(), nullptr);
    EXPECT_EQ(makeupForm.lock(), nullptr) << "the make-up room has a new screen";
    EXPECT_EQ(scene()->getGameForm(), makeup());
    EXPECT_EQ(dress(), dressForm);
    EXPECT_FALSE(dress()->isVisible());
    for (const Ptr<MonsterBase>& garment : clothes)
    {
        EXPECT_NE(garment->parent(), nullptr);
        EXPECT_TRUE(garment->getImage()->isVisible());
    }
    EXPECT_EQ(targetsOnGirl(), targets);
    EXPECT_EQ(eyeball->picture().texture(), ownEyes.get()) << "her own eyes, as she came";
    MonsterBase* newLips = makeup()->getItem(lipstickTool)->getMonsterWidgets().front();
    EXPECT_NE(newLips, lips.get());
    EXPECT_EQ(lips->parent(), nullptr);
    EXPECT_FALSE(newLips->getCurrMonsterGraphicsNotZeroPixel());
}

// After a gift from the treasure box in the dress-up room, the congratulation takes the box of the bar that
// is seen, not of the make-up room's bar hidden behind it.
TEST_F(RoomSwitch, TheCongratulationTakesTheBoxOfTheRoomThatIsShown)
{
    enterRoom(EGameRoom_Makeup);
    moveTo(EGameRoom_Dress);
    game->host().answer("canPlayVideo", true);
    MenuControl* bar = dress()->getMenuControl();
    bar->updatebox(0);
    game->wait(1);
    Node* boxes = bar->findBelow<Node>("Panel_1");
    ASSERT_NE(boxes->findByTag(MenuControl::treasureBoxTag), nullptr);

    player().setimNotification(ERewardSource_GiftBox);
    director().runningScene()->addChild(UIFactory::instance()->showCongratulationForm(144), 10);
    game->wait(2.6);
    EXPECT_EQ(boxes->findByTag(MenuControl::treasureBoxTag), nullptr);
    EXPECT_NE(find(WINDOW_ID_VIDEO), nullptr);
}

// An offer that the make-up room put on itself is hidden with it when she goes to the dress-up room, and the
// dress-up room's buttons still answer, though the make-up room, made after it, stands in front; back in the
// make-up room the offer is there again, over it.
TEST_F(RoomSwitch, AnOfferLeftInTheRoomBehindTakesNoTouchFromTheRoomShown)
{
    enterRoom(EGameRoom_Dress);
    moveTo(EGameRoom_Makeup);
    VideoForm* offer = UIFactory::instance()->showVideoForm(VideoForm::giftVideo, 0);
    ASSERT_NE(offer, nullptr);
    // Where a treasure box's payout puts it, over the bar.
    makeup()->addChild(offer, 10);
    moveTo(EGameRoom_Dress);
    game->wait(1);

    game->tap(dress()->getMenuControl()->findBelow<Node>("Button_setting")->worldBox().center());
    game->wait(0.5);
    ASSERT_NE(find(WINDOW_ID_SETTING), nullptr) << "the settings open over the dress-up room";
    find(WINDOW_ID_SETTING)->removeFromParent();

    moveTo(EGameRoom_Makeup);
    game->wait(1);
    game->tap(makeup()->getMenuControl()->findBelow<Node>("Button_setting")->worldBox().center());
    game->wait(0.5);
    EXPECT_EQ(find(WINDOW_ID_SETTING), nullptr) << "the offer is in front again";
    EXPECT_TRUE(offer->isShown());
}
