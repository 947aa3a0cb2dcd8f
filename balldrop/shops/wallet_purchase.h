// Paying for a theme or a skin with tokens or cash.
#pragma once

#include "engine/core/callback.h"
#include "protocol/common.h"

namespace tumblo {

// How a tile stands with what it shows.
enum class Ownership { Locked = -1, Owned, InUse };

bool IsInTokens(const GameGoldState& price);
// What the wallet lacks of the price; 0 or less when it has enough.
int Shortfall(const GameGoldState& price);
// Says so in a toast when the wallet does not hold a theme's price.
bool CanAffordTheme(const GameGoldState& price);
// Reports the cost. If the server agrees, the price leaves the wallet; if not, the player is told why.
void PayFromWallet(const GameGoldState& price, Callback<bool> paid);

}  // namespace tumblo
