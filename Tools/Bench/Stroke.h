#pragma once

namespace bench
{

/// What a fast paint stroke over a paint target on the girl costs: the dearer of a frame of the stroke and
/// the frame in which the finger lifts and the coverage is counted, over a frame of one full-screen blended
/// picture. Launches the game and has the robot go to the spa. Throws when it cannot.
double strokeLayers();

} // namespace bench
