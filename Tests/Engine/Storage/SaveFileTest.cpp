/*
 * Checks that saved values survive restarts, damage, a full disk and sudden death, using real
 * files and real processes. Tests reach the file through the fixture's path, and what happened is
 * read from two places: the log, and the messages that the save file passes to its callback. A
 * second open of a file still in use is refused, so a test must let go of one SaveFile before it
 * opens the next.
 */
#include "Engine/Storage/SaveFile.h"

#include "Engine/Core/Files.h"
#include "Engine/Storage/Database.h"
#include "Tests/Support/Eventually.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <random>
#include <thread>

namespace tests
{

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace
{

constexpr std::size_t pageSize = 4096;

/// While it lives no file can grow, as on a full disk.
class FullDisk
{
public:
    // With a limit of zero, writing to a regular file fails with EFBIG and raises SIGXFSZ, which
    // would end the process if it were not ignored first. The hard limit is kept, because an
    // unprivileged process could not raise it again. Both settings hold for the whole process.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit none{0, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk()
    {
        // The limit goes back before the handler, so that no write can meet the limit while the
        // signal is deadly again.
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _limit;
};

class SaveFileTest : public Test
{
protected:
    std::unique_ptr<SaveFile> open()
    {
        // The callback holds this fixture, so the save file must not outlive it.
        return SaveFile::open(path, [this](const std::string& words) { told.push_back(words); });
    }

    /// Runs `work` in a child process, which then ends with nothing closed.
    static pid_t inChild(const std::function<void()>& work)
    {
        const pid_t child = fork();
        if (child == 0)
        {
            work();
            // Unlike exit, _exit runs no static destructors or exit handlers and flushes no
            // streams copied from the parent. The caller has to reap the child.
            _exit(0);
        }
        return child;
    }

    /// Leaves the values in the write-ahead log, as a killed game does.
    void writeAndDie(const StoredValues& values)
    {
        // Releasing the pointer keeps the destructor from closing the file. The wait makes sure
        // that the child is gone, and its hold on the file with it, before the test goes on.
        waitpid(inChild([&] { open().release()->write(values); }), nullptr, 0);
    }

    void overwrite(std::size_t offset, const std::string& bytes)
    {
        ASSERT_FALSE(writeFile(path, readFile(path)->replace(offset, bytes.size(), bytes)));
    }

    TempFolder folder;
    // The folder name has characters that mean something in a URI, and the folder does not exist
    // yet, so opening has to create it.
    fs::path path = folder / "a 100% new? #folder/save.db";
    LogCapture log;
    std::vector<std::string> told;
    const StoredValues coins{{"coins", 70}};
};

TEST_F(SaveFileTest, KeepsEachTypeOfValueBetweenRuns)
{
    // The whole float must not come back as an int, and the quotes in a key must not upset the
    // SQL. The second write changes the type of one key and must leave the others alone.
    StoredValues values{
        {"on", true}, {"off", false}, {"low", INT_MIN}, {"whole", 2.0f}, {"it's \"é\"", 0.1f}};
    EXPECT_TRUE(open()->write(values));
    EXPECT_TRUE(open()->write({{"on", INT_MAX}}));

    values["on"] = INT_MAX;
    EXPECT_EQ(open()->read(), values);
    EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(SaveFileTest, RefusesASecondCopyByAnyNameButIsNotHeldByAProgramThatTheFirstStarted)
{
    auto first = open();
    fs::create_symlink(path, folder / "link.db");
    EXPECT_FALSE(open());
    EXPECT_FALSE(SaveFile::open(folder / "link.db"));
    EXPECT_THAT(log.take(), AllOf(SizeIs(2), Each(HasSubstr("already running"))));
    EXPECT_TRUE(first->write(coins));

    std::string name = "sleep";
    std::string seconds = "120";
    char* arguments[] = {name.data(), seconds.data(), nullptr};
    pid_t program = 0;
    ASSERT_EQ(posix_spawnp(&program, name.c_str(), nullptr, nullptr, arguments, environ), 0);
    // The spawned program is still running here. Had it inherited the hold on the file, opening
    // would fail for as long as it sleeps.
    first.reset();
    // The program may take a moment more to let go of what it does not inherit.
    EXPECT_TRUE(eventually([&] { return open() != nullptr; }));
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
}

TEST_F(SaveFileTest, SetsADamagedFileAsideUntouchedAndStartsFresh)
{
    const std::vector<std::pair<const char*, std::function<void()>>> damages{
        {"not a database", [&] { overwrite(0, "Dear diary, today"); }},
        {"a page of noise", [&] { overwrite(pageSize, std::string(pageSize, 'x')); }},
        {"cut in half", [&] { fs::resize_file(path, pageSize); }},
        {"cut to a byte", [&] { fs::resize_file(path, 1); }},
        {"foreign", [&] { Database::openToWrite(path).run("ALTER TABLE saved RENAME TO recipes"); }},
        {"noise under a log",
         [&] {
             writeAndDie({{"stars", 3}});
             overwrite(0, std::string(pageSize, 'x'));
         }},
        {"emptied under a log",
         [&] {
             writeAndDie({{"stars", 3}});
             fs::resize_file(path, 0);
         }},
    };

    // Holds the bytes of each damaged file and its log, taken after the damage and before the next
    // open. They are compared after the last round, so a later file that replaced an earlier one
    // would be noticed. An absent log is kept as nullopt and must stay absent.
    std::map<std::string, std::optional<std::string>> kept;
    for (int number = 0; const auto& [name, damage] : damages)
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(open()->write(coins));
        damage();
        const std::string aside = fmt::format("{}.damaged-{}", path.string(), ++number);
        kept[aside] = readFile(path);
        kept[aside + "-wal"] = readFile(path.string() + "-wal");

        EXPECT_THAT(open()->read(), IsEmpty());
        EXPECT_THAT(log.take(), ElementsAre(HasSubstr(fs::path(aside).filename())));
        EXPECT_THAT(std::exchange(told, {}), ElementsAre(HasSubstr("damaged")));
    }
    for (const auto& [name, bytes] : kept)
        EXPECT_TRUE(readFile(name) == bytes) << name;
}

TEST_F(SaveFileTest, SkipsRowsWithImpossibleValues)
{
    open()->write(coins);
    // In turn: 2^32 does not fit an int, text is no number, a bool is 0 or 1, 1e300 is beyond a
    // float, NULL is no value, the type is unknown, and the key is a blob.
    Database::openToWrite(path).run("INSERT INTO saved VALUES ('a', 'int', 4294967296), ('b', 'int', 'many'),"
                                    "('c', 'bool', 2), ('d', 'float', 1e300), ('e', 'float', NULL),"
                                    "('f', 'hat', 1), (x'00', 'int', 1)");

    EXPECT_EQ(open()->read(), coins);
    EXPECT_THAT(log.take(), AllOf(SizeIs(7), Each(HasSubstr("impossible"))));
}

TEST_F(SaveFileTest, OnAFullDiskReadsAllReportsOnceAndSavesWhenThereIsRoomAgain)
{
    // A killed game leaves its values in the log, so the second round has to read them from there
    // while nothing can be written.
    for (const bool killed : {false, true})
    {
        path = folder / fmt::format("{}.db", killed);
        killed ? writeAndDie(coins) : void(open()->write(coins));

        auto full = std::make_unique<FullDisk>();
        Store store(open());
        store.setInt("stars", 1);
        const bool first = store.flush();
        store.setInt("hats", 2);
        const bool second = store.flush();
        full.reset();

        EXPECT_FALSE(first || second);
        EXPECT_EQ(store.getInt("coins"), 70);
        EXPECT_THAT(log.take(), ElementsAre(HasSubstr("cannot be saved")));
        EXPECT_THAT(std::exchange(told, {}), SizeIs(1));
        // The changes from both failed flushes must still be waiting, and this one flush saves
        // them together.
        EXPECT_TRUE(store.flush());
        store.abandon();
        EXPECT_EQ(open()->read(), (StoredValues{{"coins", 70}, {"stars", 1}, {"hats", 2}}));
    }
}

TEST_F(SaveFileTest, PlaysOnWhereNoSaveCanBe)
{
    // A parent that is a file, a folder in place of the file, and an empty path. Opening still
    // gives an object, unlike when another copy is running.
    for (const fs::path& impossible : {folder.write("file", "") / "save.db", folder.path(), fs::path()})
    {
        path = impossible;
        const auto save = open();
        ASSERT_TRUE(save);
        EXPECT_FALSE(save->write(coins));
        EXPECT_THAT(log.take(), ElementsAre(HasSubstr("cannot be saved"))) << path;
    }
}

TEST_F(SaveFileTest, AKillAtAnyMomentLeavesEveryFlushWhole)
{
    // Keys this long spread one flush over several pages.
    std::vector<std::string> keys;
    for (char letter = 'a'; letter < 'u'; ++letter)
        keys.emplace_back(600, letter);
    // Shared memory lets the parent read the child's counter after the kill.
    void* shared = mmap(nullptr, pageSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& flushed = *new (shared) std::atomic<int>(0);
    std::mt19937 random(1);

    for (int round = 0; round < 120; ++round)
    {
        // Some kills fall while the file is first made, some while it is opened, and the rest among flushes.
        if (round % 4 == 0)
        {
            fs::remove_all(path.parent_path());
            flushed = 0;
        }
        const int before = flushed;
        const pid_t child = inChild([&] {
            Store store(open());
            do
            {
                const int count = store.getInt(keys[0]) + 1;
                for (const std::string& key : keys)
                    store.setInt(key, count);
            } while (store.flush() && (flushed = store.getInt(keys[0])));
        });
        while (round % 4 >= 2 && flushed == before)
        {
            // A child that ended by itself would leave this loop waiting for ever.
            ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0);
            std::this_thread::yield();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (round % 4 == 3 ? 60000 : 5000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const Store store(open());
        const int count = store.getInt(keys[0]);
        // The kill may fall after a flush is complete but before the counter is stored: the file
        // then holds 8 while the counter says 7. Any other gap means a lost or invented flush.
        ASSERT_THAT(count - flushed, AnyOf(0, 1)) << round;
        for (const std::string& key : keys)
            ASSERT_EQ(store.getInt(key), count) << round;
        ASSERT_THAT(log.take(), IsEmpty()) << round;
        flushed = count;
    }
    munmap(shared, pageSize);
}

} // namespace

} // namespace tests
