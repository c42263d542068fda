#pragma once

#include "Classes/Entity/RecordList.h"

/// One animation of a tool or of the girl.
class Ani
{
public:
    explicit Ani(RecordReader& json);

    int getID() const { return _id; }
    int getIsSkeletal() const { return _isSkeletal; }
    /// The layout that holds it.
    const std::string& getFilePath() const { return _filePath; }
    const std::string& getFileName() const { return _fileName; }
    /// Its name in that layout's timeline.
    const std::string& getAniName() const { return _aniName; }

private:
    int _id;
    int _isSkeletal;
    std::string _filePath;
    std::string _fileName;
    std::string _aniName;
};

/// The animations, by id.
class AniList : public RecordList<Ani>
{
public:
    using RecordList::RecordList;

    void initAniList(const rapidjson::Value& document) { rebuild(document); }
    void releaseItemList() { clear(); }
    const Ani* getAniByID(int id) const { return find(id); }
};
