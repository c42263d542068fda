#pragma once

#include "Classes/GUI/Form/Form.h"

namespace engine
{
class Image;
class Panel;
} // namespace engine

/// Offers a rewarded video of the host: for one sub-menu entry, as a gift, or asks for a rating. It only
/// starts the video; what the video pays comes later from the host. While it is open, nothing under it can
/// be touched.
class VideoForm : public Form
{
public:
    /// Its modes.
    static constexpr int itemVideo = 0;
    static constexpr int giftVideo = 1;
    static constexpr int rateRequest = 2;
    /// An id that keeps the popup open after its video button.
    static constexpr int staysOpen = -1;

    VideoForm(int mode, int id) : Form(WINDOW_ID_VIDEO), _mode(mode), _id(id) {}

    /// The popup of a mode, for an `ItemSubMenu` id, a dropped gift's tag or nothing; or null.
    static VideoForm* createInst(int mode, int id);
    bool init() override;
    /// In the hub the hub screen closes the offer; were the offer to take the key too, the one press would
    /// close it and then leave the hub.
    void onKeyReleased(engine::Key key) override;

    /// The buttons: the item video, the gift video, rating, the do-not-ask-again option, and closing.
    void onVideoButtonClicked();
    void onGiftVideoButtonClicked();
    void onRateButtonClicked();
    void onOptionButtonClicked();
    void onCloseButtonClicked();
    /// Nothing calls it, and it does nothing.
    void onCloseButtonCallback() {}

private:
    void swallowTouches();
    engine::Panel* showBody();
    void buildItemVideo(engine::Panel* body);
    void buildGiftVideo(engine::Panel* body);
    void buildRateRequest(engine::Panel* body);
    /// Ends a video button's press, unless this popup is asked to stay.
    void closeAfterVideo();

    int _mode;
    int _id;
    engine::Panel* _backdrop = nullptr;
    engine::Image* _tick = nullptr;
};
