/*
 * Runs what the games have in common around their play: pausing, the back key, restarting,
 * quitting, the score and the top bar. _panelState says which panel covers the game, and so what
 * the back key does. A pause saves the volumes, mutes them and stops the layer and the nodes in
 * _pauseObjects; resuming undoes this, while restarting and quitting give back the volumes before
 * the scene changes. On quitting, the score is compared with the target of the row at _gameIndex
 * to choose the way out.
 */
#include "Classes/Minigames/MiniBaseLayer.h"

#include "Classes/Minigames/MiniGTools.h"
#include "Classes/Minigames/MiniGame.h"
#include "Classes/Minigames/MiniGameData.h"
#include "Classes/Minigames/MiniScreen.h"
#include "Engine/Action/Actions.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Director.h"
#include "Engine/Render/SpriteSheet.h"
#include "Engine/Widget/Widget.h"

#include <algorithm>
#include <iterator>

using namespace engine;

namespace
{

constexpr float popOvershoot = 1.3f;
constexpr float popUndershoot = 0.9f;

float stepSeconds(MINI_FORM_SHOW_SPEED speed)
{
    switch (speed)
    {
    case MINI_FORM_SHOW_SPEED_FAST:
        return 0.05f;
    case MINI_FORM_SHOW_SPEED_SLOW:
        return 0.15f;
    default:
        return 0.1f;
    }
}

} // namespace

MiniBaseLayer::MiniBaseLayer() = default;

MiniBaseLayer::~MiniBaseLayer()
{
    MiniGTools::stopAllSound();
}

void MiniBaseLayer::onEnter()
{
    Layer::onEnter();
    setKeyboardEnabled(true);
}

void MiniBaseLayer::onExit()
{
    Layer::onExit();
    setKeyboardEnabled(false);
}

void MiniBaseLayer::onKeyReleased(Key key)
{
    if (key != Key::Back)
        return;
    switch (_panelState)
    {
    case MINI_PANEL_NONE:
        showPausePanel();
        return;
    case MINI_PANEL_PAUSE:
        resumeGame();
        return;
    case MINI_PANEL_GAMEOVER:
        quitGame();
        return;
    default:
        return;
    }
}

void MiniBaseLayer::delayShowNode(Node* node, float delaySeconds, MINI_FORM_SHOW_SPEED speed)
{
    if (!node)
        return;
    const float step = stepSeconds(speed);
    // A panel is loaded afresh for each showing, so the scale it has is the one its layout gives it: the pop
    // swells past it and settles on it.
    const Vec2 rest = node->scale();
    node->stopAllActions();
    node->setScale(0);
    // Three steps follow the delay: at the normal speed, a part with a rest scale of 0.8 goes to
    // 1.04, then 0.72, then 0.8, in 0.3 seconds.
    node->run(sequence(delay(delaySeconds), scaleTo(step, rest * popOvershoot),
                       scaleTo(step, rest * popUndershoot), scaleTo(step, rest)));
}

void MiniBaseLayer::pauseMiniGame()
{
    // A second pause must not take the muted volumes for the ones to give back.
    if (!_isPaused)
    {
        _savedMusicVolume = audio().musicVolume();
        _savedEffectsVolume = audio().effectsVolume();
    }
    _isPaused = true;
    audio().setMusicVolume(0);
    audio().setEffectsVolume(0);
    pause();
    for (const Ptr<Node>& node : _pauseObjects)
        node->pause();
    _panelState = MINI_PANEL_PAUSE;
}

void MiniBaseLayer::resumeMiniGame()
{
    // Expects an earlier pauseMiniGame(): the saved volumes are set without the check that
    // giveBackVolumes() makes.
    _isPaused = false;
    audio().setMusicVolume(_savedMusicVolume);
    audio().setEffectsVolume(_savedEffectsVolume);
    resume();
    for (const Ptr<Node>& node : _pauseObjects)
        node->resume();
    _panelState = MINI_PANEL_NONE;
    MiniGTools::getInstance()->hideNativeAd();
}

void MiniBaseLayer::resumeGame()
{
    resumeMiniGame();
    if (const Ptr<Node> panel = _pausePanel.lock())
        panel->removeFromParent();
    _pausePanel = nullptr;
}

void MiniBaseLayer::giveBackVolumes()
{
    // Without a pause the saved volumes are the initial 1 or those of an earlier pause, and must
    // not replace the present ones.
    if (!_isPaused)
        return;
    audio().setMusicVolume(_savedMusicVolume);
    audio().setEffectsVolume(_savedEffectsVolume);
}

void MiniBaseLayer::restartGame()
{
    giveBackVolumes();
    MiniGTools::getInstance()->hideNativeAd();
}

void MiniBaseLayer::quitGame()
{
    giveBackVolumes();
    MiniGTools::getInstance()->hideNativeAd();
    // With the keys off, another press of Back cannot quit a second time.
    setKeyboardEnabled(false);
    // The score decides, not the panel: quitting from the pause panel with the target reached is a
    // win too.
    if (hasReachedTarget())
        MiniGTools::getInstance()->returnGameMainScene(MINI_RESULT_SUCCESS);
    else
        director().replaceScene(MiniGame::loadMiniGame(false));
}

bool MiniBaseLayer::hasReachedTarget() const
{
    // The index is tested before it is used, so a game without a row counts as not won. A score
    // equal to the target is enough.
    return _gameIndex >= 0 && _gameIndex < _miniGameDataCounts && _score >= miniGameDatas[_gameIndex].target;
}

void MiniBaseLayer::addStarPoint()
{
    // Stars still in flight when the game ends add nothing, so the result no longer changes.
    if (_gameState == MINI_STATE_GAMEOVER)
        return;
    ++_score;
    refresh();
    MiniGTools::playEffect(EFFECT_MUSIC_COIN1);
}

void MiniBaseLayer::placeTopBar(Node* top, Node* barBackground, Widget* pauseButton)
{
    const Size window = director().windowSize();
    minigames::pinToTop(top);
    // A background without width is left alone, as the scale would divide by zero; one 640 wide in
    // a window of 960 gets 1.5.
    if (barBackground->size().width > 0)
        barBackground->setScaleX(window.width / barBackground->size().width);
    pauseButton->setX(window.width - pauseButton->size().width / 2);
    minigames::onButtonRelease(pauseButton, [this] { showPausePanel(); });
    _pauseButtonWorldPos = MiniGTools::getInstance()->toWorldPoint(pauseButton);
}

void MiniBaseLayer::holdSpriteSheet(const char* file)
{
    std::ranges::move(addSpriteSheetFrames(file), std::back_inserter(_heldFrames));
}

void MiniBaseLayer::addPauseObject(Node* node)
{
    // Null and nodes already listed are passed over, so that hitCheck() meets a mouse once in a
    // tap.
    if (node &&
        std::ranges::none_of(_pauseObjects, [node](const Ptr<Node>& held) { return held.get() == node; }))
        _pauseObjects.emplace_back(node);
}

void MiniBaseLayer::removePauseObject(Node* node)
{
    std::erase_if(_pauseObjects, [node](const Ptr<Node>& held) { return held.get() == node; });
}
