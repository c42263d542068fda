#pragma once

#include "Engine/Scene/Node.h"

/// A see-through layer over the whole screen that swallows every touch while it is in the scene, so that
/// nothing behind it reacts while an animation plays out.
engine::Node* createTouchMask();
