#pragma once

#include "Classes/Entity/RecordList.h"

/// The `CommonData` records that the game asks for.
enum ECommonDataID : int
{
    ECommonDataID_Gold = 1,
    ECommonDataID_Xifaye,
    ECommonDataID_Ximiannai,
    ECommonDataID_Hufasu,
};

/// Something that the player has a number of.
class CommonData
{
public:
    explicit CommonData(RecordReader& json);

    int getID() const { return _id; }
    /// How many a new player has.
    int getDefaultValue() const { return _defaultValue; }
    /// The coins for refilling one unit.
    int getPrice() const { return _price; }

private:
    int _id;
    int _defaultValue;
    int _price;
};

/// The starting values and refill prices, by id.
class CommonDataList : public RecordList<CommonData>
{
public:
    using RecordList::RecordList;

    void initCommonDataList(const rapidjson::Value& document) { rebuild(document); }
    void releaseCommonDataList() { clear(); }
    const CommonData* getCommonDataByID(int id) const { return find(id); }
};
