/*
 * Builds a complete waffle stand in a test scene and gives the tests short ways to touch it, fill
 * its line of customers and bake on it. SetUp creates the saved data and the bag, spawns the
 * stand, and only then sets up the game through BuildStand, which derived fixtures override to
 * unlock items or start the lesson. Sales end in a hook that records them instead of the stand's
 * usual handling. The parts are reached through their singletons, so the accessors are valid only
 * once the stand is spawned.
 */
#pragma once

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/tables/game_tables.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "stands/customers/waffle_game_customer_manager.h"
#include "stands/main_game_data_manager.h"
#include "stands/waffle/main_game_waffle.h"
#include "stands/waffle/waffle_game_board_waffle.h"
#include "stands/waffle/waffle_game_display.h"
#include "stands/waffle/waffle_game_ingredient_manager.h"
#include "stands/waffle/waffle_game_machine.h"
#include "stands/waffle/waffle_game_pump.h"
#include "stands/waffle/waffle_game_reservation_icon_manager.h"
#include "stands/waffle/waffle_game_start_manager.h"
#include "support/engine_test.h"

namespace squeeze {

// A whole waffle stand on a screen, set up as for a normal game with plenty of stock, and a line of
// customers that the test fills.
class WaffleStandTest : public EngineTest {
 protected:
  using RESERVATION = WaffleGameBoardWaffle::RESERVATION;

  void SetUp() override {
    Object& kept = Root().AddChild("data");
    kept.Add<MainGameDataManager>().InitData();
    kept.Add<GameDataManager>().InitGameData();
    bag = &kept.Add<InventoryManager>();
    Object& screen = Root().AddChild("screen");
    screen.Add<ui::Canvas>();
    stand = &screen.Spawn("stand", BuildMainGameWaffle);
    customers = WaffleGameCustomerManager::_this.Get();
    Step();
    BuildStand();
    // Set after BuildStand, so that these amounts replace whatever the build put into the stand.
    ingredients().SetIngredient(kStock, kStock, kStock, kStock);
    // Stands in for the sale: it notes shape and topping, sends the first customer away and gives
    // the answer the test chose. The check for an empty line is needed because erasing begin() of
    // an empty vector is undefined.
    board()._funcSell = [this](int iShape, int iTopping) {
      served.push_back({iShape, iTopping});
      if (!customers->_listCustomerWaffle.empty())
        customers->_listCustomerWaffle.erase(customers->_listCustomerWaffle.begin());
      return sellAnswer;
    };
  }

  // A normal game; the lesson's tests build the lesson instead.
  virtual void BuildStand() { stand->Get<MainGameWaffle>().Tutorial(false); }

  WaffleGameMachine& machine() { return *WaffleGameMachine::_this; }
  WaffleGameWafflePan& pan(int i) { return *machine()._scrWafflePan[i]; }
  WaffleGamePump& pump() { return *machine()._scrWafflePump; }
  WaffleGameBoardWaffle& board() { return *WaffleGameBoardWaffle::_this; }
  WaffleGameDisplay& display() { return *WaffleGameDisplay::_this; }
  WaffleGameIngredientManager& ingredients() { return *WaffleGameIngredientManager::_this; }
  WaffleGameReservationIconManager& icons() { return *WaffleGameReservationIconManager::_this; }

  // A real touch in the middle of the widget.
  void Press(const ui::Widget& widget) {
    // The tap goes to a screen position and not to the widget itself, so whatever takes touches at
    // that point decides what happens.
    const Rect rect = widget.ScreenRect();
    Tap((rect.min + rect.max) / 2.f);
  }
  void Line(std::vector<WaffleGameCustomerManager::tagWaffle> orders) {
    customers->_listCustomerWaffle = std::move(orders);
  }
  // Fills the pans and lets them bake to done.
  void Bake(std::initializer_list<int> pans) {
    // The pans are filled together and bake side by side. They must be empty beforehand, since a
    // press on raw dough throws it away.
    for (int i : pans) Press(*pan(i)._boxColWafflePan);
    StepUntil([&] {
      return std::ranges::all_of(
          pans, [&](int i) { return pan(i).GetBake() == WaffleGameWafflePan::WAFFLE_BAKE::BAKE; });
    });
  }

  static constexpr int kStock = 100;
  // A member, so the tables are loaded before SetUp creates anything that may look something up.
  GameTables tables{Language::English};
  InventoryManager* bag = nullptr;
  WaffleGameCustomerManager* customers = nullptr;
  Object* stand = nullptr;
  std::vector<std::pair<int, int>> served;
  // What the sell hook returns; a test sets it to false to have a sale turned down.
  bool sellAnswer = true;
};

}  // namespace squeeze
