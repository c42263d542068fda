#pragma once

#include "Tools/Bake/Problems.h"
#include "Tools/Bake/Sources.h"

#include <rapidjson/document.h>

namespace bake
{

/// The folder of the pieces.
inline const std::string pieceFolder = "Layouts/Pieces";

/// The trees of nodes that layouts share. Any thread may use them.
class Pieces
{
public:
    Pieces(const Sources& sources, Problems& problems);

    /// A layout with its pieces written out. Throws `ContentError`.
    std::string expand(const std::string& layout) const;

private:
    std::map<std::string, rapidjson::Document> _pieces;
};

} // namespace bake
