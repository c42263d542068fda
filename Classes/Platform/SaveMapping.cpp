/*
 * Finds a setting's key in a table indexed by `SAVE_ID`, so the order of the table must follow the
 * numbers of the enum.
 */
#include "Classes/Platform/SaveMapping.h"

#include "Classes/StoredKeys.h"
#include "Engine/Core/Log.h"

using namespace engine;

namespace
{

// No setting has the id 0.
constexpr std::string_view em_save_mapping[] = {{}, keys::musicOn, keys::soundOn};

} // namespace

std::optional<std::string_view> SaveMapping::getSaveKey(SAVE_ID id)
{
    // The table has three entries, so ids 1 and 2 pass, and 0 never hands out the empty first
    // entry.
    if (!check(id > 0 && id < std::ssize(em_save_mapping)))
        return std::nullopt;
    return em_save_mapping[id];
}
