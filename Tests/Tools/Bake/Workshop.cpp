/*
 * Sets up a content folder with three palettes, wraps markup into drawings and bakes into a second
 * temporary folder.
 */
#include "Tests/Tools/Bake/Workshop.h"

#include "Engine/Core/Files.h"

namespace tests
{

using namespace engine;

// The folders are declared before the options, so their paths exist when the options are filled
// in.
Workshop::Workshop() : options{.content = content.path(), .assets = output.path()}
{
    content.write("Art/Palettes/base.json", R"({
        "base": {"red": "#ff0000", "blue": "#0000ff", "main": "$red"},
        "sea": {"main": "$blue"},
        "leaf": {"main": "#00ff00"},
    })");
}

void Workshop::draw(const std::string& name, const std::string& markup) const
{
    content.write("Art/" + name + ".svg", R"(<svg xmlns="http://www.w3.org/2000/svg">)" + markup + "</svg>");
}

bake::Report Workshop::bake() const
{
    bake::Report report = tryToBake();
    // A failed expectation does not stop the test; the report is still returned.
    EXPECT_THAT(report.errors, testing::IsEmpty());
    return report;
}

std::string Workshop::read(const std::string& asset) const
{
    return readFile(options.assets / asset).value_or("");
}

} // namespace tests
