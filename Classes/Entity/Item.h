#pragma once

#include "Classes/Entity/GameTypes.h"
#include "Classes/Entity/RecordList.h"

/// The moments at which a tool makes a sound.
enum EItemSoundType : int
{
    EItemSoundType_Touch,
    /// It meets a target, makes a stroke or replaces a picture.
    EItemSoundType_Trigger,
    EItemSoundType_Hit,
    EItemSoundType_Extra,
};

/// The moments at which a tool plays an animation.
enum EItemAniType : int
{
    EItemAniType_Touch,
    EItemAniType_Trigger,
    EItemAniType_Hit,
    EItemAniType_Release,
};

/// Brushes and erasers make strokes on their paint targets, both alike. A tool of any other value does not.
enum EGraphicsType : int
{
    EGraphicsType_None = -1,
    EGraphicsType_Brush,
    EGraphicsType_Eraser,
};

/// One tool.
class Item
{
public:
    static constexpr int noAnimation = 0;
    static constexpr int noSound = -1;

    explicit Item(RecordReader& json);

    /// Its `EGameItemType`.
    int getID() const { return _id; }
    /// 1 when touching it opens a sub-menu, and the `ItemSubMenu` ids in that.
    int getIsMultiple() const { return _isMultiple; }
    const std::vector<int>& getIconResID() const { return _iconResID; }
    EGraphicsType getGraphicsType() const { return _graphicsType; }
    /// 0 when its strokes erase; with anything else they paint.
    int getBrushOrEraser() const { return _brushOrEraser; }
    /// The part of the tool that has to meet a target.
    const engine::Rect& getTrigger() const { return _trigger; }
    /// Its `Ani` ids, by `EItemAniType`.
    const std::vector<int>& getAnisID() const { return _aniIDs; }
    engine::Vec2 getConfigPos() const { return _configPos; }
    ERoleExpression getRoleAniType() const { return _roleAniType; }
    /// The area that it stays inside while it is held. One without width sets no limit.
    const engine::Rect& getMoveRect() const { return _moveRect; }
    /// The coins that it earns when it has been used, and when its work is complete.
    int getCoin_DNC() const { return _coinsUsed; }
    int getCoin_C() const { return _coinsComplete; }
    EGameItemHitProcessId getProcessID() const { return _processID; }

    /// The `Ani` id for a moment, or `noAnimation`. A moment that the record does not list is logged.
    int getAniID(EItemAniType index) const;
    /// The `RES_SOUND_ID` for a moment, with `loop` set to whether it loops; or `noSound`, with `loop` left
    /// as it is. A moment that the record does not list is logged.
    int getSoundID(EItemSoundType index, int& loop) const;

private:
    int _id;
    int _scene;
    int _isMultiple;
    std::vector<int> _iconResID;
    EGraphicsType _graphicsType;
    int _brushOrEraser;
    engine::Rect _trigger;
    std::vector<int> _soundIDs;
    std::vector<int> _aniIDs;
    engine::Vec2 _configPos;
    ERoleExpression _roleAniType;
    engine::Rect _moveRect;
    int _coinsUsed;
    int _coinsComplete;
    EGameItemHitProcessId _processID;
};

/// The tools, by id.
class ItemList : public RecordList<Item>
{
public:
    using RecordList::RecordList;

    void initItemList(const rapidjson::Value& document) { rebuild(document); }
    void releaseItemList() { clear(); }
    const Item* getItemByID(int id) const { return find(id); }
};
