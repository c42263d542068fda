#pragma once

#include "Classes/GUI/Form/Popup/PriceTip.h"

/// Asks whether to spend coins on a prize of the lucky draw. It does not take the back key, and opens
/// without a sound.
class BuyLuckyForm : public PriceTip
{
public:
    BuyLuckyForm(int price, int prize) : PriceTip(WINDOW_ID_BUY_LUCKY, price, prize) {}

    /// The popup for a price and a `Lucky` id, or null.
    static BuyLuckyForm* createInst(int price, int prize);
    bool init() override;

    /// The answer of the "not enough coins" box: yes opens the store on the running scene.
    void showStoreForm(MBCLICK_TYPE clicked, void* data);

protected:
    void onYesOutcome() override;
};
