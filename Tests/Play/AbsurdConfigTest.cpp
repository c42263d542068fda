#include "Classes/Entity/EntityMgr.h"
#include "Classes/Entity/MonsterList.h"
#include "Classes/Json/ConfigDataCenter.h"
#include "Engine/Core/Files.h"
#include "Tests/GameSupport/GameTest.h"
#include "Tools/Robot/Script/Monkey.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <sstream>

namespace tests
{

using namespace testing;
using namespace engine;
using rapidjson::Value;

namespace
{

constexpr int acts = 300;
constexpr int nowhere = 9999;

/// How a configuration file can be damaged.
enum class Damage
{
    /// Cut off half way, as by a copy that did not finish.
    CutShort,
    /// Every other key of every record holds a text for a number or a number for a text.
    WrongTypes,
    /// Every other record is gone.
    MissingRecords,
    /// The keys that name other records, rooms, kinds or sounds name ones that are not there.
    IdsThatPointNowhere,
};

struct Case
{
    const char* file;
    Damage damage;
};

void PrintTo(const Case& damaged, std::ostream* out)
{
    *out << damaged.file << " damaged " << int(damaged.damage);
}

// The keys by which a record of each file points at another record or at a fixed set of values.
std::vector<std::string> pointersOf(const std::string& file)
{
    if (file == "ItemSubMenu.json")
        return {"Lock", "Room", "EPorpUI"};
    if (file == "Item.json")
        return {"IconResID", "GraphicsType", "SoundID", "AniID", "ProcessID"};
    if (file == "RandomData.json")
        return {"SpaPool", "MakeupPool", "DressPool", "LuckyPool"};
    if (file == "Lucky.json")
        return {"ItemsubID"};
    if (file == "Achievement.json")
        return {"Ac_Type"};
    if (file.starts_with("Monster"))
        return {"SceneID", "Type", "ItemType", "GraphicsBoardMode", "AddType"};
    return {"ID"};
}

std::string readAsset(const std::string& name)
{
    std::ifstream in(std::filesystem::path(LUMI_ASSETS) / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string damaged(const std::string& file, const std::string& text, Damage damage)
{
    if (damage == Damage::CutShort)
        return text.substr(0, text.size() / 2);

    rapidjson::Document document;
    document.Parse(text);
    auto& allocator = document.GetAllocator();
    auto records = document.GetArray();
    if (damage == Damage::MissingRecords)
    {
        for (rapidjson::SizeType index = records.Size(); index-- > 0;)
        {
            if (index % 2 == 1)
                records.Erase(records.Begin() + index);
        }
    }
    for (Value& record : records)
    {
        int number = 0;
        for (auto& member : record.GetObject())
        {
            Value& value = member.value;
            const std::string key = member.name.GetString();
            if (damage == Damage::WrongTypes && number++ % 2 == 0)
            {
                if (value.IsString())
                    value.SetInt(7);
                else
                    value.SetString("seven", allocator);
            }
            else if (damage == Damage::IdsThatPointNowhere && std::ranges::count(pointersOf(file), key))
            {
                if (value.IsString())
                    value.SetString(fmt::format("{{{}}}", nowhere).c_str(), allocator);
                else
                    value.SetInt(nowhere);
            }
        }
    }
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    document.Accept(writer);
    return out.GetString();
}

// A player who has every room open and a house, so that the monkey finds every screen that reads the files.
StoredValues aPlayersSave()
{
    return {{"TotalGoldSum", 5000}, {"SigninDays", 7},        {"MakeupLock", true},    {"DressLock", true},
            {"CameraLock", true},   {"MakeupAction", true},   {"DressAction", true},   {"CameraAction", true},
            {"CurrHouseID", 163},   {"SubmenuItem163", true}, {"NEWHOUSE_DONG", true}, {"role_id", 1},
            {"TIME_DAY", 8},        {"Achievement2", 2},      {"SubmenuItem2", true}};
}

} // namespace

class AbsurdConfig : public GameTest, public WithParamInterface<Case>
{
protected:
    AbsurdConfig() { logoStaysUp = false; }
};

// A damaged configuration file is named in the log as soon as it is read, and the game launches and plays
// on with what it could read, without writing over the save.
TEST_P(AbsurdConfig, IsReportedAndHarmsNothing)
{
    const auto& [file, damage] = GetParam();
    const std::string name = std::string("res/Config/") + file;
    replaceAsset(name, damaged(file, readAsset(name), damage));
    const StoredValues before = aPlayersSave();
    save = before;
    launch();
    game->wait(4);
    for (const auto& [key, kept] : before)
        EXPECT_EQ(save.at(key), kept) << key;

    // The rooms read the targets of each girl who visits, and a message box the file of texts, when they
    // open.
    for (const EGameRole girl : {EGameRole_Girl1, EGameRole_Girl2, EGameRole_Girl3})
    {
        player().setCurrRoleType(girl);
        player().getMonsterList()->initMonsterList();
        player().releaseMonsterList();
    }
    player().setCurrRoleType(EGameRole_None);
    ConfigDataCenter::instance()->messageBox();
    const std::vector<std::string> reported = errors.take();
    // Records that are missing or point nowhere, and a text of the wrong type, are only found out where
    // something looks for them.
    const bool foundWhereRead = damage == Damage::MissingRecords || damage == Damage::IdsThatPointNowhere ||
                                (damage == Damage::WrongTypes && file == std::string("messageBox.json"));
    if (!foundWhereRead)
    {
        ASSERT_THAT(reported, Not(IsEmpty()));
        EXPECT_THAT(reported.front(), HasSubstr(file));
    }

    // What follows from the damage may be reported too, where the game finds it; the game plays on.
    robot::Monkey monkey(*game, 5);
    for (int act = 1; act <= acts; ++act)
    {
        monkey.act();
        ASSERT_GE(player().getCurrGold(), 0) << "after act " << act;
    }
    errors.take();
}

std::vector<Case> everyDamageOfEveryFile()
{
    std::vector<Case> cases;
    for (const char* file : {"commonData.json", "ItemSubMenu.json", "Item.json", "Ani.json", "Role.json",
                             "RandomData.json", "Lucky.json", "Achievement.json", "Monster0.json",
                             "Monster1.json", "Monster2.json", "messageBox.json"})
    {
        for (const Damage damage :
             {Damage::CutShort, Damage::WrongTypes, Damage::MissingRecords, Damage::IdsThatPointNowhere})
            cases.push_back({file, damage});
    }
    return cases;
}

std::string nameOf(const TestParamInfo<Case>& info)
{
    constexpr const char* damages[] = {"CutShort", "WrongTypes", "MissingRecords", "IdsThatPointNowhere"};
    const std::string file = info.param.file;
    return file.substr(0, file.find('.')) + "_" + damages[int(info.param.damage)];
}

INSTANTIATE_TEST_SUITE_P(EveryFile, AbsurdConfig, ValuesIn(everyDamageOfEveryFile()), nameOf);

} // namespace tests
