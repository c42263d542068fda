#pragma once

#include "Engine/Render/Picture.h"
#include "Engine/Scene/Node.h"

#include <functional>

namespace engine
{
class Scene;
class Widget;
} // namespace engine

/// The steps that the mini-games' screens share.
namespace minigames
{

/// Stretches a background over the whole window, from its lower left corner.
void fillWindow(engine::Node* background);
/// Puts a node's lower edge its own height below the top of the window. Answers that height.
float pinToTop(engine::Node* node);
/// A bar across the top of the window, stretched to its width.
void stretchAcrossTop(engine::Node* bar);
/// The button sound when the finger lifts on it, then `action`.
void onButtonRelease(engine::Widget* button, std::function<void()> action);
/// One of a game's own pictures, or nothing while the assets lack it: the screens show whatever of the
/// games is there.
engine::Picture gamePicture(const std::string& file);
/// A new scene with the layer as its only child.
engine::Scene* sceneWith(engine::Node* layer);

} // namespace minigames
