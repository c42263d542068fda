/*
 * Reads one target record from JSON. MonsterList files the result by the room and type read here,
 * and finds it among those by id.
 */
#include "Classes/Entity/Monster.h"

Monster::Monster(RecordReader& json)
{
    _room = EGameRoom(json.integer("SceneID"));
    _type = EGameMonsterType(json.integer("Type"));
    _itemTypes = json.list("ItemType");
    _id = json.integer("ID");
    _defaultPic = json.text("DefaultPic");
    _boardMode = EGraphicsBoardMode(json.integer("GraphicsBoardMode"));
    _brushImg = json.text("BrushImg");
    _imageIDs = json.list("ImageID");
    _position = json.point("Pos");
    _visible = json.flag("Visible");
    // A value of -1 equals unlimitedHits, so it must not be treated as a count.
    _doneNum = json.integer("DoneNum");
    _flag = json.integer("Flag");
    _rotation = json.integer("Rotation");
    // Stays in tenths here: 15 stands for one and a half times the size.
    _scale = json.integer("Scale");
    _aniID = json.integer("AniID");
    _addType = json.integer("AddType");
    _zOrder = json.integer("Zorder");
    _processIDs = json.list("ProcessId");
}
