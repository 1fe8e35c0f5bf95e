#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace squeeze {

// One skill button of the stand's HUD, with the cover that shrinks away over its cool-down.
class SkillIcon : public Component {
 public:
  enum FUNC { AUTO_FRUIT_SORT = 0, COMPANY_SUPPORT = 1, CUSTOMER_RECRUIT = 2 };

  void SetInfo(int iSkillCount, int iSkillType, int iSkillFunc, Vec3 vec3Pos, float fSkillCoolDown, int iType,
               int iItemNum);
  void StartGame() { _bStartGame = true; }
  void ClickSkill();
  int GetSkillIconFunc() const { return _iSkillFunc; }
  bool IsCooling() const { return !_coCoolDown.IsDone(); }

  Ref<ui::Sprite> _uiSprFront;
  Ref<ui::Sprite> _uiSprIcon;
  Ref<ui::Label> _labelSkillCount;
  Ref<ui::Widget> _boxCol;
  int _iSkillType = 0;  // 0 usable; anything else shows it disabled
  int _iSkillFunc = 0;
  int _iSKillCount = 0;
  int _iGameType = 0;
  int _iItemNum = 0;
  float _fSkillCoolDownTime = 0;
  bool _bStartGame = false;

 private:
  void StartCoolTime();
  Routine CoolDown();

  RoutineHandle _coCoolDown;
};

}  // namespace squeeze
