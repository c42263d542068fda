#pragma once

#include "Classes/Entity/RecordList.h"

/// One prize of the lucky draw.
class Lucky
{
public:
    explicit Lucky(RecordReader& json);

    int getID() const { return _id; }
    /// The `ItemSubMenu` entry that it gives.
    int getItemsubID() const { return _itemSubMenuID; }

private:
    int _id;
    int _itemSubMenuID;
    std::string _name;
    int _price;
    int _probability;
};

/// The prizes, by id.
class LuckyList : public RecordList<Lucky>
{
public:
    using RecordList::RecordList;

    void initLuckyList(const rapidjson::Value& document) { rebuild(document); }
    void releaseLuckyList() { clear(); }
    const Lucky* getLuckyByID(int id) const { return find(id); }
};
