/*
 * Plays scripts of one command a line on a headless engine. The constructor prepares the store and
 * the host before it launches the game, as both must be ready by then. play cuts the script into
 * lines, perform picks the action by the first word, and the action reads the words it needs from
 * left to right. After each line, and after each act of the monkey, a logged error stops the run
 * as a ScriptError.
 */
#include "Tools/Robot/Script/Robot.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/Entity/Player.h"
#include "Classes/Platform/HostCallbacks.h"
#include "Engine/Host/TaskQueue.h"
#include "Engine/Storage/SaveFile.h"
#include "Tools/Robot/Script/Sight.h"
#include "Tools/Robot/Script/WayHome.h"

#include <sstream>

namespace robot
{

using namespace engine;
namespace fs = std::filesystem;

namespace
{

std::unique_ptr<StoreBackend> openSave(const fs::path& path)
{
    if (path.empty())
        return nullptr;
    auto save = SaveFile::open(path);
    if (!save)
        throw ScriptError("the save is in use");
    return save;
}

std::string newPicturePath(const fs::path& folder)
{
    if (folder.empty())
        return {};
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    for (int number = 1;; ++number)
    {
        // The first free number: with photo-1.png and photo-2.png there, photo-3.png. A folder
        // that cannot be made also ends the search, since exists gives false on an error.
        if (const fs::path path = folder / fmt::format("photo-{}.png", number); !fs::exists(path, ignored))
            return path;
    }
}

Vec2 takePoint(Words& words)
{
    // The braces fix the order, x first and then y; the arguments of a plain call could be read
    // the other way round.
    if (words.startsWithNumber())
        return {words.number(), words.number()};
    return centerOf(findInSight(words.word("a place")));
}

} // namespace

// The monkey gets the seed plus 1, so that it does not start from the same seed as the game.
Robot::Robot(const RobotOptions& options)
    : _game(options.setting, openSave(options.save)), _monkey(_game, options.setting.seed + 1)
{
    for (const auto& [key, value] : options.presets)
        _game.store().set(key, value);
    _game.store().flush();

    for (const char* query : {"palywang", "canPlayVideo", "canPlayVideoGift"})
        _game.host().answer(query, true);
    // Worked out at each call, as the next free name changes with the pictures saved.
    _game.host().answerWith("getCaptureImgPath",
                            [folder = options.pictures] { return newPicturePath(folder); });

    if (!_game.launch(createApplication()))
        throw ScriptError("the game did not launch");
    stopAtLoggedError();
}

void Robot::play(std::istream& script, std::ostream& out)
{
    std::string line;
    for (int number = 1; std::getline(script, line); ++number)
    {
        try
        {
            if (Words words(line); !words.isEmpty())
                perform(words, out);
            // Flushed before the check, so that what the line printed is out even if the check
            // throws.
            out.flush();
            stopAtLoggedError();
        }
        catch (const ScriptError& error)
        {
            throw ScriptError(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}

std::string Robot::play(const std::string& script)
{
    std::istringstream in(script);
    std::ostringstream out;
    play(in, out);
    std::string printed = out.str();
    if (printed.ends_with('\n'))
        printed.pop_back();
    return printed;
}

void Robot::perform(Words& words, std::ostream& out)
{
    const std::string verb = words.word("a command");
    if (verb == "wait")
        _game.wait(words.seconds());
    else if (verb == "tap" || verb == "down" || verb == "move" || verb == "up")
        touch(verb, words);
    else if (verb == "back")
        _game.press(Key::Back);
    else if (verb == "host")
        actAsHost(words);
    else if (verb == "monkey")
        runMonkey(words.integer());
    else if (verb == "home")
    {
        if (!walkToTheTitle(*this))
            throw ScriptError("the title cannot be reached by touches from here");
    }
    else if (verb == "print")
        print(words, out);
    else if (verb != "shot")
        throw ScriptError("unknown command");
    else if (!_game.screenshot().savePng(words.word("a file")))
        throw ScriptError("the picture could not be saved");
    words.end();
}

void Robot::touch(const std::string& verb, Words& words)
{
    // move and up need the finger down, tap and down need it up; a mismatch fails before a point
    // is looked for.
    const bool needsFingerDown = verb == "move" || verb == "up";
    if (_game.isFingerDown() != needsFingerDown)
        throw ScriptError(needsFingerDown ? "the finger is not down" : "the finger is already down");
    if (verb == "up")
        return _game.up();

    const Vec2 point = takePoint(words);
    if (verb == "move")
        _game.moveTo(point, words.seconds());
    else if (verb == "down")
        _game.down(point);
    else
        _game.tap(point);
}

void Robot::actAsHost(Words& words)
{
    const std::string what = words.word("what the host does");
    if (what == "answer")
    {
        const std::string method = words.word("a method");
        const StoredValue value = parseValue(words.word("an answer"));
        if (!std::holds_alternative<bool>(value))
            throw ScriptError("the host answers true or false");
        return _game.host().answer(method, std::get<bool>(value));
    }

    if (what == "video-finished")
        tasks().post(onRewardVideoFinished);
    else if (what == "gift")
        tasks().post([amount = words.integer()] { onGiftGranted(amount); });
    else
        throw ScriptError("the host cannot do that");
    // Gives the posted task a frame to run in. An answer has returned above and passes none.
    _game.step();
}

void Robot::runMonkey(int events)
{
    for (int i = 0; i < events; ++i)
    {
        _monkey.act();
        stopAtLoggedError();
        if (const Player* player = EntityMgr::instance()->pPlayer(); player && player->getCurrGold() < 0)
            throw ScriptError(fmt::format("the coins went below nothing, to {}", player->getCurrGold()));
    }
    // The monkey can end in the middle of a drag, and a script's next tap would then be refused.
    if (_game.isFingerDown())
        _game.up();
}

void Robot::stopAtLoggedError()
{
    // take empties the log, so just the first error is told and the rest go with it.
    if (const auto errors = _errors.take(); !errors.empty())
        throw ScriptError("the game logged an error: " + errors.front());
}

} // namespace robot
