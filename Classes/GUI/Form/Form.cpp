/*
 * Gives screens and popups their common life: registration with `UIManager`, the back-key rule,
 * layout loading, fitting to the screen, and the opening and closing animations. A derived `init`
 * calls `Form::init`, then `addLayout`, and only then looks up nodes under `_rootNode`. The back
 * key is decided by the current scene and by which forms the registry finds open, not by the form
 * that receives the key. Button helpers differ only in the sound, the squash and the extra
 * callback they add around the action.
 */
#include "Classes/GUI/Form/Form.h"

#include "Classes/Common/Kiv_tpls/KivActions.h"
#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/GUI/Form/Dialog/MessageBoxes.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Classes/StoredKeys.h"
#include "Engine/Action/Actions.h"
#include "Engine/Core/Director.h"
#include "Engine/Storage/Store.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/Widget.h"

using namespace engine;

Form::Form(WINDOW_ID id) : _id(id)
{
    // This runs before the derived constructor, so the object is still a plain `Form` here: a
    // virtual call from the registry would not reach the derived class.
    UIManager::instance()->createForm(_id, this);
    // A form that should not hear the back key turns this off later, in its own `init`, as the OK
    // box does.
    setKeyboardEnabled(true);
}

Form::~Form()
{
    // The registry may already be gone when the game is torn down at the end of a test.
    if (auto* registry = UIManager::existing())
        registry->releaseForm(_id, this);
    setKeyboardEnabled(false);
}

bool Form::init()
{
    if (!Layer::init())
        return false;
    // `_windowSize` is filled only here, so derived code may read it only after this `init` has
    // succeeded.
    _windowSize = director().windowSize();
    return true;
}

void Form::onEnter()
{
    Layer::onEnter();
}

void Form::onExit()
{
    Layer::onExit();
}

void Form::onKeyPressed(Key) {}

void Form::onKeyReleased(Key key)
{
    if (key == Key::Back)
        runBackKeyRule();
}

void Form::runBackKeyRule()
{
    switch (SceneManager::instance()->getCurrSceneID())
    {
    case ESceneID_Logo:
    case ESceneID_Home:
        KivSDK::instance()->ExitAD();
        return;
    case ESceneID_Select:
        // A reward animation that is running shuts the back key.
        if (store().getInt(keys::backKeyAllowed) == 0 || store().getBool(keys::hubBackKeyBlocked))
            return;
        // The checks stop at the first form found, so one press deals with one form. With a dialog
        // over the store, both standing on the scene, the first press closes the dialog, the
        // second the store, and the third goes home.
        if (!closeFirstOpen({WINDOW_ID_DIALOG}) && !closeVideoOffer() &&
            !closeFirstOpen({WINDOW_ID_STORE, WINDOW_ID_PHOTO, WINDOW_ID_HOUSE, WINDOW_ID_BUY_LUCKY,
                             WINDOW_ID_LUCKY, WINDOW_ID_COMPLETE, WINDOW_ID_ACHIEVEMENT}))
            SceneManager::instance()->onStatusChanged(ESceneID_Home);
        return;
    case ESceneID_Game:
        if (store().getInt(keys::backKeyAllowed) == 0)
            return;
        // Leaving the play scene asks first. The question is itself a `WINDOW_ID_DIALOG`, so while
        // it is open another press finds it here and does not put up a second one.
        if (!closeFirstOpen({WINDOW_ID_DIALOG, WINDOW_ID_PHOTO, WINDOW_ID_WELLDONE, WINDOW_ID_BUY_TIP,
                             WINDOW_ID_VIDEO, WINDOW_ID_MAGAZINE}))
            showMessageBoxID("Item2", AlertHandler(this, &Form::onHomeBtnCallBack), MT_TYPE_YESNO);
        return;
    default:
        return;
    }
}

// Only a form that stands directly on the running scene is removed; one that another screen holds stays, and
// the press does nothing more.
bool Form::closeFirstOpen(std::initializer_list<WINDOW_ID> ids)
{
    // The order of the ids is the priority: the first one with an open form wins, and later ones
    // are not looked at.
    for (WINDOW_ID id : ids)
    {
        Form* open = UIManager::instance()->findForm(id);
        if (!open)
            continue;
        if (Scene* running = director().runningScene())
            running->removeChild(open);
        return true;
    }
    return false;
}

// The hub puts its video offers (the gift video, the rate request) on itself, out of reach of the scene's
// removal, and the key would leave the hub from under them: it closes the offer instead, wherever it stands,
// saying nothing to the screens, as the rooms' back key does.
bool Form::closeVideoOffer()
{
    Form* offer = UIManager::instance()->findForm(WINDOW_ID_VIDEO);
    if (!offer)
        return false;
    offer->removeFromParent();
    return true;
}

void Form::onHomeBtnCallBack(MBCLICK_TYPE clicked, void*)
{
    // A no needs nothing, because the box closes itself.
    if (clicked == MBCLICK_TYPE_OK)
        SceneManager::instance()->onStatusChanged(ESceneID_Home);
}

void Form::showPopAD(float, bool) {}

Node* Form::addLayout(const std::string& file)
{
    _rootNode = loadLayout(file);
    addChild(_rootNode);
    return _rootNode;
}

Node* Form::stretchToScreen(Node* backdrop)
{
    // The two axes are scaled separately, so the backdrop covers the screen but may lose its
    // proportions. This sets the scale outright, replacing one from the layout.
    if (backdrop)
        backdrop->setScale({kiv::KivLayout::KivGetScaleX(), kiv::KivLayout::KivGetScaleY()});
    return backdrop;
}

Node* Form::placeOnScreen(Node* node)
{
    // With scales of 1.2 and 1, a node at (500, 300) moves to (600, 300). The result replaces the
    // position, so a second call would move the node again; call it once for each node.
    if (node)
        node->setPosition(node->position() *
                          Vec2(kiv::KivLayout::KivGetScaleX(), kiv::KivLayout::KivGetScaleY()));
    return node;
}

Node* Form::fillScreen(Node* background)
{
    // A null background passes through both steps and comes back as null.
    return stretchToScreen(placeOnScreen(background));
}

void Form::popIn(Node* body, bool withSound)
{
    kiv::KivActions::BulgeNode(body, 0, 1);
    if (withSound)
        SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_KUANGTANCHU);
}

void Form::shrinkAndClose(Node* body, float seconds, Node* backdrop, std::function<void()> afterwards)
{
    if (backdrop)
        backdrop->setVisible(false);
    // The form may be removed by other means during the shrink, so the action holds it weakly; in
    // that case `afterwards` does not run.
    Weak<Form> self(this);
    auto close = [self, afterwards = std::move(afterwards)] {
        // Removal may drop the last other reference. This one keeps the form alive until
        // `afterwards` has returned.
        const Ptr<Form> form = self.lock();
        if (!form)
            return;
        form->removeFromParent();
        if (afterwards)
            afterwards();
    };
    // Without a body there is nothing to animate: the form is removed and `afterwards` runs before
    // this call returns, so the caller must not count on the form still being there.
    if (!body)
        return close();
    // A bulge from `popIn` that is still running would fight the shrink over the scale. This also
    // drops the pending close of an earlier call, so only the last call's `afterwards` is run.
    body->stopAllActions();
    body->run(sequence(backIn(scaleTo(seconds, 0)), call(close)));
}

void Form::onPress(Widget* button, std::function<void()> action, std::function<void()> touched)
{
    if (!button)
        return;
    button->onTouch(
        [action = std::move(action), touched = std::move(touched)](Widget& pressed, TouchPhase phase) {
            if (phase == TouchPhase::Began)
            {
                if (touched)
                    touched();
                SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
                kiv::KivActions::ButtonAction(&pressed);
            }
            else if (phase == TouchPhase::Ended)
            {
                // The squash may still be running when the finger lifts. It is stopped and the
                // scale set back to 1, so a button given another scale in the layout ends at 1 as
                // well.
                pressed.stopAllActions();
                pressed.setScale(1);
                // The action comes last because it may close the form and take the button with it.
                action();
            }
        });
}

void Form::onClick(Widget* button, std::function<void()> action)
{
    if (!button)
        return;
    button->onTouch([action = std::move(action)](Widget&, TouchPhase phase) {
        // The sound answers the touch itself, so it is heard even when the finger then slides off
        // and the action does not run.
        if (phase == TouchPhase::Began)
            SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
        else if (phase == TouchPhase::Ended)
            action();
    });
}

void Form::onRelease(Widget* button, std::function<void()> action)
{
    // As in the other two helpers, a null button is skipped, so a caller may pass on a failed
    // lookup unchecked.
    if (!button)
        return;
    button->onTouch([action = std::move(action)](Widget&, TouchPhase phase) {
        if (phase == TouchPhase::Ended)
            action();
    });
}
