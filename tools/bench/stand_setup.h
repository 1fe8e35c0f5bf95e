#pragma once

#include <functional>

namespace squeeze::bench {

// Stocks the bag for a busy day and opens the village juice stand of the home island, in the game scene; then
// starts its game and sends a full line of customers to it. `settle` lets the game run for a while.
void OpenBusyJuiceStand(const std::function<void()>& settle);

}  // namespace squeeze::bench
