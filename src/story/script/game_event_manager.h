#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// Runs the story's event scripts.
class GameEventManager : public Component {
 public:
  static inline Ref<GameEventManager> _this;

  // TODO: load script iScriptIndex and run it from the scene label given (-1: from its top).
  void LoadScriptIndex(int /*iScriptIndex*/, int /*iSceneIndex*/) {}
  // TODO: run script iScriptIndex as a tutorial from the scene label given (-1: from its top).
  void EventLoad_Tutorial(int /*iScriptIndex*/, int /*iSceneIndex*/) {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
