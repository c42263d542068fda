/*
 * Settles the yes answer of the lucky draw's purchase popup. It compares the price with the
 * player's gold and either announces the new total and the prize, or offers the store. The coins
 * and the prize travel as notifications.
 */
#include "Classes/GUI/Form/Popup/BuyLuckyForm.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Dialog/MessageBoxes.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Notifications.h"
#include "Engine/Core/NotificationCenter.h"

using namespace engine;

namespace
{

/// Above the lucky draw, which stands at 20 and higher.
constexpr int storeOverLuckyDraw = 52;

} // namespace

BuyLuckyForm* BuyLuckyForm::createInst(int price, int prize)
{
    return create<BuyLuckyForm>(price, prize);
}

bool BuyLuckyForm::init()
{
    if (!buildPriceTip(false))
        return false;
    setKeyboardEnabled(false);
    return true;
}

void BuyLuckyForm::onYesOutcome()
{
    const int gold = player().getCurrGold();
    // A price equal to the gold is affordable: 100 of 100 announces a total of 0.
    if (price() > gold)
    {
        // The box outlives this popup, so its answer goes to the factory, which lasts.
        showMessageBoxID("Item3",
                         AlertHandler(UIFactory::instance(), &UIFactory::openStoreOnYes,
                                      const_cast<int*>(&storeOverLuckyDraw)),
                         MT_TYPE_YESNO);
        notifications().post(notices::reopenHouseChooser);
    }
    else
    {
        // The payload is the total that remains, not the amount spent.
        notifications().post(notices::goldTotalChanged, gold - price());
        notifications().post(notices::luckyPrizeBought, item());
    }
    removeFromParent();
}

void BuyLuckyForm::showStoreForm(MBCLICK_TYPE clicked, void*)
{
    UIFactory::instance()->openStoreOnYes(clicked, const_cast<int*>(&storeOverLuckyDraw));
}
