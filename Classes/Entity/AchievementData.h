#pragma once

#include "Classes/Entity/RecordList.h"

/// The progress counters. Several achievements may watch one.
enum EAchievementType : int
{
    /// The days on which the game was opened, up to 8.
    EAchievementType_Days = 1,
    /// These stand at 2 once the room has been finished.
    EAchievementType_SpaFinished,
    EAchievementType_MakeupFinished,
    EAchievementType_DressFinished,
    /// Also opens the mirror. No screen raises it.
    EAchievementType_Mirror,
    /// The visits of a room in which at least two tools were used.
    EAchievementType_SpaVisits,
    EAchievementType_MakeupVisits,
    EAchievementType_DressVisits,
    EAchievementType_Photos,
    /// Counts by ones. No screen raises it.
    EAchievementType_Spare,
};

/// Achievements are numbered from 1 to this.
inline constexpr int lastAchievement = 22;

/// One achievement.
class AchievementData
{
public:
    explicit AchievementData(RecordReader& json);

    /// Its number.
    int getSorting() const { return _sorting; }
    /// The counter that it watches, and the value at which it is reached.
    EAchievementType getAc_Type() const { return _type; }
    int getRequirement() const { return _requirement; }
    /// In coins.
    int getReward() const { return _reward; }
    const std::string& getIcon() const { return _icon; }
    /// The goal in words, and as a picture.
    const std::string& getinstructions() const { return _instructions; }
    const std::string& getacimage() const { return _image; }

private:
    EAchievementType _type;
    int _requirement;
    std::string _icon;
    std::string _message;
    int _reward;
    int _sorting;
    std::string _instructions;
    std::string _image;
};

/// The achievements, by number.
class AchievementDataList : public RecordList<AchievementData, &AchievementData::getSorting>
{
public:
    using RecordList::RecordList;

    void initAchievementDataList(const rapidjson::Value& document) { rebuild(document); }
    void releaseAchievementDataList() { clear(); }
    const AchievementData* getAchievementDataByID(int id) const { return find(id); }
};
