#pragma once

#include "Classes/GUI/Form/Form.h"
#include "Classes/GUI/Form/Lucky/LuckyRules.h"
#include "Engine/Core/NotificationCenter.h"

#include <vector>

namespace engine
{
class Button;
class Image;
class Panel;
class Timeline;
} // namespace engine

/// The lucky draw: four cards face down. The card that is tapped turns over, and a moment later every card
/// shows what it held; only the tapped one's prize is handed to the screen below, which pays it.
class UILuckyForm : public Form
{
public:
    /// The tag of each card's reward pieces, as the screens below may look for them.
    static constexpr int starsTag = 111;
    static constexpr int itemIconTag = 9999;
    /// The timings from the tap: the reveal, and the hand-off after it.
    static constexpr float revealDelay = 2.0f;
    static constexpr float handOffDelay = 7.0f;

    /// A UILuckyForm with `init` run; null when the configuration or the layout lacks what a draw needs.
    static UILuckyForm* createInst();

    UILuckyForm();

    bool init() override;

    /// A prize bought through the lucky draw's purchase popup. There is nothing to do for it.
    void ActionLucky(engine::Payload prize);
    /// Removes the popup at once, in any state: the hub asks for this when it shows a won item.
    void onCloseButtonCallback(engine::Payload);

    /// A card tapped, and the close picture tapped.
    void onItemTouchListener(int card);
    void onCloseButtonClicked();

    /// The draw of a tap on the card with this tag (1 to 4).
    void ActionLuckySpecial(int card);
    /// One card's draw, added to the prize lists.
    void results();
    /// The first draw ever.
    void randomda();
    /// Builds the turning card for card `card` where its button stood.
    void Actionte(engine::Vec2 position, int card);
    /// Shows every card's prize.
    void LuckyJie();
    /// Hands the tapped card's coins or item to the screen below, and then goes.
    void createglob();
    void createdaoju();
    void createwu();

    /// What each card holds, in card order, once a card has been tapped.
    const std::vector<int>& prizeKinds() const { return _prizeKinds; }
    const std::vector<int>& prizeValues() const { return _prizeValues; }
    /// The tapped card, 1 to 4, or 0 before the tap.
    int chosen() const { return _chosen; }
    /// The four cards, and the cards that stand in their places from the tap on.
    const std::vector<engine::Button*>& cards() const { return _cards; }
    const std::vector<engine::Node*>& flipNodes() const { return _flipNodes; }

private:
    bool findWidgets();
    void appendPrize(LuckyPrize prize);
    void showPrize(int card, bool tapped);
    void showItem(engine::Node* flip, int item, bool tapped);
    void showCoins(engine::Node* flip, int amount, bool tapped);

    engine::Panel* _backdrop = nullptr;
    engine::Image* _background = nullptr;
    engine::Image* _closeImage = nullptr;
    std::vector<engine::Button*> _cards;
    std::vector<engine::Node*> _flipNodes;
    std::vector<int> _prizeKinds;
    std::vector<int> _prizeValues;
    engine::Node* _lastFlipNode = nullptr;
    engine::Timeline* _lastTimeline = nullptr;
    int _chosen = 0;
    int _currentKind = 0;
    int _currentValue = 0;
};
