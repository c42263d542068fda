/*
 * Reads one record's id, starting count and refill price from JSON.
 */
#include "Classes/Entity/CommonData.h"

CommonData::CommonData(RecordReader& json)
{
    _id = json.integer("ID");
    _defaultValue = json.integer("DefaultValue");
    _price = json.integer("Price");
}
