#pragma once

#include "Engine/Storage/Store.h"

#include <ctime>
#include <deque>
#include <stdexcept>

namespace robot
{

/// Why a line of a script, or an option, cannot be done.
class ScriptError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The words of one line, taken from the front. What is missing or malformed throws `ScriptError`.
class Words
{
public:
    /// A "#" starts a comment.
    explicit Words(const std::string& line);

    bool isEmpty() const { return _words.empty(); }
    /// Whether the next word is a number.
    bool startsWithNumber() const;
    /// `what` names the word in the complaint when there is none.
    std::string word(std::string_view what);
    float number();
    /// A number that is not negative.
    float seconds();
    int integer();
    /// Refuses a line that has words left.
    void end() const;

private:
    std::deque<std::string> _words;
};

/// "true", "false" or an integer.
engine::StoredValue parseValue(const std::string& text);

/// A local time such as "2027-03-01T10:00", in seconds since the epoch.
std::time_t parseDate(const std::string& text);

} // namespace robot
