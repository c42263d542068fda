#pragma once

// The numbers that the configuration files and the save share with the code.

/// The rooms of the play scene, in the order in which they open.
enum EGameRoom : int
{
    EGameRoom_None = -1,
    EGameRoom_Spa,
    EGameRoom_Makeup,
    EGameRoom_Dress,
    /// The photo studio.
    EGameRoom_Camera,
};

/// The girls who visit.
enum EGameRole : int
{
    EGameRole_None = -1,
    EGameRole_Girl1,
    EGameRole_Girl2,
    EGameRole_Girl3,
};

/// The girl's face while a tool is held.
enum ERoleExpression : int
{
    ERoleExpression_Normal,
    ERoleExpression_EyesClosed,
};

/// A tool: the id of its `Item` record. Only the tools that the code treats specially have a name.
enum EGameItemType : int
{
    EGameItemType_None = -1,
    EGameItemType_Xifaye = 0,
    EGameItemType_Comb1 = 1,
    EGameItemType_Hufasu = 2,
    EGameItemType_Comb2 = 3,
    EGameItemType_Chuifengji = 4,
    EGameItemType_Hair = 5,
    EGameItemType_Ximiannai = 6,
    EGameItemType_Rinse = 7,
    EGameItemType_Wipe = 8,
    EGameItemType_Zhenglian = 9,
    EGameItemType_Qudou1 = 10,
    EGameItemType_Qudou2 = 11,
    EGameItemType_Tiepian1 = 13,
    EGameItemType_Tiepian2 = 14,
    EGameItemType_EyePatch = 16,
    EGameItemType_FaceRoller = 18,
    EGameItemType_MagicWand = 19,
    EGameItemType_Hairstyle = 20,
    EGameItemType_Eyeball = 21,
    EGameItemType_Skirt = 39,
    EGameItemType_Top = 40,
    EGameItemType_OnePiece = 42,
    EGameItemType_StudioBackground = 43,
};

/// Tool ids run from 0 up to, but not including, this.
inline constexpr int gameItemTypeCount = 45;

/// How far a tool has got in this visit.
enum EItemUseType : int
{
    EItemUseType_None,
    EItemUseType_Used,
    EItemUseType_Complete,
};

/// How a target reacts when a tool hits it.
enum EGameItemHitProcessId : int
{
    EGameItemHitProcessId_Complete = -1,
    EGameItemHitProcessId_Count,
    EGameItemHitProcessId_Shrink,
    EGameItemHitProcessId_Fade,
    EGameItemHitProcessId_Drop,
    EGameItemHitProcessId_SlideAway,
    EGameItemHitProcessId_Lather,
    EGameItemHitProcessId_Rinse,
    EGameItemHitProcessId_EyePatch,
    EGameItemHitProcessId_Squeeze,
    EGameItemHitProcessId_StickPatch,
    EGameItemHitProcessId_BlowDry,
};

/// The kind of a target: the "Type" of its `Monster` record.
enum EGameMonsterType : int
{
    EGameMonsterType_None = -1,
    /// Foam hidden on the hair, which the shampoo lathers.
    EGameMonsterType_HairFoam = 0,
    /// A drop on wet hair, which the hair dryer blows away.
    EGameMonsterType_WetHair = 2,
    /// Foam hidden on the face, which the face wash lathers.
    EGameMonsterType_FaceFoam = 5,
    /// A water stain, and a water drop, that the shower leaves and the towel wipes.
    EGameMonsterType_Stain = 6,
    EGameMonsterType_Drop = 7,
    EGameMonsterType_Pimple = 8,
    /// A spot that a sheet patch covers.
    EGameMonsterType_PatchSpot = 11,
    EGameMonsterType_EyeBag = 13,
    /// A plain spot, and a garment, of which the one on the other side is mirrored.
    EGameMonsterType_PairedSpot = 14,
    EGameMonsterType_PairedGarment = 27,
    /// A record that makes no target.
    EGameMonsterType_Nothing = 36,
};

/// How a paint target is drawn.
enum EGraphicsBoardMode : int
{
    /// The target is not painted.
    EGraphicsBoardMode_None = -1,
    EGraphicsBoardMode_Color,
    EGraphicsBoardMode_ColorWithPalette,
    EGraphicsBoardMode_ColorWithStencil,
    EGraphicsBoardMode_Stencil,
    EGraphicsBoardMode_EraserWithPalette,
    /// Several stencil boards, one over another.
    EGraphicsBoardMode_Layered,
};
