#pragma once

#include "core/game_data_manager.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"

namespace squeeze {

enum class E_ENDING;

// The endings: each earned ending's picture, and the gallery of those seen.
// TODO: the ending pictures, the gallery and free play after the story; until they exist no ending picture
// is ever on screen, and one asked for goes on at once.
class EndingManager : public Component {
 public:
  static inline Ref<EndingManager> _this;

  // The ending's picture, from a script (bScript) or the gallery; the action runs at its end.
  void SetEndingCutin(E_ENDING /*eEnding*/, bool /*bScript*/, Action<> action) {
    if (action) action();
  }
  bool IsEndingTexture() const { return false; }
  bool IsGalleryOn() const { return false; }
  void EndScript_Invoke() {}
  // Starts over after the story's end: the save is marked for a reset, written, and the title loads it.
  static void AgainGameStart() {
    GameDataManager* data = GameDataManager::_this.Get();
    if (!data) return;
    data->GetGameData()._bResetData = true;
    if (data->SaveDataToServer()) return GameDataManager::ReturnTitleScene();
    // Refused or not written: the game goes on as it was, unmarked.
    data->GetGameData()._bResetData = false;
  }

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
