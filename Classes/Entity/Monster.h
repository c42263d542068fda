#pragma once

#include "Classes/Entity/GameTypes.h"
#include "Classes/Entity/RecordList.h"

/// One target on the girl. It is counted, unlike the other records, because it leaves its list during play:
/// whoever needs it after that holds it.
class Monster : public engine::Ref
{
public:
    /// What `getDoneNum` gives for a target that no number of hits finishes.
    static constexpr int unlimitedHits = -1;

    explicit Monster(RecordReader& json);

    /// Its room, its kind, and its id among the targets of that room and kind.
    EGameRoom getMSceneID() const { return _room; }
    EGameMonsterType getMType() const { return _type; }
    int getMID() const { return _id; }
    /// The ids of the tools that act on it.
    const std::vector<int>& getMItemType() const { return _itemTypes; }
    /// Its picture and its brush. Either may be `noPicture`.
    const std::string& getDefaultPic() const { return _defaultPic; }
    const std::string& getBrushImg() const { return _brushImg; }
    EGraphicsBoardMode getGraphicsBoardMode() const { return _boardMode; }
    /// The hits that finish it.
    int getDoneNum() const { return _doneNum; }
    /// A switch whose meaning depends on the kind.
    int getMFlag() const { return _flag; }
    int getMAniID() const { return _aniID; }

    /// 0 for the girl's upper panel, anything else for the lower; and its place there.
    int getMAddType() const { return _addType; }
    engine::Vec2 getMPos() const { return _position; }
    int getZorder() const { return _zOrder; }
    /// How its picture starts. The scale is in tenths and the rotation in degrees.
    bool getMVisible() const { return _visible; }
    int getMScale() const { return _scale; }
    int getMRotation() const { return _rotation; }

private:
    EGameRoom _room;
    EGameMonsterType _type;
    std::vector<int> _itemTypes;
    int _id;
    std::string _defaultPic;
    EGraphicsBoardMode _boardMode;
    std::string _brushImg;
    std::vector<int> _imageIDs;
    engine::Vec2 _position;
    bool _visible;
    int _doneNum;
    int _flag;
    int _scale;
    int _rotation;
    int _aniID;
    int _addType;
    int _zOrder;
    std::vector<int> _processIDs;
};
