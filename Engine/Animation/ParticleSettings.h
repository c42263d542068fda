#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/Render/Material.h"

#include <limits>
#include <optional>

namespace engine
{

/// The most particles that one system has alive.
inline constexpr int mostParticles = 2000;

/// What a particle file says. As it is at first, it emits nothing.
struct ParticleSettings
{
    /// The limits within which each particle draws a number of its own.
    struct Range
    {
        float low = 0;
        float high = 0;
    };

    /// Reads a property list. Throws `ContentError`.
    static ParticleSettings parse(const std::string& text);

    /// The asset name of the picture.
    std::string texture;
    Blend blend = Blend::Normal;
    /// Whether particles stay where they were born when the system moves.
    bool free = false;

    /// Particles a second.
    float rate = 0;
    /// Particles at once at the start, and again every `burstInterval` seconds unless that is 0.
    int burst = 0;
    float burstInterval = 0;
    /// The seconds for which it emits.
    float duration = std::numeric_limits<float>::infinity();

    /// The box around the system's position in which particles are born.
    Size area;
    /// In seconds.
    Range life{1, 1};
    /// Clockwise degrees from straight up.
    Range direction{0, 360};
    Range speed;
    /// The picture's angle at birth, and the degrees that it turns in a second.
    Range rotation;
    Range spin;
    /// The picture's width; without it, the picture has its own size.
    std::optional<Range> size;
    /// Each particle takes one of these.
    std::vector<Color> palette{white};

    Vec2 gravity;
    /// How fast speed is lost: after 1 / `drag` seconds about a third is left.
    float drag = 0;
    /// Over a particle's life, from 0 to 1.
    Curve<float> scale;
    Curve<Color> color;
    Curve<float> opacity;
};

} // namespace engine
