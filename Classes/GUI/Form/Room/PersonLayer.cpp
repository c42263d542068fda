/*
 * Shows the girl as two panels, the upper with her face and the lower with her body, hair and
 * default clothes, which are placed, scaled and walked together. `init` finds the parts, lays the
 * combing animation over her hair and loads the pictures of her role. A room's targets are hung on
 * the panels by `addMonstersToPerson`, which also ties them to the tools of the current room
 * screen, and `takeOffRoom` removes them by the room in their records. The wish bubble is a child
 * of the lower panel, so it moves and scales with her; it is made when she is placed in, or walks
 * to, the room that holds the wish.
 */
#include "Classes/GUI/Form/Room/PersonLayer.h"

#include "Classes/Common/Kiv_tpls/KivActions.h"
#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Room/GameForm.h"
#include "Classes/GUI/Form/Room/GameScene.h"
#include "Classes/GUI/Game/Item/ItemBase.h"
#include "Classes/GUI/Game/Monster/MonsterBase.h"
#include "Classes/GUI/Game/Monster/MonsterFactory.h"
#include "Classes/Notifications.h"
#include "Classes/SceneManager.h"
#include "Engine/Action/Actions.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/Timeline.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/Panel.h"

#include <cmath>

using namespace engine;

namespace
{

constexpr const char* layoutFile = "person.csb";
constexpr const char* bubblePicture = "res/common/common_demand.png";
constexpr const char* checkMarkPicture = "res/common/common_demand_duigou.png";
constexpr const char* faceSparkle = "res/spa/effect_faceclean_star.plist";
constexpr Vec2 faceSparklePosition{8, 330};
/// The wished-for item and the check mark, in the bubble's own space.
constexpr Vec2 requestIconPosition{82, 52};
constexpr float requestIconScale = 0.9f;
constexpr Vec2 checkMarkPosition{85, 50};
constexpr int checkMarkZOrder = 1;
/// The bubble breathes a tenth larger and smaller than its scale, a second each way.
constexpr float bubblePulse = 0.1f;
constexpr float bubblePulseTime = 1.0f;
/// How the new hair comes in and the old one goes.
constexpr float hairFadeIn = 0.8f;
// Longer than the fade-in, so the old hair is still partly there when the new hair is full.
constexpr float oldHairFadeOut = 1.5f;
constexpr float moveTime = GameScene::personMoveTime;
/// Her walk to a place: a new place, walked to or taken at once, ends the walk to the last one.
constexpr int walkTag = 7001;

Vec2 onScreen(Vec2 design)
{
    // Each axis has its own factor: with factors of 1.5 and 2, the point (100, 50) becomes (150,
    // 100).
    return {design.x * KIV_SCALE_X, design.y * KIV_SCALE_Y};
}

void loadPicture(Image* image, const std::string& path)
{
    // A null image is passed over; the path is not checked here.
    if (image)
        image->setPicture(Picture(path));
}

} // namespace

PersonLayer* PersonLayer::createInst(EGameRole role)
{
    return create<PersonLayer>(role);
}

PersonLayer::PersonLayer(EGameRole role) : Form(WINDOW_ID_PERSON), _role(role)
{
    notifications().observe(this, notices::roleHairBack, [this](Payload p) { updatehair(p); });
}

PersonLayer::~PersonLayer()
{
    // The callback holds a bare `this`, so it has to be dropped before the layer goes.
    notifications().forget(this, notices::roleHairBack);
}

bool PersonLayer::init()
{
    if (!Form::init())
        return false;
    // She keeps the back key: with no popup open in the room, it is she who asks whether to leave.
    _root = addLayout(layoutFile);
    // First of the three steps: the combing needs the lower panel and the hair's position, and
    // `RefreshRole` writes to the parts found here.
    findParts();
    buildCombing();
    RefreshRole();
    return true;
}

void PersonLayer::findParts()
{
    _upperPanel = _root->child<Panel>("Panel_person");
    placeOnScreen(_upperPanel);
    _eyeWhiteLeft = _upperPanel->child<Image>("Image_yanbai_left");
    _eyeWhiteRight = _upperPanel->child<Image>("Image_yanbai_right");
    _eyeballLeft = _upperPanel->child<Image>("Image_eyeball_left");
    _eyeballRight = _upperPanel->child<Image>("Image_eyeball_right");
    _upperBody = _upperPanel->child<Image>("Image_shangbanshen");
    _closedEyeLeft = _upperPanel->child<Image>("Image_biyanLeft");
    _closedEyeRight = _upperPanel->child<Image>("Image_biyanRight");
    // The lids are separate pictures laid over the open eyes. They start hidden, and
    // `setPersonExpression` shows them.
    for (Image* eye : {_closedEyeLeft, _closedEyeRight})
    {
        eye->setZOrder(closedEyeZOrder);
        eye->setVisible(false);
    }

    _lowerPanel = _root->child<Panel>("Panel_2");
    placeOnScreen(_lowerPanel);
    _lowerBody = _lowerPanel->child<Image>("Image_xiabanshen");
    _defaultSkirt = _lowerPanel->child<Image>("Image_qunzi");
    _defaultTop = _lowerPanel->child<Image>("Image_shangyi");
    _defaultSkirt->setVisible(true);
    _defaultTop->setVisible(true);
    _defaultSkirt->setZOrder(skirtZOrder);
    _defaultTop->setZOrder(topZOrder);
    _hair = _lowerPanel->child<Image>("Image_toufa");
    _hair->setZOrder(hairZOrder);
}

void PersonLayer::buildCombing()
{
    const std::optional<std::string> file = player().getFilePath(combingAniId);
    // Without a record `_combingNode` stays null, and `playChoutoufaAni` then does nothing; the
    // girl still works.
    if (!file)
    {
        logError("The combing over the girl's hair has no record");
        return;
    }
    _combingNode = loadLayout(*file);
    _combingTimeline = loadTimeline(*file);
    // The timeline is attached once here, so that `playChoutoufaAni` has only to name the
    // animation to play.
    _combingNode->run(_combingTimeline);
    _lowerPanel->addChild(_combingNode, combingZOrder);
    // Both are children of the lower panel, so the hair's position can be used unchanged.
    _combingNode->setPosition(_hair->position());
    _combingNode->setScale(1);
    _combingNode->setVisible(false);
}

const Role* PersonLayer::role() const
{
    // Before a girl is chosen, the one that this layer was made for, or else the first, comes to the room.
    const Player& visit = player();
    if (const Role* current = visit.getCurrRole())
        return current;
    if (const Role* own = visit.getRoleList()->getRoleByID(_role))
        return own;
    // This too may be null, so callers check the result.
    return visit.getRoleList()->getRoleByID(EGameRole_Girl1);
}

// Looks the role and the room up anew on each call, so it can be called again when either has
// changed. It resets her own parts only: targets hung on her are not touched.
void PersonLayer::RefreshRole()
{
    const Role* role = this->role();
    if (!check(role != nullptr))
        return;
    loadPicture(_eyeWhiteLeft, role->getYanbaiImg());
    loadPicture(_eyeWhiteRight, role->getYanbaiImg());
    // Eyes sit differently on each role, so their positions are loaded together with their
    // pictures.
    _eyeWhiteLeft->setPosition(role->getYanbaiLeftPos());
    _eyeWhiteRight->setPosition(role->getYanbaiRightPos());
    RefreshEyeBall(role->getEyeballImg());
    _eyeballLeft->setPosition(role->getEyeBallLeftPos());
    _eyeballRight->setPosition(role->getEyeBallRightPos());
    loadPicture(_upperBody, role->getBody_upImg());
    loadPicture(_closedEyeLeft, role->getCloseEyeImg());
    loadPicture(_closedEyeRight, role->getCloseEyeImg());
    _closedEyeLeft->setPosition(role->getCloseEyeLeftPos());
    _closedEyeRight->setPosition(role->getCloseEyeRightPos());
    loadPicture(_lowerBody, role->getBody_downImg());
    // Her vest and shorts are drawn in her own colours, beside her other pictures.
    const std::string own = "res/role/girl" + std::to_string(role->getID() + 1);
    // The files count from 1 and the role ids from 0: id 0 gives res/role/girl1_shangyi.png.
    loadPicture(_defaultTop, own + "_shangyi.png");
    loadPicture(_defaultSkirt, own + "_qunzi.png");
    // The hair depends on the room as well as the role: the spa has its own picture.
    loadPicture(_hair,
                player().getCurrRoomType() == EGameRoom_Spa ? role->getSpa_ToufaImg() : role->getToufaImg());
}

// Tells where the bubble goes if the room is the one that holds the wish. On false, `position` and
// `scale` are left as the caller set them, so they are not to be used.
bool PersonLayer::bubbleGeometry(EGameRoom room, Vec2& position, float& scale)
{
    const Player& visit = player();
    if (room != visit.getRandomRoomID())
        return false;
    switch (room)
    {
    case EGameRoom_Spa:
    case EGameRoom_Makeup:
        // In the lower panel's space, so the panel's own scale comes on top of this one. That is
        // why the dress-up room, where she is seen from farther off, has the larger 2.8.
        position = {-120, 600};
        scale = 1.2f;
        return true;
    case EGameRoom_Dress:
        // At her left shoulder: seen far, her head is just under the HUD's buttons.
        position = {-560, 300};
        scale = 2.8f;
        return true;
    default:
        return false;
    }
}

void PersonLayer::setPersonPosition(Vec2 position, float scale)
{
    for (Node* panel : {_upperPanel, _lowerPanel})
    {
        // A walk still running would pull the panel away from the place set here.
        panel->stopAction(walkTag);
        panel->setPosition(onScreen(position));
        panel->setScale(scale);
    }
    logDebug("pos====== {},{}", _upperPanel->position().x, _upperPanel->position().y);
    Vec2 bubblePosition;
    float bubbleScale = 1;
    // The room type must already be the new one when she is placed, since it decides whether there
    // is a bubble. Any earlier bubble is replaced by a fresh, hidden one.
    if (bubbleGeometry(player().getCurrRoomType(), bubblePosition, bubbleScale))
        CreatePaoPao(bubblePosition, bubbleScale);
}

// Walks both panels to a place given in design units. The bubble does not walk by itself: its
// place within the panel is set at once, and the panel carries it along.
void PersonLayer::MoveToPersonPosition(Vec2 position, float scale)
{
    Vec2 bubblePosition;
    float bubbleScale = 1;
    if (bubbleGeometry(player().getCurrRoomType(), bubblePosition, bubbleScale))
    {
        // An existing bubble is kept, and with it its wish icon, its check mark and whether it is
        // shown.
        if (_bubble)
            SetPaoPaoPosAndScale(bubblePosition, bubbleScale);
        else
            CreatePaoPao(bubblePosition, bubbleScale);
    }
    // One action for both panels, with move and scale over the same 0.3 seconds, so that head and
    // body do not come apart on the way.
    const Action walk = spawn(moveTo(moveTime, onScreen(position)), scaleTo(moveTime, scale));
    for (Node* panel : {_upperPanel, _lowerPanel})
    {
        panel->stopAction(walkTag);
        panel->run(walk, walkTag);
    }
}

// Hangs the room's targets on her and on the tools that work on them. The room screen must already
// have its tools, since a tool not found by id is skipped without a word.
void PersonLayer::addMonstersToPerson(EGameRoom room)
{
    const MonsterList::Kinds* kinds = player().getMonsterList()->getMonsterType(room);
    if (!kinds)
        return;
    // The play scene that she stands on, which may not yet be the current one while it is being built.
    auto* scene = dynamic_cast<GameScene*>(parent());
    if (!scene)
        scene = dynamic_cast<GameScene*>(SceneManager::instance()->getCurrScene());
    // Without a room screen the targets are still put on her, but no tool is tied to them.
    GameForm* roomForm = scene ? scene->getGameForm() : nullptr;
    // The records are copied first: a target that finishes at once takes its record out of the list.
    std::vector<Ptr<const Monster>> records;
    for (const auto& [kind, monsters] : *kinds)
        records.insert(records.end(), monsters.begin(), monsters.end());
    for (const Ptr<const Monster>& record : records)
    {
        MonsterBase* target = MonsterFactory::instance()->Create(record.get());
        if (!target)
            continue;
        // Type 0 goes on the upper panel, any other on the lower one. The record's position and
        // z-order count within that panel.
        Node* panel = record->getMAddType() != 0 ? _lowerPanel : _upperPanel;
        panel->addChild(target, record->getZorder());
        target->setPosition(record->getMPos());
        target->setVisible(true);
        if (!roomForm)
            continue;
        // One target can belong to several tools, as a paint belongs to its brush and its remover.
        for (int id : record->getMItemType())
            if (ItemBase* tool = roomForm->getItem(id))
                tool->addMonsterWidget(target);
    }
}

// Takes off the targets whose records name this room. `stays` may spare some of them; when it is
// empty, all of them go.
void PersonLayer::takeOffRoom(EGameRoom room, const std::function<bool(const MonsterBase&)>& stays)
{
    for (Node* panel : {_upperPanel, _lowerPanel})
    {
        // Gathered first, as removing changes the children being walked.
        std::vector<Ptr<Node>> leaving;
        // Her own parts are children of the panels too, but they are not `MonsterBase`, so the
        // cast leaves them out.
        for (const Ptr<Node>& child : panel->children())
            if (auto* target = dynamic_cast<MonsterBase*>(child.get());
                target && target->getMonster() && target->getMonster()->getMSceneID() == room &&
                !(stays && stays(*target)))
                leaving.push_back(child);
        for (const Ptr<Node>& target : leaving)
            panel->removeChild(target.get());
    }
    const Role* own = role();
    // Her hair and eyeballs are parts of her own, not targets, so the loop above does not bring
    // their first pictures back.
    if (room == EGameRoom_Makeup && own)
    {
        RefreshHair(own->getToufaImg());
        RefreshEyeBall(own->getEyeballImg());
    }
    // With the room's clothes gone, her own top and skirt have to show, even if they were hidden
    // under them.
    if (room == EGameRoom_Dress)
    {
        setDefaultShangyiVisble(true);
        setDefaultQunziVisble(true);
    }
}

void PersonLayer::CreatePaoPao(Vec2 position, float scale)
{
    // The old icon and check mark are children of the old bubble and go with it; both pointers are
    // set anew below.
    if (_bubble)
        _bubble->removeFromParent();
    _bubble = create<Image>(Picture(bubblePicture));
    _lowerPanel->addChild(_bubble, bubbleZOrder);
    _bubble->setPosition(position);
    _bubble->setScale(scale);
    // Stays hidden until `isShowPaoPao` shows it.
    _bubble->setVisible(false);
    _bubble->setMirrored(true);

    const ItemSubMenu* wish =
        player().getItemSubMenuList()->getItemSubMenuByID(player().getRandomSubMenuID());
    // An unknown wish gives an empty picture, so the bubble is still complete.
    _requestIcon = create<Image>(wish ? Picture(wish->getSMissionIcon()) : Picture());
    _requestIcon->setPosition(requestIconPosition);
    _requestIcon->setScale(requestIconScale);
    _requestIcon->setMirrored(true);
    _bubble->addChild(_requestIcon);

    _checkMark = create<Image>(Picture(checkMarkPicture));
    _bubble->addChild(_checkMark, checkMarkZOrder);
    _checkMark->setPosition(checkMarkPosition);
    _checkMark->setVisible(false);
    _checkMark->setMirrored(true);
    pulseBubble(scale);
}

void PersonLayer::SetPaoPaoPosAndScale(Vec2 position, float scale)
{
    if (!_bubble)
        return;
    _bubble->setPosition(position);
    _bubble->setScale(scale);
    // The pulse swings around a fixed scale, so a new scale needs a new pulse.
    pulseBubble(scale);
}

void PersonLayer::pulseBubble(float scale)
{
    // A scale of 1.2 swings between 1.32 and 1.08, and one of 2.8 between 3.08 and 2.52.
    kiv::KivActions::PulseNode(_bubble, scale * (1 + bubblePulse), scale * (1 - bubblePulse), bubblePulseTime,
                               true, true);
}

void PersonLayer::isShowPaoPao(bool visible)
{
    // There may be no bubble yet, as she may not have been in the room with the wish; the call is
    // then ignored.
    if (_bubble)
        _bubble->setVisible(visible);
}

void PersonLayer::isShowDuihao(bool visible)
{
    // The mark is a child of the bubble, so it is seen only while the bubble is shown.
    if (_bubble && _checkMark)
        _checkMark->setVisible(visible);
}

void PersonLayer::setPersonExpression(ERoleExpression expression)
{
    // Any other expression leaves the eyes as they are, open or closed.
    if (expression != ERoleExpression_Normal && expression != ERoleExpression_EyesClosed)
        return;
    const bool closed = expression == ERoleExpression_EyesClosed;
    _closedEyeLeft->setVisible(closed);
    _closedEyeRight->setVisible(closed);
}

void PersonLayer::playChoutoufaAni(bool playing)
{
    if (!_combingNode)
        return;
    // To end the combing the node is only hidden; the timeline itself is left alone.
    _combingNode->setVisible(playing);
    if (!playing)
        return;
    if (const std::optional<std::string> name = player().getAnimationName(combingAniId))
        _combingTimeline->play(*name, true);
}

void PersonLayer::RefreshHair(const std::string& path)
{
    loadPicture(_hair, path);
    // The flag follows the path given here, so hair that is tied or let down has to come through
    // this method.
    _hairTied = path == tiedHair;
}

void PersonLayer::RefreshDryHair(const std::string& path)
{
    // Cloned before the new picture is loaded, or the copy would show the new hair instead of the
    // old.
    auto* oldHair = clone(_hair);
    _hair->parent()->addChild(oldHair, oldHairZOrder);
    oldHair->setPosition(_hair->position());
    loadPicture(_hair, path);
    // The new hair starts unseen and comes in over 0.8 seconds while the copy goes out over 1.5
    // and then removes itself.
    _hair->setOpacity(0);
    _hair->run(fadeIn(hairFadeIn));
    oldHair->run(sequence(fadeOut(oldHairFadeOut), removeSelf()));
    _dryingClone = oldHair;
}

void PersonLayer::updatehair(Payload)
{
    // The payload is not used: the picture comes from the current role, and without a role the
    // hair stays as it is.
    if (const Role* own = role())
        loadPicture(_hair, own->getToufaImg());
}

void PersonLayer::RefreshEyeBall(const std::string& path)
{
    // Both eyes share one picture; only their positions differ.
    loadPicture(_eyeballLeft, path);
    loadPicture(_eyeballRight, path);
}

void PersonLayer::setDefaultShangyiVisble(bool visible)
{
    _defaultTop->setVisible(visible);
}

void PersonLayer::setDefaultQunziVisble(bool visible)
{
    _defaultSkirt->setVisible(visible);
}

void PersonLayer::showClearFaceEffect()
{
    auto* sparkle = create<ParticleSystem>(std::string(faceSparkle));
    sparkle->setPosition(faceSparklePosition);
    // On the upper panel, so that the sparkle follows her face. Each call adds another.
    _upperPanel->addChild(sparkle, sparkleZOrder);
}

RenderTexture* PersonLayer::getPictureRender()
{
    // Rounded down to whole units: a window 720.5 wide gives a picture 720 wide.
    auto* picture = create<RenderTexture>(Size{std::floor(_windowSize.width), std::floor(_windowSize.height)},
                                          pictureDensity());
    picture->clear();
    // Draws her whole layout and nothing of the room. The bubble hangs under it, so hide it first
    // if it should not be in the picture.
    picture->draw(*_root);
    return picture;
}
