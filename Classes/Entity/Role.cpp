/*
 * Fills one girl's looks from her configuration record; RecordList asks the reader afterwards
 * whether the record is sound, so nothing is checked here.
 */
#include "Classes/Entity/Role.h"

Role::Role(RecordReader& json)
{
    _id = json.integer("ID");
    _lock = json.flag("Lock");
    _bodyUp = json.text("Body_up");
    _bodyDown = json.text("Body_down");
    _eyeWhite = json.text("Yanbai");
    _eyeball = json.text("Eyeball");
    _spaHair = json.text("Spa_Toufa");
    _hair = json.text("Toufa");
    _closedEye = json.text("CloseEye");
    // Each eye part has one picture and two positions, since both eyes share it.
    _eyeWhiteLeft = json.point("YanbaiLeftPos");
    _eyeWhiteRight = json.point("YanbaiRightPos");
    _eyeballLeft = json.point("EyeBallLeftPos");
    _eyeballRight = json.point("EyeBallRightPos");
    _closedEyeLeft = json.point("CloseEyeLeftPos");
    _closedEyeRight = json.point("CloseEyeRightPos");
}
