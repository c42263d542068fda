/*
 * Moves, emits and draws particles. An update first ages the living, then adds the newborn, which
 * therefore start at age 0, and last of all may leave the parent. Emission works with totals:
 * birthsBy says how many are due by a moment, and _births holds the total already counted, so
 * uneven steps lose no fractions. restart resets all of this.
 */
#include "Engine/Animation/ParticleSystem.h"

#include "Engine/Animation/ParticleBatch.h"
#include "Engine/Core/Content.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Shapes.h"

#include <cmath>

namespace engine
{

namespace
{

float pick(ParticleSettings::Range range)
{
    return between(range.low, range.high, decorationDice().fraction());
}

} // namespace

ParticleSystem::ParticleSystem(const std::string& file)
    : ParticleSystem(parseContent(file, ParticleSettings::parse))
{}

ParticleSystem::ParticleSystem(ParticleSettings settings) : _settings(std::move(settings))
{
    if (!_settings.texture.empty())
        _picture = _settings.texture;
    enableUpdates();
    // Has to follow the choice of the picture, since a system without one is set not to emit.
    restart();
}

void ParticleSystem::restart()
{
    _particles.clear();
    _elapsed = 0;
    _births = 0;
    _emitting = bool(_picture);
}

Ptr<Node> ParticleSystem::copyAlone() const
{
    const Ptr<ParticleSystem> copy = make<ParticleSystem>(*this);
    // The copy takes over the living particles and the counters too, and this drops them so that
    // it starts from the beginning.
    copy->restart();
    return copy;
}

void ParticleSystem::update(float seconds)
{
    age(seconds);
    if (_emitting)
        emit(seconds);
    if (_removesWhenFinished && isFinished())
        removeFromParent();
}

void ParticleSystem::age(float seconds)
{
    // The loss depends on the time and not on the number of steps: with a drag of 1, two steps of
    // 0.5 seconds keep 0.61 each, or 0.37 together, as one step of a second does.
    const float speedKept = std::exp(-_settings.drag * seconds);
    for (Particle& particle : _particles)
    {
        const Vec2 before = particle.velocity;
        particle.velocity = before * speedKept + _settings.gravity * seconds;
        // Uses the mean of the old and new velocity. From rest, a gravity of 100 moves a particle
        // by 50 in one second, whether or not that second is split, as long as there is no drag.
        particle.position += between(before, particle.velocity, 0.5f) * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& each) { return each.age >= each.life - timeTolerance; });
}

void ParticleSystem::emit(float seconds)
{
    _elapsed += seconds;
    _emitting = _elapsed < _settings.duration - timeTolerance;
    // The last step counts only up to the duration: at a rate of 10 for 1 second, a step that ends
    // at 1.3 brings the total to 10, not 13.
    const double births = birthsBy(_emitting ? _elapsed : _settings.duration);
    const double due = births - std::exchange(_births, births);
    if (due < 1)
        return;

    // What finds no room is never born, so that no backlog builds up.
    const Transform birthplace = worldTransform();
    // The smaller number is taken as a double before the cast, so a huge number due after a long
    // step cannot overflow the int. The room is asked for once, before any particle is added.
    for (int left = int(std::min<double>(due, room())); left > 0; --left)
        _particles.push_back(newParticle(birthplace));
}

double ParticleSystem::birthsBy(double time) const
{
    const double due = time + timeTolerance;
    // The 1 stands for the burst at time 0: an interval of 0.5 makes three bursts by time 1, at 0,
    // 0.5 and 1. largestCrowd counts in the same way.
    const double bursts = _settings.burstInterval > 0 ? std::floor(due / _settings.burstInterval) + 1 : 1;
    return std::floor(_settings.rate * due) + _settings.burst * bursts;
}

int ParticleSystem::room() const
{
    const int own = mostParticles - particleCount();
    // In a batch both limits hold, its shared capacity and the system's own maximum.
    const auto* batch = dynamic_cast<const ParticleBatch*>(parent());
    return batch ? std::min(own, batch->room()) : own;
}

ParticleSystem::Particle ParticleSystem::newParticle(const Transform& birthplace) const
{
    Random& random = decorationDice();
    const Vec2 reach = _settings.area.center();
    const Transform heading({}, pick(_settings.direction), {1, 1});
    // A size is a width, so it is divided by the picture's: 16 for a picture 64 wide gives a scale
    // of 0.25. The palette must not be empty, because the last index is its size less 1.
    return {
        .birthplace = birthplace,
        .position = {random.around(0, reach.x), random.around(0, reach.y)},
        .velocity = heading.apply(Vec2(0, pick(_settings.speed))),
        .rotation = pick(_settings.rotation),
        .spin = pick(_settings.spin),
        .scale = _settings.size ? pick(*_settings.size) / _picture.size().width : 1,
        .color = _settings.palette[random.between(0, int(_settings.palette.size()) - 1)],
        .life = pick(_settings.life),
    };
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state)
{
    // Not simply the identity: the system may be drawn into a render texture.
    const Transform fromScreen = state.transform * worldTransform().inverse();
    // Centred on the origin, so that a particle turns and grows about its middle.
    const Rect box(-_picture.size().center(), _picture.size());
    const PictureStyle style{_settings.blend};
    for (const Particle& particle : _particles)
    {
        // Runs from 0 towards 1 and is the time for the curves below, whose rest values leave the
        // look unchanged where the file gives no list.
        const float lived = particle.age / particle.life;
        const Transform place(particle.position, particle.rotation,
                              Vec2(particle.scale * _settings.scale.at(lived, 1)));
        const Color fade{.a = Color::channel(_settings.opacity.at(lived, fullOpacity))};
        // A free particle starts from the world transform stored at its birth, so later moves of
        // the node do not shift it; the others use the present transform and follow the node.
        drawPicture(renderer,
                    {(isFree() ? fromScreen * particle.birthplace : state.transform) * place,
                     state.tint * particle.color * _settings.color.at(lived, white) * fade},
                    _picture, box, style);
    }
}

} // namespace engine
