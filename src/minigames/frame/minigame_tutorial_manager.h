#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// Sits in every mini-game's scene and in the Poun game: it starts the game's first play and hears when that
// script ends. While it exists a mini-game is up: the save point refuses, and the field keeps still.
class MinigameTutorialManager : public Component {
 public:
  static inline Ref<MinigameTutorialManager> _this;

  void ScriptStart(int iScriptIndex, int iSceneIndex);
  // Told of the end of every event while it exists, with the ended event's scene.
  void ScriptEnd(int iSceneIndex);

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
};

}  // namespace squeeze
