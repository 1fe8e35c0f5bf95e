#pragma once

#include <array>
#include <string>
#include <vector>

#include "stands/customers/customer_line.h"
#include "stands/frame/main_game_ui_manager.h"

namespace squeeze {

// The customers of the juice stand: who wants which juice, and whether the cup served to the one at the
// front is right. Juice kinds: 0 red, 1 yellow, 2 blue, 3 red and yellow, 4 red and blue, 5 yellow and
// blue, 6 all three, 7 none.
class JuiceGameCustomerManager : public CustomerLine {
 public:
  // One entry of the order list.
  struct JuiceOrder {
    int _iIndex = 0;
    int _iPatternNum = 0;
    int _iPatternIndex = 0;
    // The one fruit colour of the plain juice, -1 for none.
    int _iSingleJuiceColor = -1;
    // Three digits for red, yellow and blue: 2 the colour is in the juice, 1 it is not.
    int _iMultiJuiceColor = 0;
    int _iAttribute = 0;
  };
  // What a customer in the queue wants; the second juice only for the one who changes its mind.
  struct Order {
    int _iJuiceType = 0;
    int _iJuiceType2 = -1;
    int _iAttribute = 0;
  };

  static inline Ref<JuiceGameCustomerManager> _this;
  // The column of the next order; it carries on from one stand game to the next.
  static inline int _iJuiceOrderIndex = -1;

  static constexpr int kRainbow = 6;
  // The blender draws customers as if the stand were this much less popular.
  static constexpr int kBlenderPop = -120;
  // The quests that turn one customer of the game into a special one, and the kind each makes.
  static constexpr int kQuestChanging = 167;
  static constexpr int kQuestContrary = 27;

  // The juice kind of a three-digit colour code.
  static int MultiJuiceType(int iColorCode);
  // The colour whose digit is 2 in the code's text, or -1.
  static int FirstColor(int iColorCode);
  static std::vector<std::vector<JuiceOrder>> ParseJuiceOrder(std::string_view text,
                                                              const std::array<bool, 6>& unlocked);

  void StartGame();
  void StartTutorial(int iCommand);
  // Judges a served cup against the customer at the front. False when nobody waits. `eFlaw` is what is
  // wrong with a cup that was not filled exactly, for the HUD to say.
  bool Sell(int iJuiceType, bool bJuiceSuccess, bool& bSell, ServeFault eFlaw = ServeFault::NotFull);
  bool TargetChangeTutorial(int iJuiceType, bool bJuiceSuccess, ServeFault eFlaw = ServeFault::NotFull);
  void StartWaitTutorial(int iAttribute);
  void ExitGame() override;
  void InvokeCustomerOut() override { _actionCustomerOut(); }
  void CustomerOutTutorial();
  void CompanySupport();
  void CustomerRecruit();
  int SetCitizen();
  void CustomerSkip();

  int GetCustomerCount() const override { return static_cast<int>(_listCustomerOrder.size()); }
  int GetLeftCustomerCount() const {
    return _iPossibleCustomerCount > 0 ? _iPossibleCustomerCount - _iCustomerCountThisGame : -1;
  }
  int GetJuiceType(int iJuiceOrderIndex) const;
  int GetAttribute(int iJuiceOrderIndex) const;
  int GetJuiceTypeRandomExcludeOrder1(int iJuiceType1) const;
  const std::vector<Order>& GetCustomerOrder() const { return _listCustomerOrder; }
  void Init();

  // The tables: text set on the stand, or else the game's own.
  std::string _textTradeLevel;
  std::string _textJuiceOrder;
  std::vector<std::vector<JuiceOrder>> _tagJuiceOrder;
  std::vector<Order> _listCustomerOrder;
  int _iCommand = 0;
  bool _bSpecialCustomerQuestCheck_167 = false;
  bool _bSpecialCustomerQuestCheck_27 = false;
  // The end test after each departure: the game's or the lesson's.
  Action<> _actionCustomerOut;

 protected:
  void CreateNextCustomer() override;
  void RemoveFrontOrder() override;

 private:
  void OnCreated() override;
  void OnDisabled() override { Init(); }

  void LoadTables();
  const JuiceOrder& EntryAt(int iJuiceOrderIndex) const;
  bool Blender() const;
  void PopAdjust();
  void CreateCustomer(int iCustomerJuiceType, int iCustomerAttribute);
  void AdvanceCursor();
  void RandomCursor();
  void SpecialCustomerQuestCheck();
  // A good serve, with its drop and the special customer's bonus.
  void CreditCool(int iAttribute, bool bSpecial);
  Routine IECreateCustomerTutorial();
  Routine IECustomerWaitTimeTutorial();

  bool _bLoaded = false;
  bool _bLesson = false;
};

}  // namespace squeeze
