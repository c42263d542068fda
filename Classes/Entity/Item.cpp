/*
 * Reads a tool's record and looks up its animation and sound ids by moment. Both lookups test the
 * index against the list first, so a short list gives the "none" value instead of a read past its
 * end.
 */
#include "Classes/Entity/Item.h"

#include "Engine/Core/Log.h"

using namespace engine;

namespace
{

// A sound is written as its id, plus this when it loops.
constexpr int loopMark = 100;

} // namespace

Item::Item(RecordReader& json)
{
    _id = json.integer("ID");
    _scene = json.integer("scene");
    _isMultiple = json.integer("IsMultiple");
    _iconResID = json.list("IconResID");
    _graphicsType = EGraphicsType(json.integer("GraphicsType"));
    _brushOrEraser = json.integer("BrushOrEraser");
    _trigger = json.rect("Trigger");
    _soundIDs = json.list("SoundID");
    _aniIDs = json.list("AniID");
    _configPos = json.point("ConfigPos");
    _roleAniType = ERoleExpression(json.integer("RoleAniType"));
    _moveRect = json.rect("MoveRange");
    _coinsUsed = json.integer("Coin_DNC");
    _coinsComplete = json.integer("Coin_C");
    _processID = EGameItemHitProcessId(json.integer("ProcessID"));
}

int Item::getAniID(EItemAniType index) const
{
    // The cast turns a negative index into a huge one, so one comparison rejects both ends.
    return check(size_t(index) < _aniIDs.size()) ? _aniIDs[index] : noAnimation;
}

int Item::getSoundID(EItemSoundType index, int& loop) const
{
    if (!check(size_t(index) < _soundIDs.size()) || _soundIDs[index] == noSound)
        return noSound;
    // A stored 103 gives loop 1 and sound 3; a stored 3 gives loop 0 and sound 3.
    loop = _soundIDs[index] / loopMark;
    return _soundIDs[index] % loopMark;
}
