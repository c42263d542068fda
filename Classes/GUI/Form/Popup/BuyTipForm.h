#pragma once

#include "Classes/GUI/Form/Popup/PriceTip.h"

/// Asks whether to spend coins on a sub-menu entry. Yes announces the purchase, which the opener completes,
/// or opens the store when the coins fall short; the popup itself never changes the coins or the entry.
class BuyTipForm : public PriceTip
{
public:
    BuyTipForm(int price, int item) : PriceTip(WINDOW_ID_BUY_TIP, price, item) {}

    /// The popup for a price and an `ItemSubMenu` id, or null.
    static BuyTipForm* createInst(int price, int item);
    bool init() override { return buildPriceTip(true); }

    /// Opens the store on the running scene when the box's answer is yes.
    void showStoreForm(MBCLICK_TYPE clicked, void* data);
    /// A tip that goes without an answer, as by the back key, has been declined too.
    void onExit() override;

protected:
    void onYesOutcome() override;
    void onNoOutcome() override;

private:
    /// Tells the opener that nothing is being bought, once.
    void decline();

    bool _answered = false;
};
