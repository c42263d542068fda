#pragma once

#include "Classes/GUI/Form/Form.h"

/// The lucky draw: four cards, one tapped, and its prize handed to the screen below.
class UILuckyForm : public Form
{
public:
    /// A UILuckyForm with `init` run, or null.
    static UILuckyForm* createInst();

    UILuckyForm();

    bool init() override;
};
