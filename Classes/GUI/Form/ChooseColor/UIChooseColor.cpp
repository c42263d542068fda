/*
 * Runs the girl chooser from its entrance to its exit. init lays out the popup with its portraits
 * at scale zero, and RefreshSubMenu flies them to their places and makes them tappable. A tap
 * stores the girl at once; an action sequence then leads to stamp, and a timer from there to
 * updateresult, which tells the hub and removes the popup. Closing without a choice goes through
 * onCloseButtonCallback and stores no girl. Both ways post roomOpeningGoesOn only after the popup
 * has left its parent.
 */
#include "Classes/GUI/Form/ChooseColor/UIChooseColor.h"

#include "Classes/Common/Kiv_tpls/KivActions.h"
#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/LayoutNames.h"
#include "Classes/GUI/Form/Mask/UIMask.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/SoundManage.h"
#include "Engine/Action/Actions.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/Panel.h"

using namespace engine;

namespace
{

constexpr const char* layoutFile = "UIChooseColor.csb";
constexpr const char* stampFile = "res/color.csb";
constexpr const char* loopName = "animation0";
constexpr const char* crownPicture = "res/common/fuse_xuanze_huangguan.png";

constexpr int layoutZ = 1;
constexpr int maskZ = 2;
constexpr int crownZ = 10;
constexpr int chosenZ = 10;
constexpr int stampZ = 20;
constexpr int hiddenButtonZ = 1;

// The popup shrinks toward its upper left corner.
constexpr Vec2 closingAnchor{0.1f, 0.95f};
constexpr float crownRight = 180;

constexpr float flightStep = 0.4f;
constexpr float choiceScale = 0.6f;
constexpr float pauseBeforeSpin = 0.5f;
constexpr float spinSeconds = 1.5f;
constexpr float spinDegrees = 720;
constexpr float chosenScale = 1.3f;
constexpr float pauseBeforeStamp = 0.5f;
constexpr float stampScale = 1.5f;
constexpr Vec2 stampOffset{25, -120};
constexpr float stampToEnd = 1.5f;

constexpr float backdropFade = 0.5f;
constexpr float shrinkSeconds = 1.0f;

// What the gift box hears from the chooser as it closes.
constexpr int giftBoxAfterChoosing = 10;

// Each axis has its own factor: with scales of 1.2 and 1, the authored point (100, 200) becomes
// (120, 200).
Vec2 onScreen(Vec2 authored)
{
    return authored * Vec2(kiv::KivLayout::KivGetScaleX(), kiv::KivLayout::KivGetScaleY());
}

} // namespace

UIChooseColor* UIChooseColor::createInst()
{
    return create<UIChooseColor>();
}

UIChooseColor::UIChooseColor() : Form(WINDOW_ID_CHOOSE_COLOR) {}

UIChooseColor::~UIChooseColor()
{
    SoundManage::instance()->stopSound(RES_SOUND_ID_EFFECT_XUANZEJUESE);
}

bool UIChooseColor::init()
{
    if (!Form::init())
        return false;
    // The hub's back-key rule applies while the chooser is open; the chooser has none of its own.
    setKeyboardEnabled(false);

    _rootNode = loadLayout(layoutFile);
    addChild(_rootNode, layoutZ);
    setAnchor(closingAnchor);

    _backdrop = static_cast<Panel*>(stretchToScreen(_rootNode->child<Panel>("Panel_geceng")));
    // The frame keeps its round corners however the screen is stretched.
    auto* frame = _rootNode->child<Image>("Image_frame");
    frame->setPosition(onScreen(frame->position()));
    frame->setSize({frame->size().width * KIV_SCALE_X, frame->size().height * KIV_SCALE_Y});
    placeOnScreen(_rootNode->child<Image>("Image_ribbon"));

    _close = _rootNode->child<Image>("Image_close");
    onRelease(_close, [this] { onCloseButtonClicked(); });
    placeOnScreen(_close);
    _close->setTouchable(true);

    for (int index = 1; index <= choiceCount; ++index)
    {
        auto* choice = _rootNode->child<Image>(numbered("Image_house", index));
        // At scale zero and disabled, a portrait can be neither seen nor chosen until
        // RefreshSubMenu starts its flight.
        choice->setScale(0);
        choice->setEnabled(false);
        _choices[index - 1] = choice;
    }
    // This has to follow the loop, which fills _choices, and precede RefreshSubMenu, because the
    // crown's place is worked out from the portrait's position before the flight.
    placeCrown();

    bindHiddenButton("Button_more", &UIChooseColor::onMoreButtonClicked);
    bindHiddenButton("Button_coins", &UIChooseColor::onCoinsButtonClicked);
    auto* offerSparkle = _rootNode->child<Button>("Button_coins")->child<ParticleSystem>("Particle_1");
    offerSparkle->setFree(true);
    Timeline* offerLoop = loadTimeline(layoutFile);
    offerSparkle->run(offerLoop);
    offerLoop->play(loopName, true);

    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_KUANGTANCHU);
    RefreshSubMenu(0);
    return true;
}

void UIChooseColor::placeCrown()
{
    // Roles count from 0 and portraits from 1: role 2 is portrait 3, held in _choices[2]. A role
    // outside the three leaves _crown null, which the tap handler allows for.
    const int current = player().getCurrRoleType() + 1;
    if (current < 1 || current > choiceCount)
        return;
    Image* choice = _choices[current - 1];
    _crown = create<Image>(Picture(crownPicture));
    _crown->setName("Image_crown");
    const Vec2 at = choice->position();
    const Size crown = _crown->size();
    _crown->setPosition({at.x - crown.width + crownRight, at.y - crown.height / 2});
    // As a child of the portrait, the crown flies and grows along with it.
    choice->addChild(_crown, crownZ);
}

void UIChooseColor::bindHiddenButton(const char* name, void (UIChooseColor::*action)())
{
    auto* button = _rootNode->child<Button>(name);
    onPress(button, [this, action] { (this->*action)(); });
    placeOnScreen(button);
    button->setZOrder(hiddenButtonZ);
    button->setVisible(false);
}

void UIChooseColor::RefreshSubMenu(float)
{
    for (int index = 1; index <= choiceCount; ++index)
    {
        // The panel only marks where the portrait is to land, so it is fitted to the screen before
        // its position is read.
        Node* place = placeOnScreen(_rootNode->child<Panel>(numbered("Panel_", index)));
        Image* choice = _choices[index - 1];
        // The portraits start together but arrive one by one, after 0.4, 0.8 and 1.2 seconds.
        const float seconds = float(index) * flightStep;
        choice->run(spawn(moveTo(seconds, place->position()), scaleTo(seconds, choiceScale)));
        // onBuygameButtonClicked reads this tag back to learn which girl was chosen.
        choice->setTag(index);
        choice->setEnabled(true);
        onRelease(choice, [this, choice] { onBuygameButtonClicked(*choice); });
    }
}

void UIChooseColor::onBuygameButtonClicked(Widget& choice)
{
    const int tag = choice.tag();
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_XUANZEJUESE);
    kiv::KivActions::ButtonActionyuan(&choice);
    if (_crown)
        _crown->setVisible(false);
    // The mask lies above the layout, at 2 over 1, for the rest of the show. Nothing takes it off
    // again, since it goes with the popup.
    addChild(UIMask::create(0), maskZ);
    player().setStaris(false);
    for (Image* other : _choices)
        other->setVisible(other == &choice);

    // Stored at the tap, so that the choice holds even if the popup goes before its show is over.
    const auto girl = EGameRole(tag - 1);
    // Tags count from 1 and roles from 0, so tag 3 is stored as role 2.
    player().setCurrRoleType(girl);
    player().saveroleid(girl);

    Node* middle = placeOnScreen(_rootNode->child<Panel>("Panel_yuan"));
    choice.setZOrder(chosenZ);
    // The stamp comes 0.5 + 1.5 + 0.5 = 2.5 seconds after the tap, once the portrait has made two
    // full turns and reached the middle. updateresult follows 1.5 seconds later, 4 seconds after
    // the tap.
    choice.run(sequence(delay(pauseBeforeSpin),
                        spawn(orbit(spinSeconds, 0, spinDegrees), moveTo(spinSeconds, middle->position()),
                              scaleTo(spinSeconds, chosenScale)),
                        delay(pauseBeforeStamp), call([this, tag](Node& chosen) { stamp(&chosen, tag); })));
}

void UIChooseColor::stamp(Node* choice, int)
{
    player().setStaris(false);
    Node* seal = loadLayout(stampFile);
    Timeline* landing = loadTimeline(stampFile);
    seal->setScale(stampScale);
    // The stamp becomes a child of the popup and not of the portrait, so the portrait's scale of
    // 1.3 does not enlarge it further. A portrait at (480, 320) puts it at (505, 200).
    seal->setPosition(choice->position() + stampOffset);
    seal->setVisible(true);
    seal->run(landing);
    landing->play(loopName, false);
    addChild(seal, stampZ);
    // The end is timed from the start of the stamp's animation, not triggered by its last frame; a
    // longer animation needs a longer stampToEnd.
    timers().once("result", stampToEnd, [this](float seconds) { updateresult(seconds); });
}

void UIChooseColor::updateresult(float)
{
    // Two notices are still to be posted after removeFromParent, which may drop the last other
    // reference to the popup.
    const Ptr<UIChooseColor> self(this);
    notifications().post(notices::girlButtonChanged);
    notifications().post(notices::visitingGirlChanged);
    removeFromParent();
    notifications().post(notices::giftBoxTimer, giftBoxAfterChoosing);
    notifications().post(notices::roomOpeningGoesOn);
}

void UIChooseColor::onCloseButtonClicked()
{
    // The shrink takes a second, and another release in that time would run the closing twice and
    // repeat its notices.
    _close->setEnabled(false);
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
    _backdrop->run(fadeOut(backdropFade));
    run(sequence(backIn(scaleTo(shrinkSeconds, 0)), call([this] { onCloseButtonCallback(); })));
}

void UIChooseColor::onCloseButtonCallback()
{
    const Ptr<UIChooseColor> self(this);
    player().setStaris(false);
    // No visitingGirlChanged here, unlike in updateresult, because closing leaves the stored girl
    // as she was.
    notifications().post(notices::girlButtonChanged);
    notifications().post(notices::giftBoxTimer, giftBoxAfterChoosing);
    removeFromParent();
    notifications().post(notices::roomOpeningGoesOn);
}

void UIChooseColor::onMoreButtonClicked()
{
    KivSDK::instance()->More();
}

void UIChooseColor::onCoinsButtonClicked()
{
    KivSDK::instance()->showOffer();
}
