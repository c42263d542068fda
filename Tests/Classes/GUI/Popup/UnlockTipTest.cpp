/*
 * Checks the unlock tip in the running game: which message panel is visible for each kind, and how
 * the form behaves from opening until its button has closed it. Sounds, notifications and flushes
 * are collected while the game runs and read through the take calls at chosen moments.
 */
#include "Classes/GUI/Form/Popup/UnlockTipForm.h"
#include "Engine/Input/Key.h"
#include "Engine/Storage/Store.h"
#include "SharedPopupTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

class UnlockTip : public SharedPopupTest
{
};

const char* const messages[] = {"Panel_makeup", "Panel_dress", "Panel_camera", "Panel_freehouse"};

} // namespace

// Any kind beyond the three rooms is the free house.
TEST_F(UnlockTip, ShowsTheMessageOfItsKindOnly)
{
    const struct
    {
        int kind;
        std::string message;
    } cases[] = {{0, "Panel_makeup"},    {1, "Panel_dress"},      {2, "Panel_camera"},
                 {3, "Panel_freehouse"}, {-1, "Panel_freehouse"}, {9, "Panel_freehouse"}};
    for (const auto& tip : cases)
    {
        SCOPED_TRACE(tip.kind);
        UnlockTipForm* form = open(UIFactory::instance()->showUnlockTipForm(tip.kind));
        for (const char* message : messages)
            EXPECT_EQ(form->findBelow<Node>(message)->isVisible(), message == tip.message) << message;
        // While one tip is open showUnlockTipForm() returns null, so each kind needs the previous
        // form gone.
        form->removeFromParent();
    }
}

TEST_F(UnlockTip, StaysUntilOkAndTellsNobody)
{
    listenTo({"ENotify_Reopenhouseselect", "SHOW_FREE"});
    pretendScene(ESceneID_Select);
    store().setInt("Daoju_fan", 1);
    open(UIFactory::instance()->showUnlockTipForm(1));
    EXPECT_EQ(UIFactory::instance()->showUnlockTipForm(2), nullptr);
    EXPECT_THAT(takeSounds(), Contains(HasSubstr("effect_kuangtanchu")));
    // The hub's back key does not close it: it leads to the title, which takes the tip along with the hub.
    game->wait(5);
    ASSERT_TRUE(isOpen(WINDOW_ID_UNLOCK_TIP));

    // Discards the flushes made so far, so that the check at the end covers only the closing.
    takeFlushes();
    tap(WINDOW_ID_UNLOCK_TIP, "Button_ok");
    EXPECT_THAT(takeSounds(), Contains(HasSubstr("effect_dianji")));
    // Closing takes time: the form is still found 0.4 seconds after the tap and is gone by 0.6.
    game->wait(0.4);
    EXPECT_TRUE(isOpen(WINDOW_ID_UNLOCK_TIP));
    game->wait(0.2);
    EXPECT_FALSE(isOpen(WINDOW_ID_UNLOCK_TIP));
    EXPECT_THAT(takeHeard(), IsEmpty());
    EXPECT_THAT(takeFlushes(), IsEmpty());
}
