#pragma once

#include "Classes/GUI/Form/Form.h"

/// Tells the hub's player that an achievement is reached and its reward waits.
class UIComplete : public Form
{
public:
    /// A UIComplete with `init` run, or null.
    static UIComplete* createInst();

    UIComplete();

    bool init() override;
};
