#pragma once

// The hub's gift box, reached by touches: how the lucky draw opens from the house.
#include "Classes/GUI/Form/Hub/SelectForm.h"
#include "Classes/GUI/Form/Lucky/UILuckyForm.h"
#include "Classes/GUI/UIManager.h"
#include "Tools/Robot/Script/Robot.h"

#include <gtest/gtest.h>

namespace tests
{

inline constexpr int giftBoxTag = 90000;

inline SelectForm* hub()
{
    return dynamic_cast<SelectForm*>(UIManager::instance()->findForm(WINDOW_ID_SELECT));
}

inline UILuckyForm* theDraw()
{
    return dynamic_cast<UILuckyForm*>(UIManager::instance()->findForm(WINDOW_ID_LUCKY));
}

/// Waits, up to a limit, for the gift box to land on the house.
inline bool waitForBox(robot::HeadlessEngine& game, double seconds)
{
    for (double waited = 0; waited < seconds; waited += 0.5)
    {
        game.wait(0.5);
        if (hub() && hub()->getRootNode()->findByTag<engine::Node>(giftBoxTag))
        {
            game.wait(1);
            return true;
        }
    }
    return false;
}

/// The box, tapped; and the gift video that its offer asks for, which the host then finishes.
inline void openTheDrawFromTheBox(robot::Robot& robot)
{
    ASSERT_TRUE(waitForBox(robot.game(), 10));
    robot.play("tap @90000\nwait 0.5");
    ASSERT_NE(UIManager::instance()->findForm(WINDOW_ID_VIDEO), nullptr);
    robot.play("tap Panel_video_bao/Button_video\nwait 0.5\nhost video-finished\nwait 0.5");
    ASSERT_NE(theDraw(), nullptr);
    EXPECT_EQ(hub()->getRootNode()->findByTag<engine::Node>(giftBoxTag), nullptr);
}

} // namespace tests
