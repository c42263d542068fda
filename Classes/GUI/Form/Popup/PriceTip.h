#pragma once

#include "Classes/GUI/Form/Form.h"

namespace engine
{
class Image;
class Panel;
} // namespace engine

/// The question "spend these coins?" that the buy tip and the lucky-draw purchase share: the price on a
/// body that pops in, and yes and no, each of which shrinks the popup before its outcome runs.
class PriceTip : public Form
{
public:
    /// The two buttons, once released on.
    void onYesButtonClicked() { onAnswer(true); }
    void onNoButtonClicked() { onAnswer(false); }

protected:
    PriceTip(WINDOW_ID id, int price, int item) : Form(id), _price(price), _item(item) {}

    /// Builds the popup from its layout, with the popup sound or without.
    bool buildPriceTip(bool withSound);

    /// What yes and no do once the popup has shrunk; each ends by removing the form.
    virtual void onYesOutcome() = 0;
    virtual void onNoOutcome();

    int price() const { return _price; }
    int item() const { return _item; }

private:
    void onAnswer(bool yes);

    engine::Image* _body = nullptr;
    engine::Panel* _backdrop = nullptr;
    int _price;
    int _item;
};
