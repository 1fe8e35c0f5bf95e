#pragma once

#include "engine/scene/object.h"

namespace squeeze {

// The waffle stand's working stock of its four ingredients: copied from the bag when the stand starts, and
// lowered together with the bag unit by unit.
class WaffleGameIngredientManager : public Component {
 public:
  // Each kind is the ingredient's item number. The three fruit toppings share one fruit.
  enum class INGREDIENT { FRUIT = 117002001, DOUGH = 117002005, CREAM = 117002006, CHOCO = 117002007 };
  // Where each ingredient stands in the HUD's row of waffle ingredients.
  enum class HudIcon { Fruit = 0, Dough = 1, Cream = 2, Choco = 3 };

  static inline Ref<WaffleGameIngredientManager> _this;

  int _iAllFruitsCount = 0;
  int _iDoughCount = 0;
  int _iCreamCount = 0;
  int _iChocoCount = 0;

  // A missing bag entry reads as -1, which the equipment treats as none.
  void StartGame();
  // -1 for a number that is not one of the four.
  int GetIngredientCount(int iItemID) const;
  int GetIngredientCount(INGREDIENT eIng) const { return GetIngredientCount(static_cast<int>(eIng)); }
  // Callers use it only while the stand's count is above 0.
  void DeleteIngredient(INGREDIENT eIng);
  void SetIngredient(int iFruit, int iDough, int iCream, int iChoco);
  void StartTest(int iFruit, int iDough, int iCream, int iChoco) {
    SetIngredient(iFruit, iDough, iCream, iChoco);
  }

  // A tap found the ingredient gone: the first time in a save the stand pauses for the shortage hint;
  // otherwise, or also then when `bBlinkWithHint`, the HUD's icon of that ingredient blinks.
  void Shortage(HudIcon eIcon, bool bBlinkWithHint);

 private:
  void OnCreated() override { _this = this; }
  int* Count(int iItemID);
};

}  // namespace squeeze
