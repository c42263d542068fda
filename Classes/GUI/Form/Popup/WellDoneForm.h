#pragma once

#include "Classes/GUI/Form/Form.h"

namespace engine
{
class Panel;
} // namespace engine

/// The cheer at the end of a room's work: confetti, turning rays and the well-done voice. Next leads to the
/// room's result screen, replay starts the room again and close goes back to it as it was.
class WellDoneForm : public Form
{
public:
    WellDoneForm() : Form(WINDOW_ID_WELLDONE) {}

    /// The panel, or null.
    static WellDoneForm* createInst();
    bool init() override;

    /// Counts a visit of the room in which two or more tools were used, once per panel.
    void updateuse();

    /// The buttons, once released on.
    void onNextBtnClicked();
    void onReturnBtnClicked();
    void onCloseBtnClicked();
    void onMoreButtonClicked();
    void onCoinsButtonClicked();
    void onDevButtonClicked();

    /// Turning rays of light behind a picture, a little above its middle.
    static void addLightRays(engine::Node* body);

    /// The end of replay: the panel goes, and the play scene builds the same room again.
    void resetGameFunc();

private:
    void bindButtons(engine::Node* root);
    void addConfetti(engine::Node* root);

    engine::Panel* _backdrop = nullptr;
};
