#pragma once

// What a host tells the game. Call these on the engine's thread only. Before the player exists they do
// nothing.

/// A rewarded video has been watched to its end.
void onRewardVideoFinished();

/// The host grants a gift of coins. An amount below 1 is ignored.
void onGiftGranted(int amount);
