#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tests
{

/// A name of content that a string literal of the code gives.
struct CodeName
{
    enum class Role
    {
        /// A file or a sprite frame.
        File,
        /// A node of a layout that the code looks up.
        Node,
        /// An animation of a layout's timelines or of a rig that the code plays.
        Animation,
        /// A name that the code gives a node it makes, which may then be looked up as well.
        GivenNode,
        /// The id of a text of the message boxes.
        Message,
    };

    /// "Classes/GUI/Form/Home/HomeForm.cpp:78".
    std::string where;
    std::string text;
    Role role;
    /// For a node, the engine's class that the code asks for, such as "Button"; "Node" for any.
    std::string kind = "Node";
    /// Empty for a whole name. Otherwise the regular expression of the names that the literal stands for,
    /// when the code completes it: "Image_\d+" for `numbered("Image_", i)`, ".*_qunzi\.png" for `own +
    /// "_qunzi.png"`.
    std::string pattern = {};
    /// The whole file names that the sources of the class that uses it give: its own file, the headers that
    /// file includes, and the files of its folder that are named like it ("SelectForm.cpp",
    /// "SelectFormGiftBox.cpp"). Nodes and animations are looked for in the layouts and rigs among them.
    std::vector<std::string> nearby = {};
};

/// One source file, by its name from the project's folder, and its text.
struct SourceFile
{
    std::string name;
    std::string text;
};

/// The names that string literals give in these sources, by where the code uses them: directly, or through a
/// named constant (or a table of them, or a getter that returns one) that it declares. A literal that is
/// neither the name of a file nor used where a node or an animation is named gives nothing.
std::vector<CodeName> namesInSources(const std::vector<SourceFile>& sources);

/// The `.cpp` and `.h` files below these folders of the project.
std::vector<SourceFile> readSources(const std::filesystem::path& project,
                                    const std::vector<std::string>& folders);

} // namespace tests
