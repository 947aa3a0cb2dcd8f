// Counts an amount's text up, a little with every physics step, and ends with a label that shows the gain.
#pragma once

#include "engine/graphics/text.h"
#include "wordgame/player/game_currency.h"

namespace tumblo {

// Tokens count as whole numbers, anything else as dollars. A count that has nowhere to rise ends with its first step.
void DoTextAddNumber(Ref<Text> text, int startNumber, int toNumber, GameCurrencyType currency, float seconds,
                     Action callback = {});

// A count of one second for a reward whose report is under way. If the server's amount has arrived by its end, the
// text shows that; otherwise the store takes the counted one. With `more_follows`, a count of another reward on the
// same text comes next, and the text stays on the counted amount: the server's may hold that reward already, and
// would show it before its turn.
void DoTextAni(Ref<Text> text, int oldNumber, int aniOverNumber, GameCurrencyType type, Action call = {},
               bool more_follows = false);

}  // namespace tumblo
