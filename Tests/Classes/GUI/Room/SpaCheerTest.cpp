// The spa's last page opens the well-done panel, whose replay starts the spa again.
#include "Classes/GUI/Form/Popup/WellDoneForm.h"
#include "Classes/StoredKeys.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Input/Key.h"
#include "Engine/Storage/Store.h"
#include "RoomTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

class SpaCheer : public RoomTest
{
protected:
    void SetUp() override
    {
        enterRoom();
        for (int page = 1; page < SpaForm::pageCount; ++page)
            spa()->RightBtnCallBackFunc();
        game->wait(0.5);
    }
};

} // namespace

// The right button of the last page cheers once, and the page stays where it is.
TEST_F(SpaCheer, TheLastPageOpensTheCheerOnce)
{
    ASSERT_EQ(spa()->getCurrentPage(), SpaForm::pageCount - 1);
    EXPECT_EQ(find(WINDOW_ID_WELLDONE), nullptr);
    spa()->RightBtnCallBackFunc();
    Form* cheer = find(WINDOW_ID_WELLDONE);
    ASSERT_NE(cheer, nullptr);
    EXPECT_EQ(cheer->parent(), scene());
    spa()->RightBtnCallBackFunc();
    int cheers = 0;
    for (const Ptr<Node>& child : scene()->children())
        cheers += dynamic_cast<WellDoneForm*>(child.get()) != nullptr;
    EXPECT_EQ(cheers, 1);
    EXPECT_EQ(spa()->getCurrentPage(), SpaForm::pageCount - 1);
}

// Replay takes the panel away first, and then the spa starts again from its first page.
TEST_F(SpaCheer, ReplayStartsTheSpaAgain)
{
    spa()->RightBtnCallBackFunc();
    auto* cheer = dynamic_cast<WellDoneForm*>(find(WINDOW_ID_WELLDONE));
    ASSERT_NE(cheer, nullptr);
    cheer->onReturnBtnClicked();
    game->wait(0.7);
    EXPECT_EQ(find(WINDOW_ID_WELLDONE), nullptr);
    ASSERT_NE(spa(), nullptr);
    EXPECT_EQ(spa()->getCurrentPage(), 0);
}

// Coins won while the panel is up fly behind a mask that shuts the back key; a replay in the middle of their
// flight takes the mask away with the room, and the back key of the new room works.
TEST_F(SpaCheer, AReplayInTheMiddleOfWonCoinsLeavesTheBackKeyWorking)
{
    spa()->RightBtnCallBackFunc();
    auto* cheer = dynamic_cast<WellDoneForm*>(find(WINDOW_ID_WELLDONE));
    ASSERT_NE(cheer, nullptr);
    const int before = player().getCurrGold();
    store().setInt(keys::backKeyAllowed, 0);
    engine::notifications().post("GAME_ZHONG_GLOB", 100);
    game->wait(0.8);
    ASSERT_NE(spa()->findByTag(GameForm::maskTag), nullptr);

    cheer->onReturnBtnClicked();
    game->wait(0.7);
    ASSERT_NE(spa(), nullptr);
    EXPECT_EQ(spa()->findByTag(GameForm::maskTag), nullptr);
    EXPECT_EQ(player().getCurrGold(), before + 100);
    EXPECT_EQ(store().getInt(keys::backKeyAllowed), 1);
    game->press(Key::Back);
    game->wait(0.5);
    EXPECT_NE(find(WINDOW_ID_DIALOG), nullptr);
}
