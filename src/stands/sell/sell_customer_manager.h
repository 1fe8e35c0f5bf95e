#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace squeeze {

class Character;
class SellPlayer;

// The queue in front of a stand while its game runs: which islanders come, where they stand, how they move
// up when the one at the front is served, and how they leave. What each one wants and when it is judged is
// the stand's own business; this only moves and shows the people it is told to.
class SellCustomerManager : public Component {
 public:
  enum class E_RESULT { COOL = 0, BAD = 1 };

  static inline Ref<SellCustomerManager> _this;

  // The longest queue.
  static constexpr int kMaxLine = 9;
  // Never drawn from the island's people on the first round of the bag: the stand's own helpers.
  static constexpr int kNotDrawn[] = {10, 16, 34};
  // The visitors who join the bag from its first refill on.
  static constexpr int kVisitors[] = {75, 76, 77, 78};
  // The people who come to a stand on an island without any of its own.
  static constexpr int kFallback[] = {0, 2, 4, 8, 45, 46, 61, 7, 37, 38, 54, 62};

  // The queue's geometry, for a seller standing at p on the given side.
  static Vec3 LineDirection(bool bRight) { return bRight ? Vec3(-1, 0, 0) : Vec3(1, 0, 0); }
  static Vec3 SlotPosition(const Vec3& p, bool bRight, int iSlot);
  static Vec3 ExitPosition(const Vec3& p, bool bRight);

  // Sell mode begins and ends.
  void Enable();
  void Disable();

  // A new customer walks in from the street to the end of the queue. A full queue turns it away.
  void Create(int iCustomerIndex, int iOrder, int iAttribute, int iOrder2);
  // The recruit skill: passers-by join the queue, as many as it has room for; order() gives each one's order.
  void Citizen(const std::function<int()>& order);
  // The customer at the front gets its result and leaves; the others move up.
  void Result(E_RESULT eResult);
  Character* GetSellCustomer() const;
  // What the customer at the front shows now, or -1 for nobody.
  int GetCustomerOrder() const;
  // The customer at the front takes a dropped item from the seller.
  void Item(int iItemID);
  void Focus(bool bFocus);
  // The customer at that place in the queue loses patience, or calms down, with that many seconds left.
  void SetAngry(bool bAngry, int iCustomerIndex, float fWaitTime);
  void SetStopMaingamePause();
  void SetMoveMaingamePlay();
  // A customer that has walked off after its result is gone.
  void DestroyCustomer(Character& customer);
  std::string GetOrderSprite(int iOrder) const;
  std::string GetResultSprite(int iResult) const;
  // The next islander out of the bag: each comes once before any comes again, and none who is in the line.
  int GetCustomerIndex();
  bool InLine(int iCustomerIndex) const;

  SellPlayer* GetSellPlayer() const { return _player.Get(); }
  int GetSellCustomerCount() const { return static_cast<int>(_listSellCustomer.size()); }
  const std::vector<Ref<Character>>& GetSellCustomerList() const { return _listSellCustomer; }
  void SetWaitCallback(Action<int> action) { _actionWaitCallback = std::move(action); }
  void SetStop();

  std::vector<std::string> _listResult = {"order/result_cool", "order/result_bad"};
  std::vector<int> _listCustomer;
  std::vector<int> _listCustomerIndex;
  Ref<SellPlayer> _player;
  std::vector<Ref<Character>> _listSellCustomer;
  std::vector<Ref<Character>> _listCreateSellCustomer;
  Action<int> _actionWaitCallback;

 private:
  void OnCreated() override { _this = this; }

  void RefillBag();
  void DestroyAll();
  // Where things happen, from the seller's place and side.
  Vec3 SellerPosition() const;
  bool SellerRight() const;
  Vec3 Slot(int iSlot) const { return SlotPosition(SellerPosition(), SellerRight(), iSlot); }
  void Join(Character& customer, int iOrder, int iAttribute, int iOrder2);
};

}  // namespace squeeze
