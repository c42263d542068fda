/*
 * Turns the shared message box into a question with two buttons. The two answers reach the handler
 * at different times: no is reported at once and the box shrinks afterwards, while yes waits for
 * the end of the shrink. Both buttons are disabled at the first press of either, so one box gives
 * one answer.
 */
#include "Classes/GUI/Form/Dialog/Dialog_YesNo.h"

#include "Classes/Notifications.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Panel.h"

using namespace engine;

Dialog_YesNo* Dialog_YesNo::createInst(std::string text, const AlertHandler& handler)
{
    return create<Dialog_YesNo>(text, handler);
}

Dialog_YesNo::Dialog_YesNo(std::string& text, const AlertHandler& handler) : DialogBase(text, handler) {}

Dialog_YesNo::~Dialog_YesNo()
{
    // Standing in the destructor, this runs however the box goes: by yes, by no or by the back
    // key. `existing` may answer null, and then there is nothing to hide.
    if (auto* sdk = KivSDK::existing())
        sdk->HideNativeAd();
}

bool Dialog_YesNo::init()
{
    if (!DialogBase::init())
        return false;

    _body = _rootNode->below<Image>("Image_bg");
    _yesButton = _rootNode->below<Button>("Button_yes");
    _noButton = _rootNode->below<Button>("Button_no");
    onRelease(_yesButton, [this] { onYesButtonClicked(); });
    onRelease(_noButton, [this] { onNoButtonClicked(); });
    _rootNode->below<Button>("Button_ok")->setVisible(false);

    popIn(_body, false);
    _rootNode->below<Panel>("Panel_1")->setVisible(false);
    // The buttons are moved by the screen scale along with the body, each from its own place in
    // the layout. The OK box centres its button instead.
    for (Node* node : {_body, static_cast<Node*>(_noButton), static_cast<Node*>(_yesButton)})
        placeOnScreen(node);
    return true;
}

// Yes is heard only once the box has shrunk, just before it goes.
void Dialog_YesNo::onYesButtonClicked()
{
    disable({_yesButton, _noButton});
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
    // The plain `this` holds because `shrinkAway` keeps a strong pointer to the box while it runs
    // this callback. If the box is gone before the shrink ends, yes is not reported.
    shrinkAway([this] { report(MBCLICK_TYPE_OK); });
}

void Dialog_YesNo::onNoButtonClicked()
{
    disable({_yesButton, _noButton});
    // The hub put its ad icon away for the question.
    if (SceneManager::instance()->getCurrSceneID() == ESceneID_Select)
        notifications().post(notices::showAdIcon);
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
    report(MBCLICK_TYPE_NO);
    shrinkAway();
}
