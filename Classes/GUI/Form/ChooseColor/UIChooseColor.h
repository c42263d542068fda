#pragma once

#include "Classes/GUI/Form/Form.h"

#include <array>

namespace engine
{
class Image;
class Panel;
} // namespace engine

/// The popup of the hub in which the player picks which of the three girls visits. The chosen portrait
/// spins onto the middle, a stamp lands on it, and the popup closes and tells the hub.
class UIChooseColor : public Form
{
public:
    /// The three portraits; portrait n (tag n) stands for girl n - 1.
    static constexpr int choiceCount = 3;

    /// A chooser with `init` run, or null.
    static UIChooseColor* createInst();

    UIChooseColor();
    /// Stops the choosing sound, should it loop.
    ~UIChooseColor() override;

    /// Builds the popup and lets the portraits fly in.
    bool init() override;

    /// A portrait was tapped: the girl is chosen and stored at once, and the popup closes after a show.
    void onBuygameButtonClicked(engine::Widget& choice);
    /// Closes without a choice.
    void onCloseButtonClicked();
    /// The two hidden buttons of the layout: more games, and the offers.
    void onMoreButtonClicked();
    void onCoinsButtonClicked();
    /// Nothing calls it.
    void onRemoveCallback(engine::Ref*) {}

    /// Sends the portraits to their places.
    void RefreshSubMenu(float);
    /// Lands the stamp on the chosen portrait.
    void stamp(engine::Node* choice, int tag);
    /// The end of a choice: tells the hub and goes.
    void updateresult(float);
    /// The end of closing without a choice.
    void onCloseButtonCallback();

private:
    void placeCrown();
    void bindHiddenButton(const char* name, void (UIChooseColor::*action)());

    engine::Panel* _backdrop = nullptr;
    engine::Image* _crown = nullptr;
    std::array<engine::Image*, choiceCount> _choices{};
    engine::Image* _close = nullptr;
};
