#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace squeeze {

// The manager of the island game scene. When the scene has started it patches the save, chooses the island
// the player stands on, has it loaded and mapped, and then runs the island's entry: the mail check, the
// consequences of a wreck, the reward brought from the sea, and the save after arrival.
class GameManager : public Component {
 public:
  static constexpr int kHelicopterItem = 107018001;
  static constexpr int kHelicopterMapItem = 107019001;
  static constexpr int kHelicopterProduct = 109015;
  static constexpr int kHelicopterMapProduct = 109016;
  static constexpr int kAdsRemovedProduct = 109018;
  static constexpr int kEndingRoadQuest = 123;
  // The finale on Skyscraper Island, which the ending road starts.
  static constexpr int kEndingScript = 1220;
  // Landing after Redbeard's flagship went down (the "beaten" level 5 is in play) accomplishes the quest.
  static constexpr int kPirateKingQuest = 153;
  static constexpr int kPiratesBeaten = 5;
  static constexpr int kIsland1Opening = 2340;
  static constexpr int kDeactivatedOnIsland8 = 10;
  // The new game's opening, by its file index, and the quests of the three lessons it leads into.
  static constexpr int kOpeningFileIndex = -1;
  static constexpr int kSortingQuest = 15;
  static constexpr int kBasicsOfTradeQuest = 108;

  static inline Ref<GameManager> _this;

  Ref<Object> _goPostFX;
  Ref<Object> _camera;
  Ref<Object> _transUIRoot;
  // Set while the island entry started with a script of its own; the entry step clears it.
  bool _bScript = false;
  // Opened without the title: the game saved on this computer is read first, or a new one begins.
  bool _bReadSave = false;
  // Event scenes after which the end of the event leaves the joystick off.
  const std::vector<int> _listDisableJoystickSceneIndex{56,  122, 119, 123, 94,  88,  69,  93,  632, 599,
                                                        596, 593, 597, 65,  350, 375, 376, 421, 468, 422,
                                                        423, 545, 544, 69,  141, 140, 566, 565, 159};

  void EnableCamera(bool bEnable);
  void SetPostProcessing(bool bEnable);
  Vec3 GetUIRootLocalPos() const;
  // The answer of the field's exit question: 1 quits the game.
  void AppQuit(int iResult);

  // ---- Events
  // An event script from its scene label (-1: its top); the field's old joystick stays hidden.
  void EventStartScriptIndex(int iScriptIndex, int iSceneIndex);
  void EventStartFileIndex(int iFileIndex);
  // The end of an event: unless the scene keeps it off, the camera zooms out for scene -1 and the joystick
  // comes back, when no mini-game or service row (bBusy) holds it.
  void EventEnd(int iSceneIndex, bool bBusy);

  // ---- The start-up chain
  void EventStart();
  void EventStartArea0();
  void EventStartArea1();
  void EventStartArea(int iAreaIndex);
  void EventStartArea8();
  void MappingGameData();
  // The ending road's landing: the island's people stand, and the finale starts before the entry step.
  void MappingGameData_1220();
  void EventStartArea_Ending();
  // The island entry step, once the saved characters stand.
  void EventStart2();
  void ToastGoldAndCpFinishActionAfterEnterIsland();
  // The lessons have begun and the first trade is not yet won.
  static bool LessonsUnderWay();

 private:
  void OnCreated() override;
  void OnStart() override;

  void LoadIsland(int iAreaIndex);
  void IE_MappingGameData(Action<> actionFinish);
  void ShipwreckConsequences();
  // Shows the cut-in, and takes it away after a long while if the player does nothing.
  Routine IE_CutIn(int iCutIn);
  static constexpr float kCutInWait = 300;
  void SaveAfterEntry();
  void DeactivateSavedCharacter(int iIsland, int iIndex);
};

}  // namespace squeeze
