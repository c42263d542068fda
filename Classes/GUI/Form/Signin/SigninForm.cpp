/*
 * Draws the sign-in calendar from the saved state and records today's sign-in with its gift.
 * `init` finds the widgets and then calls `refreshSignInItem`, which the sign-in button calls
 * again after saving, so both paths draw by the same rules. The cells and the bar follow
 * `_signedDays`, a copy of the saved count taken in the constructor, while the due and chest tests
 * read the save itself, so the two have to change together. Closing plays an animation first, and
 * its end takes the form down and posts the notices.
 */
#include "Classes/GUI/Form/Signin/SigninForm.h"

#include "Classes/Common/Kiv_tpls/KivActions.h"
#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/LayoutNames.h"
#include "Classes/GUI/Form/Popup/CongratulationForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/Save.h"
#include "Classes/Platform/SoundManage.h"
#include "Engine/Action/Actions.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/LoadingBar.h"
#include "Engine/Widget/Panel.h"
#include "Engine/Widget/Text.h"

using namespace engine;

namespace
{

constexpr const char* layoutFile = "signin.csb";
constexpr const char* todayGlowFile = "res/signin/ani_lizi.csb";
constexpr const char* todayLoop = "animation0";
constexpr const char* todayPicture = "res/signin/signin_today.png";
constexpr const char* todayWord = "Today";
constexpr int lastCell = SigninForm::dayGifts.size() - 1;

constexpr float pulseLow = 1.1f;
constexpr float pulseHigh = 1.2f;
constexpr float pulseSeconds = 1.1f;
constexpr float closeSeconds = 0.5f;
constexpr float closedScale = 0.2f;
constexpr int congratulationZ = 20;

} // namespace

SigninForm* SigninForm::createInst()
{
    return create<SigninForm>();
}

bool SigninForm::isSignInDue()
{
    // With seven saved days the first test fails whatever the date is, so a full calendar is no
    // longer due.
    return player().readSignInDays() < int(dayGifts.size()) &&
           !kiv::KivLayout::isSameDay(player().readSigninDate(), director().now());
}

bool SigninForm::isChestClaimable(int chest)
{
    // Chest numbers start at 1: chest 1 needs 3 days, and any other number is held to the full 7.
    const int needed = chest == 1 ? firstChestDays : int(dayGifts.size());
    return player().readSignInDays() >= needed && !player().readIsGetSignInDays(chest);
}

SigninForm::SigninForm() : Form(WINDOW_ID_SIGNIN), _signedDays(player().readSignInDays()) {}

bool SigninForm::init()
{
    if (!Form::init())
        return false;

    addLayout(layoutFile);
    findWidgets();
    // Needs the pointers that `findWidgets` has just filled in.
    refreshSignInItem();
    if (isSignInDue())
        kiv::KivActions::PulseNode(_getButton, pulseLow, pulseHigh, pulseSeconds, true, true);
    popIn(_body);
    return true;
}

void SigninForm::findWidgets()
{
    _backdrop = static_cast<Panel*>(stretchToScreen(placeOnScreen(_rootNode->child<Panel>("Panel_geceng"))));
    _body = static_cast<Image*>(placeOnScreen(_rootNode->child<Image>("Image_bg")));
    for (const char* decoration : {"biaoti_guang", "tanuang_dian_02", "tanuang_dian_01"})
        _body->child<Sprite>(decoration)->setZOrder(-1);

    _close = _body->child<Image>("Image_close");
    _close->setTouchable(true);
    _close->onTouch([this](Widget&, TouchPhase phase) {
        if (phase == TouchPhase::Ended)
            onCloseButtonClicked();
    });

    _board = _body->child<Image>("Image_board");
    auto* barBack = _body->child<Image>("Image_jindutiao_bg");
    _bar = barBack->child<LoadingBar>("LoadingBar_1");
    for (int chest = 1; chest <= 2; ++chest)
    {
        // Chest 1 lies at index 0, the shift that `chestImage` repeats. The handler is bound
        // whether or not the chest can be taken yet, because `claimChest` tests that itself.
        auto* image = barBack->child<Image>(numbered("Image_gold", chest));
        _chests[chest - 1] = image;
        onPress(image, [this, chest] { claimChest(chest); });
    }

    _counter = placeOnScreen(_rootNode->child<Panel>("Panel_count"));
    _counter->setVisible(false);
    _counterLabel = _counter->child<AtlasLabel>("AtlasLabel_count");

    _getButton = _body->child<Button>("Button_get");
    onPress(_getButton, [this] { onGetButtonClicked(); });
}

void SigninForm::refreshSignInItem()
{
    // With 2 signed days, cells 0 and 1 are done, and cell 2 becomes today's if a sign-in is due.
    // If it is not, cell 2 stays as the layout has it.
    const bool due = isSignInDue();
    for (int cell = 0; cell <= lastCell; ++cell)
    {
        if (cell < _signedDays)
            markDone(cell);
        else if (cell == _signedDays && due)
            markToday(cell);
    }

    // The multiplication comes first because this is integer division: 3 days give 300 / 7 = 42,
    // where 3 / 7 would give 0.
    _bar->setPercent(float(_signedDays * 100 / int(dayGifts.size())));
    for (int chest = 1; chest <= 2; ++chest)
    {
        Image* image = chestImage(chest);
        // Being touchable also marks a chest that already sparkles, so a second refresh does not
        // start the effect twice.
        if (player().readIsGetSignInDays(chest))
            image->setColor(doneTint);
        else if (isChestClaimable(chest) && !image->isTouchable())
        {
            image->setTouchable(true);
            startSparkle(image);
        }
    }
}

void SigninForm::markDone(int cell)
{
    _board->child<Image>(numbered("Image_", cell))->setColor(doneTint);
    _board->child<Sprite>(numbered("Image_daojubg_", cell))->setColor(doneTint);
    _board->child<Image>(numbered("Image_duihao", cell))->setVisible(true);
    // Cells are marked in rising order, so a `markToday` that follows turns the button on again.
    // Without one, it stays off.
    setGetButtonLive(false);
}

void SigninForm::markToday(int cell)
{
    // The board owns the glow and this form holds it weakly, so an earlier one has to be taken off
    // the board here.
    if (const Ptr<Node> old = _todayGlow.lock())
        old->removeFromParent();

    Node* glow = loadLayout(todayGlowFile);
    Timeline* timeline = loadTimeline(todayGlowFile);
    auto* smallGlow = glow->below<ParticleSystem>("Particle_1");
    auto* largeGlow = glow->below<ParticleSystem>("Particle_2");
    // The seventh cell is the large one, and its label is a picture.
    if (cell == lastCell)
    {
        smallGlow->setVisible(false);
        _board->child<Image>("Text_7")->setPicture(Picture(todayPicture));
    }
    else
    {
        // One of the two particle systems is hidden in either case: the large one here, the small
        // one in the last cell.
        _board->child<Text>(numbered("Text_", cell))->setText(todayWord);
        largeGlow->setVisible(false);
    }
    // What has been given off stays where it was born, so the glow trails as the popup bulges in.
    smallGlow->setFree(true);
    largeGlow->setFree(true);

    glow->run(timeline);
    // The sprite's position can be used as it is, since the glow becomes a child of the same
    // board.
    glow->setPosition(_board->child<Sprite>(numbered("Image_daojubg_", cell))->position());
    _board->addChild(glow);
    timeline->play(todayLoop, true);
    _todayGlow = glow;
    setGetButtonLive(true);
}

void SigninForm::setGetButtonLive(bool live)
{
    _getButton->setGreyed(!live);
    _getButton->setTouchable(live);
}

void SigninForm::onGetButtonClicked()
{
    // The date and the count are tested here again, so the handler does not depend on the state of
    // the button.
    if (kiv::KivLayout::isSameDay(player().readSigninDate(), director().now()))
        return;
    if (_signedDays >= int(dayGifts.size()))
        return;

    // Counts first and then steps back one for the index: going from 2 days to 3 gives
    // `dayGifts[2]`, which is 115.
    ++_signedDays;
    const int gift = dayGifts[_signedDays - 1];
    {
        // The day, its date and its gift are one change: a kill must not leave a day without its gift.
        const SaveBatch batch;
        player().saveSignInDays(_signedDays);
        player().saveSigninDate(director().now());
        player().SetSubMenuItemStatusByID(gift, true);
    }
    // Has to follow the save. The date is now today's, so no cell is marked as today's and the
    // last `markDone` leaves the button off.
    refreshSignInItem();
    // The refresh did not reach `markToday`, so the glow of the cell just signed is still there.
    if (const Ptr<Node> glow = _todayGlow.lock())
        glow->removeFromParent();
    _todayGlow = nullptr;
    // While another congratulation is still up, the gift is given without one.
    addChild(UIFactory::instance()->showCongratulationForm(gift), congratulationZ);
}

void SigninForm::onCloseButtonClicked()
{
    // Touches go off before the animation, so a second tap cannot start the closing again.
    _close->setTouchable(false);
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
    // Ends whatever still runs on the body, such as the pop-in, which would otherwise work against
    // the shrinking.
    _body->stopAllActions();
    _body->run(
        sequence(backIn(scaleTo(closeSeconds, closedScale)), call([this] { onCloseButtonCallback(); })));
}

void SigninForm::onCloseButtonCallback()
{
    // `removeFromParent` may drop the last other reference, so this one holds the form until the
    // notices are out.
    const Ptr<SigninForm> self(this);
    removeFromParent();
    if (player().getStaris())
        notifications().post(notices::chooseGirl);
    notifications().post(notices::signInClosed);
}
