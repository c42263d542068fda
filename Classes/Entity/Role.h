#pragma once

#include "Classes/Entity/RecordList.h"

/// The looks of one girl.
class Role
{
public:
    explicit Role(RecordReader& json);

    /// Her `EGameRole`.
    int getID() const { return _id; }
    /// The two halves of her body.
    const std::string& getBody_upImg() const { return _bodyUp; }
    const std::string& getBody_downImg() const { return _bodyDown; }
    /// Her hair in the spa, and in the other rooms.
    const std::string& getSpa_ToufaImg() const { return _spaHair; }
    const std::string& getToufaImg() const { return _hair; }

    /// The white of an eye, and where the two go.
    const std::string& getYanbaiImg() const { return _eyeWhite; }
    engine::Vec2 getYanbaiLeftPos() const { return _eyeWhiteLeft; }
    engine::Vec2 getYanbaiRightPos() const { return _eyeWhiteRight; }
    /// An eyeball, and where the two go.
    const std::string& getEyeballImg() const { return _eyeball; }
    engine::Vec2 getEyeBallLeftPos() const { return _eyeballLeft; }
    engine::Vec2 getEyeBallRightPos() const { return _eyeballRight; }
    /// A closed eye, and where the two go.
    const std::string& getCloseEyeImg() const { return _closedEye; }
    engine::Vec2 getCloseEyeLeftPos() const { return _closedEyeLeft; }
    engine::Vec2 getCloseEyeRightPos() const { return _closedEyeRight; }

private:
    int _id;
    bool _lock;
    std::string _bodyUp;
    std::string _bodyDown;
    std::string _eyeWhite;
    std::string _eyeball;
    std::string _spaHair;
    std::string _hair;
    std::string _closedEye;
    engine::Vec2 _eyeWhiteLeft;
    engine::Vec2 _eyeWhiteRight;
    engine::Vec2 _eyeballLeft;
    engine::Vec2 _eyeballRight;
    engine::Vec2 _closedEyeLeft;
    engine::Vec2 _closedEyeRight;
};

/// The girls, by id.
class RoleList : public RecordList<Role>
{
public:
    using RecordList::RecordList;

    void initRoleList(const rapidjson::Value& document) { rebuild(document); }
    void releaseRoleList() { clear(); }
    const Role* getRoleByID(int id) const { return find(id); }
};
