/*
 * Walks the mini-game list as a player does, from the loading screen to the list, a preview, a
 * game and back to the host, by tapping named nodes and pressing the back key. After each step the
 * tests look at which layer leads the running scene, and at the end of a visit at the result
 * reported to the host. Screens change on the next frame, so a tap is followed by a step or a wait
 * before anything is checked.
 */
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/Room/GameForm.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/Minigames/MiniGTools.h"
#include "Classes/Minigames/MiniGame.h"
#include "Classes/Minigames/MiniGameMakers.h"
#include "Classes/Minigames/MiniGamePreview.h"
#include "Classes/Minigames/MiniLoadingLayer.h"
#include "Engine/Core/Cache.h"
#include "Engine/Core/Director.h"
#include "Engine/Render/Picture.h"
#include "Tests/GameSupport/MiniGameTest.h"

using namespace engine;
using namespace testing;

namespace tests
{

namespace
{

// Adds to the shared fixture a way to ask which screen is up.
class MiniList : public MiniGameTest
{
protected:
    // Gives the running scene's first child as a T. Null means that there is no scene, that it is
    // empty, or that another screen is up, so EXPECT_NE against null serves as the check for a
    // screen.
    template <class T>
    T* screen() const
    {
        const Scene* scene = director().runningScene();
        return scene && !scene->children().empty() ? dynamic_cast<T*>(scene->children().front().get())
                                                   : nullptr;
    }
};

} // namespace

// Three visits in a row. Opening a preview does not count as playing, starting a game does even
// when it is left early, and the third visit must not inherit the second one's answer.
TEST_F(MiniList, TheResultTellsWhetherAGameWasStartedOnThisVisit)
{
    // In from the title, to a preview and back by the back key, and out by the close button.
    SceneManager::instance()->gotoMinigame();
    recordResults();
    // The loading screen is still up after 2.9 seconds and the list has taken its place by 3.2.
    game->wait(2.9);
    EXPECT_NE(screen<MiniLoadingLayer>(), nullptr);
    game->wait(0.3);
    ASSERT_NE(screen<MiniGame>(), nullptr);
    // Drops the sounds heard so far, so that the check below counts just those of the cell's tap
    // and the back key: one button sound for the two.
    game->sounds().takeStarted();
    tap("Item_2");
    game->step();
    ASSERT_NE(screen<MiniGamePreview>(), nullptr);
    EXPECT_EQ(screen<MiniGamePreview>()->getGameIndex(), MINI_GAME_FINDCAT);
    game->press(Key::Back);
    game->step();
    ASSERT_NE(screen<MiniGame>(), nullptr);
    EXPECT_THAT(game->sounds().takeStarted(), ElementsAre("button.ogg"));
    tap("Button_Close");
    game->step();
    EXPECT_THAT(results, ElementsAre(MINI_RESULT_NOT_PLAYED));
    EXPECT_EQ(director().runningScene(), SceneManager::instance()->getCurrScene());

    // Again, with a game started and left below its target; the list's back key leaves as the button does.
    results.clear();
    enterList();
    tap("Item_2");
    game->step();
    tap("Button_Start");
    game->step();
    EXPECT_EQ(store().getBool(MINI_KEY_HAS_RUN), true);
    auto* started = screen<TestMiniGame>();
    ASSERT_NE(started, nullptr);
    started->quitGame();
    // Quitting does not show the list at once; the wait is as long as the one on the way in.
    game->wait(3.2);
    ASSERT_NE(screen<MiniGame>(), nullptr);
    game->press(Key::Back);
    game->step();
    EXPECT_THAT(results, ElementsAre(MINI_RESULT_PLAYED));

    // A new visit starts afresh.
    results.clear();
    enterList();
    game->press(Key::Back);
    game->step();
    EXPECT_THAT(results, ElementsAre(MINI_RESULT_NOT_PLAYED));
}

TEST_F(MiniList, EveryWayInOpensTheListAndTheCloseButtonLeadsBackThere)
{
    // The taps of a row are made in order, so a way in may lead through more than one button, as
    // the store's does.
    const struct
    {
        const char* way;
        ESceneID scene;
        std::vector<const char*> taps;
    } ways[] = {
        {"the title's button", ESceneID_Home, {"Button_mini"}},
        {"the hub's button", ESceneID_Select, {"Button_game_0"}},
        {"the room's bar", ESceneID_Game, {"Button_game"}},
        {"the store, from the room's bar", ESceneID_Game, {"Image_game", "Image_minigame"}},
    };
    for (const auto& [way, scene, taps] : ways)
    {
        SCOPED_TRACE(way);
        SceneManager::instance()->onStatusChanged(scene);
        game->wait(1);
        // The room's bar shows its mini-game button on the result screen.
        if (auto* room = dynamic_cast<GameForm*>(UIManager::instance()->findForm(WINDOW_ID_SPA)))
            room->getMenuControl()->setgameBtnVisible(true);
        // Remembered before the first tap, because this very scene object has to be running again
        // after the close button.
        Scene* host = director().runningScene();
        for (const char* name : taps)
        {
            tap(name);
            game->wait(0.5);
        }
        EXPECT_NE(screen<MiniLoadingLayer>(), nullptr);
        // With the half second after the last tap this makes 3.5 seconds, more than the loading
        // screen lasts.
        game->wait(3);
        ASSERT_NE(screen<MiniGame>(), nullptr);
        recordResults();
        tap("Button_Close");
        game->wait(1);
        EXPECT_EQ(director().runningScene(), host);
        EXPECT_THAT(results, ElementsAre(MINI_RESULT_NOT_PLAYED));
        EXPECT_EQ(game->sounds().music(), scene == ESceneID_Home ? "music_logo.ogg" : "music_game.ogg");
        results.clear();
    }
}

TEST_F(MiniList, TheListHoldsOneRowOfThreeGamesThatSwellWhenPressed)
{
    enterList();
    // Inside this loop game is the index and hides the fixture's game. Names count from 1 and tags
    // from 0, so "Item_1" carries tag 0.
    for (int game = 0; game < 3; ++game)
        EXPECT_EQ(find("Item_" + std::to_string(game + 1))->tag(), game);
    // The rows below are empty.
    EXPECT_EQ(screen<MiniGame>()->findBelow<Node>("ListView_Items")->children().size(), 3u);

    Node* cell = find("Item_3");
    const Vec2 middle = cell->worldBox().center();
    game->down(middle);
    game->step();
    EXPECT_FLOAT_EQ(cell->scale().x, 1.1f);
    // The finger slides 300 away before it lifts, so the press does not count as a tap: the cell
    // shrinks back to 1 and no preview opens.
    game->moveTo(middle + Vec2(0, 300), 0.2);
    game->up();
    game->step();
    EXPECT_FLOAT_EQ(cell->scale().x, 1);
    EXPECT_NE(screen<MiniGame>(), nullptr);
}

TEST_F(MiniList, AGameThatCannotBeMadeLeavesThePreviewUp)
{
    // The fixture gives the real games back afterwards.
    miniGameMakers()[MINI_GAME_HITMOUSE] = [] { return nullptr; };
    // The second way to have no game: here the maker itself is empty, while the one above exists
    // and returns null. Start has to cope with both.
    miniGameMakers()[MINI_GAME_FISHING] = nullptr;
    enterList();
    for (const char* cell : {"Item_1", "Item_3"})
    {
        SCOPED_TRACE(cell);
        tap(cell);
        game->step();
        // The cell's own tap may have sounded, so its sounds are taken away before Start is
        // pressed.
        game->sounds().takeStarted();
        tap("Button_Start");
        game->step();
        EXPECT_NE(screen<MiniGamePreview>(), nullptr);
        EXPECT_THAT(game->sounds().takeStarted(), ElementsAre("button.ogg"));
        // The mark that a game has run is set by a real start, so a failed one must leave it
        // false.
        EXPECT_EQ(store().getBool(MINI_KEY_HAS_RUN), false);
        game->press(Key::Back);
        game->step();
    }
}

TEST_F(MiniList, TenVisitsLeaveThePicturesAsTheyWere)
{
    const auto visit = [this] {
        enterList();
        tap("Item_2");
        game->step();
        game->press(Key::Back);
        game->step();
        tap("Button_Close");
        game->wait(0.5);
    };
    // What the first visit loads for good is not counted.
    visit();
    const size_t textures = cache<Texture>().size();
    const size_t frames = cache<SpriteFrame>().size();
    for (int time = 0; time < 10; ++time)
        visit();
    EXPECT_EQ(cache<Texture>().size(), textures);
    EXPECT_EQ(cache<SpriteFrame>().size(), frames);
    // One result for the first visit and one for each of the ten after it.
    EXPECT_EQ(results.size(), 11u);
}

TEST_F(MiniList, TheLoadingDotsComeOneByOne)
{
    SceneManager::instance()->gotoMinigame();
    game->step();
    std::vector<std::string> seen;
    // Looks every 0.2 seconds. The dots grow from none to three and then start over, so the fifth
    // look at 1.0 seconds matches the first.
    for (int tick = 1; tick <= 5; ++tick)
    {
        game->wait(0.2);
        std::string dots;
        for (int dot = 1; dot <= 3; ++dot)
            dots += find("Image_Loading_Dot" + std::to_string(dot)) ? '*' : '.';
        seen.push_back(dots);
    }
    EXPECT_THAT(seen, ElementsAre("...", "*..", "**.", "***", "..."));
}

} // namespace tests
