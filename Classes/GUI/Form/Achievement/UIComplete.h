#pragma once

#include "Classes/GUI/Form/Form.h"
#include "Engine/Input/Touch.h"

#include <array>

namespace engine
{
class Button;
class Image;
class Panel;
class Widget;
} // namespace engine

/// Tells the hub's player that an achievement is reached and its reward waits. Its picture opens the
/// achievements screen; each achievement it announces is announced only once.
class UIComplete : public Form
{
public:
    /// A UIComplete with `init` run, or null.
    static UIComplete* createInst();

    UIComplete();
    ~UIComplete() override;

    bool init() override;
    /// Marks each achievement that is reached and not claimed as announced.
    void showac();

    /// The picture opens the achievements screen, and the close button shrinks the popup away.
    void onQUButtonCallback(engine::Widget& sender, engine::TouchPhase phase);
    void onCloseButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    /// Goes at once, when the achievements screen opens.
    void onRemove();

private:
    engine::Panel* _backdrop = nullptr;
    engine::Image* _picture = nullptr;
    std::array<int, 15> _sortings{};
};
