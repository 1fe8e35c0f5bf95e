#pragma once

#include <array>

#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

namespace squeeze {

class JuiceGameCup;
class JuiceGameCupButton;
class MainGameTrashCan;

// The bottom of the juice machine: one to three outputs, each with its cup button and cup. Upgrades decide
// how many outputs there are, how long a cup takes and whether a full cup stops by itself.
class JuiceGameJuiceMachineBottomManager : public Component {
 public:
  static constexpr float kFillTimeWithout = 8;

  static inline Ref<JuiceGameJuiceMachineBottomManager> _this;

  void StartGame();
  void StartTutorial(int iCommand);
  void SetItem();
  void SetOutput(int iImpregnator);
  void StopCup();
  void PlayCup();
  void CupButtonBoxColEnable(int iIndex, bool bEnable);
  JuiceGameCupButton& GetCupButton(int iIndex) const { return *_scrJuiceGameCupButton[iIndex]; }
  void EnableTranshCan(bool bEnable);
  void SetFillSpeed(float fSeconds) { _fFillSpeed = fSeconds; }
  float GetFillSpeed() const { return _fFillSpeed; }
  bool GetAutoStop() const { return _bAutoStop; }
  void Init() {}
  int OutputCount() const { return _iOutputs; }

  std::array<Ref<Object>, 3> _goOutput;
  Ref<Object> _goCoverL;
  Ref<Object> _goCoverR;
  Ref<ui::Sprite> _sprCoverL;
  Ref<ui::Sprite> _sprCoverR;
  Ref<ui::Sprite> _uiSprJuiceMachine;
  std::array<Ref<ui::Sprite>, 3> _uiSprJuiceInput;
  std::array<Ref<JuiceGameCupButton>, 3> _scrJuiceGameCupButton;
  std::array<Ref<JuiceGameCup>, 3> _scrJuiceGameCup;
  Ref<MainGameTrashCan> _scrTranshcan;
  float _fFillSpeed = kFillTimeWithout;
  bool _bAutoStop = false;

 private:
  void OnCreated() override { _this = this; }
  void InitCups();
  int _iOutputs = 1;
};

}  // namespace squeeze
