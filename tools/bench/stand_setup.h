#pragma once

#include <functional>

namespace squeeze::bench {

class Stage;

// A new game on the island, with the avatar by its first stand (or on its harbour, where it has none): the
// stand, the houses and props about it, the islanders and the HUD over it all are the busiest view an
// island has. The game saves now and then, which needs a server and a player signed in, or a popup covers
// the view.
void OpenIsland(Stage& stage, int iIsland);

// Stocks the bag for a busy day and opens the village juice stand of the home island, in the game scene; then
// starts its game and sends a full line of customers to it. `settle` lets the game run for a while.
void OpenBusyJuiceStand(const std::function<void()>& settle);

}  // namespace squeeze::bench
