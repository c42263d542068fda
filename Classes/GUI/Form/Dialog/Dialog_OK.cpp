/*
 * Turns the shared message box into one with a single button, by hiding the yes and no parts of
 * the layout and wiring OK to the close.
 */
#include "Classes/GUI/Form/Dialog/Dialog_OK.h"

#include "Classes/Platform/SoundManage.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Panel.h"

using namespace engine;

Dialog_OK* Dialog_OK::createInst(std::string text, const AlertHandler& handler)
{
    return create<Dialog_OK>(text, handler);
}

Dialog_OK::Dialog_OK(std::string& text, const AlertHandler& handler) : DialogBase(text, handler) {}

Dialog_OK::~Dialog_OK() = default;

bool Dialog_OK::init()
{
    if (!DialogBase::init())
        return false;

    // The `Form` constructor has switched the keyboard on, so this has to come after it, here in
    // `init`.
    setKeyboardEnabled(false);
    _body = _rootNode->below<Image>("Image_bg");
    _okButton = _rootNode->below<Button>("Button_ok");
    placeOnScreen(_body);
    // The x is measured inside the body, not on the screen: a body 600 wide puts the button at
    // 300.
    _okButton->setX(_body->size().width / 2);
    onRelease(_okButton, [this] { onOkButtonClicked(); });

    _rootNode->below<Button>("Button_yes")->setVisible(false);
    _rootNode->below<Button>("Button_no")->setVisible(false);
    _rootNode->below<Panel>("Panel_1")->setVisible(false);
    popIn(_body);
    return true;
}

// The caller hears at once, while the box is still on screen.
void Dialog_OK::onOkButtonClicked()
{
    // Comes first, so that a second tap cannot report twice while the box shrinks.
    disable({_okButton});
    report(MBCLICK_TYPE_OK);
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
    shrinkAway();
}
