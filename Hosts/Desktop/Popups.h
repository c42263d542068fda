#pragma once

// The host's own words, drawn in front of every scene. Asking for a popup that is already up adds no second
// one.

#include <functional>
#include <string>

namespace desktop
{

/// A few words that go away by themselves, or at a tap. Play goes on around them.
void showNotice(const std::string& words);

/// Words that must not be missed. No touch reaches the game until the tick is tapped.
void showMessage(const std::string& words);

/// Asks whether to leave the game. No touch reaches the game until the tick or the cross is tapped.
void askToLeave(std::function<void()> onYes);

/// Closes the front popup; a question is answered with no. False when there is none.
bool dismissPopup();

} // namespace desktop
