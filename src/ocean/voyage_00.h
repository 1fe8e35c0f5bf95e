#pragma once

#include "engine/scene/component.h"

namespace squeeze {

class quest_00;

// The HUD at sea: name, gold, CP, day, level and its bar, the days left on the tightest quest, the
// buttons of the quest list, the player's card, the bag, the voyage map, the settings and the recentring,
// and a menu that slides in.
class voyage_00 : public Component {
 public:
  static inline Ref<voyage_00> _this;

  Ref<quest_00> _scrQuestListPopup;
  bool _bOceanUI = true;
  int _iState = 0;

  void SetGold(int iGold);
  void SetCp(int iCp);
  void SetDay(int iDay);
  void SetLevel(int iLevel);
  void SetLimitQuestDay(int iDay);
  bool IsOceanUI() const { return _bOceanUI; }
  bool IsEnableMenu() const { return _iState == 2; }

  // The four group callbacks, registered with the sea.
  void Enable();
  void Disnable();
  void EnableOceanUI();
  void DisnableOceanUI();
  void GetCallback();
  void OpenMenu_Setting_Language();

 protected:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
