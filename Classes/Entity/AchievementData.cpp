/*
 * Fills one achievement from a JSON record, whose keys are spelled as they stand here, with
 * `instructions` alone in lower case.
 */
#include "Classes/Entity/AchievementData.h"

AchievementData::AchievementData(RecordReader& json)
{
    _type = EAchievementType(json.integer("Ac_Type"));
    _requirement = json.integer("Requirement");
    _icon = json.text("Icon");
    _message = json.text("Message");
    _reward = json.integer("Reward");
    _sorting = json.integer("Sorting");
    _instructions = json.text("instructions");
    _image = json.text("Image");
}
