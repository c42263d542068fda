/*
 * Replaces names in braces in one pass from left to right, so braces inside a value are not filled
 * in again.
 */
#include "Tools/Bake/Placeholders.h"

namespace bake
{

std::string fillPlaceholders(const std::string& text,
                             const std::function<std::string(const std::string&)>& valueOf)
{
    std::string result;
    for (size_t done = 0;;)
    {
        const size_t open = text.find('{', done);
        const size_t close = text.find('}', open);
        // Also ends the search when there is no '{', as a search from `npos` finds nothing.
        // "a{b}c" gives "a", the value of "b", then "c".
        if (close == std::string::npos)
            return result + text.substr(done);
        result += text.substr(done, open - done) + valueOf(text.substr(open + 1, close - open - 1));
        done = close + 1;
    }
}

std::string placeholder(const std::string& name)
{
    return '{' + name + '}';
}

} // namespace bake
