#include "Classes/GUI/Form/Room/GameScene.h"

#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/Hud/PlaySceneHooks.h"
#include "Classes/GUI/Form/Room/BgForm.h"
#include "Classes/GUI/Form/Room/DressForm.h"
#include "Classes/GUI/Form/Room/GameForm.h"
#include "Classes/GUI/Form/Room/MakeupForm.h"
#include "Classes/GUI/Form/Room/PersonLayer.h"
#include "Classes/GUI/Form/Room/SpaForm.h"
#include "Classes/GUI/Game/Monster/MonsterBase.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Engine/Action/Actions.h"
#include "Engine/Core/Log.h"

using namespace engine;

namespace
{

/// Where the girl stands in a room, and how large she is.
struct PersonPlace
{
    Vec2 position;
    float scale;
};

constexpr PersonPlace spaPlace{KIV_ROLE_VECSPAPOS, KIV_ROLE_SCALE_SPA};
constexpr PersonPlace dressPlace{KIV_ROLE_VECDRESSPOSFARIN, KIV_ROLE_SCALE_DRESSFARIN};
constexpr PersonPlace studioPlace{KIV_ROLE_VECDRESSPOSFAR, KIV_ROLE_SCALE_DRESSFAR};

/// The girl runs the delayed showing of the button to the other room under this tag.
constexpr int otherRoomButtonTag = 7002;

/// The scene whose hooks the HUD bar holds.
const GameScene* hooksOwner = nullptr;

void playHello(EGameRoom room)
{
    SoundManage::instance()->playSound(room == EGameRoom_Dress ? RES_SOUND_ID_TODRESSROOM : RES_SOUND_ID_HI);
}

} // namespace

GameScene* GameScene::create()
{
    return engine::create<GameScene>();
}

GameScene::~GameScene()
{
    // The hooks speak of this scene, unless a later one has set its own.
    if (hooksOwner == this)
    {
        playSceneHooks() = {};
        hooksOwner = nullptr;
    }
    if (Player* current = EntityMgr::instance()->pPlayer())
        current->releaseMonsterList();
    SceneManager::instance()->removeUnusedTextures();
}

bool GameScene::init()
{
    if (!Scene::init())
        return false;

    Player& visit = player();
    for (int id = 0; id < gameItemTypeCount; ++id)
        visit.setItemUse(id, EItemUseType_None);
    visit.getMonsterList()->initMonsterList();
    visit.initUseArr();

    _person = nullptr;
    _gameForm = nullptr;
    _background = nullptr;
    EGameRoom room = visit.getCurrRoomType();
    // A room that is none of the four is the spa, for the switches that ask which room she is leaving too.
    if (room < EGameRoom_Spa || room > EGameRoom_Camera)
    {
        room = EGameRoom_Spa;
        visit.setCurrRoomType(room);
    }
    // Another room's screen is tried before anything else: one that cannot open yet gives the spa, so that
    // the girl is never left without a screen and its way home.
    const Ptr<GameForm> otherRoom(room == EGameRoom_Spa ? nullptr : makeRoomForm(room));
    if (!otherRoom && room != EGameRoom_Spa)
    {
        logWarning("Room {} cannot open, and the girl goes to the spa", int(room));
        room = EGameRoom_Spa;
        visit.setCurrRoomType(room);
    }

    UIFactory& factory = *UIFactory::instance();
    BgForm* background = factory.showBackgroundForm(room);
    PersonLayer* person = factory.showPersonForm(visit.getCurrRoleType());
    if (background && person)
    {
        _background = background;
        _person = person;
        addChild(background, backgroundZOrder);
        addChild(person, personZOrder);
    }
    _gameForm = room == EGameRoom_Spa ? factory.showSpaForm() : otherRoom.get();

    PersonPlace place = spaPlace;
    int tag = spaFormTag;
    switch (room)
    {
    case EGameRoom_Makeup:
        tag = makeupFormTag;
        break;
    case EGameRoom_Dress:
        place = dressPlace;
        tag = dressFormTag;
        break;
    case EGameRoom_Camera:
        place = studioPlace;
        tag = noTag;
        break;
    default:
        break;
    }
    if (_person)
        _person->setPersonPosition(place.position, place.scale);
    if (_gameForm)
    {
        addChild(_gameForm, roomFormZOrder, tag);
        // The studio asks for nothing, so it has no wish bubble.
        if (room != EGameRoom_Camera)
            _gameForm->refreshPaopaoStatus();
        _gameForm->setSubMenuStatus(false);
    }
    playHello(room);

    if (_person)
        _person->addMonstersToPerson(room);
    AfterWaveActionToDo();
    placeHooks();
    KivSDK::instance()->HideNativeAd();
    return true;
}

void GameScene::placeHooks()
{
    playSceneHooks().changeRoom = [this](EGameRoom room) { ExChangeAndBgAndGameForm(room); };
    playSceneHooks().restartRoom = [](Form* room) { restartFinishedRoom(room); };
    playSceneHooks().shownRoom = [this]() -> Form* { return shownRoom(); };
    hooksOwner = this;
}

// Asked of the scene's children rather than of the field, which a room taken away behind the scene's back
// would leave pointing at nothing.
GameForm* GameScene::shownRoom() const
{
    for (const Ptr<Node>& child : children())
        if (auto* room = dynamic_cast<GameForm*>(child.get()); room && room->isVisible())
            return room;
    return nullptr;
}

void GameScene::restartFinishedRoom(Form* room)
{
    auto* form = dynamic_cast<GameForm*>(room);
    if (!form)
        return;
    // The room brings back its tools while its result screen is still there to tidy; then the screen goes,
    // so that the new go ends with one of its own.
    if (auto* dress = dynamic_cast<DressForm*>(form))
        dress->rest();
    else if (auto* makeup = dynamic_cast<MakeupForm*>(form))
        makeup->rest();
    form->removeResultScreen();
}

void GameScene::ExChangeAndBgAndGameForm(EGameRoom room)
{
    if (!_background || !_gameForm)
        return;
    // The new room's screen is found or made first: a room that cannot open leaves the girl where she is,
    // with the screen and the HUD bar that she has.
    const bool reused = room == EGameRoom_Makeup || room == EGameRoom_Dress;
    const int tag = room == EGameRoom_Makeup ? makeupFormTag : dressFormTag;
    GameForm* next = reused ? findByTag<GameForm>(tag) : nullptr;
    const bool made = !next;
    if (made)
        next = makeRoomForm(room);
    if (!next)
        return;
    const Ptr<GameForm> keep(next);

    Player& visit = player();
    visit.setm_imgame(false);
    removeChild(_background);
    _background = UIFactory::instance()->showBackgroundForm(room);
    addChild(_background, backgroundZOrder);
    if (_background)
        _background->setVisible(true);

    if (visit.getCurrRoomType() == EGameRoom_Spa)
    {
        // The girl's spa hair goes before the spa does.
        notifications().post(notices::roleHairBack);
        leaveSpa();
        removeChild(_gameForm);
    }
    else
        _gameForm->setVisible(false);
    _gameForm = nullptr;
    visit.setCurrRoomType(room);

    if (reused)
        _gameForm = enterReusedRoom(room, next, made);
    else
    {
        removeTagged(makeupFormTag);
        removeTagged(dressFormTag);
        _gameForm = next;
        if (_person)
        {
            _person->stopAction(otherRoomButtonTag);
            _person->setPersonPosition(dressPlace.position, dressPlace.scale);
        }
        addChild(_gameForm, roomFormZOrder);
        _gameForm->setSubMenuStatus(false);
        AfterWaveActionToDo();
    }
    _gameForm->setVisible(true);
}

GameForm* GameScene::makeRoomForm(EGameRoom room)
{
    UIFactory& factory = *UIFactory::instance();
    switch (room)
    {
    case EGameRoom_Makeup:
        return factory.showMakeupForm();
    case EGameRoom_Dress:
        return factory.showDressForm();
    default:
        return factory.showCameraForm();
    }
}

GameForm* GameScene::enterReusedRoom(EGameRoom room, GameForm* form, bool made)
{
    const bool toMakeup = room == EGameRoom_Makeup;
    // The targets find the tools through the current room screen.
    _gameForm = form;
    if (made)
    {
        addChild(form, roomFormZOrder, toMakeup ? makeupFormTag : dressFormTag);
        // The girl's targets of this room are made once; a room shown again keeps what was done.
        if (_person)
            _person->addMonstersToPerson(room);
    }
    if (MenuControl* hud = form->getMenuControl())
    {
        if (toMakeup)
            hud->setToDressBtnVisible(false);
        else
            hud->setToMakeupBtnVisible(false);
        hud->setGoldTotalSum(player().getCurrGold());
    }
    const PersonPlace place = toMakeup ? spaPlace : dressPlace;
    if (_person)
    {
        _person->MoveToPersonPosition(place.position, place.scale);
        // Back in the dress-up room she is seen near or far for the garment that is still centred.
        if (auto* dress = dynamic_cast<DressForm*>(form))
            dress->refreshGirlView();
        // The button of the room before is not shown any more, should she have left it within the delay.
        _person->stopAction(otherRoomButtonTag);
        _person->run(sequence(delay(otherRoomButtonDelay), call([this, toMakeup] {
                                  if (toMakeup)
                                      setToDressBtnVisible();
                                  else
                                      setToMakeupBtnVisible();
                              })),
                     otherRoomButtonTag);
    }
    playHello(room);
    form->refreshPaopaoStatus();
    return form;
}

// The spa's care ends with it: what was skipped or left half done (spots, bags, smudges, foam, drops) is not
// carried into the other rooms and the photo. Only the paint layers that show nothing but the care given
// stay, the crown's shine and the glitter.
void GameScene::leaveSpa()
{
    if (_person)
        _person->takeOffRoom(EGameRoom_Spa, [](const MonsterBase& target) {
            return target.getMonster()->getGraphicsBoardMode() == EGraphicsBoardMode_Color;
        });
}

void GameScene::removeTagged(int tag)
{
    if (Node* child = findByTag(tag))
        removeChild(child);
}

void GameScene::AfterWaveActionToDo()
{
    const EGameRoom room = player().getCurrRoomType();
    if (_gameForm && (room == EGameRoom_Dress || room == EGameRoom_Camera))
        _gameForm->setSubMenuStatus(true);
}

void GameScene::setToMakeupBtnVisible()
{
    if (_gameForm && _gameForm->getMenuControl())
        _gameForm->getMenuControl()->setToMakeupBtnVisible(!player().getjisuanis());
}

void GameScene::setToDressBtnVisible()
{
    if (_gameForm && _gameForm->getMenuControl())
        _gameForm->getMenuControl()->setToDressBtnVisible(player().getisUnlockDress());
}

void GameScene::resetGame()
{
    // Whatever calls this may be removed with the room; it must not end the scene under it.
    const Ptr<GameScene> self(this);
    const EGameRoom room = player().getCurrRoomType();
    if ((room == EGameRoom_Makeup || room == EGameRoom_Dress) && replayRoom(room))
        return;
    for (int tag : {makeupFormTag, dressFormTag, spaFormTag})
        removeTagged(tag);
    removeChild(_person);
    removeChild(_background);
    _person = nullptr;
    _gameForm = nullptr;
    _background = nullptr;
    player().releaseMonsterList();
    init();
}

bool GameScene::replayRoom(EGameRoom room)
{
    if (!_person || !_background)
        return false;
    // The abandoned go earns nothing.
    player().initUseArr();
    // Its screen goes first, with the tools and their hold on the targets: a room's screen opens only once.
    removeTagged(room == EGameRoom_Makeup ? makeupFormTag : dressFormTag);
    _gameForm = nullptr;
    GameForm* fresh = makeRoomForm(room);
    if (!fresh)
        return false;
    const Ptr<GameForm> keep(fresh);
    // Then its targets, and the records they came from, made fresh for the new tools.
    _person->takeOffRoom(room);
    player().getMonsterList()->refillRoom(room);
    _gameForm = enterReusedRoom(room, fresh, true);
    _gameForm->setSubMenuStatus(false);
    AfterWaveActionToDo();
    KivSDK::instance()->HideNativeAd();
    return true;
}

Form* GameScene::getBgForm() const
{
    return _background;
}

Form* GameScene::getPersonLayer() const
{
    return _person;
}
