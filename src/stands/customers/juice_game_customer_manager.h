#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace squeeze {

// The juice stand's line of customers.
// TODO: customers arriving by the difficulty table, their orders, patience and judgement; until then nobody
// comes and nobody waits.
class JuiceGameCustomerManager : public Component {
 public:
  struct Order {
    int _iJuiceType = 7;
    int _iJuiceType2 = -1;
    int _iAttribute = 0;
  };

  static inline Ref<JuiceGameCustomerManager> _this;

  // The orders of the customers in the line, front first.
  std::vector<Order> _listCustomerOrder;
  // The customer side of a lesson step.
  void StartTutorial(int /*iCommand*/) {}
  // Nobody is waiting: the cup stays.
  bool Sell(int /*iJuiceType*/, bool /*bSuccess*/, bool& bSold) {
    bSold = false;
    return false;
  }
  bool TargetChangeTutorial(int /*iJuiceType*/, bool /*bSuccess*/) { return false; }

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
