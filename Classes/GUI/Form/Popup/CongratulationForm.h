#pragma once

#include "Classes/Entity/SubMenuIds.h"
#include "Classes/GUI/Form/Form.h"

namespace engine
{
class Panel;
} // namespace engine

/// Shows what the player has just got with a burst of light, and closes by itself two seconds later.
class CongratulationForm : public Form
{
public:
    /// What it shows instead of a sub-menu entry.
    static constexpr int housePicture = 500;
    static constexpr int giftBox = 600;

    explicit CongratulationForm(int id) : Form(WINDOW_ID_CONGRATULATION), _id(id) {}

    /// The popup for an `ItemSubMenu` id, the house picture or the gift box; or null.
    static CongratulationForm* createInst(int id);
    bool init() override;

    /// Starts the close.
    void onCloseScheduleFunc(float);
    /// Ends it, when the popup has shrunk.
    void onCloseButtonCallback();

private:
    void addBurst();
    void addPicture();
    void offerGiftVideoAgain();

    engine::Panel* _backdrop = nullptr;
    engine::Panel* _stage = nullptr;
    int _id;
};
