#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The characters of a stand game's queue and the bag they are drawn from.
// TODO: the queue, the results and the bag of the island's characters; until the stand games exist the bag
// is empty and every draw gives character 0.
class SellCustomerManager : public Component {
 public:
  static inline Ref<SellCustomerManager> _this;

  int GetCustomerIndex() { return 0; }
  // The queue and the seller stand still while the stand is paused, and walk on after.
  void SetStopMaingamePause() {}
  void SetMoveMaingamePlay() {}
  // A new customer joins the line; a full line of nine refuses.
  void Create(int /*iCustomerIndex*/, int /*iOrder*/, int /*iAttribute*/, int /*iOrder2*/) {}
  // The front customer's highlight.
  void Focus(bool /*bFocus*/) {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
