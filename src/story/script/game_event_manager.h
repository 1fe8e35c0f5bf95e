#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The story's event scripts.
// TODO: run the event scripts; until then no event ever runs.
class GameEventManager : public Component {
 public:
  static inline Ref<GameEventManager> _this;

  bool IsEvent() const { return false; }
  // True while an event runs in this scene.
  static bool Running() { return _this && _this->IsEvent(); }
  // TODO: load script iScriptIndex and run it from the scene label given (-1: from its top).
  void LoadScriptIndex(int /*iScriptIndex*/, int /*iSceneIndex*/) {}
  // TODO: run script iScriptIndex as a tutorial from the scene label given (-1: from its top).
  void EventLoad_Tutorial(int /*iScriptIndex*/, int /*iSceneIndex*/) {}
};

}  // namespace squeeze
