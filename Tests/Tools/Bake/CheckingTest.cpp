/*
 * Feeds broken content to the baker and compares the reported errors, then confirms that sound
 * files come out unchanged. expectErrors drives the tests of single mistakes: it bakes a sound set
 * of files once, then rewrites one file for each mistake and bakes again in the same workshop. The
 * surrounding files therefore decide which references resolve, and a change to them can alter what
 * the tables of mistakes mean. The last two tests build their own content, one with several faults
 * at once and one with none.
 */
#include "Tests/Tools/Bake/Workshop.h"

namespace tests
{

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace
{

// Some content, and a part of the error that it should give.
struct Mistake
{
    // Goes between `before` and `after`, so it is a fragment that need not be valid on its own.
    std::string text;
    std::string error;
};

// The id and the size matter to the tables below: many mistakes rely on "a" being found, and some
// on it being 9 x 9.
const std::string square = R"(<rect id="a" width="9" height="9"/>)";

// Bakes each mistake as `file`, between `before` and `after`, beside sound content that it can refer to.
void expectErrors(const std::string& file, const std::string& before, const std::string& after,
                  const std::vector<Mistake>& mistakes)
{
    const Workshop workshop;
    workshop.draw("art", square);
    // Two kit drawings share the id "twin". That is no error while nothing refers to it, so the
    // first bake passes, and a manifest that asks for "twin" then gets the complaint.
    workshop.draw("Kit/one", R"(<g id="twin"/>)");
    workshop.draw("Kit/two", R"(<g id="twin"/>)");
    workshop.content.write("Art/art.json", R"({"pictures": {"res/a.png": {}},
        "sheets": {"box.atlas": {"frames": {"lid.png": "a"}}, "mice.plist": {"frames": {"mouse.png": "a"}}}})");
    // The egg is made of the hen and the hen holds an egg. The loop is harmless until a layout
    // uses one of them, which is why these two can lie beside sound content.
    workshop.content.write("Layouts/Pieces/egg.json", R"({"root": {"piece": "hen"}})");
    workshop.content.write("Layouts/Pieces/hen.json",
                           R"({"root": {"type": "Panel", "children": [{"piece": "egg"}]}})");
    // A null default makes the parameter one that each use must give; leaving it out yields the
    // error that "file" is missing.
    workshop.content.write(
        "Layouts/Pieces/icon.json",
        R"({"parameters": {"file": null}, "root": {"type": "Image", "picture": "{file}"}})");
    // Expects no errors, so a fault in the surroundings shows here and is not mistaken for the
    // effect of a mistake below.
    workshop.bake();

    for (const Mistake& mistake : mistakes)
    {
        // A fresh copy for each round, because append changes the string in place and would
        // otherwise pile up the mistakes.
        std::string content = before;
        workshop.content.write(file, content.append(mistake.text).append(after));
        // One single error has to hold both the file's name and the reason. Further errors are
        // tolerated, since a mistake can upset other files as well.
        EXPECT_THAT(workshop.tryToBake().errors,
                    testing::Contains(AllOf(HasSubstr(file), HasSubstr(mistake.error))))
            << mistake.text;
    }
}

} // namespace

// Pictures here leave a margin of 2 pixels on each side, counted after scaling. At scale 2 the
// square becomes 9 * 2 + 2 * 2 = 22 pixels wide, too large for its backing, and a size of 4 leaves
// 4 - 2 * 2 = 0 pixels for the drawing. The canvas at (50, 50) lies wholly beside the 9 x 9
// square, so nothing is drawn on it.
TEST(CheckingTest, MistakesInAManifest)
{
    // The opening leaves the object unclosed after a comma, so each mistake is one more member of
    // it. The defaults supply the drawing and the id, which keeps an entry as short as {} valid.
    // In "0123/" the slash comes before "0" in the character table, so it breaks the run.
    expectErrors(
        "Art/bad.json", R"({"defaults": {"drawing": "art.svg", "id": "a"}, )", "}",
        {
            {R"("pictures": {"b.png": "nose"})", R"(b.png: there is no id "nose" in Art/art.svg)"},
            {R"("pictures": {"b.png": "twin"})", R"(b.png: the kit has the id "twin" twice)"},
            {R"("pictures": {"b.png": {"drawing": "lost.svg"}})", R"(b.png: there is no drawing "lost.svg")"},
            {R"("pictures": {"b.png": {"palette": "mud"}})", R"(b.png: unknown palette "mud")"},
            {R"("pictures": {"b.png": {"palette": {"main": "$mud"}}})", R"(b.png: unknown colour "$mud")"},
            {R"("pictures": {"b.png": {"scael": 2}})", "scael: unknown key"},
            {R"("pictures": {"b.png": {"scale": 2, "size": [9, 9]}})", "a scale or a size"},
            {R"("pictures": {"b.png": {"scale": 9000}})", "b.png: the picture would be"},
            {R"("pictures": {"b.png": {"size": [4, 4]}})", "b.png: the margin leaves no room"},
            {R"("pictures": {"b.png": {"canvas": [50, 50, 9, 9]}})", "b.png: the picture comes out empty"},
            {R"("pictures": {"b.png": {"scale": 2, "backing": "a"}})",
             "b.png: the picture, 22 x 22, sticks out"},
            {R"("pictures": {"b.png": {"each": {"n": [1, 2]}}})", "the name does not mention {n}"},
            {R"("pictures": {"b{n}.png": {}})", "b{n}.png: {n} is not a list"},
            {R"("pictures": {"b.png": {}, "b.png": {}})", R"("b.png" is also made by Art/bad.json)"},
            {R"("pictures": {"box.png": {}})", R"("box.png" is also made by Art/art.json: box.atlas)"},
            {R"("pictures": {"../b.png": {}})", "cannot be the name of an asset"},
            {R"("pictures": {"b.jpg": {}})", R"(b.jpg: the name of a picture ends in ".png")"},
            {R"("picture": {})", "picture: unknown key"},
            {R"("sheets": {"s.plist": {"frames": {"f": "nose"}}})", R"(s.plist: "f": there is no id "nose")"},
            {R"("sheets": {"s.plist": {"frames": {"f": {}, "f": {}}}})", "has this frame twice"},
            {R"("atlases": {"n.png": {"characters": "0123/"}})", "characters that follow each other"},
            {R"("atlases": {"n.png": {"characters": "01", "except": {"1": {"scale": 2}}}})",
             "cells differ in size"},
        });
}

// The mistakes replace the drawing that the sound manifest uses. They sit inside the group "a",
// which is why a <use> of "#a" there refers to itself and a second "a" is a duplicate.
TEST(CheckingTest, MistakesInADrawing)
{
    expectErrors("Art/art.svg", "<svg><g id='a'>\n", "</g></svg>",
                 {
                     {"<rect></circle>", "Art/art.svg:2: malformed SVG"},
                     {"<g id='a'/>", R"(Art/art.svg:2: the id "a" is used twice)"},
                     {"<rect fill='url(#lost)'/>", R"(res/a.png: Art/art.svg:2: there is no id "lost")"},
                     {"<use href='#lost'/>", R"(there is no id "lost")"},
                     {"<use href='#a'/>", R"("a" refers to itself)"},
                     {"<g id='g'/><rect filter='url(#g)'/>", R"("filter" leads to a <g>)"},
                     {"<filter id='f'><feDropShadow/></filter><rect filter='url(#f)'/>",
                      "<feDropShadow> is not drawn"},
                     {"<defs><style>rect {fill: red}</style></defs>", "<style> is not applied"},
                     {"<image href='photo.png'/>", "<image> is not drawn"},
                     {"<rect fill='$mud'/>", R"(unknown colour "$mud")"},
                     {"<rect fill='$red+200'/>", R"("+200" is not a shade)"},
                     {"<rect style='fill: pink'/>", R"("pink" is not a colour)"},
                     {"<rect stoke='$red'/>", R"(the attribute "stoke")"},
                     {"<rect x='1' x='2'/>", R"("x" is given twice)"},
                     {"<path d='M0 0a5 5 0 019 9C1 2 3 4 5Z'/>", R"(the value of "d" is malformed)"},
                     {"<g transform='scale(2) rotate(9 1)'/>", R"(the value of "transform" is malformed)"},
                     {"<circle r='1O'/>", R"(the value of "r" is malformed)"},
                     {"<g palette='mud'/>", R"(unknown palette "mud")"},
                     {"<text font-family='serif'>a</text>", "not one of the game's fonts"},
                     {"<text>\u2603</text>", "the fonts lack a character"},
                     {"<text>{text}</text>", "nothing is given for {text}"},
                 });
}

// Covers the kinds of file besides manifests and drawings: palettes, layouts, animations,
// particles and plain configuration.
TEST(CheckingTest, MistakesInOtherFiles)
{
    expectErrors("Art/Palettes/more.json", "{", "}",
                 {
                     {R"("sea": {})", "sea: this palette is also in Art/Palettes/base.json"},
                     {R"("mud": {"main": "brown"})", "expected a colour"},
                 });
    // The column is counted in the whole file: {"root": and a space take nine characters, the
    // mistake's brace is the tenth and its comma the eleventh.
    expectErrors(
        "Layouts/bad.csb.json", R"({"root": )", "}",
        {
            {"{,", "line 1, column 11"},
            {R"({"piece": "lost"})", "Layouts/Pieces/lost.json is missing"},
            {R"({"piece": "hen"})", R"(piece "hen": piece "egg": piece "hen": it is made of itself)"},
            {R"({"piece": "icon", "name": "Image_1"})", R"(Image_1: piece "icon": "file" is missing)"},
            {R"({"piece": "icon", "file": "a.png", "sise": 1})", "sise: unknown key"},
            {R"({"piece": "icon", "file": "b.png"})", R"(there is no asset "b.png")"},
        });
    // The animation "box" is matched against box.atlas, which holds just lid.png. That mouse.png
    // exists in another sheet does not help.
    expectErrors("Animations/box.json", R"({"bones": {"root": )", "}}",
                 {
                     {R"({"picture": "mouse.png"})", R"(there is no frame "mouse.png" in box.atlas)"},
                     {R"({"parent": "nobody"})", "parent"},
                 });
    // The same check the other way round: lid.png is in box.atlas, and "Mouse" does not find it
    // there.
    expectErrors("Animations/Mouse.json", R"({"bones": {"root": )", "}}",
                 {{R"({"picture": "lid.png"})", R"(there is no frame "lid.png")"}});
    expectErrors("Particles/stars.plist", "<plist><dict><key>rate</key><real>1</real>", "</dict></plist>",
                 {
                     {"", R"("texture" is missing)"},
                     {"<key>texture</key><string>star.png</string>", R"(there is no asset "star.png")"},
                 });
    // The comma before the closing bracket is refused here, at column 7, although the palettes
    // that Workshop writes may end their lists with one.
    expectErrors("Config/Item.json", "", "", {{"[1, 2,]", "line 1, column 7"}});
}

// One bad file must not hide the faults of another, nor stop the pictures that are sound.
TEST(CheckingTest, EveryErrorIsListedAndTheRestIsBaked)
{
    const Workshop workshop;
    // "b" has two faults, and three pictures are made from it. Each fault is reported once, under
    // the first picture and with a count of the others. "$dust" is listed ahead of "$mud" although
    // the fill comes first in the markup.
    workshop.draw("art", square + R"(<rect id="b" fill="$mud" stroke="$dust"/>)");
    workshop.content.write(
        "Art/art.json", R"({"pictures": {"a.png": {}, "b{n}.png": {"id": "b", "each": {"n": [1, 2, 3]}}}})");
    workshop.content.write("Config/Item.json", "{");

    EXPECT_THAT(workshop.tryToBake().errors,
                ElementsAre(R"(Art/art.json: b1.png (and 2 more): Art/art.svg:1: unknown colour "$dust")",
                            HasSubstr("$mud"), StartsWith("Config/Item.json: ")));
    EXPECT_TRUE(workshop.has("a.png"));
}

// These kinds are checked or merely copied, but their bytes must not change. Shaders and
// configuration go below "res", while the other folders lose their leading part:
// Animations/Game/Mouse.json becomes Game/Mouse.json.
TEST(CheckingTest, FilesThatPassBecomeAssetsAsTheyAre)
{
    struct Copy
    {
        std::string source;
        std::string asset;
        std::string bytes;
    };
    // The sound's bytes need an explicit length of 3, because a plain literal would end at the
    // zero byte in the middle.
    const std::vector<Copy> copies{
        {"Shaders/Paint.fsh", "res/Shaders/Paint.fsh", "void main() {}"},
        {"Config/Item.json", "res/Config/Item.json", "[1]"},
        {"Sound/Rendered/res/pop.ogg", "res/pop.ogg", {"O\0g", 3}},
        {"Animations/Game/Mouse.json", "Game/Mouse.json", R"({"bones": {"root": {"picture": "mouse.png"}}})"},
        {"Particles/res/a star.plist", "res/a star.plist",
         "<plist><dict><key>rate</key><real>1</real><key>texture</key><string>Game/mice.png</string></dict></"
         "plist>"},
    };
    const Workshop workshop;
    workshop.draw("art", square);
    // The sheet has to be there for the last two copies to pass: the animation asks for its frame
    // mouse.png, and the particles for its texture, Game/mice.png.
    workshop.content.write("Art/art.json",
                           R"({"sheets": {"Game/mice.plist": {"frames": {"mouse.png": "a"}}}})");
    for (const Copy& copy : copies)
        workshop.content.write(copy.source, copy.bytes);
    workshop.bake();

    for (const Copy& copy : copies)
        EXPECT_EQ(workshop.read(copy.asset), copy.bytes);
}

} // namespace tests
