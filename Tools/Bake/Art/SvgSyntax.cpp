/*
 * Tests the grammar of three kinds of attribute value without keeping what they say. Each function
 * runs a `Scanner` over the text from front to back and gives up at the first word that does not
 * fit. The tables say how many arguments a path command or a transform takes. The scanner holds a
 * view and nothing else, so each call stands alone.
 */
#include "Tools/Bake/Art/SvgSyntax.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <set>

namespace bake
{

namespace
{

// Takes the words of an attribute's value from the front.
class Scanner
{
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    // Not a mere question: it first drops the spaces and commas in front. `take` relies on that,
    // so separators need no handling elsewhere.
    bool isAtEnd()
    {
        while (!_rest.empty() && (_rest.front() == ' ' || _rest.front() == ','))
            _rest.remove_prefix(1);
        return _rest.empty();
    }

    bool take(std::string_view word)
    {
        if (isAtEnd() || !_rest.starts_with(word))
            return false;
        _rest.remove_prefix(word.size());
        return true;
    }

    // `from_chars` refuses a leading plus, so that is taken first, along with any separators. A
    // number ends where it can go no further: "10-5" is read as 10 and -5, and "1.5.5" as 1.5 and
    // .5. Where there is no number, the end is the start and nothing more is used up, which lets
    // `isTransformList` find its ")".
    bool takeNumber()
    {
        take("+");
        float number = 0;
        const auto [end, error] = std::from_chars(_rest.begin(), _rest.end(), number);
        _rest = {end, _rest.end()};
        return error == std::errc();
    }

    // A flag is one digit, which needs nothing between it and the next number.
    bool takeFlag() { return take("0") || take("1"); }

    // The text must not be at its end. Lower case lets "L" and "l" share one entry of
    // `pathArguments`.
    char takeLetter()
    {
        const char letter = _rest.front();
        _rest.remove_prefix(1);
        return char(std::tolower(static_cast<unsigned char>(letter)));
    }

    bool isAtLetter() { return !isAtEnd() && std::isalpha(static_cast<unsigned char>(_rest.front())); }

private:
    std::string_view _rest;
};

// What follows each command of a path: numbers and flags.
const std::map<char, std::string_view> pathArguments{
    {'m', "nn"},   {'l', "nn"},   {'h', "n"},  {'v', "n"},       {'c', "nnnnnn"},
    {'s', "nnnn"}, {'q', "nnnn"}, {'t', "nn"}, {'a', "nnnffnn"}, {'z', ""}};

const std::map<std::string_view, std::set<int>> transformArguments{{"matrix", {6}},   {"translate", {1, 2}},
                                                                   {"scale", {1, 2}}, {"rotate", {1, 3}},
                                                                   {"skewX", {1}},    {"skewY", {1}}};

} // namespace

bool isPathData(std::string_view text)
{
    Scanner scanner(text);
    const auto takeArgument = [&](char kind) {
        return kind == 'f' ? scanner.takeFlag() : scanner.takeNumber();
    };
    for (bool isFirst = true; !scanner.isAtEnd(); isFirst = false)
    {
        const auto command = pathArguments.find(scanner.takeLetter());
        if (command == pathArguments.end() || (isFirst && command->first != 'm'))
            return false;
        // One command may be followed by several groups of arguments: "M0 0 10 10 L5 5" goes round
        // twice for "M". The test for no arguments lets "z" end after one round, as it would
        // otherwise never move on.
        do
        {
            if (!std::ranges::all_of(command->second, takeArgument))
                return false;
        } while (!command->second.empty() && !scanner.isAtEnd() && !scanner.isAtLetter());
    }
    return true;
}

bool isTransformList(std::string_view text)
{
    for (Scanner scanner(text); !scanner.isAtEnd();)
    {
        // `take` removes the name that it matches. No name in the table begins with another, so
        // their order does not matter.
        const auto transform = std::ranges::find_if(
            transformArguments, [&](const auto& each) { return scanner.take(each.first); });
        if (transform == transformArguments.end() || !scanner.take("("))
            return false;
        int count = 0;
        while (scanner.takeNumber())
            ++count;
        // "rotate(45 10 10)" counts 3 and passes; "rotate(45 10)" counts 2 and does not.
        if (!transform->second.contains(count) || !scanner.take(")"))
            return false;
    }
    return true;
}

bool isNumberList(std::string_view text)
{
    Scanner scanner(text);
    // The body runs before the first test for the end, so an empty text is refused.
    do
    {
        if (!scanner.takeNumber())
            return false;
        scanner.take("%");
    } while (!scanner.isAtEnd());
    return true;
}

} // namespace bake
