#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace squeeze {

// TODO: the waffle stand's customers, their orders and the judgement of each waffle; until it exists nobody
// waits and every waffle served is refused.
class WaffleGameCustomerManager : public Component {
 public:
  struct tagWaffle {
    int _iWaffleShape = 0;
    int _iWaffleTopping = 0;
    int _iAttribute = 0;
  };

  static inline Ref<WaffleGameCustomerManager> _this;

  std::vector<tagWaffle> _listCustomerWaffle;
  int _iPossibleCustomerCount = 0;
  bool _bFruit = false;
  bool _bTutorial = false;

  void StartGame() {}
  bool Sell(int /*iWaffleShape*/, int /*iWaffleTopping*/) { return false; }
  int GetCustomerCount() const { return static_cast<int>(_listCustomerWaffle.size()); }
  void CreateCustomerTutorial() {}
  void SetActionBoardWaffle(Action<int, int> /*actionAdd*/, Action<int> /*actionDel*/,
                            Action<> /*actionClear*/, Action<> /*actionReservationClear*/) {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
