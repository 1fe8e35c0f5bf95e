#pragma once

#include "engine/scene/action.h"
#include "engine/scene/component.h"

namespace squeeze {

// Runs the game's small effects on an object that outlives every scene, so that a shake goes on when the
// scene that asked for it is gone.
class MyUtil : public Component {
 public:
  // The one helper, made on first use.
  static MyUtil& Instance();

  // Shakes the object about where it stands for `time` seconds, `power` units at most, then puts it back
  // and runs `finish`. FunctionManager::StopShake ends it early.
  void Shake(Object& object, float time, float power, Action<> finish);

 private:
  void OnCreated() override;
  Routine IE_Shake(Ref<Object> object, float time, float power, Action<> finish);

  static inline Ref<MyUtil> m_instance;
};

}  // namespace squeeze
