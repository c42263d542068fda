#pragma once

#include "Engine/Scene/Node.h"
#include "Tests/GameSupport/GameTest.h"

#include <optional>
#include <string_view>

namespace tests
{

/// The real game, with touches aimed at nodes by name, as a player would aim them at what she sees.
class ScreenFixture : public GameTest
{
protected:
    ScreenFixture() { logoStaysUp = false; }

    /// The first node of that name below `root` that is shown, or null.
    static engine::Node* shownBelow(engine::Node* root, std::string_view name);
    /// The same, below the running scene.
    static engine::Node* shown(std::string_view name);

    /// Taps the middle of a node that is shown, and lets a frame pass. Fails the test when there is none.
    void tap(std::string_view name, engine::Node* root = nullptr);
    /// Puts the finger down on it, or lifts it, as the two halves of a tap.
    void press(std::string_view name, engine::Node* root = nullptr);
    void release();

    /// Launches, and waits for the logo to give way to the title.
    void launchToTitle();
    /// A saved bool, or nothing when it is absent.
    std::optional<bool> savedBool(const std::string& key) const;

private:
    engine::Vec2 middleOf(std::string_view name, engine::Node* root);
};

} // namespace tests
