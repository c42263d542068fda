#pragma once

#include "Classes/GUI/Form/Form.h"

/// The logo with its loading animation. Building it creates the player; a few seconds later the home screen
/// takes over.
class LogoForm : public Form
{
public:
    LogoForm();

    /// A logo screen that has been built, or null.
    static LogoForm* createInst();

    /// Builds the screen and the player, and notes whether videos can be had in this run.
    bool init() override;

private:
    /// The end of the logo: goes on to the home screen, once.
    void goHome();
};
