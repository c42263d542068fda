/*
 * Room is counted afresh at each call from the particles alive in direct children; systems nested
 * deeper do not count.
 */
#include "Engine/Animation/ParticleBatch.h"

#include "Engine/Animation/ParticleSystem.h"

namespace engine
{

int ParticleBatch::room() const
{
    int left = _capacity;
    for (const Ptr<Node>& child : children())
    {
        if (const auto* system = dynamic_cast<const ParticleSystem*>(child.get()))
            left -= system->particleCount();
    }
    return std::max(left, 0);
}

} // namespace engine
