#pragma once

#include "Classes/GUI/Form/Form.h"
#include "Engine/Core/Geometry.h"

#include <optional>

namespace engine
{
class Skeleton;
struct Touch;
} // namespace engine

/// The title screen: the girl in her room, the game's name and the start button, which leads to the house.
/// Around them sit the buttons of the mini-games, the parents' page, more games, the offer wall and the
/// settings.
class HomeForm : public Form
{
public:
    /// Listens for a reward paid here, and for the red dots coming due.
    HomeForm();
    /// Takes the host's ad icon away with the screen.
    ~HomeForm() override;

    /// A title screen that has been built, or null.
    static HomeForm* createInst();

    /// Builds the screen and starts the title music.
    bool init() override;

private:
    void placeCover();
    void placeStartButton();
    void placeButtons();

    /// The start button takes the first touch that comes down inside it, and only that one.
    bool onTouchBeginListener(const engine::Touch& touch);
    /// The start animation has played out: on to the house.
    void onStartAnimationEnded(const std::string& animation);

    void onMinigameButtonClicked();
    void onParentsButtonClicked();
    void onMoreButtonClicked();
    void onCoinsButtonClicked();
    void onSettingButtonClicked();

    /// Half a second in: offers the host the place kept for its ad icon.
    void updateicon();
    /// Says that a reward has been paid.
    void updatedui();

    /// A reward has been paid while this scene is the current one.
    void tankuang();
    /// The More or the Coins button's red dot is due again.
    void moredot_can();
    void coinsdot_can();

    engine::Skeleton* _startSkeleton = nullptr;
    /// Where the start button takes a touch, in the start animation's space. It is worked out once, in the
    /// animation's first pose, and dropped once the start is taken.
    std::optional<engine::Polygon> _startPolygon;
    engine::Node* _starPanel = nullptr;
    engine::Node* _titlePanel = nullptr;
    bool _startTapped = false;
    engine::Node* _coinsDot = nullptr;
    engine::Node* _moreDot = nullptr;
};
