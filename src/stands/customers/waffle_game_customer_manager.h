#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/action.h"
#include "stands/customers/customer_line.h"

namespace squeeze {

// The customers of the waffle stand. An order is a shape (0 circle, 1 square, 2 hexagon) and a topping
// code of five digits, one a topping from cream down to chocolate, each 2 when the topping is on and 1 when
// it is not: 11111 is a plain waffle.
class WaffleGameCustomerManager : public CustomerLine {
 public:
  struct WaffleOrder {
    int _iPatternNum = 0;
    int _iIndex = 0;
    int _iToppingNum = 11111;
    // 1-based in the table.
    int _iWaffleShape = 1;
    int _iAttribute = 0;
  };
  struct tagWaffle {
    int _iWaffleShape = 0;
    int _iWaffleTopping = 11111;
    int _iAttribute = 0;
  };

  static inline Ref<WaffleGameCustomerManager> _this;
  static inline int _iWaffleOrderIndex = -1;

  static constexpr int kPlain = 11111;
  static constexpr int kEveryTopping = 22222;
  // The mould changer draws customers as if the stand were this much less popular.
  static constexpr int kShapeChangePop = -300;
  // The quest whose customer repeats the last order.
  static constexpr int kQuestRepeat = 112;
  // The lesson's one customer: a round waffle with cream and chocolate.
  static constexpr int kTutorialTopping = 21112;

  // The code as the customer's bubble takes it.
  static int OrderCode(int iShape, int iTopping) { return iShape + 10 * iTopping; }
  // The topping code without the fruit toppings.
  static int WithoutFruit(int iTopping) { return iTopping % 10 + iTopping / 10000 * 10000 + 1110; }
  static std::vector<std::vector<WaffleOrder>> ParseWaffleOrder(std::string_view text,
                                                                const std::array<bool, 6>& unlocked);

  void StartGame();
  // True for a good serve; false for a bad one, for nobody waiting and for a wrong waffle in the lesson.
  bool Sell(int iWaffleShape, int iWaffleTopping);
  void CreateCustomerTutorial();
  void SetActionBoardWaffle(Action<int, int> actionAdd, Action<int> actionDel, Action<> actionClear,
                            Action<> actionReservationClear);
  void ExitGame() override;
  void CustomerOut() override;
  void CompanySupport();
  void CustomerRecruit();
  int SetCitizen();
  void CustomerSkip();
  void SetTutorial(bool bTutorial) { _bTutorial = bTutorial; }
  void EnableFruit(bool bFruit) { _bFruit = bFruit; }

  int GetCustomerCount() const override { return static_cast<int>(_listCustomerWaffle.size()); }
  int GetLeftCustomerCount() const { return _iPossibleCustomerCount - _iCustomerCountThisGame; }
  const std::vector<tagWaffle>& GetCustomerWaffleInfo() const { return _listCustomerWaffle; }

  std::string _textTradeLevel;
  std::string _textWaffleOrder;
  std::vector<std::vector<WaffleOrder>> _tagWaffleOrder;
  std::vector<tagWaffle> _listCustomerWaffle;
  bool _bTutorial = false;
  bool _bFruit = false;
  bool _bFirst = false;
  int _iBeforeWaffleShapeNum = 0;
  int _iBeforeWaffleToppingNum = kPlain;
  bool _bSpecialCustomerQuestCheck_112 = false;
  Action<int, int> _actionCustomerViewAdd;
  Action<int> _actionCustomerViewDelete;
  Action<> _actionCustomerViewClear;
  Action<> _actionReservationClear;

 protected:
  void CreateNextCustomer() override;
  void RemoveFrontOrder() override;
  void OnTimeOut() override;
  bool ReplaceWithoutRoom() const override { return true; }

 private:
  void OnCreated() override { _this = this; }

  void LoadTables();
  bool ShapeChange() const;
  const WaffleOrder& OrderAtCursor() const;
  void CreateCustomer(int iWaffleShape, int iTopping, int iAttribute);
  void AdvanceCursor();

  bool _bLoaded = false;
};

}  // namespace squeeze
