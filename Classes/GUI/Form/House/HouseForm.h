#pragma once

#include "Classes/GUI/Form/Form.h"

/// The house chooser: picks the hub's house, or buys one with coins.
class HouseForm : public Form
{
public:
    /// A HouseForm with `init` run, or null.
    static HouseForm* createInst();

    HouseForm();

    bool init() override;
};
