/*
 * Checks how the JSON files under res/Config become typed records and how the player hands them
 * out. Each test puts small files in place of the real ones and launches, because the files must
 * be there before the game loads them. A record with a missing or mistyped field is skipped with
 * an error that tells its place in the file, and the rest of the file still loads. The last test
 * also takes records out of a loaded list.
 */
#include "Tests/GameSupport/GameTest.h"

#include <fmt/format.h>

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

constexpr auto foam = EGameMonsterType(0);
constexpr auto pimple = EGameMonsterType(8);

// Builds one complete target record. The position goes into the JSON as it is, so a caller
// supplies the quotes itself and can pass a bare number to get a record with a field of the wrong
// type. Doubled braces come out of fmt::format as single ones.
std::string target(int room, int kind, int id, const char* position = "\"{1,2}\"")
{
    return fmt::format(
        R"({{"SceneID": {}, "Type": {}, "ID": {}, "Pos": {}, "ItemType": "{{10,11}}", "DefaultPic": "NA",
        "GraphicsBoardMode": -1, "BrushImg": "NA", "ImageID": "{{}}", "Visible": 2, "DoneNum": 3, "Flag": 1,
        "Rotation": 45, "Scale": 10, "AniID": 0, "AddType": 0, "Zorder": 7, "ProcessId": "{{}}"}})",
        room, kind, id, position);
}

} // namespace

using Records = GameTest;

TEST_F(Records, TheFirstSoundOneOfAKeyStaysAndTheUnsoundAreNamed)
{
    replaceAsset("res/Config/commonData.json", R"([
        {"ID": 5, "DefaultValue": 1},
        {"ID": 5, "DefaultValue": 2, "Price": 0},
        {"ID": 5, "DefaultValue": 3, "Price": 0},
        {"ID": 6, "DefaultValue": 1.5, "Price": 0},
        {"ID": "7", "DefaultValue": 1, "Price": 0},
        8,
        {"ID": 9, "DefaultValue": 1, "Price": 0}])");
    // A player who has her counts already, so that no starting value is looked for.
    save = {{"TotalGoldSum", 1}, {"XifayeSum", 1}, {"HufasuSum", 1}, {"XimiannaiSum", 1}};
    launch();

    const CommonDataList& list = *player().getCommonDataList();
    // Records are counted from 1 in the file. The first with ID 5 lacks its price, so the second
    // one takes the ID with the value 2; the third is sound but comes too late and is dropped
    // without an error.
    ASSERT_THAT(list.records(), ElementsAre(testing::Key(5), testing::Key(9)));
    EXPECT_EQ(list.getCommonDataByID(5)->getDefaultValue(), 2);
    EXPECT_EQ(list.getCommonDataByID(6), nullptr);
    EXPECT_THAT(errors.take(),
                ElementsAre(R"(res/Config/commonData.json: record 1 (ID 5) is skipped: "Price" is missing)",
                            EndsWith(R"(record 4 (ID 6) is skipped: "DefaultValue" is not an integer)"),
                            EndsWith(R"(record 5 is skipped: "ID" is not an integer)"),
                            EndsWith("record 6 is skipped: it is not an object")));
}

TEST_F(Records, AToolUnpacksItsSoundsAndReportsAMomentThatItLacks)
{
    replaceAsset("res/Config/Item.json", R"([{"ID": 4, "scene": 0, "IsMultiple": 1, "IconResID": "{36,41,40}",
        "GraphicsType": -1, "BrushOrEraser": 1, "Trigger": "{1,2,3,4}", "SoundID": "{105,5,-1}", "AniID": "{12}",
        "ConfigPos": "{0,0}", "RoleAniType": 1, "MoveRange": "{5,6,7,8}", "Coin_DNC": 10, "Coin_C": 20, "ProcessID": 10}])");
    launch();
    const Item* tool = player().getItemList()->getItemByID(EGameItemType_Chuifengji);
    ASSERT_NE(tool, nullptr);
    EXPECT_THAT(tool->getIconResID(), ElementsAre(36, 41, 40));
    EXPECT_EQ(tool->getMoveRect(), Rect(5, 6, 7, 8));

    const auto soundAt = [tool](EItemSoundType moment) {
        // The loop flag starts at 9, which is neither of the values the tool gives, so a 9 in the
        // result shows that getSoundID left it untouched.
        int loop = 9;
        const int sound = tool->getSoundID(moment, loop);
        return std::pair(sound, loop);
    };
    // The stored 105 unpacks to sound 5 with the loop flag set, and the plain 5 to the same sound
    // without it. A stored -1 means silence and is no error.
    EXPECT_THAT(soundAt(EItemSoundType_Touch), Pair(5, 1));
    EXPECT_THAT(soundAt(EItemSoundType_Trigger), Pair(5, 0));
    EXPECT_THAT(soundAt(EItemSoundType_Hit), Pair(-1, 9));
    EXPECT_EQ(tool->getAniID(EItemAniType_Touch), 12);
    EXPECT_THAT(errors.take(), IsEmpty());

    // The list has three sounds, so this moment has no entry: the answer is the same as for
    // silence, but it is reported. An animation index below zero is reported too and gives 0.
    EXPECT_THAT(soundAt(EItemSoundType_Extra), Pair(-1, 9));
    EXPECT_EQ(tool->getAniID(EItemAniType(-1)), 0);
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("Classes/Entity/Item.cpp function:getSoundID"),
                                           HasSubstr("function:getAniID")));
}

TEST_F(Records, EachFileReachesThePlayer)
{
    replaceAsset("res/Config/ItemSubMenu.json", R"([{"ID": 41, "Icon": "icon.png", "Image": "image.png",
        "ItemImage": "NA", "MissionIcon": "wish.png", "Flag": 0, "Lock": 2, "Price": 150, "Scale": 10,
        "TextureResType": 0, "Room": 1, "EPorpUI": 3, "Weight": 5}])");
    replaceAsset(
        "res/Config/Ani.json",
        R"([{"ID": 76, "IsSkeletal": 0, "FilePath": "comb.csb", "FileName": "comb", "AniName": "swing"}])");
    replaceAsset(
        "res/Config/RandomData.json",
        R"([{"ID": 0, "SpaPool": "{1}", "MakeupPool": "{2}", "DressPool": "{3}", "LuckyPool": "{4}"}])");
    replaceAsset("res/Config/Lucky.json",
                 R"([{"ID": 4, "ItemsubID": 41, "Name": "", "Price": 0, "probability": 0}])");
    launch();

    // The four files arrive through different accessors. An unknown ID gives an empty optional, so
    // a caller can tell it from an item that has an icon.
    EXPECT_EQ(player().getIconResByID(41), "icon.png");
    EXPECT_EQ(player().getIconResByID(42), std::nullopt);
    EXPECT_EQ(player().getFilePath(76), "comb.csb");
    EXPECT_EQ(player().getAnimationName(76), "swing");
    EXPECT_THAT(player().getRandomDataList()->records().at(0).getRDressPool(), ElementsAre(3));
    EXPECT_EQ(player().getLuckyDateList()->records().at(4).getItemsubID(), 41);
}

TEST_F(Records, TargetsLeaveTheirListAndTakeEmptyKindsAndRoomsWithThem)
{
    // Room 0 gets three records of one kind that share two IDs, and one of another kind. The fifth
    // record is the only one for room 1 and has a number as its position, so it is skipped and
    // that room has no entry.
    replaceAsset("res/Config/Monster2.json",
                 fmt::format("[{}, {}, {}, {}, {}]", target(0, pimple, 1), target(0, pimple, 2),
                             target(0, pimple, 1), target(0, foam, 1), target(1, foam, 1, "5")));
    launch();
    // The role comes first, because initMonsterList() picks the file by it; for this girl it is
    // Monster2.json.
    player().setCurrRoleType(EGameRole_Girl3);
    MonsterList& list = *player().getMonsterList();
    list.initMonsterList();
    EXPECT_THAT(errors.take(),
                ElementsAre(AllOf(HasSubstr("Monster2.json: record 5"), HasSubstr("\"Pos\""))));
    EXPECT_EQ(list.getMonsterType(EGameRoom_Makeup), nullptr);

    // The Ptr keeps the target alive after the list has dropped it, which is why its rotation can
    // still be read below.
    const Ptr<const Monster> held = list.getMonster(EGameRoom_Spa, pimple, 1);
    list.removeMonster(held.get());
    // Neither this room nor the kind in the next call is in the list. Both calls must do nothing,
    // and above all must not take target 2 out of the spa.
    list.removeMonster(EGameRoom_Dress, pimple, 2);
    list.removeMonster(EGameRoom_Spa, EGameMonsterType(3), 2);
    EXPECT_THAT(list.getMonsters(EGameRoom_Spa, pimple), Pointee(SizeIs(1)));
    EXPECT_EQ(held->getMRotation(), 45);

    // With its last target the kind goes, and with its last kind the room goes, so a caller gets
    // nullptr and never an empty map.
    list.removeMonster(list.getMonster(EGameRoom_Spa, pimple, 2));
    EXPECT_THAT(list.getMonsterType(EGameRoom_Spa), Pointee(ElementsAre(testing::Key(foam))));
    list.removeMonster(EGameRoom_Spa, foam, 1);
    EXPECT_EQ(list.getMonsterType(EGameRoom_Spa), nullptr);
}
