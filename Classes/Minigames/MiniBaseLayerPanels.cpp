/*
 * Builds a mini-game's pause and game-over panels from layout files and ties their buttons to
 * restarting, quitting and resuming. Both follow one path: set the state, ask the ad hooks what
 * may be shown, open the panel with or without a gap for a native ad, bring the pieces in one
 * after another, and add the panel to the scene. The ad choice is made once, before the panel
 * opens, because it decides both the gap in the board and what the delayed step on the board shows
 * half a second later.
 */
#include "Classes/Minigames/MiniBaseLayer.h"
#include "Classes/Minigames/MiniGTools.h"
#include "Classes/Minigames/MiniGameData.h"
#include "Classes/Minigames/MiniScreen.h"
#include "Engine/Action/Actions.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/Panel.h"

using namespace engine;

namespace
{

constexpr const char* pauseLayout = "Minigames/Mini_Game_Pause.json";
constexpr const char* gameOverLayout = "Minigames/Mini_Game_GameOver.json";
constexpr int pauseAdType = 1;
constexpr int gameOverAdType = 0;
// Seconds from starting the board's action to the native ad and the second half of the
// whole-screen ad.
constexpr float adDelay = 0.5f;

MiniGTools& seam()
{
    return *MiniGTools::getInstance();
}

} // namespace

// The returned panel has no parent yet: the caller fills it in and then hands it to addToScene.
Node* MiniBaseLayer::openPanel(const char* file, Weak<Node>& slot, bool clearForNativeAd)
{
    // The locked pointer keeps the old panel alive through its own removal. Opening a panel twice
    // therefore replaces it instead of stacking two shades.
    if (const Ptr<Node> old = slot.lock())
        old->removeFromParent();
    slot = nullptr;

    Node* panel = loadLayout(file);
    // The slot is weak: it finds the panel again for the next opening but does not keep it alive.
    slot = panel;
    const Size window = director().windowSize();
    // The shade keeps every touch from the game under the panel.
    panel->child<Panel>("Panel_Shade")->setSize(window);
    panel->child("Img_Center")->setPosition({window.width / 2, window.height / 2});

    auto* board = panel->below<Panel>("Panel_Board");
    // The board's opacity no longer reaches its children, so each piece can be shown in its own
    // time.
    board->setCascadesOpacity(false);
    if (clearForNativeAd)
    {
        // The two halves part, and the ad fills the board between them.
        Node* top = board->child("Panel_Board_Top");
        Node* bottom = board->child("Panel_Board_Bottom");
        // With a board 300 high and a lower half 120 high, the top goes to y 300 and the bottom to
        // y -120.
        top->setY(board->size().height);
        bottom->setY(-bottom->size().height);
    }
    return panel;
}

void MiniBaseLayer::addToScene(Node* panel)
{
    // The game is the only child of its scene, which is the running one.
    Node* scene = parent() ? parent() : director().runningScene();
    // The panel becomes a sibling of the game layer, not its child, so it does not take on the
    // layer's own position or scale. With neither a parent nor a running scene it is not added.
    if (scene)
        scene->addChild(panel);
}

void MiniBaseLayer::showPausePanel()
{
    pauseMiniGame();
    _panelState = MINI_PANEL_PAUSE;

    const bool showInterstitial = seam().isShowRandomPopAvailable();
    // The native ad is ruled out only when a whole-screen ad is due and the host rejects the pair.
    // With no whole-screen ad due, the rejection is not even asked about and the loaded state
    // alone decides.
    const bool showNative =
        showInterstitial && seam().isRejectPopAndNative() ? false : seam().isNativeAdLoaded();

    Node* panel = openPanel(pauseLayout, _pausePanel, showNative);
    auto* board = panel->below<Panel>("Panel_Board");
    Node* title = board->below("Img_Title");
    auto* restart = board->below<Button>("Button_Restart");
    auto* quit = board->below<Button>("Button_Quit");
    auto* close = board->below<Button>("Button_Close");
    minigames::onButtonRelease(restart, [this] { restartGame(); });
    minigames::onButtonRelease(quit, [this] { quitGame(); });
    minigames::onButtonRelease(close, [this] { resumeGame(); });
    // It lies over the game's own pause button, so that the same place pauses and goes on.
    if (close->parent())
        close->setPosition(close->parent()->fromWorld(_pauseButtonWorldPos));
    logDebug("pause panel: board at ({}, {}), interstitial {}, native {}", board->position().x,
             board->position().y, showInterstitial, showNative);

    // The same flag guards the second half in the delayed step below, so the two halves are shown
    // or left out together.
    if (showInterstitial)
        seam().showPop1();
    delayShowNode(title, 0.2f, MINI_FORM_SHOW_SPEED_NORMAL);
    delayShowNode(restart, 0.6f, MINI_FORM_SHOW_SPEED_NORMAL);
    delayShowNode(quit, 0.6f, MINI_FORM_SHOW_SPEED_NORMAL);
    delayShowNode(close, 0.8f, MINI_FORM_SHOW_SPEED_NORMAL);
    addToScene(panel);

    // The step runs after this method has returned, so the flags are captured by value. The node
    // passed in is the board, and its box is measured only then.
    board->run(sequence(delay(adDelay), call([showNative, showInterstitial](Node& node) {
                            if (showNative)
                                seam().showNativeAd(&node, pauseAdType);
                            if (showInterstitial)
                                seam().showPop2AndConfirm();
                        })));
}

void MiniBaseLayer::showGameOverPanel()
{
    // Both states are set before refresh, so that it works from the new values.
    _gameState = MINI_STATE_GAMEOVER;
    _panelState = MINI_PANEL_GAMEOVER;
    refresh();

    // The whole-screen ad is requested here without asking whether a random one is available, so
    // the host's rejection alone is enough to rule out the native ad.
    const bool showNative = seam().isRejectPopAndNative() ? false : seam().isNativeAdLoaded();
    Node* panel = openPanel(gameOverLayout, _gameOverPanel, showNative);
    auto* board = panel->below<Panel>("Panel_Board");

    const bool success = hasReachedTarget();
    MiniGTools::playEffect(success ? EFFECT_MUSIC_GAMEWIN : EFFECT_MUSIC_GAMEOVER);

    Node* successTitle = board->below("Img_Success_Title");
    Node* failTitle = board->below("Img_Fail_Title");
    successTitle->setVisible(success);
    failTitle->setVisible(!success);
    // The layout holds a node for each outcome. The fitting one is brought in below, and the other
    // stays invisible; the score labels work the same way.
    Node* title = success ? successTitle : failTitle;

    auto* wonScore = board->below<AtlasLabel>("Label_Ticket_1");
    auto* lostScore = board->below<AtlasLabel>("Label_Ticket_2");
    auto* target = board->below<AtlasLabel>("Label_Ticket_3");
    wonScore->setText(std::to_string(_score));
    lostScore->setText(std::to_string(_score));
    // The check keeps an index outside the table from reading past it. Index 1 shows that row's
    // target, 20, while -1 or 3 shows 0.
    const int targetScore =
        _gameIndex >= 0 && _gameIndex < _miniGameDataCounts ? miniGameDatas[_gameIndex].target : 0;
    target->setText(std::to_string(targetScore));
    wonScore->setVisible(success);
    lostScore->setVisible(!success);
    Node* score = success ? wonScore : lostScore;

    auto* retry = board->below<Button>("Button_Retry");
    auto* quit = board->below<Button>("Button_Quit");
    minigames::onButtonRelease(retry, [this] { restartGame(); });
    minigames::onButtonRelease(quit, [this] { quitGame(); });
    if (success)
    {
        // Nothing is left to try: the way out stands alone in the middle.
        retry->setVisible(false);
        quit->setX(board->size().width / 2);
    }
    logDebug("game-over panel: quit at ({}, {}), native {}", quit->position().x, quit->position().y,
             showNative);

    seam().showPop1();
    delayShowNode(title, 0.2f, MINI_FORM_SHOW_SPEED_NORMAL);
    delayShowNode(board->below("Img_Board_Bg"), 0.2f, MINI_FORM_SHOW_SPEED_NORMAL);
    delayShowNode(board->below("Img_Bonus"), 0.6f, MINI_FORM_SHOW_SPEED_NORMAL);
    delayShowNode(score, 0.7f, MINI_FORM_SHOW_SPEED_NORMAL);
    delayShowNode(board->below("Img_Target"), 0.8f, MINI_FORM_SHOW_SPEED_NORMAL);
    delayShowNode(target, 0.9f, MINI_FORM_SHOW_SPEED_NORMAL);
    delayShowNode(retry, 1.0f, MINI_FORM_SHOW_SPEED_NORMAL);
    delayShowNode(quit, 1.0f, MINI_FORM_SHOW_SPEED_NORMAL);
    addToScene(panel);

    // The native ad comes before the second half, as on the pause panel, but no confirmation is
    // sent here.
    board->run(sequence(delay(adDelay), call([showNative](Node& node) {
                            if (showNative)
                                seam().showNativeAd(&node, gameOverAdType);
                            seam().showPop2();
                        })));
}
