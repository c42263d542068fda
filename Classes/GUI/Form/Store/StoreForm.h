#pragma once

#include "Classes/GUI/Form/Form.h"

/// The store: coins for a mini-game, a video or the host's offers.
class StoreForm : public Form
{
public:
    /// A StoreForm with `init` run, or null.
    static StoreForm* createInst();

    StoreForm();

    bool init() override;
};
