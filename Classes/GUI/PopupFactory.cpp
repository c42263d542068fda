// The show functions of the popups that many screens share.
#include "Classes/GUI/Form/Popup/BuyLuckyForm.h"
#include "Classes/GUI/Form/Popup/BuyTipForm.h"
#include "Classes/GUI/Form/Popup/CongratulationForm.h"
#include "Classes/GUI/Form/Popup/UnlockTipForm.h"
#include "Classes/GUI/Form/Popup/VideoForm.h"
#include "Classes/GUI/Form/Popup/WellDoneForm.h"
#include "Classes/GUI/Form/Store/StoreForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Engine/Core/Director.h"

// While a buy tip exists, the price and item given here are dropped; the open tip is not updated
// with them.
BuyTipForm* UIFactory::showBuyTipForm(int price, int itemId)
{
    return openOnce<BuyTipForm>(WINDOW_ID_BUY_TIP, price, itemId);
}

BuyLuckyForm* UIFactory::showBuyLuckyForm(int price, int prizeId)
{
    return openOnce<BuyLuckyForm>(WINDOW_ID_BUY_LUCKY, price, prizeId);
}

CongratulationForm* UIFactory::showCongratulationForm(int itemId)
{
    return openOnce<CongratulationForm>(WINDOW_ID_CONGRATULATION, itemId);
}

UnlockTipForm* UIFactory::showUnlockTipForm(int kind)
{
    return openOnce<UnlockTipForm>(WINDOW_ID_UNLOCK_TIP, kind);
}

// One id serves all modes, so an offer in one mode keeps an offer in another from opening.
VideoForm* UIFactory::showVideoForm(int mode, int itemId)
{
    return openOnce<VideoForm>(WINDOW_ID_VIDEO, mode, itemId);
}

WellDoneForm* UIFactory::showWellDoneForm()
{
    return openOnce<WellDoneForm>(WINDOW_ID_WELLDONE);
}

// The void pointer must lead to an int that is still alive when the box is answered, as it is read
// only then. An int of 50 puts the store at z-order 50.
void UIFactory::openStoreOnYes(MBCLICK_TYPE clicked, void* zOrder)
{
    if (clicked != MBCLICK_TYPE_OK)
        return;
    // Null here means that a store already exists, so a second yes does not stack another one.
    if (Form* store = showStoreForm())
        engine::director().runningScene()->addChild(store, *static_cast<const int*>(zOrder));
}
