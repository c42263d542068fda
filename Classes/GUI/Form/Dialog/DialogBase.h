#pragma once

#include "Classes/GUI/Form/Form.h"

namespace engine
{
class Button;
} // namespace engine

/// What every message box shares: its layout, its text, its handler and the way it closes. All boxes have
/// one id, so several can be open at once.
class DialogBase : public Form
{
public:
    /// The exact text that shows the coins of the last reward in place of words.
    static constexpr const char* rewardsText = "Rewards";

    DialogBase(std::string& text, const AlertHandler& handler);
    ~DialogBase() override;

    /// Loads the layout and fills in the text, or the reward.
    bool init() override;

    const std::string& getText() const { return _text; }

protected:
    /// Takes the buttons away from the finger, so that a second tap during the close does nothing.
    static void disable(std::initializer_list<engine::Button*> buttons);
    /// Shrinks the body; at the end `beforeRemoval` runs, and the box leaves the running scene.
    void shrinkAway(std::function<void()> beforeRemoval = {});
    /// Calls the handler, keeping the box alive whatever the handler does.
    void report(MBCLICK_TYPE clicked);

    std::string _text;
    AlertHandler _handler;
    engine::Node* _body = nullptr;
};
