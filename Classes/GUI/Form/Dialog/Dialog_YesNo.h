#pragma once

#include "Classes/GUI/Form/Dialog/DialogBase.h"

/// A message box with a yes and a no button. It hears the back key, like the screen behind it.
class Dialog_YesNo : public DialogBase
{
public:
    /// Null when the box cannot be built.
    static Dialog_YesNo* createInst(std::string text, const AlertHandler& handler);

    Dialog_YesNo(std::string& text, const AlertHandler& handler);
    /// Takes down the host's native ad that a question may have brought up.
    ~Dialog_YesNo() override;

    bool init() override;

private:
    void onYesButtonClicked();
    void onNoButtonClicked();

    engine::Button* _yesButton = nullptr;
    engine::Button* _noButton = nullptr;
};
