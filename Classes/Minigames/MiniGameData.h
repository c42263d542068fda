#pragma once

#include <array>
#include <string>

/// The mini-games, rows of `miniGameDatas`. A game's row is also its list cell's tag and its preview's index.
enum MINI_GAME : int
{
    MINI_GAME_HITMOUSE,
    MINI_GAME_FINDCAT,
    MINI_GAME_FISHING,
};

/// One mini-game: its pictures and the score that wins it.
struct _MiniGameData
{
    std::string key;
    /// Shown in the list.
    std::string icon;
    std::string unused;
    /// Shown on the preview.
    std::string nameTitle;
    std::string preview;
    int target;
};

inline const std::array<_MiniGameData, 3> miniGameDatas{{
    {"HitMouse", "Minigames/HitMouse/mini_game_hitmouse.png", "", "Minigames/HitMouse/ui_name_hitmouse.png",
     "Minigames/HitMouse/mini_preview_hitmouse.png", 40},
    {"FindCat", "Minigames/FindCat/mini_game_findcat.png", "", "Minigames/FindCat/ui_name_findcat.png",
     "Minigames/FindCat/mini_preview_findcat.png", 20},
    {"Fishing", "Minigames/Fishing/mini_game_fishingt.png", "", "Minigames/Fishing/ui_name_fishing.png",
     "Minigames/Fishing/mini_preview_fishing.png", 35},
}};
inline constexpr int _miniGameDataCounts = int(miniGameDatas.size());

/// Whether a game has been started since the mini-games were entered. The list reports it when it is left.
inline constexpr const char* MINI_KEY_HAS_RUN = "HAS_RUN_MINIGAME";
