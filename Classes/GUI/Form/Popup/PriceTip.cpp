#include "Classes/GUI/Form/Popup/PriceTip.h"

#include "Classes/Common/Kiv_str/KivString.h"
#include "Classes/Notifications.h"
#include "Engine/Action/Actions.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Panel.h"

using namespace engine;

namespace
{

constexpr float shrinkSeconds = 0.5f;

} // namespace

bool PriceTip::buildPriceTip(bool withSound)
{
    if (!Form::init())
        return false;
    Node* root = addLayout("buyTip.csb");
    _backdrop = root->child<Panel>("Panel_geceng");
    stretchToScreen(_backdrop);
    _body = root->child<Image>("Image_bg");
    placeOnScreen(_body);
    _body->below<AtlasLabel>("AtlasLabel_gold")->setText(kiv::KivString::int2String(_price));
    onPress(_body->below<Button>("Button_yes"), [this] { onYesButtonClicked(); });
    onPress(_body->below<Button>("Button_no"), [this] { onNoButtonClicked(); });
    popIn(_body, withSound);
    return true;
}

// Both buttons go dead at once, so that the other cannot answer during the shrink.
void PriceTip::onAnswer(bool yes)
{
    for (const char* name : {"Button_yes", "Button_no"})
        _body->below<Button>(name)->setTouchable(false);
    _backdrop->setVisible(false);
    // The outcome runs when the shrink has ended, while the form is still on stage, and removes it last.
    stopAllActions();
    Weak<PriceTip> self(this);
    run(sequence(backIn(scaleTo(shrinkSeconds, 0)), call([self, yes] {
                     if (const Ptr<PriceTip> tip = self.lock())
                         yes ? tip->onYesOutcome() : tip->onNoOutcome();
                 })));
}

void PriceTip::onNoOutcome()
{
    notifications().post(notices::reopenHouseChooser);
    removeFromParent();
}
