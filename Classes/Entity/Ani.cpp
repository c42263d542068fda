/*
 * Fills one animation record from its JSON object, one key per field.
 */
#include "Classes/Entity/Ani.h"

Ani::Ani(RecordReader& json)
{
    _id = json.integer("ID");
    _isSkeletal = json.integer("IsSkeletal");
    _filePath = json.text("FilePath");
    _fileName = json.text("FileName");
    _aniName = json.text("AniName");
}
