#pragma once

namespace engine
{

enum class Key
{
    Other = 0,
    Back = 6,
};

/// A key going down or coming up.
struct KeyEvent
{
    Key key;
    bool pressed;
};

} // namespace engine
