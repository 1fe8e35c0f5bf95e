#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace squeeze {

// The juice stand's lessons. It registers its four handlers with the stand loader, which relays the lesson
// scripts' commands to it: settings build a lesson's board, checks wait for the player's move, markers and
// screen effects point at what to touch. The equipment runs `_action` when the awaited move happens.
class JuiceGameTutorialManager : public Component {
 public:
  enum class TUTORIAL_TYPE { FRUIT_SORT = 0, SERVING = 1, TRADE_NORMAL = 2, END = 3 };
  // The kinds of the last command.
  static constexpr int kReactKey = 0, kSetting = 1, kCheck = 2, kScreenEffect = 3;
  static constexpr int kFruitSortTarget = 10, kServingTarget = 5;

  static inline Ref<JuiceGameTutorialManager> _this;

  explicit JuiceGameTutorialManager(Template goReactKey) : _goReactKey(std::move(goReactKey)) {}

  // ---- The handlers the loader calls
  void TutorialReactKey(int iCommand, bool bOnOff);
  void TutorialSetting(int iCommand, Action<> actionStart, Action<bool> actionEnd);
  void TutorialCheck(int iCommand, Action<> action);
  void TutorialScreenEffect(int iCommand, bool bOnOff);

  // ---- Called by the stand and its equipment
  void StartTutorial(bool bSub);
  void SetTutorialActive(int iNum);
  void FruitSortQuest(int iBoomCount);
  void FruitSortQuest(bool bSuccess);
  void Quest();
  void ServingQuest(bool bSuccess);
  void TradeQuest();
  void ActionImplement() { _action(); }
  void GetActionEnd(bool bAction) { _actionEnd(bAction); }
  void ActionEnd(bool bSuccess) { _actionEnd(bSuccess); }
  void Restart();
  // The awaited move happened: the script goes on.
  void RunAction() { _action(); }
  // True while the last command was that kind and number.
  bool IsCommand(int iCallBackNum, int iCommandNum) const {
    return _iTutorialCallBackNum == iCallBackNum && _iTutorialCommandNum == iCommandNum;
  }

  Template _goReactKey;
  std::vector<Ref<Object>> _listReactKey;
  Action<> _action;
  Action<bool> _actionEnd;
  TUTORIAL_TYPE _eTutorialType = TUTORIAL_TYPE::FRUIT_SORT;
  bool _bTutorialCheck = false;
  bool _bCustomerComing = false;
  int _iTutorialCallBackNum = -1;
  int _iTutorialCommandNum = -1;
  int _iQuestCount = 0;
  int _iQuestCountMax = 0;
  bool _bRestart = false;

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnDisabled() override;
  void Init();
  void Register();
  void Marker(Ref<Object> part);
  void HideMarkers();
  void Toast(const char* key) const;
};

}  // namespace squeeze
