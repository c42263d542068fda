#pragma once


namespace bench
{

/// The frame times of 5,000 rotating sprites of 32 x 32.
struct SpriteRace
{
    /// As nodes, each turned by an action of its own.
    double engineMilliseconds;
    /// Drawn by `SDL_Renderer`, with the same picture, places and filtering.
    double sdlMilliseconds;
    long drawCalls;
};

/// Runs both in turns. Throws when either cannot draw.
SpriteRace runSpriteRace();

} // namespace bench
