#include "Classes/GUI/Form/Room/BgForm.h"

#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/LayoutNames.h"
#include "Engine/Action/Actions.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/Panel.h"

#include <cmath>

using namespace engine;

namespace
{

constexpr const char* layoutFile = "Background.csb";
constexpr const char* raysRig = "res/home/fengmian_guang.json";
constexpr const char* raysSheet = "res/home/fengmian_guang.atlas";
constexpr const char* raysAnimation = "animation";
/// The result backdrop of the dress-up room, and of every other.
constexpr int dressJiesuanPanel = 2;
constexpr int otherJiesuanPanel = 1;
/// Her soles stand this far below her neck at scale 1 (docs/girl.md); the dress-up room's floor begins this
/// far above them, so that she stands in the middle of its rug.
constexpr float solesBelowNeck = 2110;
constexpr float floorAboveSoles = 118;
/// How long a photo hides the result backdrop.
constexpr float photoHideTime = 0.01f;

const char* roomPanelName(EGameRoom room)
{
    switch (room)
    {
    case EGameRoom_Makeup:
        return "Panel_Makeup";
    case EGameRoom_Dress:
        return "Panel_Dress";
    case EGameRoom_Camera:
        return "Panel_Camera";
    default:
        return "Panel_Spa";
    }
}

} // namespace

BgForm* BgForm::createInst(EGameRoom room)
{
    return create<BgForm>(room);
}

BgForm::BgForm(EGameRoom room) : Form(WINDOW_ID_BACKGROUND), _room(room) {}

BgForm::~BgForm() = default;

bool BgForm::init()
{
    if (!Form::init())
        return false;
    setKeyboardEnabled(false);
    addLayout(layoutFile);

    _roomPanel = _rootNode->child<Panel>(roomPanelName(_room));
    stretchToScreen(_roomPanel);
    _roomPanel->setVisible(true);
    if (_room == EGameRoom_Camera)
    {
        _backgroundImage = _roomPanel->child<Image>("Image_bg2");
        _shootingPanel = _rootNode->child<Panel>("Panel_Paizhao");
        stretchToScreen(_shootingPanel);
        _shootingImage = _shootingPanel->child<Image>("Image_bg");
        _shootingPanel->setVisible(false);
        keepSceneWithHer(_backgroundImage);
        keepSceneWithHer(_shootingImage);
    }
    else
    {
        _backgroundImage = _roomPanel->child<Image>("Image_bg");
        if (_room != EGameRoom_Dress)
            addLightRays(_roomPanel);
        else
            keepFloorUnderHer(_roomPanel->child<Image>("Image_floor"));
    }
    return true;
}

void BgForm::keepFloorUnderHer(Node* floor)
{
    // The room stretches with the screen's height, but she does not: on a tall screen her feet would float
    // above its floor. The floor keeps its own height and stands where her soles are.
    const float stretch = KIV_SCALE_Y;
    const float soles = KIV_ROLE_VECDRESSPOSFARIN.y * stretch - solesBelowNeck * KIV_ROLE_SCALE_DRESSFARIN;
    floor->setScale(Vec2(1, 1 / stretch));
    floor->setPosition(Vec2(floor->position().x, (soles + floorAboveSoles) / stretch));
}

void BgForm::keepSceneWithHer(Node* scene)
{
    // The studio's scenes are drawn around her far place, and reach beyond the authored screen. On a tall
    // screen they keep their shape and rise with her, so that the floor stays under her feet.
    const float stretch = KIV_SCALE_Y;
    const float rise = KIV_ROLE_VECDRESSPOSFAR.y * (stretch - 1);
    scene->setScale(Vec2(1, 1 / stretch));
    scene->setPosition(Vec2(scene->position().x, (scene->position().y + rise) / stretch));
}

void BgForm::addLightRays(Node* roomPanel)
{
    Node* rays = roomPanel->child("Panel_guang");
    placeOnScreen(rays);
    auto* light = create<Skeleton>(raysRig, raysSheet, 1.0f);
    light->play(raysAnimation, true);
    rays->addChild(light);
}

void BgForm::RefreshBackground(const std::string& studio, const std::string& shooting)
{
    if (_backgroundImage)
        _backgroundImage->setPicture(Picture(studio));
    if (_shootingImage)
        _shootingImage->setPicture(Picture(shooting));
}

void BgForm::ChangeCameraBg(bool studio)
{
    if (_roomPanel)
        _roomPanel->setVisible(studio);
    if (_shootingPanel)
        _shootingPanel->setVisible(!studio);
}

void BgForm::ChangeBgScale(float scale)
{
    if (_shootingImage)
        _shootingImage->setScale(Vec2(scale, scale / KIV_SCALE_Y));
}

void BgForm::setJiesuanBg(int n, bool visible)
{
    setJiesuanBGVisual(n, visible);
    _jiesuanShown = visible;
}

void BgForm::setJiesuanBGVisual(int n, bool visible)
{
    if (!_rootNode)
        return;
    auto* panel = _rootNode->findChild<Panel>(numbered("Panel_", n));
    if (!panel)
        return;
    stretchToScreen(panel);
    panel->setVisible(visible);
}

int BgForm::jiesuanPanelNumber() const
{
    return player().getCurrRoomType() == EGameRoom_Dress ? dressJiesuanPanel : otherJiesuanPanel;
}

RenderTexture* BgForm::getPictureRender()
{
    auto* picture = create<RenderTexture>(Size{std::floor(_windowSize.width), std::floor(_windowSize.height)},
                                          pictureDensity());
    const int panel = jiesuanPanelNumber();
    if (_jiesuanShown)
        setJiesuanBGVisual(panel, false);
    picture->clear();
    if (_rootNode)
        picture->draw(*_rootNode);
    // The backdrop comes back a moment later, unless the result has gone meanwhile.
    run(sequence(delay(photoHideTime), call([this, panel] {
                     if (_jiesuanShown)
                         setJiesuanBGVisual(panel, true);
                 })));
    return picture;
}
