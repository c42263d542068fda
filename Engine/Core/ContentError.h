#pragma once

#include <stdexcept>

namespace engine
{

/// What a parser throws at a malformed file. It is caught where the file is loaded and never reaches the
/// game.
class ContentError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
