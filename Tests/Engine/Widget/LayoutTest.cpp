/*
 * Writes small JSON layouts into the test's assets, loads them as node trees and checks them by
 * looking up names, reading pixels and collecting logged errors. Good layouts go through one
 * helper that also puts the tree on the scene, while broken ones are loaded directly. Node and
 * pixel positions count from the bottom left, so the expected points can be worked out from the
 * numbers in each layout.
 */
#include "Engine/Widget/Layout.h"

#include "Engine/Core/Files.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/LoadingBar.h"
#include "Engine/Widget/ScrollView.h"
#include "Engine/Widget/Text.h"
#include "Tests/Support/EngineTest.h"

namespace tests
{

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class LayoutTest : public EngineTest
{
protected:
    Node* show(const std::string& layout)
    {
        // The name is the same for each call, so tests can load a timeline from this file or look
        // for its name in errors.
        assets.write("screen.csb", layout);
        Node* root = loadLayout("screen.csb");
        scene().addChild(root);
        return root;
    }

    // The box around all that is not black.
    Rect inkBox()
    {
        const Bitmap screen = game.screenshot();
        std::optional<Rect> box;
        for (int i = 0; i < screen.width() * screen.height(); ++i)
        {
            // Bitmap rows run from the top and scene heights from the bottom. On a screen 200 wide
            // and high, index 205 is column 5 of the second row, which gives x = 5 and y = 198.
            const Rect pixel(float(i % screen.width()), float(screen.height() - 1 - i / screen.width()), 1,
                             1);
            // The first pixel found starts the box by itself; starting from an empty Rect could
            // pull the box towards the origin.
            if (screen.pixels()[i] != black)
                box = pixel.united(box.value_or(pixel));
        }
        return box.value_or(Rect());
    }
};

TEST_F(LayoutTest, BuildsATreeThatIsDrawnAndFoundByName)
{
    writePicture("red.png", 20, 20, red);
    writePicture("green.png", 40, 40, green);
    // The button sits at half the panel plus its own offset: 20 + 50 + 0 = 70 across and 20 + 50 +
    // 10 = 80 up. Its picture covers heights 70 to 90, so 69 shows the panel. The image is 40 wide
    // after scaling and starts at 140.
    Node* root = show(R"({"root": {"type": "Node", "children": [
        {"type": "Panel", "name": "Panel_1", "position": [20, 20], "size": [100, 100], "fill": "#0000ff", "children": [
            {"type": "Button", "name": "Button_ok", "at": [0.5, 0.5], "position": [0, 10], "tag": 3,
             "picture": "red.png", "pressed": "green.png"}, // Comments are allowed.
            {"type": "ScrollView", "name": "list", "size": [10, 10], "innerSize": [50, 10], "direction": "horizontal"},
        ]},
        {"type": "Image", "name": "Image_1", "position": [160, 160], "picture": "red.png", "scale": 2, "opacity": 128}
    ]}})");

    auto* button = root->below<Button>("Button_ok");
    EXPECT_EQ(root->child("Panel_1")->findByTag(3), button);
    // findChild looks at direct children, and the button is a grandchild, which below does find.
    EXPECT_EQ(root->findChild("Button_ok"), nullptr);
    EXPECT_EQ(root->below<ScrollView>("list")->innerSize(), (Size{50, 10}));
    EXPECT_EQ(pixelAt(70, 80), red);
    EXPECT_EQ(pixelAt(70, 69), blue);
    EXPECT_THAT(pixelAt(141, 141), LooksLike(Color{128, 0, 0}));

    game.down({70, 80});
    EXPECT_EQ(pixelAt(70, 80), green);
    game.up();
    button->setGreyed(true);
    EXPECT_LT(pixelAt(70, 80).r, 200);
    button->setPicture("green.png");
    EXPECT_EQ(button->size(), (Size{40, 40}));
}

TEST_F(LayoutTest, NumberLabelsAndBarsShowTheRightPartOfTheirPictures)
{
    Bitmap digits(30, 10);
    for (int i = 0; i < 300; ++i)
        digits.pixels()[i] = std::array{red, green, blue}[i % 30 / 10];
    writePicture("digits.png", digits);
    Node* root = show(R"({"root": {"type": "Node", "children": [
        {"type": "AtlasLabel", "name": "count", "position": [100, 100], "picture": "digits.png", "cell": [10, 10]},
        {"type": "LoadingBar", "name": "bar", "anchor": [0, 0], "size": [90, 10], "picture": "digits.png"}]}})");
    // Four cells of 10 centred on 100 have their middles at 85, 95, 105 and 115. The picture has
    // cells for 0, 1 and 2, so the dash and the 7 stay blank but still take up their width.
    root->child<AtlasLabel>("count")->setText("2-07");
    // The picture is stretched to 90, giving each colour 30, and half of it ends at 45. At 40 the
    // bar must still be green: squeezing the whole picture into the half would show blue there.
    root->child<LoadingBar>("bar")->setPercent(50);

    EXPECT_THAT((std::array{pixelAt(85, 100), pixelAt(95, 100), pixelAt(105, 100), pixelAt(115, 100)}),
                ElementsAre(blue, black, red, black));
    EXPECT_THAT((std::array{pixelAt(15, 5), pixelAt(40, 5), pixelAt(50, 5)}), ElementsAre(red, green, black));
}

TEST_F(LayoutTest, TextWrapsAndCentresInItsBox)
{
    assets.write("font.ttf", readFile(LUMI_ASSETS "/res/Fonts/Quicksand-Bold.ttf").value());
    auto* text =
        show(R"({"root": {"type": "Node", "children": [{"type": "Text", "name": "words", "text": "Hello",
        "font": "font.ttf", "fontSize": 24, "position": [100, 100], "size": [120, 180]}]}})")
            ->child<Text>("words");
    const Rect oneLine = inkBox();
    EXPECT_NEAR(oneLine.center().x, 100, 3);
    EXPECT_NEAR(oneLine.center().y, 100, 4);

    text->setText("Hello there, how do I look?");
    const Rect wrapped = inkBox();
    EXPECT_LE(wrapped.size.width, 120);
    EXPECT_GT(wrapped.size.height, 3 * oneLine.size.height);
    EXPECT_NEAR(wrapped.center().y, 100, 4);

    text->setText("\n\n");
    EXPECT_THAT(errors.take(), testing::IsEmpty()) << "blank lines are no fault of the font";

    assets.write("bad.ttf", "no font");
    // The text is set twice with the same bad font, yet one error is expected.
    add<Text>("Hello", TextStyle{"bad.ttf"})->setText("again");
    EXPECT_THAT(errors.take(), ElementsAre("bad.ttf: not a font"));
}

TEST_F(LayoutTest, ATimelineOfTheFileRunsOnItsNodes)
{
    Node* root = show(R"({"root": {"type": "Node", "children": [{"type": "Node", "name": "dot"}]},
        "timelines": {"slide": {"tracks": {"dot": {"position": [[0, [0, 0]], [1, [100, 0]]]}}}}})");
    Timeline* timeline = loadTimeline("screen.csb");
    root->run(timeline);
    timeline->play("slide", false);
    // Half way between the keys at 0 and 1 seconds, x is half of 100.
    game.wait(0.5);
    EXPECT_THAT(root->child("dot")->position(), IsAt(50, 0));
}

TEST_F(LayoutTest, ABadLayoutLogsOneErrorAndGivesNodesThatDoNoHarm)
{
    // The brackets are balanced, so depth is the one thing wrong with this text. A parser that
    // recursed without a limit could run out of stack on it.
    std::string deep = R"({"root": )";
    for (int i = 0; i < 5000; ++i)
        deep += R"({"type": "Node", "children": [)";
    for (int i = 0; i < 5000; ++i)
        deep += "]}";

    const std::pair<std::string, std::string> cases[] = {
        {"{\n  \"root\": ", "line 2, column 11"},
        {"[]", "\"root\" is missing"},
        {R"({"root": {"type": "Slider"}})", "root.type: unknown type"},
        {R"({"root": {"type": "Node", "touchable": true}})", "root.touchable: unknown key"},
        {R"({"root": {"type": "Node", "children": [{"type": "Panel", "size": [1]}]}})",
         "root.children[0].size: expected 2"},
        {R"({"root": {"type": "Panel", "fill": "pink"}})", "root.fill: expected a colour"},
        {R"({"root": {"type": "Node"}, "timelines": {"slide": {"tracks": {"dot": {"position": [[0, [0, 0]], [1, [100, 0]]]}}}}})",
         "no node \"dot\""},
        {deep + "}", "nested too deeply"},
    };
    int number = 0;
    for (const auto& [text, reason] : cases)
    {
        const std::string file = fmt::format("bad{}.csb", ++number);
        assets.write(file, text);
        Node* root = loadLayout(file);
        // None of these names exist, yet the chain must not crash. The lookups must also stay
        // silent, unlike those in a good layout, so that the single error expected below is the
        // one about the file.
        root->child<Image>("Image_bg")->below<Button>("Button_ok")->setVisible(false);
        Timeline* timeline = loadTimeline(file);
        root->run(timeline);
        timeline->play("animation", true);
        EXPECT_THAT(errors.take(), ElementsAre(AllOf(HasSubstr(file), HasSubstr(reason))));
    }
}

TEST_F(LayoutTest, AMissingNodeIsNamedWithItsFile)
{
    Node* root = show(R"({"root": {"type": "Node", "children": [{"type": "Node", "name": "Button_ok"}]}})");
    // The node exists but is no Button, which counts as missing. Asking twice must give the same
    // result and log once.
    EXPECT_EQ(root->child<Button>("Button_ok"), root->child<Button>("Button_ok"));
    EXPECT_THAT(errors.take(), ElementsAre(AllOf(HasSubstr("screen.csb"), HasSubstr("Button_ok"))));
}

} // namespace tests
