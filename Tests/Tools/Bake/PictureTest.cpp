/*
 * Bakes small drawings and checks single pixels, sizes or bytes of the pictures that come out.
 * Each test writes a drawing and a manifest, bakes with errors counted as failures, and reads the
 * results back through the workshop it inherits. The shapes are placed so that a pixel on either
 * side of an edge tells a right canvas, scale or colour from a wrong one. Most expected numbers
 * follow from the drawing's coordinates, the scale and the margin.
 */
#include "Tests/Tools/Bake/Workshop.h"

namespace tests
{

using namespace engine;

class PictureTest : public testing::Test, public Workshop
{
protected:
    // Takes the members of the "pictures" object without its braces and replaces the whole
    // manifest, so one call has to name all the pictures of a test.
    void bakePictures(const std::string& entries)
    {
        content.write("Art/art.json", R"({"pictures": {)" + entries + "}}");
        bake();
    }
};

// A canvas can be an element's id or four numbers in the drawing's coordinates. The guide counts
// with its plain 40 x 20 box although it is not displayed, and its thick stroke adds nothing. An
// entry without an id takes it from the picture's name, as "right.png" does.
TEST_F(PictureTest, AFixedCanvasKeepsEachElementWhereTheDrawingHasIt)
{
    draw("art", R"svg(
        <g transform="translate(-100 -2000)" fill="$blue">
            <g display="none"><rect id="guide" width="40" height="20" fill="none" stroke="black" stroke-width="9"/></g>
            <rect id="left" width="30" height="20"/>
            <rect id="right" x="20" width="20" height="10" fill="$red"/>
        </g>)svg");
    bakePictures(R"(
        "right.png": {"canvas": "guide"},
        "boxed.png": {"id": "right", "canvas": [-100, -2000, 40, 20]},
        "a b.png": {"id": ["left", "right"], "canvas": "guide", "scale": 0.5, "dense": false},
        "blank.png": {"id": [], "canvas": "guide"})");

    const Bitmap right = picture("right.png");
    // "right" starts 20 units into the canvas and is 10 high, so (20, 9) is in its lowest row,
    // with nothing to the left or below.
    EXPECT_THAT(right, Measures(40, 20));
    EXPECT_EQ(right.at(19, 9), transparent);
    EXPECT_EQ(right.at(20, 9), red);
    EXPECT_EQ(right.at(20, 10), transparent);
    EXPECT_EQ(read("boxed.png"), read("right.png"));
    EXPECT_THAT(picture("right@2x.png"), Measures(80, 40));

    const Bitmap layered = picture("a b.png");
    // At half scale, pixel (12, 2) covers x 24 to 26 and y 4 to 6, where "right" lies over "left".
    // Pixel (12, 7) covers y 14 to 16, below "right", so "left" shows.
    EXPECT_THAT(layered, Measures(20, 10));
    EXPECT_EQ(layered.at(12, 2), red);
    EXPECT_EQ(layered.at(12, 7), blue);
    EXPECT_FALSE(has("a b@2x.png"));
    EXPECT_THAT(picture("blank.png").pixels(), testing::Each(transparent));
}

// Without a canvas the picture is cut to what is really painted: strokes and shadows widen it, a
// mask narrows it.
TEST_F(PictureTest, ATightCanvasFollowsTheInkAndNotTheShapes)
{
    draw("art", R"svg(
        <rect id="plain" x="-300" y="700" width="31" height="11" fill="$red" stroke="$blue" stroke-width="2"/>
        <filter id="shadow" x="0" y="0" width="1" height="2">
            <feOffset dy="14"/><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
        </filter>
        <rect id="shaded" x="500" y="-900" width="20" height="20" filter="url(#shadow)"/>
        <mask id="window"><rect x="100" y="100" width="10" height="6" fill="white"/></mask>
        <rect id="masked" width="400" height="400" mask="url(#window)"/>)svg");
    bakePictures(
        R"("plain.png": {"margin": 3}, "shaded.png": {"margin": 0}, "masked.png": {"margin": 0, "scale": 2})");

    const Bitmap plain = picture("plain.png");
    // The stroke adds 1 on each side and the margin 3, so 31 + 2 + 6 = 39 by 11 + 2 + 6 = 19.
    // Column 2 is the last of the margin, column 3 the stroke.
    EXPECT_THAT(plain, Measures(39, 19));
    EXPECT_EQ(plain.at(2, 9), transparent);
    EXPECT_EQ(plain.at(3, 9), blue);
    EXPECT_THAT(picture("plain@2x.png"), Measures(78, 38));
    // The shadow is the square moved down by 14, so 20 + 14 = 34 high.
    EXPECT_THAT(picture("shaded.png"), Measures(20, 34));
    // The mask leaves 10 x 6 of the large square, doubled by the scale.
    EXPECT_THAT(picture("masked.png"), Measures(20, 12));
}

// The margin of 2 leaves 40 of the 44 pixels, so the gown's height of 1600 shrinks by 40 and its
// width of 800 becomes 20. Centred on the 60 x 60 tile it would start at (20, 10), and the offset
// lifts it by 5.
TEST_F(PictureTest, AnIconIsFittedIntoItsSizeAndLaidOnABacking)
{
    draw("art", R"(<rect id="gown" x="-400" y="300" width="800" height="1600" fill="$main"/>)");
    draw("Kit/tiles", R"(<rect id="tile" width="60" height="60" fill="$main"/>)");
    bakePictures(R"("icon.png": {"id": "gown", "size": [44, 44], "offset": [0, -5],
                                 "backing": {"id": "tile", "canvas": "tile", "palette": "sea"}})");

    // The gown is 20 x 40, from (20, 5).
    const Bitmap icon = picture("icon.png");
    EXPECT_THAT(icon, Measures(60, 60));
    // Points just inside two opposite corners of the gown; the next loop takes points just outside
    // its four sides, where the tile shows in its own palette.
    for (const auto& [x, y] : {std::pair(21, 6), {38, 43}})
        EXPECT_EQ(icon.at(x, y), red);
    for (const auto& [x, y] : {std::pair(19, 6), {21, 4}, {40, 43}, {38, 45}})
        EXPECT_EQ(icon.at(x, y), blue);
}

// A list multiplies a picture by its values. With an object as the list, the key goes into the
// file's name and the value into the picture: "pale_2" uses the palette "sea". The list "n" of
// "plain{n}.png" takes the place of the default list "item", which that name does not mention.
TEST_F(PictureTest, ListsAndPalettesGiveVariants)
{
    draw("Wardrobe/shapes", R"(<rect id="pale" width="2" height="2" style="fill: $main+50; opacity: .5"/>
                               <rect id="deep" width="2" height="2" fill="$main-50"/>
                               <rect id="plain1" width="2" height="2" fill="$main"/>)");
    content.write("Art/Wardrobe/list.json", R"({
        "folder": "res",
        "defaults": {
            "drawing": "shapes.svg", "margin": 0, "palette": "leaf",
            "each": {"item": {"141": {"id": "plain1"}, "142": {"id": "plain1", "palette": {"main": "$blue"}}}},
        },
        "pictures": {
            "{id}_{palette}.png": {"each": {"id": ["pale", "deep"], "palette": {"1": "base", "2": "sea"}}},
            "item{item}.png": {},
            "plain{n}.png": {"each": {"n": [1]}},
        },
    })");
    bake();

    // +50 goes halfway to white and -50 halfway to black, so red gives (255, 128, 128) and (128,
    // 0, 0); the opacity of .5 makes the alpha 128. Item 142 overrides the default palette, under
    // which item 141 is green.
    const std::map<std::string, Color> expected{{"pale_1", {255, 128, 128, 128}},
                                                {"pale_2", {128, 128, 255, 128}},
                                                {"deep_1", {128, 0, 0}},
                                                {"deep_2", {0, 0, 128}},
                                                {"item141", green},
                                                {"item142", blue},
                                                {"plain1", green}};
    for (const auto& [name, color] : expected)
        EXPECT_THAT(picture("res/" + name + ".png").at(1, 1), LooksLike(color)) << name;
}

// Both the kit and the drawing define "paint". The dot has to keep the kit's, coloured by the
// palette at each use, while the last rectangle takes the drawing's green one.
TEST_F(PictureTest, DrawingsShareDefinitionsWithoutMixingUpTheirIds)
{
    draw("Kit/kit", R"svg(<linearGradient id="paint"><stop stop-color="$main"/></linearGradient>
                          <symbol id="dot"><rect width="10" height="10" fill="url(#paint)"/></symbol>)svg");
    draw("Girl/body", R"(<rect id="neck" x="30" width="5" height="10"/>)");
    draw("art", R"svg(
        <linearGradient id="paint"><stop stop-color="#0f0"/></linearGradient>
        <mask id="cut"><rect width="100%" height="10" fill="white"/><use href="Girl/body.svg#neck"/></mask>
        <g id="row" mask="url(#cut)">
            <use href="#dot"/>
            <use href="#dot" x="10" palette="sea"/>
            <rect x="20" width="20" height="10" fill="url(#paint)"/>
        </g>)svg");
    bakePictures(R"("row.png": {"margin": 0})");

    const Bitmap row = picture("row.png");
    // One sample for each part: the dot in the base palette, the dot in "sea", and the green
    // rectangle. The neck covers x 30 to 35 in the mask and is black by default, which hides what
    // lies there.
    const std::map<int, Color> expected{{5, red}, {15, blue}, {25, green}, {32, transparent}, {37, green}};
    for (const auto& [x, color] : expected)
        EXPECT_EQ(row.at(x, 5), color) << x;
}

// The wall reaches far beyond the canvas on each side, so the blur at the corner has solid red all
// around it. If the wall were cut to the canvas before blurring, transparency would mix in there.
TEST_F(PictureTest, ABlurDoesNotFadeWhereTheCanvasCutsIt)
{
    draw("art", R"svg(<filter id="blur"><feGaussianBlur stdDeviation="4"/></filter>
        <rect id="wall" x="-99" y="-99" width="300" height="300" fill="$red" filter="url(#blur)"/>)svg");
    bakePictures(R"("wall.png": {"canvas": [0, 0, 20, 20]})");
    EXPECT_THAT(picture("wall.png").at(0, 0), LooksLike(red));
}

TEST_F(PictureTest, LetteringIsInTheGamesFontsWhateverWeightItAsksFor)
{
    draw("art", R"(<g font-size="40">
        <text id="plain">{text}</text>
        <text id="bold" font-family="Quicksand" font-weight="bold">Lumi &amp; me</text>
        <text id="title" font-family="Leckerli One">Lumi &amp; me</text></g>)");
    // The text given in the manifest is put in as plain text, so its "&" needs no escape, unlike
    // in the markup of the other two.
    bakePictures(R"("plain.png": {"text": "Lumi & me"}, "bold.png": {}, "title.png": {})");

    // The package has a regular face too, which the machine's own list of fonts would give for the plain
    // text.
    EXPECT_EQ(read("bold.png"), read("plain.png"));
    // Rules out that the family is simply ignored, which would also make the two pictures above
    // equal.
    EXPECT_NE(read("title.png"), read("plain.png"));
    EXPECT_TRUE(has("res/Fonts/Quicksand-Bold.ttf"));
    EXPECT_TRUE(has("res/Fonts/LeckerliOne-Regular.ttf"));
}

// The colon follows "9" in the character table, so the eleven characters form one run. The shared
// canvas gives each cell the same size, even the one that "except" draws from another element.
TEST_F(PictureTest, AnAtlasIsARowOfEqualCellsInTheOrderOfTheCharacters)
{
    draw("art", R"(<text id="digits" x="25" y="44" font-size="50" text-anchor="middle">{text}</text>
                   <rect id="block" width="50" height="52" fill="$blue"/>)");
    content.write("Art/art.json", R"({
        "defaults": {"canvas": [0, 0, 50, 52]},
        "atlases": {"digits.png": {"characters": "0123456789:", "except": {":": "block"}}},
        "pictures": {"seven.png": {"id": "digits", "text": 7}},
    })");
    bake();

    const Bitmap atlas = picture("digits.png");
    // Eleven cells of 50 make 550.
    ASSERT_THAT(atlas, Measures(550, 52));
    EXPECT_THAT(picture("digits@2x.png"), Measures(1100, 104));
    Bitmap cell(50, 52);
    // Copies the cell of "7", which starts at 7 * 50 = 350, row by row: i = 53 reads (353, 1). It
    // must equal the same digit baked alone.
    for (int i = 0; Color & pixel : cell.pixels())
    {
        pixel = atlas.at(7 * 50 + i % 50, i / 50);
        ++i;
    }
    EXPECT_TRUE(cell.pixels() == picture("seven.png").pixels());
    // Column 499 is the last of the cell for "9"; the colon's block starts at 10 * 50 = 500.
    EXPECT_EQ(atlas.at(499, 0), transparent);
    EXPECT_EQ(atlas.at(500, 0), blue);
}

} // namespace tests
