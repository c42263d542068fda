// The two chests of the calendar, and the coin shower that pays them.
#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Common/CoinShower.h"
#include "Classes/GUI/Form/Hub/SelectForm.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/Signin/SigninForm.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/Save.h"
#include "Engine/Action/Actions.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Widget/Image.h"

using namespace engine;

namespace
{

constexpr const char* chestGlow = "res/effect/effect_denglujiemian_guang.plist";
constexpr const char* chestStars = "res/effect/effect_denglujiemian_star.plist";
constexpr int sparkleTag = 1;
constexpr float sparkleSeconds = 1.0f;

constexpr int maskZ = 23;
constexpr int coinZ = 13;
constexpr Vec2 burstFromMiddle{-100, 100};
constexpr float burstRise = -150;
constexpr float coinDip = -8;

// Where the HUD bar keeps its coin counter: near the top right corner.
constexpr Vec2 hudCoinFromTopRight{-178, -55};

} // namespace

Image* SigninForm::chestImage(int chest) const
{
    return _chests[chest - 1];
}

void SigninForm::startSparkle(Image* chest)
{
    chest->run(forever(sequence(call([chest] {
                                    const Vec2 middle = chest->size().center();
                                    for (const char* file : {chestGlow, chestStars})
                                    {
                                        auto* sparkle = create<ParticleSystem>(file);
                                        sparkle->setPosition(middle);
                                        chest->addChild(sparkle);
                                    }
                                }),
                                delay(sparkleSeconds), call([chest] { chest->removeAllChildren(); }))),
               sparkleTag);
}

void SigninForm::stopSparkle(Image* chest)
{
    chest->stopAction(sparkleTag);
    chest->removeAllChildren();
}

void SigninForm::claimChest(int chest)
{
    if (!isChestClaimable(chest))
        return;
    Image* image = chestImage(chest);
    image->setTouchable(false);
    image->setColor(doneTint);
    stopSparkle(image);

    _amount = chestGold[chest - 1];
    GoldPromise promise;
    {
        // The claim and the debt go together, so that a kill cannot open the chest without paying it.
        const SaveBatch batch;
        player().saveIsGetSignInDays(chest, true);
        promise = player().promiseGold(_amount);
    }
    GetGoldFunc(std::move(promise));
}

void SigninForm::GetGoldFunc(GoldPromise promise)
{
    CoinShower::Settings shower{
        .promise = std::move(promise),
        .start = _windowSize.center() + burstFromMiddle,
        .burstRise = burstRise,
        .dip = coinDip,
        .spacing = CoinShower::usualSpacing(_amount),
        .target = [this] { return goldTarget(); },
        .credit = CoinShower::Credit::EachCoin,
        .coinZ = coinZ,
        .maskTag = maskTag,
        .maskZ = maskZ,
        .counter = _counter,
        .counterLabel = _counterLabel,
        // Each coin is credited as it lands, so the bar shows the player's own total.
        .showTotal = [](int) { notifications().post(notices::goldTotalChanged, player().getCurrGold()); },
        .finished = {},
    };
    CoinShower::start(this, std::move(shower));
}

Vec2 SigninForm::goldTarget() const
{
    // The calendar stands on the hub, whose bar has the coin; where it stands alone, the coin's usual place.
    if (const auto* hub = dynamic_cast<const SelectForm*>(parent()); hub && hub->getMenuControl())
        return hub->getMenuControl()->getGoldImgWorldPos();
    return kiv::KivLayout::KivGetScreenPoint(hudCoinFromTopRight, kiv::KivAlignment_TopRight);
}
