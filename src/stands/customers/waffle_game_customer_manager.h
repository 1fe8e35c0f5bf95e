#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The waffle stand's line of customers.
// TODO: customers arriving by the difficulty table, their orders, patience and judgement; until then nobody
// comes and nobody waits.
class WaffleGameCustomerManager : public Component {
 public:
  static inline Ref<WaffleGameCustomerManager> _this;

  void StartGame() {}
  // No more customers are made.
  void ExitReservation() { _bExitReservation = true; }
  // Those still waiting leave.
  void ExitGame() {}
  void CustomerSkip() {}
  void CustomerRecruit() {}
  void CompanySupport() {}
  // The customers waiting for their orders.
  int GetCustomerCount() const { return 0; }
  // Every customer of this stand game, served or not.
  int GetAllCustomerCount() const { return 0; }

  int _iPossibleCustomerCount = 0;
  bool _bExitReservation = false;

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
