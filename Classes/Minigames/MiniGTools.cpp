/*
 * Passes the mini-games' ad requests to the host's hooks and does their shared chores: sound,
 * cached animations, button locking and world coordinates. Starting a sound asks the host's
 * setting first, while stopping one does not. Leaving goes through returnGameMainScene, which
 * silences everything, empties the caches of what the games loaded, reports the result and only
 * then pops the scene. Delayed work runs on one set of timers, made at first use.
 */
#include "Classes/Minigames/MiniGTools.h"

#include "Classes/Minigames/Fishing/FishingLook.h"
#include "Engine/Action/Actions.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Animation/FrameAnimation.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Cache.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Render/SpriteSheet.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Widget/Widget.h"

#include <fmt/format.h>

using namespace engine;

namespace
{

constexpr const char* clearKey = "SCHEDULE_CLEAR";
constexpr float textureClearDelay = 0.02f;
constexpr float widgetLockSeconds = 0.5f;
constexpr float animationFrameSeconds = 0.1f;

// What the games load for themselves. They are dropped on the way out whether or not they were played.
constexpr const char* gameSheets[] = {
    "Minigames/FindCat/FindCatAni.plist",
    "Minigames/Fishing/Fishing.plist",
    "Minigames/HitMouse/hitmouse.plist",
};
constexpr const char* gameArmatures[] = {
    "Minigames/FindCat/FindCatAni.json",
    "Minigames/HitMouse/HitMouseAni.json",
};
// The frame animations made from those sheets hold their pictures, which would otherwise outlive the visit.
constexpr const char* gameAnimations[] = {fishing::plusTimeAnimation, fishing::minusTimeAnimation};

const std::string& file(EFFECT_MUSIC sound)
{
    // The enum value is the row number, so the enum and the table must keep the same order.
    return musicDatas[sound].ogg;
}

} // namespace

void MiniGTools::showNativeAd(Node* node, int type)
{
    if (!_showNativeAdFunc || !node)
        return;
    // The box is measured once, at the call: an ad does not follow a node that moves later.
    const Rect box = toWorldRect(node);
    logDebug("native ad over ({}, {})", box.origin.x, box.origin.y);
    _showNativeAdFunc(box, type);
}

void MiniGTools::showPop2AndConfirm() const
{
    // Each hook is checked by itself, so the confirmation is still sent when the host has no
    // second half.
    tell(_showPop2Func);
    tell(_popConfirmFunc);
}

void MiniGTools::showPopAd(float secondHalfDelay)
{
    // Without a first half, no second one is scheduled either.
    if (!_showPop1Func)
        return;
    _showPop1Func();
    // The second hook is looked up when the timer fires, so one set in the meantime is used.
    timers().once(clearKey, secondHalfDelay, [this] { showPop2(); });
}

void MiniGTools::returnGameMainScene(int result)
{
    // The pop waits for the end of the frame; a second way out before then would leave the host's scene too.
    Scene* leaving = director().runningScene();
    // The reference is weak, so once the old scene is destroyed it yields null, and a later scene
    // at the same address is not mistaken for it.
    if (leaving && _leavingScene.lock().get() == leaving)
        return;
    _leavingScene = leaving;

    stopAllSound();
    hideBannerAd();
    dropGameResources();
    // The pictures are still held by the scene that is about to go, so they are let go of after the pop.
    timers().once(clearKey, textureClearDelay, [] { cache<Texture>().removeUnused(); });
    // Taken out first, so that a host that comes straight back in can set its next one.
    if (const std::function<void(int)> callback = std::exchange(_resultCallback, nullptr))
        callback(result);
    // The pop comes last, so the callback has already run when it is requested.
    director().popScene();
}

void MiniGTools::dropGameResources()
{
    for (const char* sheet : gameSheets)
        removeSpriteSheet(sheet);
    for (const char* armature : gameArmatures)
        removeArmatureFile(armature);
    for (const char* animation : gameAnimations)
        removeAnimation(animation);
}

Timers& MiniGTools::timers()
{
    if (!_timers)
        _timers = scheduler().makeTimers();
    return *_timers;
}

unsigned MiniGTools::playEffect(EFFECT_MUSIC sound, bool loop)
{
    // The setting is read at each play, and an empty hook counts as off. The caller then gets 0
    // instead of a handle.
    if (!getInstance()->isSoundEnabled())
        return 0;
    const unsigned handle = audio().playEffect(file(sound), loop);
    logDebug("GTools::playEffect SoundId={}  , key={}", handle, int(sound));
    return handle;
}

void MiniGTools::stopEffect(unsigned handle)
{
    audio().stopEffect(handle);
}

void MiniGTools::playBgMusic(EFFECT_MUSIC sound, bool loop)
{
    // With sound off this returns before the stop, so music that is already playing is left alone.
    if (!getInstance()->isSoundEnabled())
        return;
    audio().stopMusic();
    audio().playMusic(file(sound), loop);
}

void MiniGTools::stopBgMusic(bool releaseData)
{
    audio().stopMusic(releaseData);
}

void MiniGTools::preloadAllEffect()
{
    for (const _MusicEffect& row : musicDatas)
        audio().preload(row.ogg, row.isMusic ? SoundKind::Music : SoundKind::Effect);
}

void MiniGTools::unloadAllEffect()
{
    // Only effects are unloaded; music rows stay as preloadAllEffect left them.
    for (const _MusicEffect& row : musicDatas)
        if (!row.isMusic)
            audio().unload(row.ogg, SoundKind::Effect);
}

void MiniGTools::stopAllSound()
{
    audio().stopAllEffects();
    audio().stopMusic();
}

std::string MiniGTools::intToTime(int seconds)
{
    const int second = seconds % 60;
    // 3725 seconds are 62 minutes and 5 seconds; 62 % 60 leaves 2, which gives "2:05".
    const int minute = seconds / 60 % 60;
    return fmt::format("{}:{:02}", minute, second);
}

bool MiniGTools::addAnimation(const std::string& prefix, const std::string& name, int bound)
{
    std::vector<Picture> frames;
    // The bound itself is not tried: a bound of 5 looks for 01 to 04. If 03 is missing, the
    // animation has only the first two frames.
    for (int i = 1; i < bound; ++i)
    {
        SpriteFrame* frame = cache<SpriteFrame>().find(fmt::format("{}{:02}.png", prefix, i));
        if (!frame)
            break;
        frames.emplace_back(frame);
    }
    // Returning here leaves the cache untouched, so an animation already stored under that name
    // stays.
    if (frames.empty())
        return false;
    cache<FrameAnimation>().add(name, make<FrameAnimation>(std::move(frames), animationFrameSeconds));
    return true;
}

void MiniGTools::removeAnimation(const std::string& name)
{
    cache<FrameAnimation>().remove(name);
}

void MiniGTools::delayEnableWidget(Widget* widget) const
{
    if (!widget)
        return;
    widget->setEnabled(false);
    // The action runs on the widget itself, so the node handed to the callback is that widget and
    // the cast holds.
    widget->run(sequence(delay(widgetLockSeconds),
                         call([](Node& node) { static_cast<Widget&>(node).setEnabled(true); })));
}

Rect MiniGTools::toWorldRect(const Node* node) const
{
    // A bounding box is in the parent's coordinates, so the parent converts its origin. The size
    // is passed on in the parent's units.
    const Rect box = node->boundingBox();
    const Vec2 origin = node->parent() ? node->parent()->toWorld(box.origin) : box.origin;
    return {origin, box.size};
}

Vec2 MiniGTools::toWorldPoint(const Node* node) const
{
    // The position is relative to the parent as well, so the parent converts it, not the node
    // itself.
    return node->parent() ? node->parent()->toWorld(node->position()) : node->position();
}
