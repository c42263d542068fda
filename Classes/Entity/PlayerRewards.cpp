/*
 * Pays out rewards for videos, mini games and the social gift, and tells the screens about them.
 * How a reward is paid depends on the current scene: the room and the hub get a notice carrying
 * the amount, while at home the gold is added here. In the hub, open screens are closed after a
 * payment. The social gift skips this choice and goes straight into the purse.
 */
#include "Classes/Entity/Player.h"
#include "Classes/GUI/Form/Popup/CongratulationForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/Save.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Classes/StoredKeys.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/NotificationCenter.h"

using namespace engine;

namespace
{

constexpr int storeVideoGold = 100;
constexpr int miniGameGold = 100;
constexpr int socialGiftGold = 500;
constexpr float socialGiftAnnouncementDelay = 0.1f;
constexpr int socialGiftCongratulationZ = 10;

ESceneID currentScene()
{
    return SceneManager::instance()->getCurrSceneID();
}

} // namespace

// Returns whether the scene is one that can take a payment. In any other scene nothing is posted
// or added, and the caller decides what to do.
bool Player::payByScene(int amount)
{
    switch (currentScene())
    {
    case ESceneID_Game:
        notifications().post(notices::goldWonInRoom, amount);
        return true;
    case ESceneID_Select:
        notifications().post(notices::goldWonInHub, amount);
        return true;
    case ESceneID_Home:
        // The home notice carries no amount, so the reward is put in _lastReward before it is
        // posted.
        _lastReward = amount;
        notifications().post(notices::goldPaidAtHome);
        earnGold(amount);
        return true;
    default:
        return false;
    }
}

// They would hide the hub's shower.
void Player::closeHubScreens()
{
    if (currentScene() != ESceneID_Select)
        return;
    if (_achievementsOpen)
        notifications().post(notices::closeAchievements);
    // The flag is dropped here whether or not a notice went out, so a second call does not ask the
    // screen to close again.
    _achievementsOpen = false;
    if (_houseChooserOpen)
        notifications().post(notices::closeHouseChooser);
    _houseChooserOpen = false;
}

void Player::rewardVideo()
{
    // A video that the store did not start only has its end announced; the reward is then not paid
    // here.
    if (!_storeVideo)
    {
        notifications().post(notices::videoFinished);
    }
    else if (payByScene(storeVideoGold))
    {
        // Cleared only after a payment. If the scene could not take it, the flag stays set and the
        // store video is still due.
        _storeVideo = false;
        closeHubScreens();
    }
}

void Player::jiesuan()
{
    const SaveBatch batch;
    notifications().post(notices::closeStore);
    saveInt(keys::backKeyAllowed, 0);

    // Music starts again only in the three scenes that have it; elsewhere it is just stopped.
    const ESceneID scene = currentScene();
    if (scene == ESceneID_Home || scene == ESceneID_Select || scene == ESceneID_Game)
        soundpl();
    else
        SoundManage::instance()->stopMusic();
    payByScene(miniGameGold);
    closeHubScreens();
}

void Player::soundpl()
{
    SoundManage& sound = *SoundManage::instance();
    sound.stopMusic();
    sound.playMusic(currentScene() == ESceneID_Home ? RES_SOUND_ID_MUSIC_LOGO : RES_SOUND_ID_MUSIC_GAME);
}

void Player::getfacebookgift(int)
{
    {
        // The mark goes with the gift, so that neither a second callback nor a kill can have it paid twice.
        const SaveBatch batch;
        earnGold(socialGiftGold);
        SetSubMenuItemStatusByID(subMenuIds::socialGiftBackground, true);
        SetSubMenuItemStatusByID(subMenuIds::socialGiftDress, true);
        saveBool(keys::socialGiftGiven, true);
    }

    // The notices wait until the batch's block has ended, so the gold and the marks are written
    // before anyone hears of them.
    notifications().post(notices::socialGiftPaid);
    if (currentScene() != ESceneID_Home)
        notifications().post(notices::goldTotalChanged, _gold);
    // The delayed announcement is timed by the running scene, so without one it is left out,
    // though the gift is already paid.
    if (Scene* scene = director().runningScene())
        scene->timers().once("announceSocialGift", socialGiftAnnouncementDelay, &updatecon);
}

void Player::updatecon()
{
    notifications().post(notices::socialGiftAnnounced);
    // None is shown while another congratulation is still up.
    if (CongratulationForm* congratulation =
            UIFactory::instance()->showCongratulationForm(subMenuIds::socialGiftPicture))
        if (Scene* scene = director().runningScene())
            scene->addChild(congratulation, socialGiftCongratulationZ);
}
