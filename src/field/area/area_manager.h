#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace squeeze {

class AreaObejctBase;
class GameDataManager;
class AreaObjectManager;
class AreaSellPoint;

// The islands of the game scene: which scene each area is, the loading of one island at a time on top of
// the game scene, the mapping of its saved state into it, and the way in to the loaded island's stands and
// objects. The current area lives in the save; this only reads and writes it there.
class AreaManager : public Component {
 public:
  static inline Ref<AreaManager> _this;

  // The point that the camera follows in scripted views; its local position is saved.
  Ref<Object> _viewport;
  std::vector<std::string> _listArea;
  int _iLoadAreaIndex = -1;
  // The global number of the stand whose manager-hiring popup is open.
  int _iAreaSellPointIndex = -1;

  // ---- The current area, as the save holds it
  int GetAreaIndex() const;
  void SetAreaIndex(int iAreaIndex);
  bool IsLoadAreaIndex(int iAreaIndex) const { return GetAreaIndex() == iAreaIndex; }
  std::string GetArea() const { return GetSceneName(GetAreaIndex()); }
  std::string GetSceneName(int iAreaIndex) const;

  // ---- Loading. The island already loaded only runs the action. A faded load is never a script's.
  void Load(bool bFade, int iAreaIndex, Action<> action, bool bScript);
  // Before a script takes the player off the pirates' island: the world goes into the save records,
  // unwritten.
  void CharacterEnableSaveToScript();
  // The load after the fade-out.
  void Load();
  // The next load of any island goes ahead, and takes the old ship's scene away first.
  void SetLoadAreaIndex_Ocean() { _iLoadAreaIndex = 10; }
  bool IsLoading() const { return _bLoading; }
  // The first completion of every load: the fade-in of a faded one.
  void Loaded();
  void FadeInFinishAfterPort();

  // ---- The loaded island's registry
  void SetAreaObjectManager(AreaObjectManager* manager);
  // An island that leaves takes its registry with it: every forward then does nothing.
  void ForgetAreaObjectManager(AreaObjectManager* manager);
  AreaObjectManager* GetAreaObjectManager() const { return _scrAreaObjectManager.Get(); }
  // At the game scene's start: the viewport back where the save left it.
  // Also refreshes the quest marks of every character.
  void MappingGameData2();
  // Copies the loaded island into its saved record; the save calls it.
  void SaveGameData();
  // The loaded island's characters into its record: who shows, where, and facing where.
  void SaveCharacters(GameDataManager& data) const;
  // After a script's island change the saved records decide whether the stand keepers are there.
  void CharacterEnableCheckLoadToScript();
  // Repairs the saved option list of an island whose object count differs from it.
  void CharacterResetting();

  // ---- Grid cells. The old ship and any unknown area use island 0's or plain units, as the grid says.
  Vec2 Position(int iPositionX, int iPositionY) const {
    return Position(GetAreaIndex(), iPositionX, iPositionY);
  }
  static Vec2 Position(int iAreaIndex, int iPositionX, int iPositionY);
  float PositionX(float fPositionX) const;
  float PositionY(float fPositionY) const;

  // ---- The cut-scene viewport
  Ref<Object> GetViewport() const { return _viewport; }
  void ViewportInit();
  // The viewport to that cell of the current island; the action half a second later.
  void ViewportMove(int iPositionX, int iPositionY, Action<> action);
  // Option 1 puts the viewport on the avatar; any other leaves it. The action half a second later.
  void ViewportZero(int iOption, Action<> action);

  // ---- Forwards to the loaded island; without one they do nothing and ask nothing.
  AreaSellPoint* GetSellPoint(int iSellPointIndex) const;
  // The stand of that island and index while that island is the one loaded, else none.
  AreaSellPoint* GetLiveSellPoint(int iIsland, int iSellPointIndex) const;
  // The loaded stands of that island show their records' counts again.
  void UiSellPointCustomerCount(int iIsland);
  AreaSellPoint* GetAreaSellPoint(int iSellPointIndex) const { return GetSellPoint(iSellPointIndex); }
  std::vector<Ref<AreaSellPoint>> GetSellPoint() const;
  std::vector<Ref<AreaObejctBase>> GetAreaObejctBase() const;
  // Hides (true) or shows every stand.
  void HideSellPoint(bool bHide);
  void SetSellPointEnable(int iSellPointIndex, bool bEnable);
  bool IsSellPointEnable(int iSellPointIndex) const;
  void SetSellPointCustomerCountMax(int iCustomerCountMax);
  void MaxSellPointCustomerCount();
  void InitSellPointCustomerCount();
  void SetSellPointCustomerCount(int iSellPointIndex, int iCustomerCount);
  int GetSellPointCustomerCount(int iSellPointIndex) const;
  void SetAreaSellPointNumber(int iIndex) { _iAreaSellPointIndex = iIndex; }
  int GetAreaSellPointNumber() const { return _iAreaSellPointIndex; }
  void TutorialSetting(int iSettingIndex);
  void TutorialScreenEffect(int iScreenEffectIndex, bool bOnOff);
  // Object n takes the option; -1 stands for 1.
  void ZavizodoBridgeOpen(int iBridgeIndex, int iMapOption);
  void EnableAreaObjectShip();
  void DisableAreaObjectShip();

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  Routine IE_Load(Action<> action, bool bScript);
  Routine IE_Unload(std::string scene);
  Routine IE_ViewportMove(int iPositionX, int iPositionY, Action<> action);
  Routine IE_ViewportZero(int iOption, Action<> action);
  // The island just registered: its area, which may be the old ship's island.
  int MappedIsland() const;

  Ref<AreaObjectManager> _scrAreaObjectManager;
  Action<> _action;
  bool _bFade = false;
  bool _bScript = false;
  bool _bLoading = false;
};

}  // namespace squeeze
