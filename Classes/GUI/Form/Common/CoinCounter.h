#pragma once

#include "Engine/Scene/Node.h"

namespace engine
{
class AtlasLabel;
} // namespace engine

/// The counter that a coin shower advances as its coins land: a panel with a number, beside the HUD bar's
/// coins.
struct CoinCounter
{
    /// The counter's layout, a child of the screen.
    engine::Node* root = nullptr;
    /// Hidden until the first coin lands.
    engine::Node* panel = nullptr;
    engine::AtlasLabel* label = nullptr;

    /// Puts a new counter on `screen` under `tag`, in place of one that an earlier shower left there.
    static CoinCounter addTo(engine::Node* screen, int zOrder, int tag);
};
