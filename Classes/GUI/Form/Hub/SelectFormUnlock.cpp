// The rooms open one after another as they are earned in the play scene; the hub shows each opening once, and
// after the first photo gives the second house.
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Hub/HubNodes.h"
#include "Classes/GUI/Form/Hub/SelectForm.h"
#include "Classes/GUI/Form/Mask/UIMask.h"
#include "Classes/GUI/Form/Popup/CongratulationForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Platform/Save.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/StoredKeys.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Log.h"
#include "Engine/Widget/Image.h"

using namespace engine;

namespace
{

constexpr const char* curtainRig = "res/house/lianzi.json";
constexpr const char* curtainSheet = "res/house/lianzi.atlas";
// Looped while a curtain hangs closed; openRoom plays the other animation once, without looping.
constexpr const char* curtainIdle = "animation2";
constexpr const char* curtainParting = "animation";
constexpr const char* openingBurst = "res/house/effect_fangjianjiesuo.plist";
/// The visit on which the rate request comes: the hub keeps quiet then.
constexpr int rateRequestVisit = 3;

// Reads any stored flag, not only the open state of a room: the "opening shown", "new house due"
// and "camera visited" keys go through here too.
bool isOpen(std::string_view key)
{
    return store().getBool(key);
}

} // namespace

// What differs between the rooms that can be locked, so that showLocked, replayOpening and
// openRoom share one set of steps. The pointers to members let that code reach a room's own
// curtain field and timer callback without a switch of its own.
struct SelectForm::RoomLook
{
    std::string_view openKey;
    std::string_view openingShownKey;
    const char* lockedPicture;
    const char* openPicture;
    /// Above the middle of the room, while it is locked and while its opening is replayed.
    float lockedLift;
    float replayLift;
    bool mirrored;
    Skeleton* SelectForm::*curtain;
    const char* openingTimer;
    void (SelectForm::*opening)(float);
};

// Falls back to the makeup look, whereas roomPicture falls back to the dress room. Pass only
// makeup, dress or camera: the spa would get its own picture node but the makeup room's look.
const SelectForm::RoomLook& SelectForm::lookOf(EGameRoom room)
{
    static const RoomLook makeup{keys::makeupOpen,
                                 keys::makeupOpeningShown,
                                 "res/house/house_makeup_suo.png",
                                 "res/house/house_makeup.png",
                                 20,
                                 10,
                                 false,
                                 &SelectForm::_makeupCurtain,
                                 "unLockMakeupRoom",
                                 &SelectForm::unLockMakeupRoom};
    static const RoomLook dress{keys::dressOpen,
                                keys::dressOpeningShown,
                                "res/house/house_dresseup_suo.png",
                                "res/house/house_dresseup.png",
                                37,
                                20,
                                true,
                                &SelectForm::_dressCurtain,
                                "unLockDressRoom",
                                &SelectForm::unLockDressRoom};
    static const RoomLook camera{keys::cameraOpen,
                                 keys::cameraOpeningShown,
                                 "res/house/house_photo_suo.png",
                                 "res/house/house_photo.png",
                                 0,
                                 20,
                                 false,
                                 &SelectForm::_photoCurtain,
                                 "unLockCameraRoom",
                                 &SelectForm::unLockCameraRoom};
    switch (room)
    {
    case EGameRoom_Dress:
        return dress;
    case EGameRoom_Camera:
        return camera;
    default:
        return makeup;
    }
}

// The spa is not tested, as it has no open key among the looks.
bool SelectForm::allRoomsOpen()
{
    return isOpen(keys::makeupOpen) && isOpen(keys::dressOpen) && isOpen(keys::cameraOpen);
}

Image* SelectForm::roomPicture(EGameRoom room) const
{
    switch (room)
    {
    case EGameRoom_Spa:
        return _spa;
    case EGameRoom_Makeup:
        return _makeup;
    case EGameRoom_Camera:
        return _photo;
    default:
        return _dress;
    }
}

// The last open room in the order makeup, dress, camera decides, whatever the earlier flags say.
// KaignmentSystem uses the stage as an index into its three staged wishes: with makeup and dress
// open the stage is 2, the dress wish; stage 3 lies past the table and gives no staged wish. Run
// this before a wish is drawn from the stage.
void SelectForm::onfang()
{
    _unlockStage = 0;
    if (isOpen(keys::makeupOpen))
        _unlockStage = 1;
    if (isOpen(keys::dressOpen))
        _unlockStage = 2;
    if (isOpen(keys::cameraOpen))
        _unlockStage = 3;
}

namespace
{

// The caller adds the curtain to the room, since its position is in the room picture's own
// coordinates. In a picture 200 high, a lift of 20 puts it at 100 + 20 = 120.
Skeleton* makeCurtain(Image* room, float lift, bool mirrored)
{
    auto* curtain = create<Skeleton>(curtainRig, curtainSheet, 1.0f);
    // The size is read once, here; both callers set the locked picture first.
    const Size size = room->size();
    curtain->setPosition({size.width / 2, size.height / 2 + lift});
    if (mirrored)
        curtain->setScaleX(-1);
    curtain->play(curtainIdle, true);
    return curtain;
}

} // namespace

// A locked room keeps the curtain it has, so that running this again does not stack them.
void SelectForm::showLocked(EGameRoom room)
{
    const RoomLook& look = lookOf(room);
    Image* picture = roomPicture(room);
    picture->setPicture(look.lockedPicture);
    if (picture->findByTag<Node>(hub::tags::lockedCurtain))
        return;
    Skeleton* curtain = makeCurtain(picture, look.lockedLift, look.mirrored);
    picture->addChild(curtain, {}, hub::tags::lockedCurtain);
    this->*look.curtain = curtain;
}

// Settles the look of all lockable rooms for this visit, then decides whether a wish comes now,
// after a delay, or not at all because something else is due.
void SelectForm::unLockRoomFunc()
{
    const bool makeupOpen = isOpen(keys::makeupOpen);
    const bool dressOpen = isOpen(keys::dressOpen);
    const bool cameraOpen = isOpen(keys::cameraOpen);
    const bool startTapped = player().getStaris();
    const bool rateRequestDue = player().getCurrMoveInHouseSum() == rateRequestVisit;
    const bool newHouseDue = isOpen(keys::newHouseDue);
    // Read before HomejiesuoAction, which saves this flag as true when it replays the camera's
    // opening. With makeup and camera open but dress locked, the copy still says false below and
    // the achievement and wish are held back; a fresh read would let them through.
    const bool cameraShown = isOpen(keys::cameraOpeningShown);

    if (makeupOpen && dressOpen && cameraOpen)
    {
        if (!rateRequestDue && !startTapped && !cameraShown)
            showAchievement(0);
        if (!cameraShown)
        {
            // The studio's opening draws the first wish itself.
            HomejiesuoAction();
            if (newHouseDue)
                grantNewHouseLater();
        }
        else
        {
            AssignmentSystem();
            if (!startTapped && newHouseDue)
                grantNewHouseLater();
        }
        return;
    }

    // Replays the opening of every open room not yet shown, not just makeup's.
    if (makeupOpen)
        HomejiesuoAction();
    else
        showLocked(EGameRoom_Makeup);
    if (!dressOpen)
    {
        showLocked(EGameRoom_Dress);
        logDebug("pPlayer->getisUnlockDress(){}", int(player().getisUnlockDress()));
    }
    // While a popup is to open over the hub, the wish waits for it.
    if (!cameraOpen)
    {
        showLocked(EGameRoom_Camera);
        logDebug("pPlayer->getisUnlockCamera(){}", int(player().getisUnlockCamera()));
        if (rateRequestDue || newHouseDue || startTapped)
            return;
    }
    else if (rateRequestDue || newHouseDue || !cameraShown)
    {
        return;
    }
    // Reached only while some room is locked and nothing else is due. The delayed call places the
    // wish of the current stage, for example the makeup wish at stage 1.
    showAchievement(0);
    timers().once("updateAppear", hub::showDelay, [this](float seconds) { updateAppear(seconds); });
}

// Running this twice replays nothing twice, because replayOpening marks the room as shown at once.
void SelectForm::HomejiesuoAction()
{
    for (EGameRoom room : {EGameRoom_Makeup, EGameRoom_Camera, EGameRoom_Dress})
    {
        const RoomLook& look = lookOf(room);
        if (!isOpen(look.openKey) || isOpen(look.openingShownKey))
            continue;
        replayOpening(room);
    }
}

// The room looks locked again for a moment, and then its curtain parts.
void SelectForm::replayOpening(EGameRoom room)
{
    const RoomLook& look = lookOf(room);
    Image* picture = roomPicture(room);
    picture->setPicture(look.lockedPicture);
    Skeleton* curtain = makeCurtain(picture, look.replayLift, look.mirrored);
    // Added without the lockedCurtain tag, so showLocked does not take it for the curtain of a
    // locked room.
    picture->addChild(curtain);
    // openRoom parts whichever curtain this field holds, so it must be set before the timer fires.
    this->*look.curtain = curtain;
    // Each room has its own timer key, so several openings can be pending in one visit.
    timers().once(look.openingTimer, hub::showDelay,
                  [this, opening = look.opening](float seconds) { (this->*opening)(seconds); });
    // The opening counts as shown once it is scheduled, not once the curtain has parted: if the
    // hub is left during the delay, the next visit does not replay it.
    saveBool(look.openingShownKey, true);
}

void SelectForm::openRoom(EGameRoom room)
{
    const RoomLook& look = lookOf(room);
    Image* picture = roomPicture(room);
    // Without a curtain the room still opens, with its picture, burst and sound.
    if (Skeleton* curtain = this->*look.curtain)
        curtain->play(curtainParting, false);
    picture->setPicture(look.openPicture);
    auto* burst = create<ParticleSystem>(openingBurst);
    burst->setPosition(picture->size().center());
    picture->addChild(burst, hub::depth::roomEffect);
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_ROOMJIESUO);
    player().saveRoomLockStatus();
}

void SelectForm::unLockMakeupRoom(float)
{
    openRoom(EGameRoom_Makeup);
}

void SelectForm::unLockDressRoom(float)
{
    openRoom(EGameRoom_Dress);
}

void SelectForm::unLockCameraRoom(float)
{
    openRoom(EGameRoom_Camera);
    AssignmentSystem();
}

void SelectForm::updateAppear(float)
{
    KaignmentSystem();
}

// With no house due, the rooms are refreshed only while one is still locked. With a house due, the
// camera visit decides: before it the rooms are handled as usual, after it the house is granted,
// provided the camera room is open and the house was not given before.
void SelectForm::unLocunlockRoom()
{
    if (!isOpen(keys::newHouseDue))
    {
        if (!allRoomsOpen())
            unLockRoomFunc();
        return;
    }
    if (!isOpen(keys::cameraVisited))
    {
        unLockRoomFunc();
        return;
    }
    if (!isOpen(keys::cameraOpen) || isOpen(keys::freeHouseGranted))
        return;
    // Nothing may be touched, nor the hub left, until the free house has been announced.
    if (UIMask* mask = UIMask::create(0))
        addChild(mask, hub::depth::popup, hub::tags::newHouseMask);
    grantNewHouseLater();
    const SaveBatch batch;
    saveBool(keys::hubBackKeyBlocked, true);
    // Uses up the visit that led here, so a later call does not take this path again on the same
    // visit.
    saveBool(keys::cameraVisited, false);
}

// Shared by unLockRoomFunc, which puts up no mask, and unLocunlockRoom, which does.
void SelectForm::grantNewHouseLater()
{
    timers().once("showNewHouse", hub::showDelay, [this](float seconds) { showNewHouse(seconds); });
}

void SelectForm::showNewHouse(float)
{
    // The house is given whole or not at all.
    const SaveBatch batch;
    saveBool(keys::freeHouseGranted, true);
    player().SetSubMenuItemStatusByID(subMenuIds::newHouse, true);
    if (CongratulationForm* announcement =
            UIFactory::instance()->showCongratulationForm(subMenuIds::newHouse))
        addChild(announcement, hub::depth::popup);
    else
    {
        // Without its announcement nothing would ever lift the mask, nor open the back key.
        removeChildByTag(hub::tags::newHouseMask);
        saveBool(keys::hubBackKeyBlocked, false);
    }
    // From here on unLocunlockRoom takes its first branch again and only looks after locked rooms.
    saveBool(keys::newHouseDue, false);
    player().saveHometip(true);
    onshowhometip();
}

// Lifts the mask that showNewHouse leaves in place when the announcement opens, and only then
// shows the achievement.
void SelectForm::showachi()
{
    removeChildByTag(hub::tags::newHouseMask);
    showAchievement(0);
}
