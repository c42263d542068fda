#include "Classes/Entity/Ani.h"
#include "Classes/Entity/Item.h"
#include "Classes/Entity/ItemSubMenu.h"
#include "Classes/Entity/MonsterList.h"
#include "Classes/Json/ConfigDataCenter.h"
#include "Classes/Platform/SoundMapping.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Director.h"
#include "Engine/Scene/Layer.h"
#include "Tests/GameSupport/GameTest.h"

#include <fmt/core.h>

#include <filesystem>
#include <set>

// What the spa's records make of the girl: every picture that they name is baked, every target belongs to
// tools of the spa, and every tool can be held, heard and completed.

namespace tests
{

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace
{

constexpr int spaTools = 20;
const std::vector<int> spaChoices{157, 158, 159, 160, 161, 162, 191, 192, 193, 194};
// The sounds that may loop while a tool is held; the others are too short, or too much, to repeat.
const std::set<int> loopingSounds{
    RES_SOUND_ID_EFFECT_XIFASHUI,  RES_SOUND_ID_EFFECT_LINYU,      RES_SOUND_ID_EFFECT_MIANQIAN,
    RES_SOUND_ID_EFFECT_CAMO,      RES_SOUND_ID_EFFECT_CHUIFENGJI, RES_SOUND_ID_EFFECT_JIASHI,
    RES_SOUND_ID_EFFECT_HUAZHUANG, RES_SOUND_ID_EFFECT_TUMO,       RES_SOUND_ID_EFFECT_NIUJINGTOU,
};
constexpr const char* noPicture = "NA";

bool baked(const std::string& picture)
{
    return fs::is_regular_file(fs::path(LUMI_ASSETS) / picture);
}

bool paints(const Item& item)
{
    return item.getGraphicsType() == EGraphicsType_Brush || item.getGraphicsType() == EGraphicsType_Eraser;
}

// Whether hits of this process take the target away: the base processes on a plain target, the eye patch on
// an eye bag. The other kinds reset themselves and come back.
bool finishes(const Monster& target, EGameItemHitProcessId process)
{
    const std::set<int> plainKinds{3, 9, 12, 14, 15, 16};
    if (target.getDoneNum() <= 0)
        return false;
    if (target.getMType() == EGameMonsterType_EyeBag)
        return process == EGameItemHitProcessId_EyePatch && target.getDoneNum() == 1;
    return plainKinds.contains(target.getMType()) && process >= EGameItemHitProcessId_Complete &&
           process <= EGameItemHitProcessId_SlideAway;
}

bool painted(const Monster& target)
{
    return target.getGraphicsBoardMode() != EGraphicsBoardMode_None;
}

class SpaData : public GameTest
{
protected:
    void SetUp() override { launch(); }

    const Item* tool(int id) { return player().getItemList()->getItemByID(id); }

    // Every spa target of one girl, in the order in which she is given them.
    std::vector<engine::Ptr<const Monster>> targetsOf(int girl)
    {
        MonsterList list;
        list.initMonsterList(ConfigDataCenter::instance()->monster(girl));
        std::vector<engine::Ptr<const Monster>> targets;
        if (const MonsterList::Kinds* kinds = list.getMonsterType(EGameRoom_Spa))
            for (const auto& [kind, monsters] : *kinds)
                targets.insert(targets.end(), monsters.begin(), monsters.end());
        return targets;
    }
};

} // namespace

TEST_F(SpaData, EveryToolIsHeldWithItsFourAnimationsAndHeardAsItIsTouched)
{
    for (int id = 0; id < spaTools; ++id)
    {
        SCOPED_TRACE(fmt::format("tool {}", id));
        const Item* item = tool(id);
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(item->getAnisID().size(), 4u);
        for (int moment = 0; moment < 4; ++moment)
        {
            const Ani* animation = player().getAniList()->getAniByID(item->getAnisID()[moment]);
            ASSERT_NE(animation, nullptr) << "moment " << moment;
            EXPECT_TRUE(baked(animation->getFilePath())) << animation->getFilePath();
        }

        // Four sounds, as the patches read the fourth. A sound that loops is the touch's, and stops when the
        // tool is let go; one of the hit would go on after it.
        int loop = 0;
        ASSERT_GE(item->getSoundID(EItemSoundType_Extra, loop), -1);
        EXPECT_NE(item->getSoundID(EItemSoundType_Touch, loop), Item::noSound);
        for (int moment = EItemSoundType_Touch; moment <= EItemSoundType_Extra; ++moment)
        {
            loop = 0;
            const int sound = item->getSoundID(EItemSoundType(moment), loop);
            if (sound == Item::noSound)
                continue;
            EXPECT_NE(SoundMapping::getSoundPath(RES_SOUND_ID(sound)), nullptr) << sound;
            if (loop)
            {
                EXPECT_EQ(moment, EItemSoundType_Touch) << sound;
                EXPECT_TRUE(loopingSounds.contains(sound)) << sound;
            }
        }
    }
}

TEST_F(SpaData, EveryTargetBelongsToSpaToolsAndShowsBakedPictures)
{
    for (int girl = 0; girl < 3; ++girl)
    {
        SCOPED_TRACE(fmt::format("girl {}", girl));
        const auto targets = targetsOf(girl);
        ASSERT_FALSE(targets.empty());
        std::set<std::pair<int, int>> ids;
        for (const auto& target : targets)
        {
            SCOPED_TRACE(fmt::format("target {} of kind {}", target->getMID(), int(target->getMType())));
            // A finished target takes every record of its kind and id with it.
            EXPECT_TRUE(ids.emplace(target->getMType(), target->getMID()).second);
            EXPECT_TRUE(baked(target->getDefaultPic())) << target->getDefaultPic();
            EXPECT_FALSE(target->getMItemType().empty());
            for (const int id : target->getMItemType())
            {
                EXPECT_TRUE(id >= 0 && id < spaTools) << id;
                // Strokes reach only the tools that make them; the trigger test never meets a painted target.
                EXPECT_TRUE(!painted(*target) || (tool(id) && paints(*tool(id)))) << id;
            }
            if (painted(*target))
            {
                EXPECT_TRUE(baked(target->getBrushImg())) << target->getBrushImg();
            }
            else
            {
                EXPECT_EQ(target->getBrushImg(), noPicture);
            }
        }
    }
}

TEST_F(SpaData, EveryToolHasAWayToComplete)
{
    // A tool of the plain kind completes only through a paint target that it fills, or when its hits finish
    // every one of its targets.
    const std::set<int> plainKind{1, 2, 3, 7, 8, 12, 15, 16, 17, 18, 19};
    for (int girl = 0; girl < 3; ++girl)
    {
        const auto targets = targetsOf(girl);
        for (const int id : plainKind)
        {
            SCOPED_TRACE(fmt::format("girl {}, tool {}", girl, id));
            ASSERT_NE(tool(id), nullptr);
            const Item& item = *tool(id);
            bool paintsALayer = false;
            bool everyHitFinishes = true;
            int hitTargets = 0;
            for (const auto& target : targets)
            {
                const auto& tools = target->getMItemType();
                if (std::find(tools.begin(), tools.end(), id) == tools.end())
                    continue;
                if (painted(*target))
                    paintsALayer = paintsALayer || item.getBrushOrEraser() != 0 ||
                                   target->getMType() == EGameMonsterType(4);
                else
                {
                    ++hitTargets;
                    everyHitFinishes = everyHitFinishes && finishes(*target, item.getProcessID());
                }
            }
            // The towel is completed by the water stains it wipes away.
            const bool wipesStains = id == 8;
            EXPECT_TRUE(paintsALayer || wipesStains || (hitTargets > 0 && everyHitFinishes));
        }
    }
}

TEST_F(SpaData, TheMasksAndPatchesShowOnTheirPageWithBakedPictures)
{
    for (const int id : spaChoices)
    {
        SCOPED_TRACE(fmt::format("choice {}", id));
        const ItemSubMenu* choice = player().getItemSubMenuList()->getItemSubMenuByID(id);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->getRoom(), EGameRoom_Spa);
        EXPECT_EQ(choice->getEPorpUI(), 5);
        for (const std::string& picture :
             {choice->getSIcon(), choice->getSImage(), choice->getSMissionIcon()})
            EXPECT_TRUE(baked(picture)) << picture;
        EXPECT_TRUE(choice->getSItemImage() == noPicture || baked(choice->getSItemImage()))
            << choice->getSItemImage();
        // A choice that a video opens is sold for coins while videos are off or cooling down.
        if (choice->getSLock() != 0)
        {
            EXPECT_GT(choice->getSPrice(), 0);
        }
    }
    for (const int withChoices : {12, 13, 14})
    {
        ASSERT_NE(tool(withChoices), nullptr);
        for (const int id : tool(withChoices)->getIconResID())
            EXPECT_NE(std::find(spaChoices.begin(), spaChoices.end(), id), spaChoices.end())
                << withChoices << ": " << id;
    }
}

TEST_F(SpaData, TheGirlsHairAndEffectsAreBaked)
{
    for (const char* picture : {"res/makeup/makeup_toufa01.png", "res/makeup/makeup_toufa03.png",
                                "res/spa/monster_doudou02.png", "res/spa/spa_daoju_yantiemo.png"})
        EXPECT_TRUE(baked(picture)) << picture;

    auto* splash = create<Skeleton>("res/spa/shuidi.json", "res/spa/shuidi.atlas", 1.0f);
    splash->play("animation", false);
    EXPECT_TRUE(splash->isPlaying());
    auto* sparkle = create<ParticleSystem>("res/spa/effect_faceclean_star.plist");
    director().runningScene()->addChild(splash);
    director().runningScene()->addChild(sparkle);
    game->wait(0.2);
    EXPECT_GT(sparkle->particleCount(), 0);
    game->wait(1);
    EXPECT_FALSE(splash->isPlaying());
    EXPECT_THAT(errors.take(), IsEmpty());
}

} // namespace tests
