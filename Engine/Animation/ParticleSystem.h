#pragma once

#include "Engine/Animation/ParticleSettings.h"
#include "Engine/Render/Picture.h"
#include "Engine/Scene/Node.h"

namespace engine
{

/// A source of particles at the node's position. It starts when it comes on stage.
class ParticleSystem : public Node
{
public:
    /// A system that emits nothing.
    ParticleSystem() : ParticleSystem(ParticleSettings()) {}
    /// The system of a property list. A bad file is reported and gives one that emits nothing.
    explicit ParticleSystem(const std::string& file);

    /// What its particles are drawn with, or null.
    Texture* texture() const { return _picture.texture(); }
    /// Whether particles stay where they were born on the screen, or go wherever the node goes.
    bool isFree() const { return _settings.free; }
    void setFree(bool free) { _settings.free = free; }
    /// Makes it leave its parent as soon as it is finished.
    void setRemovesWhenFinished(bool removes) { _removesWhenFinished = removes; }

    /// Emits no more; the particles that there are live out their lives.
    void stop() { _emitting = false; }
    /// Drops all particles and begins again.
    void restart();
    /// Whether it has stopped emitting and its last particle has gone.
    bool isFinished() const { return !_emitting && _particles.empty(); }
    int particleCount() const { return int(_particles.size()); }

protected:
    void update(float seconds) override;
    void draw(Renderer& renderer, const DrawState& state) override;
    Ptr<Node> copyAlone() const override;

private:
    struct Particle
    {
        // The system's space at its birth, as the screen saw it.
        Transform birthplace;
        Vec2 position;
        Vec2 velocity;
        float rotation;
        float spin;
        float scale;
        Color color;
        float life;
        float age = 0;
    };

    explicit ParticleSystem(ParticleSettings settings);
    void age(float seconds);
    void emit(float seconds);
    double birthsBy(double time) const;
    int room() const;
    Particle newParticle(const Transform& birthplace) const;

    ParticleSettings _settings;
    Picture _picture;
    std::vector<Particle> _particles;
    double _elapsed = 0;
    double _births = 0;
    bool _emitting = true;
    bool _removesWhenFinished = false;
};

} // namespace engine
