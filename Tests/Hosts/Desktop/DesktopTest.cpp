/*
 * Gives the desktop tests a running engine, a scene that notes the touches reaching it, and ways
 * to read and tap popups. Popups live on the director's overlay and not in the scene, so the two
 * are looked at apart. A test must take the log lines it expects, or `TearDown` fails it.
 */
#include "Tests/Hosts/Desktop/DesktopTest.h"

#include "Engine/Scene/Walk.h"
#include "Engine/Widget/Text.h"

namespace tests
{

using namespace engine;

ListeningScene::ListeningScene()
{
    // Makes one handler for each phase. Coordinates are rounded down, so a touch beginning at
    // (10.7, 20.2) is noted as "began 10 20".
    const auto note = [this](const char* phase) {
        return [this, phase](const Touch& touch) {
            _heard.push_back(
                fmt::format("{} {} {}", phase, std::floor(touch.location.x), std::floor(touch.location.y)));
            return true;
        };
    };
    addTouchListener({note("began"), note("moved"), note("ended"), note("cancelled")});
    setKeyboardEnabled(true);
}

void DesktopTest::SetUp()
{
    ASSERT_TRUE(game.launch(std::make_unique<Application>())) << testing::PrintToString(log.take());
    director().setDesignSize(director().windowSize());
    director().runScene(scene = create<ListeningScene>());
    game.step();
}

void DesktopTest::TearDown()
{
    EXPECT_THAT(log.take(), testing::IsEmpty());
}

std::vector<std::string> DesktopTest::popups()
{
    std::vector<std::string> words;
    for (const Ptr<Node>& popup : director().overlay().children())
        words.push_back(popup->below<Text>("Words")->text());
    return words;
}

void DesktopTest::tapInPopup(const std::string& name)
{
    Node* const overlay[] = {&director().overlay()};
    // The search runs from the front, so of several shown nodes with this name the front-most is
    // tapped.
    for (const Node* node : frontToBack(overlay))
    {
        if (node->name() == name && node->isShown())
            return game.tap(node->worldBox().center());
    }
    ADD_FAILURE() << "no popup shows " << name;
}

} // namespace tests
