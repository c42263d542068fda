#include "Classes/GUI/Form/Popup/BuyTipForm.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Store/StoreForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Notifications.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/NotificationCenter.h"

#include <utility>

using namespace engine;

namespace
{

/// Where the store stands when the buy tip opens it itself, and when a message box's yes does.
constexpr int storeOverScene = 5;
constexpr int storeOverAll = 10;

} // namespace

BuyTipForm* BuyTipForm::createInst(int price, int item)
{
    return create<BuyTipForm>(price, item);
}

// Coins that just reach the price are enough.
void BuyTipForm::onYesOutcome()
{
    if (price() <= player().getCurrGold())
    {
        _answered = true;
        notifications().post(notices::purchaseAgreed, item());
    }
    else
    {
        decline();
        Scene* scene = SceneManager::instance()->getCurrScene();
        if (Form* store = scene ? UIFactory::instance()->showStoreForm() : nullptr)
            scene->addChild(store, storeOverScene);
        notifications().post(notices::reopenHouseChooser);
    }
    removeFromParent();
}

void BuyTipForm::onNoOutcome()
{
    decline();
    PriceTip::onNoOutcome();
}

void BuyTipForm::onExit()
{
    decline();
    PriceTip::onExit();
}

// So that the opener stops waiting for this purchase, and a later video is not taken as paying for it.
void BuyTipForm::decline()
{
    if (std::exchange(_answered, true))
        return;
    notifications().post(notices::purchaseDeclined, item());
}

void BuyTipForm::showStoreForm(MBCLICK_TYPE clicked, void*)
{
    UIFactory::instance()->openStoreOnYes(clicked, const_cast<int*>(&storeOverAll));
}
