/*
 * Runs the real game headless for a test, on a save that lives in the fixture's memory. Each
 * launch builds a new engine over `setting` and `save`, so progress that one launch flushes is
 * there for the next. Asset changes go into a private tree that `setting.assets` then points to,
 * so they must come before the launch that is to see them.
 */
#include "Tests/GameSupport/GameTest.h"

#include "Classes/GUI/Form/Form.h"
#include "Classes/GUI/UIManager.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Scene/Layer.h"

namespace tests
{

std::string shapeName(engine::Size screen)
{
    return std::to_string(int(screen.width)) + "x" + std::to_string(int(screen.height));
}

using namespace engine;
namespace fs = std::filesystem;

namespace
{

// Holds references to the fixture's own save and flush list, so what is written outlives the
// engine. A write merges: on a save of {a: 1, b: 2}, writing {b: 3} leaves {a: 1, b: 3} and notes
// {b: 3} as one flush.
class WatchedSave : public StoreBackend
{
public:
    WatchedSave(StoredValues& values, std::vector<StoredValues>& flushes) : _values(values), _flushes(flushes)
    {}

    StoredValues read() override { return _values; }
    bool write(const StoredValues& changes) override
    {
        for (const auto& [key, value] : changes)
            _values[key] = value;
        _flushes.push_back(changes);
        return true;
    }

private:
    StoredValues& _values;
    std::vector<StoredValues>& _flushes;
};

} // namespace

std::time_t localTime(int year, int month, int day, int hour, int minute)
{
    // `tm` counts months from 0 and years from 1900, so March 2024 is 2 and 124. An `tm_isdst` of
    // -1 leaves it to `mktime` to find whether summer time holds on that date.
    std::tm fields{.tm_min = minute,
                   .tm_hour = hour,
                   .tm_mday = day,
                   .tm_mon = month - 1,
                   .tm_year = year - 1900,
                   .tm_isdst = -1};
    return std::mktime(&fields);
}

void GameTest::TearDown()
{
    // The game ends before the log is read, so errors from its shutdown count too.
    kill();
    EXPECT_THAT(errors.take(), testing::IsEmpty());
}

void GameTest::launch(const std::function<void(robot::HeadlessEngine&)>& prepare)
{
    // `emplace` destroys a running engine before it builds the next, so two never share the save.
    game.emplace(setting, std::make_unique<WatchedSave>(save, _flushes));
    if (prepare)
        prepare(*game);
    if (!game->launch(createApplication()))
        throw std::runtime_error("the game did not launch: " + testing::PrintToString(errors.take()));
    if (logoStaysUp)
        if (Form* logo = UIManager::instance()->findForm(WINDOW_ID_LOGO))
            logo->timers().cancelAll();
}

engine::Node* GameTest::coverScreen(engine::Color colour)
{
    using namespace engine;
    constexpr int inFront = 1000;
    const Ptr<ColorLayer> back = make<ColorLayer>(colour);
    // The scene's hold on its children keeps both nodes alive after the local pointers go, so the
    // returned pointer is good only while the scene keeps the stage.
    director().runningScene()->addChild(back.get(), inFront);
    // A layer's colour passes on to what it holds, so the stage is a plain node in front of it.
    const Ptr<Node> stage = make<Node>();
    director().runningScene()->addChild(stage.get(), inFront + 1);
    return stage.get();
}

void GameTest::launchOn(std::time_t date)
{
    setting.date = date;
    launch();
}

void GameTest::replaceAsset(const std::string& name, std::string_view text)
{
    // The entry may be a link to the shared asset, and writing through it would change the real
    // file.
    removeAsset(name);
    _ownAssets->write(name, text);
}

void GameTest::removeAsset(const std::string& name)
{
    copyAssetsOnce();
    fs::remove(*_ownAssets / name);
}

// The copy is made of links, so it costs little however large the assets grow.
void GameTest::copyAssetsOnce()
{
    if (_ownAssets)
        return;
    _ownAssets.emplace();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(setting.assets))
    {
        const fs::path twin = *_ownAssets / entry.path().lexically_relative(setting.assets);
        if (entry.is_directory())
            fs::create_directory(twin);
        else
            fs::create_symlink(entry.path(), twin);
    }
    // This comes last, since the loop works out each relative path from the old folder.
    setting.assets = _ownAssets->path();
}

std::optional<int> GameTest::savedInt(const std::string& key) const
{
    // `std::get` throws when the key holds a value of another type; only an absent key gives
    // nothing.
    return save.contains(key) ? std::optional(std::get<int>(save.at(key))) : std::nullopt;
}

void GameTest::listenTo(std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names)
    {
        // The name is copied into a string, as the view may be gone by the time a notification
        // comes.
        notifications().observe(&_listener, name, [this, text = std::string(name)](Payload payload) {
            _heard.push_back(payload ? text + "(" + std::to_string(*payload) + ")" : text);
        });
    }
}

void LaunchedGameTest::SetUp()
{
    launch();
    // The launch itself may flush and call the host; both records are emptied so that a test sees
    // only what it causes.
    takeFlushes();
    game->host().takeCalls();
}

} // namespace tests
