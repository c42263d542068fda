#pragma once

#include "../PopupTest.h"
#include "Classes/GUI/Form/Achievement/UIAchievement.h"
#include "Engine/Render/Texture.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/ScrollView.h"

namespace tests
{

/// The achievements screen and its announcement, opened straight on the running scene.
class AchievementTest : public PopupTest
{
protected:
    /// Launches on `save` as a player who has played before, so that the day's count resets nothing. The
    /// launch counts one day more than "TIME_DAY" says: two, unless the save says otherwise.
    void launchPlayer()
    {
        save.try_emplace("TIME_DAY", 1);
        launch();
    }

    /// Opens the screen and waits for its list to be built and scrolled to the top.
    UIAchievement* openScreen()
    {
        screen = open(UIAchievement::createInst(), 1);
        game->wait(0.9);
        return screen;
    }

    engine::ScrollView* list() const
    {
        return screen->getRootNode()->findBelow<engine::ScrollView>("ScrollView_cheng");
    }
    /// The row of an achievement, and its button.
    engine::Node* row(int id) const { return button(id)->parent(); }
    engine::Button* button(int id) const { return list()->findBelow<engine::Button>(std::to_string(id)); }
    bool buttonShows(int id, const char* picture) const
    {
        return button(id)->picture().texture() == engine::loadTexture(picture);
    }

    UIAchievement* screen = nullptr;
};

} // namespace tests
