/*
 * Builds the bar from its layout file, wires its buttons and keeps the counter's label, the
 * player's coins and the saved total in step. `init` comes before the other calls, because the
 * setters use the node pointers from `findNodes` without a check. A posted coin total enters
 * through the observer set up in the constructor, passes `setGenXinTotalSum`, which drops an
 * absent one, and ends in `setGoldTotalSum`, which shows it, hands it to the player and saves it.
 * The `set...Visible` methods only switch nodes on and off, so the rooms and the hub can each
 * choose what they show.
 */
#include "Classes/GUI/Form/Hud/MenuControl.h"

#include "Classes/Common/Kiv_tpls/KivActions.h"
#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/Entity/Player.h"
#include "Classes/Notifications.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/Rig.h"
#include "Engine/Core/Log.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/Panel.h"

#include <algorithm>

using namespace engine;

namespace
{

constexpr const char* layoutFile = "menu.csb";
constexpr const char* sparkleTimeline = "animation";
constexpr float gameButtonScale = 1.1f;
constexpr int devButtonTag = 180;
constexpr int raisedZOrder = 1;

/// Design positions are stretched with the screen, so that the bar keeps to the edges of every device.
template <class T>
T* stretchPosition(T* node)
{
    // Each axis has its own factor: with 1.2 and 1.0, a node at (100, 50) moves to (120, 50). The
    // position is read and written back, so a second call on the same node would stretch it twice.
    node->setPosition(node->position() * Vec2(KIV_SCALE_X, KIV_SCALE_Y));
    return node;
}

} // namespace

MenuControl* MenuControl::createInst()
{
    return create<MenuControl>();
}

MenuControl::MenuControl()
{
    notifications().observe(this, notices::goldTotalChanged,
                            [this](Payload total) { setGenXinTotalSum(total); });
    notifications().observe(this, notices::giftVideoStartedInRoom,
                            [this](Payload payload) { HidBox(payload); });
}

MenuControl::~MenuControl()
{
    // Both observers hold a bare `this`; forgetting them here keeps a later notice from reaching a
    // destroyed bar.
    notifications().forget(this);
}

bool MenuControl::init()
{
    if (!BaseControl::init())
        return false;

    _root = loadLayout(layoutFile);
    addChild(_root, 1);
    // Everything below uses the pointers that this fills in, so it has to come before the first
    // `bindButton`.
    findNodes();

    bindButton(_selectButton, &MenuControl::onSelectButtonClicked);
    bindButton(_settingButton, &MenuControl::onSettingButtonClicked);
    bindButton(_gameButton, &MenuControl::ongameButtonClicked);
    _gameButton->setVisible(false);
    _gameButton->setScale(gameButtonScale);

    bindButton(_toDressButton, &MenuControl::onToDressButtonClicked);
    bindButton(_toMakeupButton, &MenuControl::onToMakeupButtonClicked);
    bindButton(_toCameraButton, &MenuControl::onToCameraButtonClicked);
    for (Button* toRoom : {_toDressButton, _toMakeupButton, _toCameraButton})
    {
        toRoom->setVisible(false);
        playSparkles(toRoom);
    }

    auto* moreButton = stretchPosition(_positionPanel->child<Button>("Button_more"));
    auto* coinsButton = stretchPosition(_positionPanel->child<Button>("Button_coins"));
    bindButton(moreButton, &MenuControl::onMoreButtonClicked);
    bindButton(coinsButton, &MenuControl::onCoinsButtonClicked);
    moreButton->setZOrder(raisedZOrder);
    coinsButton->setZOrder(raisedZOrder);
    playSparkles(coinsButton);
    bindButton(_devButton, &MenuControl::onDevButtonClicked);
    _devButton->setZOrder(raisedZOrder);
    // Even hidden, this button matters: `buildTreasureBox` reads its position to place the box.
    _devButton->setVisible(false);
    _devButton->setTag(devButtonTag);
    // Its children, the more and coins buttons and later the treasure box, stay unseen with it
    // until `setPanelPosVisible(true)`.
    _positionPanel->setVisible(false);

    bindButton(_leftButton, &MenuControl::onLeftButtonClicked);
    bindButton(_rightButton, &MenuControl::onRightButtonClicked);
    kiv::KivActions::PulseNode(_rightButton, 1.1f, 1.2f, 1.1f, true, true);

    bindButton(_storeButton, &MenuControl::onStoreButtonClicked);
    // The bar has no parent yet, and every screen puts it at its origin: its own space is the screen's.
    Node* goldIcon = _goldPanel->child("Image_gold");
    // Anchor times size is the anchor point in the icon's own space: an 80 by 60 icon anchored at
    // (0.5, 0.5) gives (40, 30), which `toWorld` then converts. This is worked out once, after
    // `findNodes` has stretched the gold panel, and does not follow later moves.
    _goldIconPosition = goldIcon->toWorld(goldIcon->anchor() * goldIcon->size().extent());
    _plusImage->setVisible(false);

    // Going through the storing setter also writes the count back, so a negative one is replaced
    // by 0 from the start.
    setGoldTotalSum(player().getCurrGold());
    startLookingForBox();
    return true;
}

void MenuControl::findNodes()
{
    _commonPanel = stretchPosition(_root->child<Panel>("Panel_menu"));
    _selectButton = stretchPosition(_commonPanel->child<Button>("Button_select"));
    _settingButton = stretchPosition(_root->child<Button>("Button_setting"));
    _gameButton = stretchPosition(_root->child<Button>("Button_game"));
    // These three keep their design offsets inside the panel, which has itself been stretched.
    _toDressButton = _commonPanel->child<Button>("Button_todress");
    _toMakeupButton = _commonPanel->child<Button>("Button_tomakeup");
    _toCameraButton = _commonPanel->child<Button>("Button_tocamera");
    _positionPanel = stretchPosition(_root->child<Panel>("Panel_1"));
    // Left unstretched here, because `buildTreasureBox` applies the screen factors to this
    // position itself.
    _devButton = _positionPanel->child<Button>("Button_dev");
    _leftButton = stretchPosition(_root->child<Button>("Button_left"));
    _rightButton = stretchPosition(_root->child<Button>("Button_right"));
    _goldPanel = stretchPosition(_root->child<Image>("Image_gold_bg"));
    _storeButton = _goldPanel->child<Image>("Image_game");
    _goldLabel = _goldPanel->child<AtlasLabel>("AtlasLabel_value");
    _plusImage = _goldPanel->child<Image>("Image_plus");
}

void MenuControl::playSparkles(Node* owner)
{
    auto* sparkles = owner->child<ParticleSystem>("Particle_1");
    sparkles->setFree(true);
    // Each owner gets a timeline of its own, loaded from the same file as the bar.
    Timeline* timeline = loadTimeline(layoutFile);
    sparkles->run(timeline);
    timeline->play(sparkleTimeline, true);
}

// ---- Coins

void MenuControl::showGold(int gold)
{
    gold = std::max(gold, 0);
    // The limit itself still fits: 99999 shows without the plus, while 100000 shows as 99999 with
    // it.
    const bool beyondLimit = gold > shownGoldLimit;
    _goldLabel->setText(std::to_string(beyondLimit ? shownGoldLimit : gold));
    _plusImage->setVisible(beyondLimit);
}

// The label can differ from the player's coins after this, until `setGoldTotalSum` is next called.
void MenuControl::setGoldsetTotalSum(int gold)
{
    showGold(gold);
}

// The counter is where coins are stored, so it is where they are kept from falling below none.
void MenuControl::setGoldTotalSum(int gold)
{
    // `showGold` would correct only the label; the count is raised to 0 here so that the player's
    // coins and the save get the same value.
    if (gold < 0)
    {
        logError("the coin counter was given {} coins, and keeps none", gold);
        gold = 0;
    }
    showGold(gold);
    // The save takes no count, so the player must hold the new one first.
    player().setCurrGold(gold);
    player().saveTotalGoldSum();
}

// A total posted without its count says nothing of the coins; read as none, it would take them all.
void MenuControl::setGenXinTotalSum(Payload total)
{
    // This tests for a missing payload, not for zero: a posted 0 goes through and empties the
    // counter.
    if (!total)
    {
        logError("\"{}\" came without a coin count, and the coins stay as they are",
                 notices::goldTotalChanged);
        return;
    }
    setGoldTotalSum(*total);
}

// ---- What shows

void MenuControl::setCommonPanelVisible(bool visible)
{
    // Hides the select button and the three room buttons together, whatever their own settings.
    _commonPanel->setVisible(visible);
}

void MenuControl::setSettingBtnVisible(bool visible)
{
    _settingButton->setVisible(visible);
}

void MenuControl::setStoreBtnVisible(bool visible)
{
    _storeButton->setVisible(visible);
}

void MenuControl::setToDressBtnVisible(bool visible)
{
    _toDressButton->setVisible(visible);
}

void MenuControl::setToMakeupBtnVisible(bool visible)
{
    _toMakeupButton->setVisible(visible);
}

void MenuControl::setToCameraBtnVisible(bool visible)
{
    _toCameraButton->setVisible(visible);
}

void MenuControl::setLeftBtnVisible(bool visible)
{
    _leftButton->setVisible(visible);
}

void MenuControl::setRightBtnVisible(bool visible)
{
    _rightButton->setVisible(visible);
}

void MenuControl::setgameBtnVisible(bool visible)
{
    _gameButton->setVisible(visible);
}

void MenuControl::setPanelPosVisible(bool visible)
{
    _positionPanel->setVisible(visible);
}

void MenuControl::setSelectBtnVisible(bool visible)
{
    _selectButton->setVisible(visible);
}

void MenuControl::setGoldImgBtnVisible(bool visible)
{
    // The store button, the label and the plus are children of this panel and disappear with it.
    _goldPanel->setVisible(visible);
}

void MenuControl::setToDevBtnVisible(bool visible)
{
    // Acts on the treasure box, not on `_devButton`. The handle is weak, so nothing happens once
    // the box has been freed.
    if (Ptr<Rig> box = _treasureBox.lock())
        box->setVisible(visible);
}
