/*
 * Runs a draw of four cards, from the layout to the hand-over of the prize. The first tap draws a
 * prize for each card, swaps the buttons for flip nodes and turns the tapped one; one timer then
 * shows what the cards hold, and a second passes on the tapped card's prize and removes the form.
 * Cards are numbered from 1, while _cards, _flipNodes, _prizeKinds and _prizeValues are filled in
 * card order and read at card minus 1. _chosen is 0 until a card is picked, and guards against
 * further taps and the close button.
 */
#include "Classes/GUI/Form/Lucky/UILuckyForm.h"

#include "Classes/Common/Kiv_str/KivString.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Popup/CongratulationForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/Save.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Classes/StoredKeys.h"
#include "Engine/Action/Actions.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/Timeline.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/Panel.h"

#include <fmt/format.h>

using namespace engine;

namespace
{

constexpr const char* layoutFile = "UIlucky.csb";
constexpr const char* flipFile = "res/common/LuckyAction.csb";
constexpr const char* flipAnimation = "animation0";
// Takes the card's number, and the side pictures a 0 or 1 after it: card 3 uses
// common_button_3.png, common_button_3_0.png and common_button_3_1.png.
constexpr const char* backPicture = "res/common/common_button_{}.png";
constexpr const char* sidePicture = "res/common/common_button_{}_{}.png";
constexpr const char* revealStars = "res/common/effect_ star1.plist";
constexpr const char* coinPicture = "res/common/common_button_gold.png";
constexpr const char* digitsPicture = "res/achievement/common_shuzi.png";
constexpr Size digitCell{50, 52};
constexpr char firstDigit = '0';
constexpr const char* plusPicture = "res/jiesuan/jiesuan_jia.png";

constexpr int cardCount = 4;
constexpr int layoutZ = 1;
constexpr int flipZ = 20;
constexpr int starsZ = 1;
constexpr int iconZ = 20;
constexpr int coinZ = 50;
constexpr int tappedAmountZ = 60;
constexpr int otherAmountZ = 10;
constexpr int plusZ = 50;

/// Where the coin of a prize stands on its panel, which puts the amount and the plus over it.
constexpr Vec2 coinSpot{62, 72};
constexpr float tappedCoinScale = 0.7f;
constexpr float otherCoinScale = 0.8f;
// Multiplied by the scale of the coin that the label hangs on: 0.8 on the tapped card's 0.7 shows
// the amount at 0.56, and on the other cards' 0.8 at 0.64.
constexpr float amountScale = 0.8f;
constexpr float plusScale = 1.2f;
/// The amount's corner lies this far inside the coin's top left, and the plus this far beyond its left.
constexpr float amountInset = 10;
constexpr Vec2 amountAnchor{0.3f, 0.5f};
constexpr float plusGap = 20;

/// The cards not picked shrink and dim, and what they held fades in over them.
constexpr float otherCardScale = 0.8f;
constexpr int dimmedOpacity = 150;
constexpr float dimSeconds = 4.0f;
constexpr float fadeInSeconds = 5.0f;

constexpr const char* revealTimer = "LuckyJie";
constexpr const char* handOffTimer = "handOff";

// The opacity has to be 0 first, since the fade starts from the present value and a node already
// at 255 would show no change.
void fadeInFromNothing(Node* node)
{
    node->setOpacity(0);
    node->run(fadeTo(fadeInSeconds, 255));
}

} // namespace

UILuckyForm* UILuckyForm::createInst()
{
    return create<UILuckyForm>();
}

UILuckyForm::UILuckyForm() : Form(WINDOW_ID_LUCKY)
{
    notifications().observe(this, notices::luckyPrizeBought, [this](Payload prize) { ActionLucky(prize); });
    notifications().observe(this, notices::closeLuckyDraw, [this](Payload p) { onCloseButtonCallback(p); });
}

bool UILuckyForm::init()
{
    if (!Form::init())
        return false;
    // The back key is left to the screen behind, which closes the draw before a card is picked.
    setKeyboardEnabled(false);
    // Checked before any widget is made. Once it passes, a draw can take any id from 1 to n and
    // find its record and entry.
    if (!LuckyRules::isConfigured())
        return false;

    _rootNode = loadLayout(layoutFile);
    addChild(_rootNode, layoutZ);
    return findWidgets();
}

// A draw that lacks a card or its close picture would leave the player with no way on, so it does not open.
bool UILuckyForm::findWidgets()
{
    _backdrop = _rootNode->findChild<Panel>("Panel_geceng");
    _background = _rootNode->findChild<Image>("Image_bg");
    _closeImage = _rootNode->findChild<Image>("Image_close");
    if (!_backdrop || !_background || !_closeImage)
    {
        logError("{} lacks its backdrop, body or close picture", layoutFile);
        return false;
    }
    stretchToScreen(_backdrop);
    fillScreen(_background);
    placeOnScreen(_closeImage);
    placeOnScreen(_rootNode->findChild<Image>("Image_ribbon"));
    _closeImage->setTouchable(true);
    onRelease(_closeImage, [this] { onCloseButtonClicked(); });

    for (int card = 1; card <= cardCount; ++card)
    {
        auto* button = _rootNode->findChild<Button>(fmt::format("Button_{}", card));
        // The glows count from 0 and the buttons from 1, so Button_3 holds Image_bg_2. A missing
        // button leaves halo null too, and one test covers both.
        auto* halo = button ? button->findChild<Image>(fmt::format("Image_bg_{}", card - 1)) : nullptr;
        if (!halo)
        {
            logError("{} lacks card {} or the glow under it", layoutFile, card);
            return false;
        }
        placeOnScreen(button);
        button->setTag(card);
        // The number is captured by value, so that each button keeps its own after the loop has
        // moved on.
        onRelease(button, [this, card] { onItemTouchListener(card); });
        _cards.push_back(button);
        // A negative order draws the glow behind the button that is its parent.
        halo->setZOrder(-1);
    }
    return true;
}

void UILuckyForm::ActionLucky(Payload) {}

// Removes the form without looking at _chosen, so whoever posts the notice must do so only while
// no card is picked.
void UILuckyForm::onCloseButtonCallback(Payload)
{
    removeFromParent();
}

void UILuckyForm::onItemTouchListener(int card)
{
    // The cards are hidden by the first tap; a second one in the same moment draws nothing.
    if (_chosen != 0)
        return;
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
    ActionLuckySpecial(card);
}

void UILuckyForm::onCloseButtonClicked()
{
    // A release that comes after a card is picked is dropped, so that closing cannot cut off the
    // reveal and the hand-over.
    if (_chosen != 0)
        return;
    _closeImage->setTouchable(false);
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
    _cards.clear();
    removeFromParent();
}

void UILuckyForm::ActionLuckySpecial(int card)
{
    // The back key stays off from the tap to the end of the hand-over. For an item in a room
    // createdaoju turns it on again; otherwise that falls to the screen that receives the prize.
    saveInt(keys::backKeyAllowed, 0);
    _closeImage->setTouchable(false);
    // Set before the loops below, because Actionte compares each card with it and the sound is
    // chosen by the prize at its index.
    _chosen = card;

    // All four prizes are drawn before any card is shown, so that the prize at index 0 belongs to
    // card 1 and so on. Nothing becomes owned between the draws, so two cards may hold the same
    // item.
    for (int each = 1; each <= cardCount; ++each)
        results();
    for (int each = 1; each <= cardCount; ++each)
    {
        Button* button = _cards[each - 1];
        button->setVisible(false);
        Actionte(button->position(), each);
    }
    SoundManage::instance()->playSound(_prizeKinds[_chosen - 1] == LuckyPrize::Item
                                           ? RES_SOUND_ID_EFFECT_KAIBAOXIANGDAOJU
                                           : RES_SOUND_ID_EFFECT_KAIBAOXIANGJINBI);
}

void UILuckyForm::results()
{
    // Within the first tap ever, only card 1 comes this way: firstDraw sets the mark, so cards 2
    // to 4 already take the ordinary draw.
    if (!store().getBool(keys::firstLuckyDraw))
    {
        randomda();
        return;
    }
    appendPrize(LuckyRules::draw(LuckyDice::engine()));
}

void UILuckyForm::randomda()
{
    appendPrize(LuckyRules::firstDraw(LuckyDice::engine()));
}

// Both lists must grow together, since one index reads a card's kind from the first and its value
// from the second.
void UILuckyForm::appendPrize(LuckyPrize prize)
{
    _currentKind = prize.kind;
    _currentValue = prize.value;
    _prizeKinds.push_back(_currentKind);
    _prizeValues.push_back(_currentValue);
}

// Puts a flip node where the hidden button stood. It has to be called in card order, as the reveal
// finds the nodes in _flipNodes by card number.
void UILuckyForm::Actionte(Vec2 position, int card)
{
    _lastFlipNode = loadLayout(flipFile);
    _lastTimeline = loadTimeline(flipFile);
    Node* flip = _lastFlipNode;
    flip->child<Image>("Image_1")->setPicture(Picture(fmt::format(fmt::runtime(backPicture), card)));
    flip->child<Image>("Image_2")->setPicture(Picture(fmt::format(fmt::runtime(sidePicture), card, 0)));
    flip->child<Image>("Image_3")->setPicture(Picture(fmt::format(fmt::runtime(sidePicture), card, 1)));
    for (const char* name : {"Particle_2", "Particle_1"})
    {
        auto* stars = flip->child<ParticleSystem>(name);
        stars->setVisible(false);
        stars->setFree(true);
    }

    flip->setPosition(position);
    flip->setVisible(true);
    _rootNode->addChild(flip, flipZ);
    _flipNodes.push_back(flip);

    // Only the picked card turns over; the others stay face down, smaller and dimmer.
    if (card == _chosen)
    {
        // The timeline is attached to this card's own nodes before it is started; the other cards
        // load theirs but never run it.
        flip->run(_lastTimeline);
        _lastTimeline->play(flipAnimation, false);
    }
    else
    {
        flip->setScale(otherCardScale);
        for (const char* name : {"Image_1", "Image_2", "Image_3"})
            flip->child<Image>(name)->run(fadeTo(dimSeconds, dimmedOpacity));
    }
    // Scheduled once for all four cards: the reveal comes once, two seconds after the tap.
    timers().once(revealTimer, revealDelay, [this](float) { LuckyJie(); });
}

// Shows the cards that were not picked as well, so that the player sees what they held, and leaves
// the hand-over to a second timer.
void UILuckyForm::LuckyJie()
{
    for (int card = 1; card <= int(_flipNodes.size()); ++card)
        showPrize(card, card == _chosen);

    timers().once(handOffTimer, handOffDelay, [this](float) {
        if (_prizeKinds[_chosen - 1] == LuckyPrize::Item)
            createdaoju();
        else
            createglob();
        // Comes last because it removes the form, whose lists and _chosen the hand-over above
        // still reads.
        createwu();
    });
}

void UILuckyForm::showPrize(int card, bool tapped)
{
    Node* flip = _flipNodes[card - 1];
    if (tapped)
    {
        auto* panel = flip->child<Panel>("Panel_1_0");
        auto* stars = create<ParticleSystem>(revealStars);
        stars->setPosition(panel->position());
        stars->setTag(starsTag);
        // The stars go by themselves when they end, so the form need not keep track of them.
        stars->setRemovesWhenFinished(true);
        stars->setFree(true);
        panel->addChild(stars, starsZ);
    }
    const int value = _prizeValues[card - 1];
    if (_prizeKinds[card - 1] == LuckyPrize::Item)
        showItem(flip, value, tapped);
    else
        showCoins(flip, value, tapped);
}

// Items and coins sit on different panels of the flip layout, Panel_1_1 here and Panel_1 in
// showCoins, while the stars use Panel_1_0.
void UILuckyForm::showItem(Node* flip, int item, bool tapped)
{
    auto* panel = flip->child<Panel>("Panel_1_1");
    const ItemSubMenu* entry = player().getItemSubMenuList()->getItemSubMenuByID(item);
    // The lookup may return null; the icon then gets an empty picture name, and the steps after it
    // still run.
    auto* icon = create<Image>(Picture(entry ? entry->getSIcon() : std::string()));
    icon->setTag(itemIconTag);
    icon->setPosition(panel->size().center());
    panel->addChild(icon, iconZ);
    // Only the tapped card's item is given. The others are merely shown, so later draws can still
    // offer them.
    if (tapped)
        // Owned from the moment it shows, so that nothing after this can lose it.
        player().SetSubMenuItemStatusByID(item, true);
    else
        fadeInFromNothing(icon);
}

void UILuckyForm::showCoins(Node* flip, int amount, bool tapped)
{
    auto* panel = flip->child<Panel>("Panel_1");
    auto* coin = create<Image>(Picture(coinPicture));
    coin->setPosition(coinSpot);
    coin->setScale(tapped ? tappedCoinScale : otherCoinScale);
    panel->addChild(coin, coinZ);

    // The label and the plus are children of the coin, yet their places are worked out from the
    // coin's place on its panel. For a coin of 100 by 100 at 62, 72 the label goes to 22, 112 and
    // the plus to -58, 112. Changing coinSpot therefore also shifts both of them against the coin.
    const Vec2 at = coin->position();
    const Size size = coin->size();
    auto* label = create<AtlasLabel>("100", Picture(digitsPicture), digitCell, firstDigit);
    label->setText(kiv::KivString::int2String(amount));
    label->setScale(amountScale);
    // Held near its left end, so that the amount stands just right of the plus however long it is.
    label->setAnchor(amountAnchor);
    label->setPosition({at.x - size.width / 2 + amountInset, at.y + size.height / 2 - amountInset});
    coin->addChild(label, tapped ? tappedAmountZ : otherAmountZ);

    auto* plus = create<Image>(Picture(plusPicture));
    plus->setScale(plusScale);
    plus->setPosition({at.x - size.width - plusGap, at.y + size.height / 2 - amountInset});
    coin->addChild(plus, plusZ);

    // Each piece gets its own fade, the label and the plus as well as the coin that carries them.
    if (!tapped)
        for (Node* piece : {static_cast<Node*>(coin), static_cast<Node*>(label), static_cast<Node*>(plus)})
            fadeInFromNothing(piece);
}

// No coins are added here: the amount goes out in a notice, and the scene decides whether the room
// or the hub is told.
void UILuckyForm::createglob()
{
    const int amount = _prizeValues[_chosen - 1];
    if (SceneManager::instance()->getCurrSceneID() == ESceneID_Game)
        notifications().post(notices::goldWonInRoom, amount);
    else
        notifications().post(notices::goldWonInHub, amount);
}

// The item became the player's in showItem, so this only announces it, with a congratulation in a
// room and a notice elsewhere.
void UILuckyForm::createdaoju()
{
    const int item = _prizeValues[_chosen - 1];
    if (SceneManager::instance()->getCurrSceneID() == ESceneID_Game)
    {
        // The congratulation goes on the running scene, not on this form, which is removed right
        // afterwards. Without a form or a running scene it is skipped, and the back key is still
        // given back.
        if (Form* congratulation = UIFactory::instance()->showCongratulationForm(item))
            if (Scene* running = director().runningScene())
                running->addChild(congratulation, flipZ);
        // No coins fly for an item in a room, so nothing else would give the back key back.
        saveInt(keys::backKeyAllowed, 1);
    }
    else
        notifications().post(notices::itemWonInHub, item);
}

void UILuckyForm::createwu()
{
    removeFromParent();
}
