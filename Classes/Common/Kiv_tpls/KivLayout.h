#pragma once

#include "Engine/Scene/Node.h"

#include <ctime>

/// The size that every screen is authored for.
inline constexpr engine::Size KIV_AUTHORED_SIZE{640, 960};

/// The design size: the authored one, with one side stretched to the shape of the device.
inline float KIV_DEFAULT_W = KIV_AUTHORED_SIZE.width;
inline float KIV_DEFAULT_H = KIV_AUTHORED_SIZE.height;
/// How far each side is stretched. One is 1 and the other at least 1; both are 0 before `KivLayoutInit`.
inline float KIV_SCALE_X = 0;
inline float KIV_SCALE_Y = 0;

/// The girl in the spa and the make-up room, and at the near end of the studio's zoom.
inline constexpr engine::Vec2 KIV_ROLE_VECSPAPOS{320, 240};
inline constexpr float KIV_ROLE_SCALE_SPA = 0.95f;
/// The girl at the far end of the studio's zoom.
inline constexpr engine::Vec2 KIV_ROLE_VECDRESSPOSFAR{320, 730};
inline constexpr float KIV_ROLE_SCALE_DRESSFAR = 0.25f;
/// The girl as the dress-up room opens, and once she has come near. Seen far she stands a little lower and
/// smaller than at the studio's far end, so that a tiara on her head clears the HUD's buttons on a screen of
/// the authored height, and her feet the centred tool of the carousel.
inline constexpr engine::Vec2 KIV_ROLE_VECDRESSPOSFARIN{320, 708};
inline constexpr float KIV_ROLE_SCALE_DRESSFARIN = 0.23f;
inline constexpr engine::Vec2 KIV_ROLE_VECDRESSPOSNEAR{320, 300};
inline constexpr float KIV_ROLE_SCALE_DRESSNEAR = 0.7f;
/// The girl on a magazine cover.
inline constexpr engine::Vec2 KIV_ROLE_VECCAMERAFAR{320, 450};
inline constexpr float KIV_ROLE_SCALE_CAMERAFAR = 0.25f;

namespace kiv
{

/// Nine points of the screen, row by row from the bottom left.
enum KivAlignment : int
{
    KivAlignment_BottomLeft,
    KivAlignment_Bottom,
    KivAlignment_BottomRight,
    KivAlignment_Left,
    KivAlignment_Center,
    KivAlignment_Right,
    KivAlignment_TopLeft,
    KivAlignment_Top,
    KivAlignment_TopRight,
};

/// Which axes of a node are stretched with the screen.
enum EKivScale : int
{
    EKivScale_None,
    EKivScale_X,
    EKivScale_Y,
    EKivScale_Both,
};

/// Fits the authored screens to the device.
class KivLayout
{
public:
    /// Works out the design size and the scale factors from the shape of the window.
    static void KivLayoutInit();
    /// Puts them back as they were before the launch.
    static void reset();

    /// The scale factors, worked out first if need be.
    static float KivGetScaleX();
    static float KivGetScaleY();
    /// The middle of the window.
    static float KivGetCenterX() { return KivGetCenterXY().x; }
    static float KivGetCenterY() { return KivGetCenterXY().y; }
    static engine::Vec2 KivGetCenterXY();

    /// The point of the window that lies an authored offset away from one of its nine points.
    static engine::Vec2 KivGetScreenPoint(engine::Vec2 offset, KivAlignment alignment);
    static engine::Vec2 KivGetScreenPoint(float x, float y, KivAlignment alignment);
    /// Puts a node at such a point, and stretches it with the screen.
    static void setRelativePos(engine::Node* node, engine::Vec2 offset, KivAlignment alignment,
                               EKivScale scale);
    static void setRelativePos(engine::Node* node, float x, float y, KivAlignment alignment, EKivScale scale);

    /// Whether two calendar times fall on one local day. A first time of 0 means never, and matches none.
    static bool isSameDay(std::time_t a, std::time_t b);
};

} // namespace kiv
