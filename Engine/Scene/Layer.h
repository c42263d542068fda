#pragma once

#include "Engine/Input/Key.h"
#include "Engine/Scene/Node.h"

namespace engine
{

/// A node the size of the screen that can hear keys. Its position is its lower left corner, and it turns and
/// scales about its middle.
class Layer : public Node
{
public:
    Layer();

    /// Whether keys reach it while it is on stage. At first they do not.
    bool isKeyboardEnabled() const { return _keyboardEnabled; }
    void setKeyboardEnabled(bool enabled) { _keyboardEnabled = enabled; }
    virtual void onKeyPressed(Key) {}
    virtual void onKeyReleased(Key) {}

private:
    bool _keyboardEnabled = false;
};

/// A layer filled with its colour, at its opacity.
class ColorLayer : public Layer
{
public:
    /// The alpha of `fill` becomes the opacity.
    explicit ColorLayer(Color fill = transparent);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

/// The root of all that is on stage at one time.
class Scene : public Layer
{
};

} // namespace engine
