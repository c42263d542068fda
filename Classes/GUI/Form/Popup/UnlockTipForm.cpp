/*
 * Builds a one-button tip from a single layout: the kind given at creation picks the message panel
 * that init shows, and OK shrinks the whole form before removing it.
 */
#include "Classes/GUI/Form/Popup/UnlockTipForm.h"

#include "Engine/Action/Actions.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Panel.h"

using namespace engine;

namespace
{

constexpr float shrinkSeconds = 0.5f;
constexpr float shrunkScale = 0.2f;

const char* messageOf(int kind)
{
    switch (kind)
    {
    case UnlockTipForm::Makeup:
        return "Panel_makeup";
    case UnlockTipForm::Dress:
        return "Panel_dress";
    case UnlockTipForm::Camera:
        return "Panel_camera";
    default:
        return "Panel_freehouse";
    }
}

} // namespace

UnlockTipForm* UnlockTipForm::createInst(int kind)
{
    return create<UnlockTipForm>(kind);
}

bool UnlockTipForm::init()
{
    if (!Form::init())
        return false;
    Node* root = addLayout("unlockTip.csb");
    _backdrop = root->child<Panel>("Panel_geceng");
    stretchToScreen(_backdrop);
    _body = root->child<Image>("Image_bg");
    placeOnScreen(_body);
    onPress(_body->child<Button>("Button_ok"), [this] { onOKButtonClicked(); });
    // No message is hidden here, so the layout must start with all of them hidden.
    _body->child<Panel>(messageOf(_kind))->setVisible(true);
    popIn(_body);
    showPopAD(0.5f, false);
    return true;
}

void UnlockTipForm::onOKButtonClicked()
{
    // A second press during the half-second shrink would stop it and start it over.
    _body->child<Button>("Button_ok")->setTouchable(false);
    _backdrop->setVisible(false);
    stopAllActions();
    // The easing swells the form slightly before shrinking it; removal comes last, at a fifth of
    // full size.
    run(sequence(backIn(scaleTo(shrinkSeconds, shrunkScale)), removeSelf()));
}
