#include "Classes/GUI/Form/Lucky/UIAds.h"
#include "Classes/GUI/Form/Lucky/UILuckyForm.h"
#include "Engine/Widget/Button.h"
#include "Tests/GameSupport/FormTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

class LuckyLook : public FormTest
{
protected:
    /// Launches on a screen of that shape, and opens a form on it.
    template <class T>
    T* openOn(Size screen, T* (*make)())
    {
        setting.size = screen;
        launch();
        return open(make(), 20);
    }

    /// Whether a node lies wholly on the screen.
    static bool isOnScreen(const Node* node)
    {
        const Rect screen({}, director().windowSize());
        return screen.intersection(node->worldBox()) == node->worldBox();
    }
};

} // namespace

// On every shape of screen the four cards and the close button lie wholly on it, apart from each other, and
// so do the cards as they turn and show their prizes.
TEST_F(LuckyLook, TheCardsKeepToEveryScreen)
{
    for (const Size screen : screenShapes)
    {
        SCOPED_TRACE(shapeName(screen));
        UILuckyForm* draw = openOn(screen, &UILuckyForm::createInst);
        game->wait(0.5);
        shot("lucky-" + shapeName(screen) + "-cards");
        std::vector<Rect> touchable{draw->getRootNode()->findChild("Image_close")->worldBox()};
        for (const Button* card : draw->cards())
        {
            EXPECT_TRUE(isOnScreen(card));
            touchable.push_back(card->worldBox());
        }
        EXPECT_TRUE(isOnScreen(draw->getRootNode()->findChild("Image_close")));
        for (size_t one = 0; one < touchable.size(); ++one)
            for (size_t other = one + 1; other < touchable.size(); ++other)
                EXPECT_TRUE(touchable[one].intersection(touchable[other]).size.isEmpty())
                    << one << " " << other;

        tap(draw->cards()[1]);
        game->wait(0.15);
        shot("lucky-" + shapeName(screen) + "-flip");
        game->wait(2.5);
        shot("lucky-" + shapeName(screen) + "-reveal");
        for (const Node* flip : draw->flipNodes())
            EXPECT_TRUE(isOnScreen(flip->findChild("Image_1")));
    }
}

TEST_F(LuckyLook, TheGiftBoxPanelKeepsToEveryScreen)
{
    for (const Size screen : screenShapes)
    {
        SCOPED_TRACE(shapeName(screen));
        UIAds* panel = openOn(screen, &UIAds::createInst);
        game->wait(0.5);
        shot("ads-" + shapeName(screen) + "-closed");
        Node* body = panel->getRootNode()->findChild("Image_bg");
        EXPECT_TRUE(isOnScreen(body));
        tap(body->findChild("Button_2"));
        game->wait(2.5);
        shot("ads-" + shapeName(screen) + "-open");
    }
}
