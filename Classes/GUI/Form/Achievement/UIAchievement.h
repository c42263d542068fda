#pragma once

#include "Classes/GUI/Form/Form.h"

/// The achievements, with their progress; a reached one pays its coins when claimed.
class UIAchievement : public Form
{
public:
    /// A UIAchievement with `init` run, or null.
    static UIAchievement* createInst();

    UIAchievement();

    bool init() override;
};
