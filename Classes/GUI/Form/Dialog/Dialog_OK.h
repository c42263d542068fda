#pragma once

#include "Classes/GUI/Form/Dialog/DialogBase.h"

/// A message box with one OK button. It leaves the back key to the screen behind it.
class Dialog_OK : public DialogBase
{
public:
    /// Null when the box cannot be built.
    static Dialog_OK* createInst(std::string text, const AlertHandler& handler);

    Dialog_OK(std::string& text, const AlertHandler& handler);
    ~Dialog_OK() override;

    bool init() override;

private:
    void onOkButtonClicked();

    engine::Button* _okButton = nullptr;
};
