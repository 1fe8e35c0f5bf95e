/*
 * Gives the juice tests a fresh save with a bag and a stand built under a screen canvas, plus
 * short accessors to the stand's parts. The accessors go through each manager's static _this, so
 * they can be used only once SetUp has spawned the stand. A test then calls Open for a stocked
 * stand with a filled board, and may call Lay to replace the fruit with an exact layout.
 */
#pragma once

#include "core/rules/inventory_manager.h"
#include "core/save/save_test.h"
#include "engine/ui/canvas.h"
#include "stands/frame/main_game_ui_manager.h"
#include "stands/juice/juice_game_container.h"
#include "stands/juice/juice_game_cup.h"
#include "stands/juice/juice_game_cup_button.h"
#include "stands/juice/juice_game_fruit.h"
#include "stands/juice/juice_game_fruit_slot_manager.h"
#include "stands/juice/juice_game_fruits_slot.h"
#include "stands/juice/juice_game_ingredient_manager.h"
#include "stands/juice/juice_game_juice_machine_bottom_manager.h"
#include "stands/juice/juice_game_juice_machine_top_manager.h"
#include "stands/juice/juice_kinds.h"
#include "stands/juice/main_game_juice.h"

namespace squeeze {

// A new game with its bag, and a juice stand set up for a normal game on a screen canvas.
class JuiceStandTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    data->InitGameData();
    bag = &Root().AddChild("bag").Add<InventoryManager>();
    Object& screen = Root().AddChild("screen");
    screen.Add<ui::Canvas>();
    stand = &screen.Spawn("stand", BuildMainGameJuice).Get<MainGameJuice>();
    Step();
  }
  void TearDown() override {
    // The pause flag is static and outlives the stand, so a test that left it set would pass the
    // pause on to the next one.
    MainGameUIManager::_bPause = false;
    SaveTest::TearDown();
  }

  // Stocks the stand and sets it up as the loader does.
  void Open(int fruit = 300, int ice = 60, int sugar = 20, int cups = 20) {
    stand->Tutorial(false);
    Stock().SetIngredient(fruit, ice, sugar, cups);
    // The board gets the same fruit number as the stock, and gets it before CreateFruitFour fills
    // the slots.
    Board().SetFruitCount(fruit);
    Board().CreateFruitFour();
    Step();
  }

  static JuiceGameFruitSlotManager& Board() { return *JuiceGameFruitSlotManager::_this; }
  static JuiceGameFruitsSlot& Slot(int s) { return *Board()._scrJuiceGameFruitsSlot[s]; }
  static JuiceGameJuiceMachineTopManager& Top() { return *JuiceGameJuiceMachineTopManager::_this; }
  static JuiceGameJuiceMachineBottomManager& Bottom() { return *JuiceGameJuiceMachineBottomManager::_this; }
  static JuiceGameIngredientManager& Stock() { return *JuiceGameIngredientManager::_this; }
  static JuiceGameContainer& Container(int c) { return Top().GetContainerScr(c); }
  static JuiceGameCup& Cup(int i) { return *Bottom()._scrJuiceGameCup[i]; }

  // Empties the board and puts these colours in each slot, head first.
  static void Lay(const std::array<std::vector<int>, 3>& slots) {
    Board().Open(JuiceGameFruit::kGameTypeGame);
    // The counts are reset together with the three lists, and each AddLast below is paired with an
    // AddFruit, so the board's totals match what lies in the slots.
    Board()._iSlotFruitsCount = {};
    for (int s = 0; s < 3; ++s) Slot(s)._linkedListSlotFruits.clear();
    for (int s = 0; s < 3; ++s) {
      for (const int colour : slots[s]) {
        Slot(s).AddLast(colour);
        Board().AddFruit(colour);
      }
    }
  }
  // Reads a slot in list order, head first, so the result can be compared directly with what Lay
  // was given.
  static std::vector<int> Colours(int s) {
    std::vector<int> colours;
    for (const Ref<JuiceGameFruit>& fruit : Slot(s).FruitsList()) colours.push_back(fruit->GetFruitType());
    return colours;
  }

  // Screen points, for touches.
  static Vec2 At(const Ref<ui::Sprite>& widget) { return widget->ScreenRect().Centre(); }

  InventoryManager* bag = nullptr;
  MainGameJuice* stand = nullptr;
};

}  // namespace squeeze
