#include "Classes/Entity/ItemSubMenu.h"
#include "Classes/Entity/Lucky.h"
#include "Classes/Entity/RandomData.h"
#include "Classes/Entity/SubMenuIds.h"
#include "Classes/GUI/Form/Signin/SigninForm.h"
#include "Tests/GameSupport/GameTest.h"

#include <filesystem>
#include <set>

// The prizes of the lucky draw: enough of them, each a thing that is otherwise locked and not a gift that
// the game gives anyway, and from every room.

namespace tests
{

using namespace testing;
namespace fs = std::filesystem;

namespace
{

constexpr int fewestPrizes = 24;
/// The first wish in each room, which she is given for free.
const std::set<int> firstWishes{subMenuIds::firstSpaWish, subMenuIds::firstMakeupWish,
                                subMenuIds::firstDressWish};

class LuckyPrizes : public GameTest
{
protected:
    void SetUp() override { launch(); }
};

} // namespace

TEST_F(LuckyPrizes, AreEnoughLockedThingsFromEveryRoomThatNoGiftGives)
{
    const RandomData* pools = player().getRandomDataList()->getRandomDataByID(0);
    ASSERT_NE(pools, nullptr);
    const std::vector<int>& pool = pools->getRLuckyPool();
    EXPECT_GE(pool.size(), fewestPrizes);

    std::set<int> gifts(SigninForm::dayGifts.begin(), SigninForm::dayGifts.end());
    gifts.insert(firstWishes.begin(), firstWishes.end());
    gifts.insert({subMenuIds::rateGift, subMenuIds::socialGiftBackground, subMenuIds::socialGiftDress,
                  subMenuIds::socialGiftPicture});

    std::set<int> items;
    std::set<int> rooms;
    for (int id = 1; id <= int(pool.size()); ++id)
    {
        SCOPED_TRACE(id);
        // The draw takes the prizes by number, 1 to the length of the pool.
        EXPECT_EQ(pool[id - 1], id);
        const Lucky* prize = player().getLuckyDateList()->getLuckyByID(id);
        ASSERT_NE(prize, nullptr);
        const int item = prize->getItemsubID();
        const ItemSubMenu* entry = player().getItemSubMenuList()->getItemSubMenuByID(item);
        ASSERT_NE(entry, nullptr) << item;
        EXPECT_TRUE(entry->getSLock() == ESubMenuLock_Video || entry->getSLock() == ESubMenuLock_Coins)
            << item;
        EXPECT_FALSE(gifts.contains(item)) << item;
        EXPECT_TRUE(items.insert(item).second) << item << " twice";
        EXPECT_TRUE(fs::is_regular_file(fs::path(LUMI_ASSETS) / entry->getSIcon())) << entry->getSIcon();
        rooms.insert(entry->getRoom());
    }
    EXPECT_THAT(rooms, ElementsAre(EGameRoom_Spa, EGameRoom_Makeup, EGameRoom_Dress, EGameRoom_Camera));
}

} // namespace tests
