#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

namespace squeeze {

class JuiceGameContainer;

// The top of the juice machine: a container for each fruit colour, which the player selects to feed the
// machine (with the blender, several at once), and the window that shows the juice it will pour.
class JuiceGameJuiceMachineTopManager : public Component {
 public:
  static constexpr float kCapacityWithout = 24;
  static constexpr int kTutorialFill = 60;

  static inline Ref<JuiceGameJuiceMachineTopManager> _this;

  void StartGame();
  void StartTutorial(int iCommand);
  void Open();
  void SetItem();
  void SetContainer(int iIndex);
  void SetContainerFillMax(float fMax);
  void AddJuice(int iFruitsType, int iAmount);
  void ClickContainer(int iContainerNum);
  void MixContainer(int iContainerNum);
  void NormalContainer(int iContainerNum);
  void ContainerUp(int iJuiceType);
  void ContainerDown(int iJuiceType);
  void ContainerInsertCheck();
  void SetEdge(int iJuiceType);
  void SetInsertedJuiceAmount();
  int GetJuiceType(bool bR, bool bY, bool bB) const;
  // Blender: every selected container holds its share.
  bool MinusJuiceMixUse();
  void MinusJuice();
  float GetContainerFillAmount(int iContainer) const;
  void Warnning(int iContainer);
  JuiceGameContainer& GetContainerScr(int iContainer) const { return *_scrContainer[iContainer]; }
  void SetContainerBoxCol(bool bEnable, int iIndex);
  void SaveJuice();
  void ContainerStart();
  void ContainerClear();
  void SetBlender(bool bBlender) { _bBlender = bBlender; }
  bool GetBlender() const { return _bBlender; }

  std::vector<Ref<Object>> _goContainer;
  int _iIndexContainer = -1;
  std::array<Ref<JuiceGameContainer>, 3> _scrContainer;
  std::array<bool, 3> _bContainerInsertCheck{};
  bool _bBlender = false;
  bool _bTutorial = false;
  int _iInsertedJuiceAmount = 0;
  int _iInsertedJuiceType = 7;
  Ref<ui::Sprite> _uiSprMempty;
  std::array<std::string, 8> _strMempty;

 private:
  void OnCreated() override { _this = this; }
  // The lesson waits on the window showing a kind.
  void TutorialGate(int iJuiceType);
};

}  // namespace squeeze
