/*
 * Fills one girl's pools from her record, which RecordList keeps only if every read was sound.
 */
#include "Classes/Entity/RandomData.h"

RandomData::RandomData(RecordReader& json)
{
    _id = json.integer("ID");
    _spaPool = json.list("SpaPool");
    _makeupPool = json.list("MakeupPool");
    _dressPool = json.list("DressPool");
    _luckyPool = json.list("LuckyPool");
}
