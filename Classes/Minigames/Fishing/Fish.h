#pragma once

#include "Classes/Minigames/Fishing/FishData.h"
#include "Engine/Scene/Sprite.h"

/// Which way a fish swims. The pictures face left; one that swims right is drawn mirrored.
enum FISH_DIRECTION : int
{
    /// In at the right edge.
    FISH_DIRECTION_LEFT,
    /// In at the left edge.
    FISH_DIRECTION_RIGHT,
};

/// One fish of the sea, of one kind.
class Fish : public engine::Sprite
{
public:
    /// A fish of that kind with the picture of that name in the sprite-frame cache, or null when it is not
    /// there.
    static Fish* create(const std::string& frameName, FISH_ID kind);
    /// A fish that goes takes every sound effect that is playing with it, the reeling line's too.
    ~Fish() override;

    virtual FISH_ID getFishID() const { return _kind; }
    virtual void setFishID(FISH_ID kind) { _kind = kind; }
    virtual FISH_DIRECTION getDirection() const { return _direction; }
    virtual void setDirection(FISH_DIRECTION direction) { _direction = direction; }
    /// Whether it has crossed the sea, and waits to be taken away.
    virtual bool getIsFinishMove() const { return _finished; }
    virtual void setIsFinishMove(bool finished) { _finished = finished; }

private:
    FISH_ID _kind = FISH_ID_0;
    FISH_DIRECTION _direction = FISH_DIRECTION_LEFT;
    bool _finished = false;
};
