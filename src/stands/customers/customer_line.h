#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace squeeze {

// The customers of a stand game, as both stands run them: how often one comes and how long each waits
// (from the stand's popularity and the patience upgrades), the cyclic list of orders, the waits that end in
// a customer leaving cross, the departures, and the end of the game once everyone has gone. Each stand
// adds its orders, its judgement and its skills.
class CustomerLine : public Component {
 public:
  // One row of a stand's difficulty table, for popularities up to _iPopularity.
  struct TradeLevel {
    int _iPopularity = 0;
    float _fCustomerConstant = 0;
    float _fCustomerCoefficient = 0;
    float _fWaitTimeConstant = 0;
    float _fWaitTimeCoefficient = 0;
    int _iPatternNo = 1;
  };

  static constexpr int kMaxLineCount = 9;
  // An order list's row of orders.
  static constexpr int kOrderColumns = 200;
  // Fractions of the wait after which a customer turns cross; the impatient kind sooner.
  static constexpr float kAngryRatio = 0.7f;
  static constexpr float kAngryRatioImpatient = 0.4f;
  // The game ends this long after the last customer has gone.
  static constexpr float kCustomerOutDelay = 1.5f;

  // A table of the game's content, by resource name.
  static std::string TableText(const std::string& resource);
  // Reads a difficulty table: rows by rising popularity, each with its pattern under patternKey.
  static std::vector<TradeLevel> ParseTradeLevel(std::string_view text, const std::string& patternKey);

  // The difficulty for a popularity, from the first row that reaches it (the last caps it).
  void SetTime(int iPopularity);
  // The patience upgrades the player owns lengthen the wait.
  void SetItemGame();
  void AddWaitTime(float fRatio);

  // No more customers come; those in the queue are still served.
  void ExitReservation();
  // Begins the wait of the customer that has just reached its place.
  void StartWait(int iAttribute);
  // The end test, run a moment after each departure.
  virtual void InvokeCustomerOut() { CustomerOut(); }
  virtual void CustomerOut();

  virtual int GetCustomerCount() const = 0;
  int GetAllCustomerCount() const { return _iPlusCustomerCount + _iCustomerCountThisGame; }
  int GetMaxPop() const { return _tagTradeLevel.empty() ? 0 : _tagTradeLevel.back()._iPopularity; }
  // Everyone of the stand game is still to come, so that a game ended before the first customer keeps them
  // all at the stand.
  void SetCustomerCount(int iPossibleCustomerCount, int iMaxCustomerCount);

  std::vector<TradeLevel> _tagTradeLevel;
  std::vector<RoutineHandle> _listCustomerWaitTimeCoroutine;
  RoutineHandle _coCreateCustomer;
  int _iPossibleCustomerCount = 0;
  int _iCustomerCountThisGame = 0;
  int _iPlusCustomerCount = 0;
  int _iDeleteCount = 0;
  int _iAngryCustomerCount = 0;
  int _iPatternNum = 0;
  int _iMinusPop = 0;
  int _iRandCustomerNum = 0;
  float _fWaitTime = 0;
  float _fOriWaitTime = 0;
  float _fAngryTime = 0;
  float _fAngryTimeSpecialNum1 = 0;
  float _fCreateTime = 0;
  float _fTime = 0;
  bool _bExitReservation = false;

 protected:
  // ---- What each stand answers
  // A customer of the creation rule joins, with the order at the cursor.
  virtual void CreateNextCustomer() = 0;
  // The customer at the front has run out of patience and left; its order is still listed.
  virtual void OnTimeOut() {}
  // The front order leaves the list.
  virtual void RemoveFrontOrder() = 0;
  // A departure brings the next customer even when the queue has no room left for its figure.
  virtual bool ReplaceWithoutRoom() const { return false; }
  // The stand game is over: the result paper.
  void EndGame();
  virtual void ExitGame();

  // Room in the queue, and customers still to come.
  bool CanCreate() const {
    return GetCustomerCount() < kMaxLineCount && _iCustomerCountThisGame < _iPossibleCustomerCount;
  }
  // The creation step: one customer each interval, while the stand is not paused.
  Routine IECreateCustomer();
  void StartCreate();
  Routine IECustomerWaitTime(int iAttribute);
  // The front customer leaves: its order and its wait go, and the next may come at once.
  void LineCustomerRemove();
  void StopWaits();
  // The item drop of a good serve, for the customer at the front of the queue.
  static void DropFront(bool bSkip);
  // The skip skill: the waiting customers and every one still to come are served well at once, and the game
  // ends. `orders` is the stand's list of waiting orders, each with its customer's attribute.
  template <class Order>
  void ServeTheRest(std::vector<Order>& orders) {
    _coCreateCustomer.Stop();
    for (const Order& order : orders) SkipServe(order._iAttribute, true);
    orders.clear();
    const int rest = _iPossibleCustomerCount - _iCustomerCountThisGame;
    for (int i = 0; i < rest; ++i) CreateNextCustomer();
    for (int i = 0; i < rest && i < GetCustomerCount(); ++i) SkipServe(orders[i]._iAttribute, false);
    orders.clear();
    SkipEnd();
  }
  // One customer of the skip, served well; a waiting one hears of it in the queue.
  static void SkipServe(int iAttribute, bool bWaiting);
  void SkipEnd();
  // The quest of the given index is being played.
  static bool QuestProceeding(int iQuestIndex);
  void SetAngryTimes();
};

}  // namespace squeeze
