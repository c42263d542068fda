#include "Classes/GUI/Form/Popup/BuyTipForm.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Notifications.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/NotificationCenter.h"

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
        notifications().post(notices::purchaseAgreed, item());
    else
    {
        Scene* scene = SceneManager::instance()->getCurrScene();
        if (Form* store = scene ? UIFactory::instance()->showStoreForm() : nullptr)
            scene->addChild(store, storeOverScene);
        notifications().post(notices::reopenHouseChooser);
    }
    removeFromParent();
}

void BuyTipForm::showStoreForm(MBCLICK_TYPE clicked, void*)
{
    UIFactory::instance()->openStoreOnYes(clicked, const_cast<int*>(&storeOverAll));
}
