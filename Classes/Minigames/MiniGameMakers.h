#pragma once

#include "Classes/Minigames/MiniGameData.h"

#include <array>
#include <functional>

class MiniBaseLayer;

/// Makes the layer of one game, or null when it cannot.
using MiniGameMaker = std::function<MiniBaseLayer*()>;

/// The makers of the games, by their rows in `miniGameDatas`. A row without one has no game to start.
std::array<MiniGameMaker, _miniGameDataCounts>& miniGameMakers();

/// The layer of the game of that row, or null when there is none or it cannot be made.
MiniBaseLayer* createMiniGameLayer(int index);
