#pragma once

#include "Classes/GUI/Form/Form.h"

namespace engine
{
class AtlasLabel;
class Image;
class Panel;
} // namespace engine

/// The store: three ways to earn coins, a mini-game, a rewarded video (as many a day as the daily allowance
/// leaves) and the host's offers. It only starts them and steps aside; what they pay comes later, from the
/// reward code that the mini-game or the host calls.
class StoreForm : public Form
{
public:
    /// The store videos of one day, shown after the slash.
    static constexpr int videosPerDay = 10;

    /// A StoreForm with `init` run, or null.
    static StoreForm* createInst();

    StoreForm();
    ~StoreForm() override;

    /// Builds the popup, shown at once at full size, with today's videos left on the video offer.
    bool init() override;

    /// The three offers and the close picture, each on its release.
    void onBuygameButtonClicked();
    void onBuyGoldButtonClicked();
    void onCoinsButtonClicked();
    void onCloseButtonClicked();
    /// The end of the close animation.
    void onCloseButtonCallback();
    /// A mini-game started from here has been won: she comes back to the screen under the store.
    void onRemoveCallback();
    /// Lets the video offer react again.
    void enableClickBuy(float);

private:
    void bindOffers();

    engine::Panel* _backdrop = nullptr;
    engine::Image* _panel = nullptr;
    bool _videoEnabled = true;
    engine::AtlasLabel* _playCountLabel = nullptr;
};
