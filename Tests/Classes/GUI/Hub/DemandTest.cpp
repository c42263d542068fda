// The visiting girl's wish.
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Core/NotificationCenter.h"
#include "HubTest.h"

#include <fmt/ranges.h>

#include <fstream>
#include <sstream>

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

class Demand : public HubTest
{
protected:
    /// Every room of every girl wishes from the same pool, and these entries weigh so much.
    void givePools(const std::string& pool, std::initializer_list<std::pair<int, int>> weights)
    {
        // All three girls get the same pools, so the item drawn doesn't depend on the girl or the
        // room. Doubled braces are literal ones to fmt: the pool "157,41" becomes "{157,41}".
        std::vector<std::string> girls;
        for (int girl = 0; girl < 3; ++girl)
            girls.push_back(fmt::format(
                R"({{"ID": {0}, "SpaPool": "{{{1}}}", "MakeupPool": "{{{1}}}", "DressPool": "{{{1}}}", "LuckyPool": "{{}}"}})",
                girl, pool));
        replaceAsset("res/Config/RandomData.json", fmt::format("[{}]", fmt::join(girls, ",")));
        std::ifstream file(std::string(LUMI_ASSETS) + "/res/Config/ItemSubMenu.json");
        std::string entries = (std::stringstream() << file.rdbuf()).str();
        for (const auto& [id, weight] : weights)
        {
            // Searches the plain text, so a record has to begin with its ID in exactly this
            // spacing. The first Weight after it is taken as its own, and the number is replaced
            // up to the next comma.
            const size_t record = entries.find(fmt::format("{{\"ID\": {},", id));
            const size_t value =
                entries.find("\"Weight\": ", record) + std::string_view("\"Weight\": ").size();
            entries.replace(value, entries.find(',', value) - value, std::to_string(weight));
        }
        replaceAsset("res/Config/ItemSubMenu.json", entries);
    }

    void openEveryRoom(bool studioShown)
    {
        save["MakeupLock"] = save["DressLock"] = save["CameraLock"] = true;
        save["MakeupAction"] = save["DressAction"] = true;
        // With this false the studio is unlocked but its opening has still to be played, which
        // holds the girl back.
        save["CameraAction"] = studioShown;
    }

    struct Draw
    {
        // The -1 stays, or is what comes back, when nothing can be drawn.
        int room = -1;
        int role = -1;
        int item = -1;
    };
    Draw draw()
    {
        Draw result;
        hub()->randomAllData(result.room, result.role, result.item);
        return result;
    }

    bool girlShows(std::string_view room, const std::string& file) const
    {
        auto* girl = dynamic_cast<Image*>(node(room)->findByTag<Node>(girlTag));
        // Compares textures, so it relies on loadTexture giving the same one for the same file.
        return girl && girl->picture().texture() == loadTexture(file);
    }

    int sparklesOn(std::string_view room) const
    {
        int count = 0;
        for (const Ptr<Node>& child : node(room)->children())
            count += dynamic_cast<ParticleSystem*>(child.get()) != nullptr;
        return count;
    }
};

} // namespace

TEST_F(Demand, TheRoomIsNeverTheLastOneNorTheStudio)
{
    givePools("157,41", {{157, 3}, {41, 1}});
    enterHub();
    // -1 stands for no last room, so all three rooms may come; each other value must drop out of
    // the set.
    for (const int last : {-1, 0, 1, 2})
    {
        SCOPED_TRACE(last);
        player().setRandomRoomID(EGameRoom(last));
        std::set<int> rooms;
        for (int i = 0; i < 300; ++i)
            rooms.insert(draw().room);
        std::set<int> others{0, 1, 2};
        others.erase(last);
        EXPECT_EQ(rooms, others);
    }
}

TEST_F(Demand, AnItemComesByItsWeightAndNeverTwiceInARow)
{
    // The weights add up to 4, so 157 should come in 3 of 4 draws and 41 in 1 of 4, while 142 with
    // weight 0 never comes.
    givePools("157,41,142", {{157, 3}, {41, 1}, {142, 0}});
    enterHub();
    int heavy = 0;
    constexpr int draws = 4000;
    for (int i = 0; i < draws; ++i)
    {
        const int item = draw().item;
        ASSERT_THAT(item, AnyOf(157, 41));
        heavy += item == 157;
    }
    // The share of 4000 draws strays by about 0.007 as a standard deviation, so 0.03 leaves more
    // than four of them and a chance failure is rare.
    EXPECT_NEAR(double(heavy) / draws, 0.75, 0.03);

    // Drawing alone doesn't record the wish, or 157 could not have come more than half the time.
    // The last item is therefore set by hand here.
    player().setRandomSubMenuID(157);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(draw().item, 41);
}

TEST_F(Demand, APoolWithNothingElseToWishForSendsNoGirl)
{
    givePools("157", {{157, 2}});
    openEveryRoom(true);
    enterHub();
    // The first wish of the run could have it; the next cannot.
    EXPECT_EQ(player().getRandomSubMenuID(), 157);
    // Noted before the failing draws, to show that the girl already standing there is left in
    // place.
    const auto girls = roomsWithGirl();
    EXPECT_EQ(draw().item, -1);
    EXPECT_THAT(errors.take(), SizeIs(1));

    hub()->AssignmentSystem();
    EXPECT_THAT(errors.take(), SizeIs(1));
    EXPECT_EQ(roomsWithGirl(), girls);
    // A failed assignment forgets the old wish, both room and item, although the girl's picture
    // stays.
    EXPECT_EQ(player().getRandomRoomID(), EGameRoom_None);
    EXPECT_EQ(player().getRandomSubMenuID(), -1);
}

TEST_F(Demand, TheStudiosOpeningBringsTheFirstDrawnWish)
{
    givePools("157,41,142", {{157, 1}, {41, 1}, {142, 1}});
    openEveryRoom(false);
    // After the launch, which chooses the first girl on each of the first days.
    launch();
    // Roles count from 0 and the pictures from 1, so role 2 is house_girl_3.
    store().setInt("role_id", 2);
    enterAgain();
    // No girl comes on entering; she appears only once the studio's opening has played.
    EXPECT_THAT(roomsWithGirl(), IsEmpty());
    game->wait(0.6);
    EXPECT_TRUE(shows("Image_photo", "res/house/house_photo.png"));
    ASSERT_THAT(roomsWithGirl(), ElementsAre(AnyOf("Image_spa", "Image_makeup", "Image_dresseup")));
    EXPECT_TRUE(girlShows(roomsWithGirl()[0], "res/house/house_girl_3.png"));
    EXPECT_THAT(player().getRandomSubMenuID(), AnyOf(157, 41, 142));
}

TEST_F(Demand, AStageWishPlacedTwiceKeepsOneGirlAndAddsSparkles)
{
    save["MakeupLock"] = save["MakeupAction"] = true;
    enterHub();
    game->wait(0.6);
    // The count is the baseline: placing the same wish again replaces the girl but leaves the
    // earlier sparkles, which makes two.
    EXPECT_EQ(sparklesOn("Image_makeup"), 1);

    // The girl chooser opened from the role button closes again.
    notifications().post("ACTION_HOUSE");
    game->wait(0.6);
    EXPECT_THAT(roomsWithGirl(), ElementsAre("Image_makeup"));
    EXPECT_EQ(sparklesOn("Image_makeup"), 2);
}

TEST_F(Demand, ChoosingAnotherGirlRepaintsHerButKeepsHerWish)
{
    enterHub();
    notifications().post("UPDATE_Ren_wu");
    game->wait(0.6);
    ASSERT_THAT(roomsWithGirl(), ElementsAre("Image_spa"));
    EXPECT_TRUE(shows("Image_1", "res/common/fuse_xuanze_01.png"));

    player().setCurrRoleType(EGameRole_Girl2);
    notifications().post("UPDATE_Ren_wu");
    notifications().post("UPDATE_Ren");
    // Only the picture follows the new role; the room and item checked below are those of the wish
    // made on entering.
    EXPECT_TRUE(girlShows("Image_spa", "res/house/house_girl_2.png"));
    EXPECT_TRUE(shows("Image_1", "res/common/fuse_xuanze_02.png"));
    EXPECT_EQ(player().getRandomRoomID(), EGameRoom_Spa);
    EXPECT_EQ(player().getRandomSubMenuID(), 157);
}
