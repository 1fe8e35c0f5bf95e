#pragma once

#include "stands/customers/juice_game_customer_manager.h"
#include "stands/customers/waffle_game_customer_manager.h"

namespace squeeze {

// Runs `use` on the customer line of the stand that is loaded; false when there is none. Only one stand
// exists at a time, and both lines answer the same operations.
template <class Use>
bool WithStandCustomers(Use&& use) {
  if (JuiceGameCustomerManager* juice = JuiceGameCustomerManager::_this.Get()) {
    use(*juice);
    return true;
  }
  if (WaffleGameCustomerManager* waffle = WaffleGameCustomerManager::_this.Get()) {
    use(*waffle);
    return true;
  }
  return false;
}

}  // namespace squeeze
