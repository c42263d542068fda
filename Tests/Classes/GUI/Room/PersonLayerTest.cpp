// The girl: her wish bubble, her hair and her face.
#include "Classes/GUI/Form/Room/PersonLayer.h"

#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Notifications.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Render/Texture.h"
#include "Engine/Widget/Image.h"
#include "Tests/GameSupport/FormTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

constexpr const char* looseHair = "res/role/spa_toufa.png";
constexpr const char* roleHair = "res/makeup/makeup_toufa02.png";

// Opens the girl alone, without a room form, after setting the player's state that decides her
// looks. The tests then change her through her own methods or a notice and compare textures,
// visibility and scale.
class Girl : public FormTest
{
protected:
    // Sets the role, the room and the wish before opening her, since her bubble and hair depend on
    // them. The pointer is borrowed: it is of no use once she has been removed from her parent.
    PersonLayer* openIn(EGameRoom room, EGameRoom wishRoom)
    {
        player().setCurrRoleType(EGameRole_Girl1);
        player().setCurrRoomType(room);
        player().setRandomRoomID(wishRoom);
        player().setRandomSubMenuID(157);
        PersonLayer* girl = open(UIFactory::instance()->showPersonForm(EGameRole_Girl1));
        game->step();
        return girl;
    }

    static bool shows(Image* image, const std::string& file)
    {
        // Compares pointers, so it holds as long as loading a file twice gives the same texture.
        return image->picture().texture() == loadTexture(file);
    }
};

} // namespace

TEST_F(Girl, HerWishBubbleStandsBesideHerOnlyInTheRoomOfHerWish)
{
    struct Case
    {
        EGameRoom room;
        EGameRoom wishRoom;
        bool bubble;
        Vec2 position;
        float scale;
    };
    // A bubble needs the room and the wish to match, and the camera row shows that a match there
    // still gives none. The last row is a room that isn't the one she wishes for.
    const Case cases[] = {
        {EGameRoom_Spa, EGameRoom_Spa, true, {-120, 600}, 1.2f},
        {EGameRoom_Makeup, EGameRoom_Makeup, true, {-120, 600}, 1.2f},
        {EGameRoom_Dress, EGameRoom_Dress, true, {-560, 300}, 2.8f},
        {EGameRoom_Camera, EGameRoom_Camera, false, {}, 0},
        {EGameRoom_Makeup, EGameRoom_Spa, false, {}, 0},
    };
    for (const Case& c : cases)
    {
        PersonLayer* girl = openIn(c.room, c.wishRoom);
        girl->setPersonPosition(Vec2(320, 180), 1.1f);
        ASSERT_EQ(girl->getPaoPao() != nullptr, c.bubble) << c.room;
        if (c.bubble)
        {
            Image* bubble = girl->getPaoPao();
            EXPECT_EQ(bubble->position(), c.position) << c.room;
            EXPECT_EQ(bubble->parent(), girl->getLowerPanel());
            EXPECT_TRUE(bubble->isMirrored());
            EXPECT_FALSE(bubble->isVisible());
            EXPECT_FALSE(girl->getDuihao()->isVisible());
            game->wait(1.0);
            // The bubble's own scale is multiplied by the girl's: 1.2 * 1.1 = 1.32 in the spa and
            // 2.8 * 1.1 = 3.08 in the dress-up room.
            EXPECT_NEAR(bubble->scale().x, c.scale * 1.1f, 0.01f) << c.room;
            girl->isShowPaoPao(true);
            girl->isShowDuihao(true);
            EXPECT_TRUE(bubble->isVisible());
            EXPECT_TRUE(girl->getDuihao()->isVisible());
        }
        // She has to be gone before the next case opens a girl under the same window id.
        girl->removeFromParent();
        game->step();
    }
}

TEST_F(Girl, OnlyTheTiedHairCountsAsTiedAndTheOtherChangesKeepTheFlag)
{
    PersonLayer* girl = openIn(EGameRoom_Spa, EGameRoom_Spa);
    EXPECT_FALSE(girl->getHairShufa());
    girl->RefreshHair(PersonLayer::tiedHair);
    EXPECT_TRUE(girl->getHairShufa());

    // Drying changes the picture to loose hair but keeps the tied flag, and so does the notice
    // below. RefreshHair sets the flag from the file it is given, which is why the last call
    // clears it.
    girl->RefreshDryHair(looseHair);
    EXPECT_TRUE(girl->getHairShufa());
    game->wait(2);
    EXPECT_TRUE(shows(girl->getHair(), looseHair));
    EXPECT_EQ(girl->getHair()->opacity(), 255);

    notifications().post(notices::roleHairBack);
    EXPECT_TRUE(shows(girl->getHair(), roleHair));
    EXPECT_TRUE(girl->getHairShufa());

    girl->RefreshHair(looseHair);
    EXPECT_FALSE(girl->getHairShufa());
}

TEST_F(Girl, TheDriedHairFadesInOverTheOldWhichThenGoes)
{
    PersonLayer* girl = openIn(EGameRoom_Spa, EGameRoom_Spa);
    // Counted before drying, because the new hair is an extra child while it fades in. At once
    // there is one part more and getHair() is already the new, transparent one; after 1.6 seconds
    // the old one is gone and the count is back.
    const std::size_t parts = girl->getLowerPanel()->children().size();
    girl->RefreshDryHair(looseHair);
    EXPECT_EQ(girl->getLowerPanel()->children().size(), parts + 1);
    EXPECT_EQ(girl->getHair()->opacity(), 0);
    game->wait(1.6);
    EXPECT_EQ(girl->getLowerPanel()->children().size(), parts);
}

TEST_F(Girl, HerEyesCloseForOneFaceOpenForTheOtherAndIgnoreAnyThird)
{
    PersonLayer* girl = openIn(EGameRoom_Spa, EGameRoom_Spa);
    auto closed = [girl] {
        return girl->getClosedEye(true)->isVisible() && girl->getClosedEye(false)->isVisible();
    };
    EXPECT_FALSE(closed());
    girl->setPersonExpression(ERoleExpression_EyesClosed);
    EXPECT_TRUE(closed());
    // A value that is neither of the two faces. It is tried while her eyes are closed, so treating
    // it as the normal face would open them and show.
    girl->setPersonExpression(ERoleExpression(2));
    EXPECT_TRUE(closed());
    girl->setPersonExpression(ERoleExpression_Normal);
    EXPECT_FALSE(closed());
}

TEST_F(Girl, SheWearsHerSpaHairInTheSpaAndHerOwnElsewhere)
{
    EXPECT_TRUE(shows(openIn(EGameRoom_Spa, EGameRoom_Spa)->getHair(), "res/role/spa_toufa.png"));
    // Removes the first girl so that the second is built anew. She keeps the spa as her wish,
    // which shows that the hair follows the room and not the wish.
    find(WINDOW_ID_PERSON)->removeFromParent();
    game->step();
    EXPECT_TRUE(shows(openIn(EGameRoom_Makeup, EGameRoom_Spa)->getHair(), roleHair));
}

TEST_F(Girl, BeforeAGirlIsChosenTheFirstComes)
{
    // Not done through openIn(), which would choose the first girl itself.
    player().setCurrRoleType(EGameRole_None);
    player().setCurrRoomType(EGameRoom_Spa);
    PersonLayer* girl = open(UIFactory::instance()->showPersonForm(EGameRole_None));
    game->step();
    ASSERT_NE(girl, nullptr);
    EXPECT_TRUE(
        shows(girl->getUpperPanel()->child<Image>("Image_shangbanshen"), "res/role/girl1_body_up.png"));
    EXPECT_TRUE(shows(girl->getHair(), looseHair));
}

// A new place ends her walk to the last one, whether she walks to it or is put there: she never ends up where
// a room that she has left wanted her.
TEST_F(Girl, ANewPlaceEndsHerWalkToTheLastOne)
{
    PersonLayer* girl = openIn(EGameRoom_Dress, EGameRoom_Spa);
    const Vec2 near{320, 100};
    const Vec2 far{320, 700};
    for (const bool walks : {false, true})
    {
        // Puts her in the same middle place for both passes, so the second doesn't start from
        // where the first ended.
        girl->setPersonPosition(Vec2(320, 400), 0.5f);
        girl->MoveToPersonPosition(near, 1.0f);
        // Long enough for the walk to be under way, so the new place really interrupts it.
        game->wait(0.1);
        if (walks)
            girl->MoveToPersonPosition(far, 0.25f);
        else
            girl->setPersonPosition(far, 0.25f);
        // Time enough for a walk that was not stopped to go on pulling her. Its goal has scale 1.0
        // and y 100 against the expected 0.25 and 700, so even part of it would show in either
        // panel.
        game->wait(0.5);
        for (Node* panel : {girl->getUpperPanel(), girl->getLowerPanel()})
        {
            EXPECT_EQ(panel->scale(), Vec2(0.25f)) << walks;
            EXPECT_NEAR(panel->position().y, far.y * KIV_SCALE_Y, 0.01) << walks;
        }
    }
}
