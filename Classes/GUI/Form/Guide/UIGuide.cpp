/*
 * Darkens the screen around one lit picture and takes the darkness away again. init() builds
 * everything hidden; one timer shows it and starts a second that ends it, while a tap on the lit
 * picture ends it sooner. Both ways out meet in end(), which acts only once and, after the chest,
 * opens the lucky draw on the running scene.
 */
#include "Classes/GUI/Form/Guide/UIGuide.h"

#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/GUI/Form/Lucky/UILuckyForm.h"
#include "Classes/Platform/SoundManage.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Touch.h"
#include "Engine/Scene/ClippingNode.h"
#include "Engine/Scene/Sprite.h"

using namespace engine;

namespace
{

constexpr const char* houseShape = "res/house/house_datoutie_liang.png";
constexpr const char* doorwayShape = "res/common/men.png";
constexpr const char* chestPicture = "res/common/common_button_baoxiang.png";
/// The house's light stands this far above the point it is given.
constexpr float houseRise = 150;
constexpr Color darkness{0, 0, 0, 200};
constexpr float stencilAlphaThreshold = 0.5f;
constexpr int spotlightZ = 3;
constexpr int chestZ = 20;
constexpr int luckyDrawZ = 20;
constexpr float showAfter = 0.5f;
constexpr float shownFor = 1.5f;

} // namespace

UIGuide* UIGuide::createInst(Rect spot, int kind)
{
    // buildSpotlight() would take an unknown kind for the doorway without its chest, so it is
    // turned away here.
    if (!check(kind == houseSpot || kind == chestSpot))
        return nullptr;
    return create<UIGuide>(spot, kind);
}

bool UIGuide::init()
{
    if (!Form::init())
        return false;

    addTouchListener({.onBegan = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .onMoved = [](const Touch&) {},
                      .onEnded = [](const Touch&) {},
                      .swallows = true});
    buildSpotlight();
    setVisible(false);
    timers().once("show", showAfter, [this] {
        setVisible(true);
        _shown = true;
        // Started from inside the first timer, so the time counts from the showing: 0.5 + 1.5 = 2
        // seconds after init() without a tap.
        timers().once("end", shownFor, [this] { end(); });
    });
    return true;
}

// The dark layer is cut by the stencil's own outline, so the lit shape is the picture's shape.
void UIGuide::buildSpotlight()
{
    // The house's rise is added after the scaling and isn't scaled itself: y 200 at a scale of 1.5
    // gives 300, then 450.
    Vec2 place = _spot.origin * Vec2(KIV_SCALE_X, KIV_SCALE_Y);
    if (_kind == houseSpot)
        place.y += houseRise;

    auto* stencil = create<Sprite>(Picture(_kind == houseSpot ? houseShape : doorwayShape));
    stencil->setPosition(place);
    _stencil = stencil;

    auto* spotlight = create<ClippingNode>(stencil);
    spotlight->setInverted(true);
    spotlight->setAlphaThreshold(stencilAlphaThreshold);
    spotlight->addChild(create<ColorLayer>(darkness));
    addChild(spotlight, spotlightZ);

    if (_kind == chestSpot)
    {
        auto* chest = create<Sprite>(Picture(chestPicture));
        chest->setPosition(place);
        addChild(chest, chestZ);
    }
}

bool UIGuide::onTouchBegan(const Touch& touch)
{
    // The test is the picture's box, so a tap beside the outline but within the box counts too.
    if (_shown && _stencil->worldBox().contains(touch.start))
    {
        SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
        end();
    }
    return true;
}

void UIGuide::end()
{
    if (std::exchange(_ended, true))
        return;
    // Removal may drop the last reference, and _kind is still read below.
    const Ptr<UIGuide> self = this;
    removeFromParent();
    if (_kind != chestSpot)
        return;
    Scene* scene = director().runningScene();
    if (UILuckyForm* draw = scene ? UILuckyForm::createInst() : nullptr)
        scene->addChild(draw, luckyDrawZ);
}
