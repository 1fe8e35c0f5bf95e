#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace squeeze {

// The juice stand's customers and their judgement.
// TODO: the line of customers, their orders and the judging of every cup; until then nobody waits.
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

  int _iPossibleCustomerCount = 0;

  void StartGame() {}
  void StartTutorial(int /*iCommand*/) {}
  // Nobody is waiting: the cup stays.
  bool Sell(int /*iJuiceType*/, bool /*bSuccess*/, bool& bSold) {
    bSold = false;
    return false;
  }
  bool TargetChangeTutorial(int /*iJuiceType*/, bool /*bSuccess*/) { return false; }
  void ExitGame() {}
  void ExitReservation() {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
