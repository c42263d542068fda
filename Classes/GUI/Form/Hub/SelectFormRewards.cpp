// The coins that are won while the hub shows.
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Common/CoinShower.h"
#include "Classes/GUI/Form/Hub/HubNodes.h"
#include "Classes/GUI/Form/Hub/SelectForm.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/Save.h"
#include "Classes/StoredKeys.h"
#include "Engine/Core/NotificationCenter.h"

using namespace engine;

namespace
{

constexpr int coinDepth = 13;
constexpr int maskDepth = 23;

} // namespace

// The coins are promised before they fly, so that leaving the hub in the middle loses none; the back key,
// which the reward shut, opens again when the last one has landed.
void SelectForm::ShowJiesuanLucky(int gold)
{
    CoinShower::Settings shower{
        .promise = player().promiseGold(gold),
        .start = _windowSize.center(),
        .spacing = CoinShower::usualSpacing(gold),
        .target = [this] { return _hud->getGoldImgWorldPos(); },
        .credit = CoinShower::Credit::EachCoin,
        .coinZ = coinDepth,
        .maskTag = hub::tags::rewardMask,
        .maskZ = maskDepth,
        .showTotal = [](int) { notifications().post(notices::goldTotalChanged, player().getCurrGold()); },
        .finished = [] { saveInt(keys::backKeyAllowed, 1); },
    };
    CoinShower::start(this, std::move(shower));
}
