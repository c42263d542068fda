/*
 * Checks how singletons are made on demand, released one by one or all together, and kept to one
 * instance. Two types are tied together: Younger uses Elder in its constructor and its destructor,
 * which makes the order of release visible.
 */
#include "Classes/Common/Kiv_tpls/KivSingleton.h"
#include "Tools/Robot/Headless/ErrorLog.h"

#include <gmock/gmock.h>

using namespace testing;

namespace
{

struct Elder : kiv::Singleton<Elder>
{
    int uses = 0;
};

struct Younger : kiv::Singleton<Younger>
{
    // Makes Elder first if need be, so Elder is the older of the two.
    Younger() { ++Elder::instance()->uses; }
    ~Younger() override { --Elder::instance()->uses; }
};

} // namespace

TEST(Singleton, LastsUntilItIsReleased)
{
    Elder::instance()->uses = 5;
    EXPECT_EQ(Elder::instance()->uses, 5);
    Elder::release();
    Elder::release();
    EXPECT_EQ(Elder::instance()->uses, 0);
    Elder::release();
}

TEST(Singleton, AllGoYoungestFirstAndOneBroughtBackIsReportedAndGoesToo)
{
    robot::ErrorLog errors;
    Younger::instance();
    kiv::Singletons::releaseAll();
    EXPECT_THAT(errors.take(), IsEmpty());

    Younger::instance();
    // With Elder gone, Younger's destructor brings it back during releaseAll(), which must report
    // that once and still release it.
    Elder::release();
    kiv::Singletons::releaseAll();
    EXPECT_THAT(errors.take(), SizeIs(1));
    EXPECT_EQ(Elder::existing(), nullptr);
    EXPECT_EQ(Younger::existing(), nullptr);
}

TEST(SingletonDeathTest, ASecondInstanceIsFatal)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH((Elder::instance(), Elder()), "KivSingleton.h line:[0-9]+.*sm_pInst == 0");
}
