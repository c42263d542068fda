// The visiting girl's wish: while rooms are locked, a set item of the room that opened last; then an item
// drawn from her pools for a room other than the last one.
#include "Classes/Common/Kiv_tpls/KivActions.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Hub/HubNodes.h"
#include "Classes/GUI/Form/Hub/SelectForm.h"
#include "Classes/StoredKeys.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Widget/Image.h"

#include <fmt/format.h>

#include <cstdint>

using namespace engine;

namespace
{

/// The wish of each stage while rooms are still locked: the room that opened last, and an item for it.
struct StageWish
{
    EGameRoom room;
    int item;
};
constexpr StageWish stageWishes[] = {
    {EGameRoom_Spa, subMenuIds::firstSpaWish},
    {EGameRoom_Makeup, subMenuIds::firstMakeupWish},
    {EGameRoom_Dress, subMenuIds::firstDressWish},
};
constexpr int wishedRooms = 3;

constexpr Vec2 girlPlace{78, 106};
constexpr float girlScale = 0.7f;
constexpr Vec2 bubblePlace{159, 266};
constexpr Vec2 wishPlace{76, 52};
constexpr float wishScale = 0.9f;
constexpr float bubblePulse = 1.0f;
constexpr const char* bubblePicture = "res/common/common_demand.png";
constexpr const char* sparkles = "res/effect/effect_bg_star.plist";

std::string girlPicture(int role)
{
    return fmt::format("res/house/house_girl_{}.png", role + 1);
}

const std::vector<int>* poolOf(const RandomData& pools, int room)
{
    switch (room)
    {
    case EGameRoom_Spa:
        return &pools.getRSpaPool();
    case EGameRoom_Makeup:
        return &pools.getRMakeupPool();
    default:
        return &pools.getRDressPool();
    }
}

/// An item of `pool`, each as likely as its weight, other than `last`; none when no other item has weight.
int drawItem(const std::vector<int>& pool, int last)
{
    struct Ticket
    {
        int id;
        std::int64_t weight;
    };
    std::vector<Ticket> tickets;
    std::int64_t total = 0;
    std::int64_t others = 0;
    for (int id : pool)
    {
        const ItemSubMenu* record = player().getItemSubMenuList()->getItemSubMenuByID(id);
        if (!record || record->getWeight() <= 0)
            continue;
        tickets.push_back({id, record->getWeight()});
        total += record->getWeight();
        if (id != last)
            others += record->getWeight();
    }
    logDebug("isize = {}", total);
    if (others == 0)
    {
        logError("the wish pool has nothing to draw but item {}", last);
        return subMenuIds::none;
    }

    // Drawn again while it is the last one, which renormalises the chances over the others.
    for (;;)
    {
        auto index = std::int64_t(double(total) * double(dice().fraction()));
        logDebug("index = {}", index);
        for (const Ticket& ticket : tickets)
        {
            if (index < ticket.weight)
            {
                if (ticket.id != last)
                    return ticket.id;
                break;
            }
            index -= ticket.weight;
        }
    }
}

} // namespace

void SelectForm::randomAllData(int& room, int& role, int& item)
{
    role = player().readroleid();
    const int lastRoom = player().getRandomRoomID();
    do
        room = int(wishedRooms * dice().fraction());
    while (room == lastRoom);

    item = subMenuIds::none;
    const RandomData* pools = player().getRandomDataList()->getRandomDataByID(role);
    if (check(pools != nullptr))
        item = drawItem(*poolOf(*pools, room), player().getRandomSubMenuID());
}

void SelectForm::AssignmentSystem()
{
    int room = EGameRoom_None;
    int role = EGameRole_None;
    int item = subMenuIds::none;
    randomAllData(room, role, item);
    player().setCurrRoleType(EGameRole(role));
    // A pool with nothing to wish for leaves her at home, rather than asking for something that is not there.
    if (item == subMenuIds::none)
        room = EGameRoom_None;
    player().setRandomRoomID(EGameRoom(room));
    player().setRandomSubMenuID(item);
    if (item != subMenuIds::none)
        placeGirl(EGameRoom(room), item, false);
}

void SelectForm::KaignmentSystem()
{
    if (allRoomsOpen())
        return;
    int room = EGameRoom_None;
    int role = EGameRole_None;
    int item = subMenuIds::none;
    randomAllData(room, role, item);
    const bool staged = _unlockStage >= 0 && _unlockStage < int(std::size(stageWishes));
    if (staged)
    {
        room = stageWishes[_unlockStage].room;
        item = stageWishes[_unlockStage].item;
    }
    player().setRandomRoomID(EGameRoom(room));
    player().setCurrRoleType(EGameRole(role));
    player().setRandomSubMenuID(item);
    logDebug("iRandom {}", item);
    logDebug("iRandomRoom {}", room);
    if (staged)
        placeGirl(EGameRoom(room), item, true);
}

// Each wish brings its girl; when the room has one already, the new one only adds to the sparkle.
void SelectForm::placeGirl(EGameRoom room, int item, bool unlessThere)
{
    _girl = create<Image>(girlPicture(player().getCurrRoleType()));
    _girl->setPosition(girlPlace);
    _girl->setScale(girlScale);
    _girl->setTag(hub::tags::girl);

    Image* picture = roomPicture(room);
    if (!unlessThere || !picture->findByTag<Node>(hub::tags::girl))
        picture->addChild(_girl.get(), {}, hub::tags::girl);
    auto* sparkle = create<ParticleSystem>(sparkles);
    sparkle->setPosition(girlPlace);
    picture->addChild(sparkle, hub::depth::roomEffect);

    showWish(_girl.get(), item);
}

void SelectForm::showWish(Node* girl, int item)
{
    auto* bubble = create<Image>(bubblePicture);
    bubble->setPosition(bubblePlace);
    girl->addChild(bubble);
    const float scale = bubble->scale().x;
    const ItemSubMenu* wished = player().getItemSubMenuList()->getItemSubMenuByID(item);
    if (check(wished != nullptr))
    {
        auto* icon = create<Image>(wished->getSMissionIcon());
        icon->setPosition(wishPlace);
        icon->setScale(wishScale);
        bubble->addChild(icon);
    }
    kiv::KivActions::PulseNode(bubble, 1.1f * scale, 0.9f * scale, bubblePulse, true, true);
}

void SelectForm::updaterolewaiIm()
{
    if (!_girl)
        return;
    const EGameRoom room =
        player().getRandomRoomID() == EGameRoom_Spa || player().getRandomRoomID() == EGameRoom_Makeup
            ? player().getRandomRoomID()
            : EGameRoom_Dress;
    if (auto* girl = roomPicture(room)->findByTag<Image>(hub::tags::girl))
        girl->setPicture(girlPicture(player().getCurrRoleType()));
}

void SelectForm::updateroleIm()
{
    _roleButton->setPicture(fmt::format("res/common/fuse_xuanze_0{}.png", player().getCurrRoleType() + 1));
}
