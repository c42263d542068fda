#pragma once

#include "Engine/Render/Texture.h"
#include "Engine/Scene/Node.h"

namespace engine
{

/// A parent for particle systems of one texture and blend. They are drawn one after another, and so in one
/// call.
class ParticleBatch : public Node
{
public:
    /// Keeps `texture` loaded between one system and the next. Its systems together have at most `capacity`
    /// particles alive.
    ParticleBatch(Texture* texture, int capacity) : _texture(texture), _capacity(capacity) {}

    /// How many more particles its systems may emit now.
    int room() const;

private:
    Ptr<Texture> _texture;
    int _capacity;
};

} // namespace engine
