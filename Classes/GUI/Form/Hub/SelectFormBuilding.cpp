// The change of the house building, and the badges and tips of the hub.
#include "Classes/Common/Kiv_tpls/KivActions.h"
#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Achievement/UIAchievement.h"
#include "Classes/GUI/Form/Achievement/UIComplete.h"
#include "Classes/GUI/Form/Hub/HubNodes.h"
#include "Classes/GUI/Form/Hub/SelectForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/SoundManage.h"
#include "Engine/Action/Actions.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Text.h"

using namespace engine;

namespace
{

constexpr const char* houseChangeBurst = "res/effect/effect_choiceroom.plist";
constexpr float buildingFadeOut = 2.0f;
constexpr float buildingFadeIn = 3.0f;
constexpr float burstRise = 2.0f;
/// The burst starts this far up the screen.
constexpr float burstStart = 1.0f / 5;
constexpr float badgePulse = 1.5f;

/// The achievements that are reached and whose reward waits to be claimed; `unannounced` keeps only those not
/// yet announced. The first seven, the daily ones, never count.
int waitingAchievements(bool unannounced)
{
    int count = 0;
    for (int id = UIAchievement::firstId; id <= UIAchievement::lastId; ++id)
    {
        if (UIAchievement::stateOf(id) != UIAchievement::State::Claimable)
            continue;
        if (unannounced && player().readAchievementshow(id) != 0)
            continue;
        ++count;
    }
    return count;
}

} // namespace

void SelectForm::RefreshBuilding()
{
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_HOUSECHANGE);
    if (player().getimhomeim())
        fadeBuildingOut(_buildingB, &SelectForm::RefreshBuildingTwoCallback);
    else
        fadeBuildingOut(_buildingA, &SelectForm::RefreshBuildingCallback);
}

// The new picture starts with the old one's fade, so that the two cross.
void SelectForm::fadeBuildingOut(Image* shown, void (SelectForm::*then)())
{
    shown->run(spawn(fadeOut(buildingFadeOut), call([this, then] { (this->*then)(); })));
}

void SelectForm::RefreshBuildingCallback()
{
    showHouseIn(_buildingB, true);
}

void SelectForm::RefreshBuildingTwoCallback()
{
    showHouseIn(_buildingA, false);
}

void SelectForm::showHouseIn(Image* building, bool second)
{
    player().setimhomeim(second);
    removeChildByTag(hub::tags::houseChangeBurst);
    auto* burst = create<ParticleSystem>(houseChangeBurst);
    burst->setPosition({_windowSize.width * 0.5f, _windowSize.height * burstStart});
    addChild(burst, hub::depth::popup, hub::tags::houseChangeBurst);

    const int house = player().getCurrHouse();
    if (const ItemSubMenu* record = player().getItemSubMenuList()->getItemSubMenuByID(house);
        check(record != nullptr))
        building->setPicture(record->getSImage());
    building->setOpacity(0);
    building->setVisible(true);
    building->run(fadeIn(buildingFadeIn));

    burst->run(sequence(moveTo(burstRise, {_windowSize.width * 0.5f, _windowSize.height}),
                        call([this] { HouseChangeAction(); })));
    showHouseLevel(house);
}

// Houses are numbered from one on the house button.
void SelectForm::showHouseLevel(int house)
{
    _houseLevel->setText(std::to_string(house - subMenuIds::firstHouse + 1));
}

void SelectForm::HouseChangeAction()
{
    removeChildByTag(hub::tags::houseChangeBurst);
}

// Due, and the badge shown, while fewer than seven days are signed and today is not one of them. Only the
// entry after the start tap sets the due flag; neither ever hides the badge by itself but for a signed day.
void SelectForm::showSignInDot(bool setsDue)
{
    const int days = player().readSignInDays();
    const bool signedToday = kiv::KivLayout::isSameDay(director().now(), player().readSigninDate());
    if (days > 0)
    {
        player().setimsign(false);
        if (!setsDue)
            _signInDot->setVisible(false);
    }
    if (days < signInCalendarDays && !signedToday)
    {
        if (setsDue)
            player().setimsign(true);
        _signInDot->setVisible(true);
    }
}

void SelectForm::onshowsignti()
{
    showSignInDot(false);
}

void SelectForm::onshowhometip()
{
    _houseButton->child<Image>("Image_dot_0")->setVisible(player().readHometip());
}

void SelectForm::showtip()
{
    auto* badge = _achievementsButton->child<Image>("Image_dot");
    const int count = waitingAchievements(false);
    if (count == 0)
    {
        badge->setVisible(false);
        return;
    }
    badge->setTag(hub::tags::achievementBadge);
    badge->setVisible(true);
    kiv::KivActions::PulseNode(badge, 1.1f, 0.9f, badgePulse, true, true);
    badge->child<AtlasLabel>("AtlasLabel_sum")->setText(std::to_string(count));
}

void SelectForm::showAchievement(float)
{
    if (waitingAchievements(true) == 0)
        return;
    if (UIComplete* announcement = UIFactory::instance()->showCompleteForm())
        addChild(announcement, hub::depth::popup);
}

void SelectForm::showDotsOfPages()
{
    _moreDot = _rootNode->child<Button>("Button_more")->child<Image>("Image_dot");
    _coinsDot = _rootNode->child<Button>("Button_coins")->child<Image>("Image_dot");
    if (!KivSDK::instance()->moreDotTiming)
        _moreDot->setVisible(true);
    if (!KivSDK::instance()->coinsDotTiming)
        _coinsDot->setVisible(true);
}

void SelectForm::moredot_can()
{
    _moreDot->setVisible(true);
}

void SelectForm::coinsdot_can()
{
    _coinsDot->setVisible(true);
}

void SelectForm::showicon()
{
    timers().once("updateicon", hub::showDelay, [this](float seconds) { updateicon(seconds); });
}

void SelectForm::updateicon(float)
{
    auto* anchor = _rootNode->child<Button>("Button_game");
    if (!KivSDK::instance()->CanShowOptAD())
        return;
    KivSDK::instance()->showOptAD(int(anchor->position().x), int(anchor->position().y),
                                  int(anchor->size().width), int(anchor->size().height));
}
