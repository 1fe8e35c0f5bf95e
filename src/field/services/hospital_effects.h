#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The hospital's moment of care over the field: a heart that swells while its sound plays, gone after two
// seconds, when the finish action runs. The heal and the HP upgrade differ only in their look and sound.
class HospitalEffect : public Component {
 public:
  static constexpr float kSeconds = 2;

  explicit HospitalEffect(bool bUpgrade) : _bUpgrade(bUpgrade) {}

  void Enable(Action<> actionFinish);
  bool IsPlaying() const { return IsCallPending(&HospitalEffect::Finish); }

  Ref<Object> _goEffect;

 private:
  void Finish();

  bool _bUpgrade;
  Action<> _actionFinish;
};

class HP_healing_Hospital : public HospitalEffect {
 public:
  HP_healing_Hospital() : HospitalEffect(false) {}
};

class Hp_Upgrade_Hospital : public HospitalEffect {
 public:
  Hp_Upgrade_Hospital() : HospitalEffect(true) {}
};

// Builds both effects on a canvas of their own under `parent`.
void AddHospitalEffects(Object& parent, Ref<HP_healing_Hospital>& heal, Ref<Hp_Upgrade_Hospital>& upgrade);

}  // namespace squeeze
