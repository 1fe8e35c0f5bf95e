#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The juice stand's fruit, ice, sugar and cups: copied from the bag as a game starts, and every use taken
// from the bag at once. With the ice maker it makes one ice every three seconds of play, up to the bag's
// capacity.
class JuiceGameIngredientManager : public Component {
 public:
  static constexpr int kFruit = 117002001, kIce = 117002002, kSugar = 117002003, kCup = 117002004;
  // What one cup takes.
  static constexpr int kIcePerCup = 3, kSugarPerCup = 1, kCupsPerCup = 1;
  static constexpr float kIceMakeSeconds = 3;

  static inline Ref<JuiceGameIngredientManager> _this;

  void StartGame();
  void SetIngredient(int iFruit, int iIce, int iSugar, int iCup);
  // -1 for anything but the four.
  int GetIngredientCount(int iItemID) const;
  void DeleteAllFruitsCount(int iCount);
  void DeleteCupIngredient();
  void StartIceMake();
  void StopIceMake();

  int _iAllFruitsCount = 0;
  int _iIceCount = 0;
  int _iSugarCount = 0;
  int _iCupCount = 0;
  int _iIngredientBagMax = -1;
  float _fTime = 0;
  bool _bIceMakeStop = false;
  RoutineHandle _coIceMake;

 private:
  void OnCreated() override { _this = this; }
  void OnDisabled() override;
  Routine IE_IceMake();
};

}  // namespace squeeze
