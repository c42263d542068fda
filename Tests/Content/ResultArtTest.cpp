/*
 * Rebuilds the result and well-done screens from their layouts and checks the art in them: nodes
 * by path and type, animations by name, the chest's events, and the placing of buttons on each
 * screen shape. Nodes are placed by multiplying authored positions with the KivLayout scales, so
 * the parameterised fixture sets the size, launches and initialises KivLayout before a test builds
 * anything. A test then puts its tree into the running scene and lets game time pass before it
 * measures boxes or reads pixels.
 */
#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Animation/Timeline.h"
#include "Engine/Core/Director.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/Panel.h"
#include "Tests/GameSupport/GameTest.h"

#include <cstdlib>

namespace tests
{

using namespace engine;
namespace fs = std::filesystem;

namespace
{

enum class Kind
{
    Node,
    Panel,
    Image,
    Button,
    Sprite,
    Label,
    Particles
};

// A derived class passes as its base, so this asks whether the node can be used as the kind. A
// null node passes as Kind::Node and fails as the rest, so the caller rules out null first.
bool isKind(const Node* node, Kind kind)
{
    switch (kind)
    {
    case Kind::Node:
        return true;
    case Kind::Panel:
        return dynamic_cast<const Panel*>(node);
    case Kind::Image:
        return dynamic_cast<const Image*>(node);
    case Kind::Button:
        return dynamic_cast<const Button*>(node);
    case Kind::Sprite:
        return dynamic_cast<const engine::Sprite*>(node);
    case Kind::Label:
        return dynamic_cast<const AtlasLabel*>(node);
    case Kind::Particles:
        return dynamic_cast<const ParticleSystem*>(node);
    }
    return false;
}

// A node by a path of names, each a child of the one before; the first is a child of the root.
Node* at(Node* root, const std::string& path)
{
    Node* node = root;
    size_t start = 0;
    // For "Panel_10/fb_di_1", 16 characters long, the first turn takes 0 to 8 and moves start to
    // 9; the second finds no slash, takes the rest up to 16 and moves start to 17, which ends the
    // loop. A name that is not found makes node null and ends it early, so the caller gets null.
    while (node && start <= path.size())
    {
        const size_t end = std::min(path.find('/', start), path.size());
        node = node->findChild(std::string_view(path).substr(start, end - start));
        start = end + 1;
    }
    return node;
}

// One row of the check below: path is written as at() reads it, and kind is what isKind() must
// confirm.
struct Wanted
{
    std::string layout;
    std::string path;
    Kind kind;
};

// What the result screen, the coin counter, the well-done panel and its light read of their layouts.
const std::vector<Wanted> wantedNodes{
    {"jiesuan.csb", "Panel_10", Kind::Panel},
    {"jiesuan.csb", "Panel_10/fb_di_1", Kind::Sprite},
    {"jiesuan.csb", "Panel_10/Button_camera", Kind::Button},
    {"jiesuan.csb", "Panel_10/Button_face", Kind::Button},
    {"jiesuan.csb", "Panel_1_0", Kind::Panel},
    {"jiesuan.csb", "Panel_count", Kind::Panel},
    {"jiesuan.csb", "Panel_count/Image_gold", Kind::Image},
    {"jiesuan.csb", "Panel_count/AtlasLabel_count", Kind::Label},
    {"jiesuan.csb", "Image_reward", Kind::Image},
    {"jiesuan.csb", "Image_reward/Image_gold", Kind::Image},
    {"jiesuan.csb", "Image_reward/AtlasLabel_coins", Kind::Label},
    {"jiesuan.csb", "Image_reward/Button_get", Kind::Button},
    {"jiesuan.csb", "Image_reward/Button_double", Kind::Button},
    {"jiesuan.csb", "Image_reward/Button_double/Particle_1", Kind::Particles},
    {"jiesuan.csb", "Image_reward/Button_con", Kind::Button},
    {"jiesuan.csb", "Image_reporter", Kind::Image},
    {"jiesuan.csb", "Image_reporter/Image_1", Kind::Image},
    {"jiesuan.csb", "Image_reporter/Image_2", Kind::Image},
    {"jiesuan.csb", "Image_reporter/Image_3", Kind::Image},
    {"jiesuan.csb", "Image_reporter/Image_4", Kind::Image},
    {"jiesuan_lucky.csb", "Panel_count", Kind::Panel},
    {"jiesuan_lucky.csb", "Panel_count/Image_gold", Kind::Image},
    {"jiesuan_lucky.csb", "Panel_count/AtlasLabel_count", Kind::Label},
    {"nativeAd.csb", "Panel_geceng", Kind::Panel},
    {"nativeAd.csb", "Image_bg", Kind::Image},
    {"nativeAd.csb", "Button_return", Kind::Button},
    {"nativeAd.csb", "Button_next", Kind::Button},
    {"nativeAd.csb", "Button_close", Kind::Button},
    {"nativeAd.csb", "Panel_1", Kind::Panel},
    {"nativeAd.csb", "Panel_1/Button_more", Kind::Button},
    {"nativeAd.csb", "Panel_1/Button_coins", Kind::Button},
    {"nativeAd.csb", "Panel_1/Button_coins/Particle_1", Kind::Particles},
    {"nativeAd.csb", "Panel_1/Button_dev", Kind::Button},
    {"nativeAd.csb", "Panel_sahua", Kind::Panel},
    {"nativeAd.csb", "Panel_Na", Kind::Panel},
    {"res/common/welldone.csb", "Image_1", Kind::Image},
};

// The scales are read at each call, so it is of use only after KivLayoutInit, which
// ResultScreenTest runs in SetUp.
Vec2 stretch()
{
    return {kiv::KivLayout::KivGetScaleX(), kiv::KivLayout::KivGetScaleY()};
}

// The light that turns behind a cheer, on a node's middle, as the panels that cheer add it.
void addLight(Node* under)
{
    Node* light = loadLayout("res/common/welldone.csb");
    light->child<Image>("Image_1")->setPicture(Picture("res/common/common_guangshu.png"));
    // In the coordinates of the node it is added to: on one of 400 by 300 the light stands at
    // (200, 200), 50 above the middle. The order of -1 keeps it behind.
    light->setPosition({under->size().width * 0.5f, under->size().height * 0.5f + 50});
    under->addChild(light, -1);
    Timeline* turning = loadTimeline("res/common/welldone.csb");
    light->run(turning);
    turning->play("animation", true);
}

// Runs a layout's looping animation on the sparkles of a button, which stay where they were born.
void runSparkles(Node* sparkles, const std::string& layout, const std::string& animation)
{
    // The cast is not checked at run time, so the node must be a particle system; the rows for
    // both Particle_1 nodes in wantedNodes test just that.
    static_cast<ParticleSystem*>(sparkles)->setFree(true);
    Timeline* timeline = loadTimeline(layout);
    sparkles->run(timeline);
    timeline->play(animation, true);
}

} // namespace

class ResultArtTest : public GameTest
{
protected:
    void SetUp() override { launch(); }
};

TEST_F(ResultArtTest, LayoutsHoldEveryNodeThatTheirScreensRead)
{
    for (const Wanted& wanted : wantedNodes)
    {
        SCOPED_TRACE(wanted.layout + ": " + wanted.path);
        // The Ptr keeps the tree alive while node, a plain pointer into it, is looked at.
        Ptr<Node> root = loadLayout(wanted.layout);
        const Node* node = at(root.get(), wanted.path);
        // A missing node ends the whole test, while a wrong kind is only noted and the next row
        // still gets its turn.
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(isKind(node, wanted.kind));
    }
    // The animations that the code plays by name; an unknown one would be logged, and fail the test.
    for (const auto& [layout, animation] : {std::pair{"jiesuan.csb", "animation"},
                                            {"nativeAd.csb", "animation0"},
                                            {"res/common/welldone.csb", "animation"}})
        loadTimeline(layout)->play(animation, true);
}

TEST_F(ResultArtTest, ChestOpensAndNamesTheBonesWhereItsCoinsBurst)
{
    auto* chest = create<Skeleton>("res/jiesuan/jiesuan.json", "res/jiesuan/jiesuan.atlas", 1.3f);
    std::vector<Vec2> bursts;
    // Set before the first frame, so that no event is missed. The event's text names a bone, whose
    // position is taken at that very moment, since the animation moves it.
    chest->setEventCallback([&](const RigEvent& event) {
        if (event.name == "jinbi")
            bursts.push_back(chest->bonePosition(event.text));
    });
    chest->play("animation", false);
    chest->queue("animation2", true);
    director().runningScene()->addChild(chest);
    // Has to outlast the opening animation, or the queued one would not be current yet when it is
    // checked below.
    game->wait(3);

    // Three bursts, each from another place above the chest's middle; then the chest glows on.
    ASSERT_EQ(bursts.size(), 3u);
    for (size_t index = 0; index < bursts.size(); ++index)
    {
        EXPECT_GT(bursts[index].y, 40) << index;
        // Each burst is measured against the earlier ones only, so three bursts give three pairs:
        // 1 and 0, 2 and 0, 2 and 1.
        for (size_t other = 0; other < index; ++other)
            EXPECT_GT(distanceBetween(bursts[index], bursts[other]), 30) << index << ", " << other;
    }
    EXPECT_EQ(chest->currentAnimation(), "animation2");
    EXPECT_TRUE(chest->isPlaying());
}

class ResultScreenTest : public GameTest, public testing::WithParamInterface<Size>
{
protected:
    void SetUp() override
    {
        // The size must be set before the launch that uses it, and the scales are worked out last;
        // placed() and stretch() depend on both.
        setting.size = GetParam();
        launch();
        kiv::KivLayout::KivLayoutInit();
    }

    // Saves the screen when LUMI_RESULT_SHOTS names a folder: how the screens are looked at.
    void shot(const std::string& moment)
    {
        if (const char* folder = std::getenv("LUMI_RESULT_SHOTS"))
        {
            // The shape's name is part of the file name, so that the runs at different sizes do
            // not overwrite each other's pictures.
            EXPECT_TRUE(game->screenshot().savePng(fs::path(folder) /
                                                   (moment + "-" + shapeName(GetParam()) + ".png")));
        }
    }

    // Moves a node from its authored place to the one on this screen, and leaves its scale alone
    // so that its picture is not distorted. With a stretch of (1, 1.2), (320, 400) becomes (320,
    // 480). Call it once for each node, as a second call would stretch the position again, and
    // only under a parent that is not itself stretched.
    static Node* placed(Node* node)
    {
        node->setPosition(node->position() * stretch());
        return node;
    }

    // Every button that is shown lies whole on the screen, is large enough for a finger, and covers no
    // other.
    void expectButtonsApart(const std::vector<Node*>& buttons) const
    {
        const Size window = director().windowSize();
        const Rect screen({}, window);
        std::vector<Rect> boxes;
        // Visibility is not looked at: the caller lists the buttons that are shown at that moment.
        for (Node* button : buttons)
        {
            SCOPED_TRACE(button->name());
            const Rect box = button->worldBox();
            EXPECT_GE(box.minX(), screen.minX() - 0.5f);
            EXPECT_GE(box.minY(), screen.minY() - 0.5f);
            EXPECT_LE(box.maxX(), screen.maxX() + 0.5f);
            EXPECT_LE(box.maxY(), screen.maxY() + 0.5f);
            EXPECT_GE(std::min(box.size.width, box.size.height), 88);
            for (const Rect& other : boxes)
            {
                // Boxes may share an edge or a sliver: an overlap of 40 by 0.8 passes, one of 40
                // by 2 does not. Comparing with the earlier boxes alone still meets every pair
                // once.
                const Rect overlap = box.intersection(other);
                EXPECT_FALSE(overlap.size.width > 1 && overlap.size.height > 1);
            }
            boxes.push_back(box);
        }
    }

    // The dim backdrop reaches every edge, whatever the shape of the screen.
    void expectEdgesDimmed(int brightest)
    {
        const Bitmap picture = game->screenshot();
        const int right = picture.width() - 1;
        const int bottom = picture.height() - 1;
        for (const auto& [column, row] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}})
        {
            const Color pixel = picture.at(column, row);
            // The sum of the channels is compared, so brightest limits their average: at 150 the
            // sum must stay below 450, and a pixel of 200, 150, 90 passes with 440.
            EXPECT_LT(pixel.r + pixel.g + pixel.b, 3 * brightest) << column << ", " << row;
        }
    }
};

TEST_P(ResultScreenTest, WellDoneCheersWithEveryButtonApart)
{
    // As the well-done panel lays itself out.
    Node* root = loadLayout("nativeAd.csb");
    root->child("Panel_geceng")->setScale(stretch());
    Node* body = placed(root->child("Image_bg"));
    for (const char* name : {"Button_return", "Button_next", "Button_close", "Panel_1"})
        placed(root->child(name));
    root->child("Panel_Na")->setVisible(false);
    Node* promotions = root->child("Panel_1");
    promotions->child("Button_dev")->setVisible(false);
    runSparkles(promotions->below("Particle_1"), "nativeAd.csb", "animation0");
    auto* confetti = create<ParticleSystem>("res/common/effect_welldone_sahua.plist");
    root->child("Panel_sahua")->addChild(confetti, 3);
    // Added to the body, not to the root, so the light keeps to the body's middle wherever
    // placed() has moved it.
    addLight(body);
    director().runningScene()->addChild(root, 10000);
    game->wait(1.2);
    shot("welldone");

    expectEdgesDimmed(150);
    // Button_dev is left out because it was hidden above. The two promotion buttons are not placed
    // themselves; they moved along with Panel_1.
    expectButtonsApart({root->child("Button_return"), root->child("Button_next"), root->child("Button_close"),
                        promotions->child("Button_more"), promotions->child("Button_coins")});
}

TEST_P(ResultScreenTest, RewardAndAfterwardsKeepToTheScreen)
{
    // As the result screen lays itself out while it offers its reward.
    Node* root = loadLayout("jiesuan.csb");
    Node* ground = root->child("Panel_10");
    Node* band = placed(ground->child("fb_di_1"));
    band->setScale(stretch());
    // Placed now although hidden, so that showing it after the payment needs no second placing.
    placed(ground->child("Button_camera"))->setVisible(false);
    placed(ground->child("Button_face"));
    Node* veil = root->child("Panel_1_0");
    veil->setScale(stretch());
    placed(root->child("Panel_count"))->setVisible(false);
    Node* reward = placed(root->child("Image_reward"));
    Node* gold = reward->child("Image_gold");
    gold->setVisible(false);
    auto* chest = create<Skeleton>("res/jiesuan/jiesuan.json", "res/jiesuan/jiesuan.atlas", 1.3f);
    // The chest takes the place of the hidden gold picture. Both are children of the reward, so
    // the position carries over unchanged.
    chest->setPosition(gold->position());
    chest->setEventCallback([chest](const RigEvent& event) {
        if (event.name != "jinbi")
            return;
        auto* coins = create<ParticleSystem>("res/jiesuan/effect_jinbi_jiesuan.plist");
        // The coins become children of the chest, so the bone's position serves as theirs without
        // conversion.
        coins->setPosition(chest->bonePosition(event.text));
        chest->addChild(coins, 3);
    });
    chest->play("animation", false);
    chest->queue("animation2", true);
    reward->addChild(chest);
    runSparkles(reward->below("Particle_1"), "jiesuan.csb", "animation");
    reward->child<AtlasLabel>("AtlasLabel_coins")->setText("120");
    Node* reporter = placed(root->child("Image_reporter"));
    reporter->setScale(stretch());
    const Vec2 home = reporter->position();
    reporter->setVisible(false);
    director().runningScene()->addChild(root, 10000);

    game->wait(1.35);
    shot("reward-open");
    // The second picture and the checks after it come 2.55 seconds into the scene, 1.35 and 1.2
    // together.
    game->wait(1.2);
    shot("reward");
    expectEdgesDimmed(200);
    expectButtonsApart({reward->child("Button_get"), reward->child("Button_double")});
    // The chest stands in the card, under its ribbon.
    const Rect card = reward->worldBox();
    // Only the chest's origin has to lie in the card; its art may reach beyond.
    EXPECT_TRUE(card.contains(chest->toWorld({})));

    // The coins have been paid: the reward and the veil go, the photo button and the reporter come.
    reward->removeFromParent();
    veil->removeFromParent();
    Node* camera = ground->child("Button_camera");
    camera->setVisible(true);
    reporter->setVisible(true);
    reporter->setPosition(home);
    for (const char* flash : {"Image_1", "Image_2", "Image_3", "Image_4"})
        reporter->child(flash)->setScale(0.9f);
    Node* counting = loadLayout("jiesuan_lucky.csb");
    placed(counting->child("Panel_count"))->child<AtlasLabel>("AtlasLabel_count")->setText("120");
    // One above the root's 10000, so the count is drawn over the result screen.
    director().runningScene()->addChild(counting, 10001);
    game->wait(0.2);
    shot("after");
    expectButtonsApart({ground->child("Button_face"), camera});
    // The reporter stands at the foot of the screen, clear of the photo button.
    EXPECT_LT(reporter->worldBox().minY(), 0.5f);
    // No tolerance here, unlike between buttons: the two boxes must not intersect at all.
    EXPECT_FALSE(reporter->worldBox().intersects(camera->worldBox()));
}

// GoogleTest puts the shape's name into the test's name, so shapeName must give each size a
// distinct one, of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, ResultScreenTest, testing::ValuesIn(screenShapes),
                         [](const auto& screen) { return shapeName(screen.param); });

} // namespace tests
