/*
 * Builds the hub screen from the house layout and ties it to the notices through which other
 * screens change it. The constructor only registers handlers; init() then loads the layout, stores
 * the widgets, binds their touches and fills in the rooms, the HUD bar, the house pictures and the
 * badges. Its order matters, because later steps use pointers that earlier ones set. Which of the
 * two building pictures shows is kept by the player object, not by the form.
 */
#include "Classes/GUI/Form/Hub/SelectForm.h"

#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/ChooseColor/UIChooseColor.h"
#include "Classes/GUI/Form/Hub/HubNodes.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/Popup/VideoForm.h"
#include "Classes/GUI/Form/Signin/SigninForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/Save.h"
#include "Classes/StoredKeys.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Animation/Timeline.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/Panel.h"
#include "Engine/Widget/Text.h"

#include <fmt/format.h>

#include <cmath>

using namespace engine;

namespace
{

// Read twice: for the widgets in init(), and again for the timeline in playCoinsTwinkle().
constexpr const char* layoutFile = "house.csb";
constexpr const char* glowRig = "res/home/fengmian_guang.json";
constexpr const char* glowSheet = "res/home/fengmian_guang.atlas";
constexpr const char* coinsTwinkle = "animation0";
/// The rate request comes on every third visit of the hub.
constexpr int visitsPerRateRequest = 3;
constexpr int rateRequestMode = 2;

} // namespace

SelectForm* SelectForm::createInst()
{
    return create<SelectForm>();
}

SelectForm::SelectForm() : Form(WINDOW_ID_SELECT)
{
    // Handlers such as RefreshBuilding use pointers that stay null until placeWidgets() has run,
    // so these notices must not arrive before then.
    observe(notices::houseChanged, &SelectForm::RefreshBuilding);
    // This notice and the next carry a value, which observe() would drop, so they register
    // directly. One that comes without a value is ignored.
    notifications().observe(this, notices::goldWonInHub, [this](Payload gold) {
        if (gold)
            ShowJiesuanLucky(*gold);
    });
    notifications().observe(this, notices::itemWonInHub, [this](Payload item) {
        if (item)
            showdaojuluky(*item);
    });
    observe(notices::newHouseAnnounced, &SelectForm::showachi);
    observe(notices::achievementsChanged, &SelectForm::showtip);
    observe(notices::girlButtonChanged, &SelectForm::updateroleIm);
    observe(notices::roomOpeningGoesOn, &SelectForm::unLocunlockRoom);
    observe(notices::visitingGirlChanged, &SelectForm::updaterolewaiIm);
    observe(notices::videoFinished, &SelectForm::FinishWatchVideo);
    observe(notices::chooseGirl, &SelectForm::onshowchoose);
    observe(notices::houseBadgeChanged, &SelectForm::onshowhometip);
    observe(notices::giftBoxTimer, &SelectForm::onshowbaoxiang);
    observe(notices::signInClosed, &SelectForm::onshowsignti);
    observe(notices::showAdIcon, &SelectForm::showicon);
    observe(notices::moreDotDue, &SelectForm::moredot_can);
    observe(notices::coinsDotDue, &SelectForm::coinsdot_can);
    observe(notices::giftVideoStartedInHub, &SelectForm::onHidebaoxiang);
}

SelectForm::~SelectForm()
{
    // The registered lambdas hold a bare `this`, so they must be gone before the form is.
    notifications().forget(this);
    // The ad icon belongs to the hub, and the banner to every other screen.
    KivSDK::instance()->hideOptAD();
    KivSDK::instance()->showBannerAD();
}

// Adapts a handler without arguments to the notification center and discards the payload.
// Registering under `this` lets the destructor forget all of them with one call.
void SelectForm::observe(std::string_view notice, void (SelectForm::*handler)())
{
    notifications().observe(this, notice, [this, handler](Payload) { (this->*handler)(); });
}

bool SelectForm::init()
{
    if (!Form::init())
        return false;

    addLayout(layoutFile);
    // A new visit: what the last room or result left behind does not carry over.
    player().setm_imgame(false);
    KivSDK::instance()->hideBannerAD();
    player().setimNotification(ERewardSource_None);
    player().setjisuanis(false);
    _girl = nullptr;

    // A block of the back key that a killed run left behind would never be lifted.
    saveBool(keys::hubBackKeyBlocked, false);
    // Comes before bindButtons() and the lines after it, which use the pointers stored here.
    placeWidgets();
    bindButtons();
    _houseButton->setZOrder(hub::depth::buttons);
    _houseButton->child<Image>("Image_dot_0")->setVisible(player().readHometip());

    onfang();
    saveInt(keys::backKeyAllowed, 1);
    // A girl already set is kept; the stored id decides only when there is none.
    if (player().getCurrRoleType() == EGameRole_None)
        player().setCurrRoleType(EGameRole(player().readroleid()));
    // The hub listens to this itself, through updateroleIm, so it is posted only once the current
    // girl is settled.
    notifications().post(notices::girlButtonChanged);
    _roleButton->child("fuse_xuanze_bg_1_0")->setZOrder(-1);

    // Has to be set before openOnEntry(), which reaches the badge through showSignInDot().
    _signInDot = _rootNode->child<Button>("Button_signin")->child<Image>("Image_dot");
    openOnEntry();

    // The news of the studio reached through the HUD bar comes as soon as the hub is built, so the back key
    // waits for it.
    if (store().getBool(keys::newHouseDue) && !player().getStaris() && store().getBool(keys::cameraVisited))
    {
        saveBool(keys::hubBackKeyBlocked, true);
        unLockRoomFunc();
        // Cleared after unLockRoomFunc(), which therefore still finds it set. The next hub takes
        // the other branch unless the flag is set again.
        saveBool(keys::cameraVisited, false);
    }
    else
    {
        unLockRoomFunc();
    }

    countHubVisit();

    // Until here getMenuControl() returns null, even for the popups that openOnEntry() and
    // countHubVisit() have just added.
    _hud = MenuControl::createInst();
    addChild(_hud, hub::depth::hud);
    _hud->setCommonPanelVisible(false);
    _hud->setLeftBtnVisible(false);
    _hud->setRightBtnVisible(false);

    showHouse();
    // Also stores _moreDot and _coinsDot, which the touch handlers and the badge notices use
    // without a null check.
    showDotsOfPages();
    playCoinsTwinkle();

    player().setisCompleteMission(false);
    notifications().post(notices::achievementsChanged);
    if (store().getBool(keys::newHouseDue) && !store().getBool(keys::newHouseGiven))
        saveBool(keys::newHouseGiven, true);
    timers().once("updateicon", hub::showDelay, [this](float seconds) { updateicon(seconds); });
    return true;
}

void SelectForm::placeWidgets()
{
    Node* root = _rootNode;
    Form::stretchToScreen(placeOnScreen(root->child<Image>("Image_bg")));

    auto* glowPanel = placeOnScreen(root->child<Panel>("Panel_guang"));
    auto* glow = create<Skeleton>(glowRig, glowSheet, 1.0f);
    glow->play("animation", true);
    glowPanel->addChild(glow);

    _housePanel = placeOnScreen(root->child<Panel>("Panel_house"));
    _plinth = _housePanel->child<Image>("Image_dizuo");
    _spa = _housePanel->child<Image>("Image_spa");
    _makeup = _housePanel->child<Image>("Image_makeup");
    _dress = _housePanel->child<Image>("Image_dresseup");
    _photo = _housePanel->child<Image>("Image_photo");
    // The house keeps its size on every screen, so what lands in a room is aimed at the room itself.
    const Image* const rooms[] = {_spa, _makeup, _dress, _photo};
    // The index pairs im_0 to im_3 with spa, make-up, dress-up and photo, and _roomPanels keeps
    // that order.
    for (int room = 0; room < 4; ++room)
    {
        Node* panel = root->child<Panel>(fmt::format("im_{}", room));
        // Goes from the picture's own space through world space into the root's, as panel and
        // picture have different parents. Panel_house must already be in its final place, or the
        // panels would aim at its old one.
        panel->setPosition(root->fromWorld(rooms[room]->toWorld(rooms[room]->size().center())));
        _roomPanels.push_back(panel);
    }
    // Two pictures of one house, so that a change can cross-fade. When getimhomeim() is true,
    // _buildingB shows and _buildingA is hidden; RefreshBuilding() fades out the one shown, and
    // showHouseIn() flips the flag.
    _buildingA = _housePanel->child<Image>("Image_room");
    _buildingB = _housePanel->child<Image>("Image_room_0");
    (player().getimhomeim() ? _buildingA : _buildingB)->setVisible(false);

    _houseButton = static_cast<Button*>(placeOnScreen(root->child<Button>("Button_houselevel")));
    _houseLevel = _houseButton->child<Text>("Text_level");
    _roleButton = static_cast<Image*>(placeOnScreen(root->child<Image>("Image_1")));
    for (const char* name : {"Button_signin", "Button_more", "Button_coins", "Button_game_0"})
        placeOnScreen(root->child<Button>(name))->setZOrder(hub::depth::buttons);
    _achievementsButton = static_cast<Button*>(placeOnScreen(root->child<Button>("Button_cheng")));
    // Gets no touch handler: updateicon() passes its position and size to the host as the place
    // for the ad icon.
    placeOnScreen(root->child<Button>("Button_game"));
}

// The sign-in calendar when today's sign-in is due, or else the girl chooser; only after the start tap, so
// that coming back from a room opens neither.
void SelectForm::openOnEntry()
{
    if (!player().getStaris())
        return;
    // Must come first, since it updates the flag that getimsign() reads next. With three days
    // signed and today not among them the flag is set and the calendar opens; if today is signed,
    // it is cleared and the girl chooser opens.
    showSignInDot(true);
    Form* popup = player().getimsign() ? static_cast<Form*>(SigninForm::createInst())
                                       : static_cast<Form*>(UIChooseColor::createInst());
    if (popup)
        addChild(popup, hub::depth::popup);
}

// Every third visit after the launch asks for a rating, until the player has rated or said never.
void SelectForm::countHubVisit()
{
    // A count of -1 turns the counting off.
    int visits = player().getCurrMoveInHouseSum();
    if (visits == -1 || player().readIsIgnoreRate())
        return;
    // Stored before the comparison, which wants an exact match: a stored 2 becomes 3 and brings
    // the request, while a stored 3 becomes 4 and does not.
    player().setCurrMoveInHouseSum(++visits);
    if (visits != visitsPerRateRequest)
        return;
    if (VideoForm* request = UIFactory::instance()->showVideoForm(rateRequestMode, 0))
        addChild(request, hub::depth::popup);
}

void SelectForm::showHouse()
{
    int house = player().getCurrHouse();
    if (house == subMenuIds::none)
    {
        house = subMenuIds::firstHouse;
        // Saved at once, because showHouseIn() reads the current house from the player again.
        player().saveCurrHouseID(house);
    }
    showHouseLevel(house);
    const ItemSubMenu* record = player().getItemSubMenuList()->getItemSubMenuByID(house);
    // An id without a record still gets its number on the button, but both pictures stay as they
    // were.
    if (!check(record != nullptr))
        return;
    // The hidden picture is set too, so the right house shows whichever of the two is visible.
    _buildingA->setPicture(record->getSImage());
    _buildingB->setPicture(record->getSImage());
}

// The twinkle is optional: without Particle_1 under the coin button, no timeline is loaded.
void SelectForm::playCoinsTwinkle()
{
    auto* twinkle = _rootNode->child<Button>("Button_coins")->findChild<ParticleSystem>("Particle_1");
    if (!twinkle)
        return;
    twinkle->setFree(true);
    Timeline* timeline = loadTimeline(layoutFile);
    twinkle->run(timeline);
    timeline->play(coinsTwinkle, true);
}

// Draws only _rootNode, so the HUD bar and the popups added to the form itself stay out of the
// picture.
RenderTexture* SelectForm::getPictureRender()
{
    // Rounded down to whole units: a width of 1136.5 gives 1136.
    const Size size{std::floor(_windowSize.width), std::floor(_windowSize.height)};
    auto* picture = create<RenderTexture>(size);
    Node* const onTop[] = {_houseButton, _achievementsButton, _roleButton};
    for (Node* node : onTop)
        node->setVisible(false);
    picture->clear();
    picture->draw(*_rootNode);
    // Shows all three whatever their state was before, so a button hidden on purpose would
    // reappear here.
    for (Node* node : onTop)
        node->setVisible(true);
    return picture;
}
