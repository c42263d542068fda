#pragma once

#include "AssetIndex.h"
#include "SourceNames.h"

#include <map>

namespace tests
{

/// A name that is missing on purpose, and why.
struct KnownAbsence
{
    std::string name;
    std::string reason;
};

/// A line for each name of the code that the content lacks, such as
/// `Classes/GUI/Form/Home/HomeForm.cpp:78: plays the animation "title", which no layout or rig has`.
/// Names in `absent` are passed over; one of those that the code no longer names is a problem too.
std::vector<std::string> problemsInCode(const std::vector<CodeName>& names, const AssetIndex& assets,
                                        const std::vector<KnownAbsence>& absent);

/// The configuration files by name ("Item.json") with their text.
using ConfigFiles = std::map<std::string, std::string>;

/// A line for each picture, layout, animation, sound or record that a configuration record names and that
/// is missing, and for each record that the code asks for by id and that is missing, such as
/// `Config/Item.json:14: record 12: IconResID names the ItemSubMenu 999, which does not exist`.
std::vector<std::string> problemsInRecords(const ConfigFiles& files, const AssetIndex& assets);

} // namespace tests
