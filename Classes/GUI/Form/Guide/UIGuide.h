#pragma once

#include "Classes/GUI/Form/Form.h"
#include "Engine/Core/Geometry.h"

namespace engine
{
class Sprite;
struct Touch;
} // namespace engine

/// A spotlight over the screen: everything goes dark but a lit shape, which shows the player where to look.
/// It comes up after a moment, goes by itself soon after, or at once when the lit shape is tapped. While it
/// stands, nothing behind it can be touched.
class UIGuide : public Form
{
public:
    /// The lit shape: the house, or a doorway with the treasure chest in it, which leads to the lucky draw.
    static constexpr int houseSpot = 1;
    static constexpr int chestSpot = 2;

    /// A spotlight on the point `spot.origin` of the authored screen, of a kind above; or null.
    static UIGuide* createInst(engine::Rect spot, int kind);

    UIGuide(engine::Rect spot, int kind) : Form(WINDOW_ID_GUIDE), _spot(spot), _kind(kind) {}

    bool init() override;

    /// A tap inside the lit shape ends the spotlight. Every touch is claimed.
    bool onTouchBegan(const engine::Touch& touch);
    /// Takes the spotlight away; after the chest, the lucky draw opens.
    void end();

private:
    void buildSpotlight();

    engine::Rect _spot;
    int _kind;
    engine::Sprite* _stencil = nullptr;
    bool _shown = false;
    bool _ended = false;
};
