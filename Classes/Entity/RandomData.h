#pragma once

#include "Classes/Entity/RecordList.h"

/// One girl's pools for the random draws.
class RandomData
{
public:
    explicit RandomData(RecordReader& json);

    /// Her `EGameRole`.
    int getID() const { return _id; }
    /// The `ItemSubMenu` ids that she may ask for in each room.
    const std::vector<int>& getRSpaPool() const { return _spaPool; }
    const std::vector<int>& getRMakeupPool() const { return _makeupPool; }
    const std::vector<int>& getRDressPool() const { return _dressPool; }
    /// The `Lucky` ids of the lucky draw, which always takes the first girl's.
    const std::vector<int>& getRLuckyPool() const { return _luckyPool; }

private:
    int _id;
    std::vector<int> _spaPool;
    std::vector<int> _makeupPool;
    std::vector<int> _dressPool;
    std::vector<int> _luckyPool;
};

/// The girls' pools, by id.
class RandomDataList : public RecordList<RandomData>
{
public:
    using RecordList::RecordList;

    void initRandomDataList(const rapidjson::Value& document) { rebuild(document); }
    void releaseRandomDataList() { clear(); }
    const RandomData* getRandomDataByID(int id) const { return find(id); }
};
