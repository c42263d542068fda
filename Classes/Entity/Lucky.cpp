/*
 * Reads one prize of the draw, with the entry it gives, from JSON.
 */
#include "Classes/Entity/Lucky.h"

Lucky::Lucky(RecordReader& json)
{
    _id = json.integer("ID");
    _itemSubMenuID = json.integer("ItemsubID");
    _name = json.text("Name");
    _price = json.integer("Price");
    _probability = json.integer("probability");
}
