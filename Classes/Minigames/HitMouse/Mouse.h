#pragma once

#include "Engine/Animation/Armature.h"

#include <functional>

/// The kinds of mice, by how they run.
enum MOUSE : int
{
    /// Straight up, slowly.
    MOUSE_SLOW,
    /// Up, one step into a neighbouring lane, and up again.
    MOUSE_ZIGZAG,
    /// Straight up, quickly.
    MOUSE_FAST,
};

enum MOUSESTATE : int
{
    /// Running, and can be hit.
    MOUSESTATE_ALIVE,
    /// Hit, and playing its fall.
    MOUSESTATE_HIT,
};

/// How an animation of a mouse has reached its end.
enum class MouseMovement
{
    /// A looping animation has finished a round and goes on.
    LoopComplete,
    /// The animation has ended and the mouse holds its last pose.
    Complete,
};

/// One mouse of the game: a figure of the game's rig that runs up a lane, and falls when it is hit.
class Mouse : public engine::Armature
{
public:
    using MovementCallback =
        std::function<void(Mouse& mouse, MouseMovement movement, const std::string& name)>;

    explicit Mouse(const std::string& name) : engine::Armature(name) {}
    /// A mouse that goes takes every sound effect that plays with it.
    ~Mouse() override;

    /// A mouse of that kind from the rig of that name, or null.
    static Mouse* create(const std::string& name, MOUSE type);

    virtual MOUSE getMouse() const { return _type; }
    virtual void setMouse(MOUSE type) { _type = type; }
    virtual MOUSESTATE getState() const { return _state; }
    virtual void setState(MOUSESTATE state) { _state = state; }

    /// Each starts its kind's animation afresh, with no one told of its end.
    void playRunAnimation();
    void playDieAnimation();
    /// Sets who is told when the present animation reaches its end.
    void setMovementCallback(MovementCallback callback);

    /// Where a strike finds the mouse, in its parent's space: the middle half of its width, from 0.3 of its
    /// height below its position to 0.2 above.
    engine::Rect collisionRect() const;

private:
    void playOwn(int slow, int zigzag, int fast);

    MOUSE _type = MOUSE_SLOW;
    MOUSESTATE _state = MOUSESTATE_ALIVE;
};
