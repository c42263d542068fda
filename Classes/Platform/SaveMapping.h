#pragma once

#include <optional>
#include <string_view>

/// The settings.
enum SAVE_ID : int
{
    SAVE_ID_MUSIC_ON = 1,
    SAVE_ID_SOUND_ON,
};

/// The stored keys of the settings.
class SaveMapping
{
public:
    /// An id outside the table is logged and gives nothing.
    static std::optional<std::string_view> getSaveKey(SAVE_ID id);
};
