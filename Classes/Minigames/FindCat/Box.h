#pragma once

#include "Engine/Animation/Armature.h"

/// What a box of find the cat holds.
enum BOXSTATE : int
{
    BOXSTATE_CAT,
    BOXSTATE_EMPTY,
};

/// A box of the shell game. It keeps what it holds through every swap; its target is the slot it stands on,
/// or is on its way to.
class Box : public engine::Armature
{
public:
    explicit Box(const std::string& name) : Armature(name) {}
    /// A going box takes the sound effects that are playing with it.
    ~Box() override;

    /// Null when the rig of that name is not loaded.
    static Box* create(const std::string& name, BOXSTATE state);
    bool init() override;

    virtual BOXSTATE getState() const { return _state; }
    virtual void setState(BOXSTATE state) { _state = state; }
    virtual int getTarget() const { return _target; }
    virtual void setTarget(int target) { _target = target; }
    virtual bool getSelected() const { return _selected; }
    virtual void setSelected(bool selected) { _selected = selected; }

    /// The start of a level, which shows whether the cat hides here.
    void playInitAnimation();
    /// The lid opens on the cat or on nothing, after `delay` seconds; what it holds is read then.
    void playOpenAnimation(float delay);
    /// The lid opens on nothing, as after a wrong pick.
    void playOpenWrongAnimation(float delay);
    /// The box's size, as it is scaled, about its position, in its parent's space.
    engine::Rect collisionRect() const;

private:
    void playLater(float seconds, std::function<int()> index);

    BOXSTATE _state = BOXSTATE_EMPTY;
    int _target = 0;
    bool _selected = false;
};
