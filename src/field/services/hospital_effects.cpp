/*
 * Builds and plays the two hospital overlays. AddHospitalEffects makes both under one canvas and
 * ties each to its component; Enable then shows the overlay, starts the motions and the sound, and
 * schedules Finish, which runs the caller's action and hides the overlay. Building and playing are
 * linked by the child names "heart" and "spark0" to "spark4", so a name changed in one must change
 * in the other.
 */
#include "field/services/hospital_effects.h"

#include "engine/animation/motion.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "shell/audio/audio_manager.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

constexpr float kHeartSize = 260;
// Small hearts drift up around the big one: where each starts, across and below it.
constexpr Vec2 kSparks[] = {{-170, -60}, {150, -110}, {-90, -170}, {110, 10}, {0, -200}};

void BuildEffect(Object& effect, bool bUpgrade) {
  theme::Veil(effect, "veil").SetAlpha(0.35f);
  Object& heart = effect.AddChild("heart");
  heart.Add<ui::Sprite>("ui/heart").SetSize(Vec2(kHeartSize));
  if (bUpgrade)
    heart.AddChild("star", {0, kHeartSize * 0.45f, 0}).Add<ui::Sprite>("ui/star").SetSize(Vec2(120));
  for (int i = 0; i < static_cast<int>(std::size(kSparks)); ++i)
    effect.AddChild(fmt::format("spark{}", i), {kSparks[i].x, kSparks[i].y, 0})
        .Add<ui::Sprite>(bUpgrade ? "ui/star" : "ui/heart")
        .SetSize(Vec2(56));
  effect.SetActive(false);
}

}  // namespace

// The finish action is run by the timer, not by the motions, so it comes after kSeconds even when
// there is no overlay.
void HospitalEffect::Enable(Action<> actionFinish) {
  _actionFinish = std::move(actionFinish);
  if (_goEffect) {
    Object& effect = *_goEffect;
    effect.SetActive(true);
    if (Ref<Object> heart = effect.FindChild("heart")) {
      heart->SetLocalScale(Vec3(0.3f));
      Motion::Scale(*heart, 1, 0.6f, Ease::OutBack);
    }
    for (int i = 0; i < static_cast<int>(std::size(kSparks)); ++i) {
      Ref<Object> spark = effect.FindChild(fmt::format("spark{}", i));
      if (!spark) continue;
      // Put back to its start, because the last play left it higher up: spark 0 rises from -60 to
      // 260.
      spark->SetLocalPosition({kSparks[i].x, kSparks[i].y, 0});
      Motion::LocalMove(*spark, {kSparks[i].x, kSparks[i].y + 320, 0}, kSeconds, Ease::OutCubic)
          .After(0.15f * static_cast<float>(i));
    }
  }
  AudioManager::This().PlaySound(_bUpgrade ? GameSound::HPIncrease : GameSound::HPRecover);
  CallAfter(kSeconds, &HospitalEffect::Finish);
}

void HospitalEffect::Finish() {
  // The finish pays and reports; the overlay goes right after it.
  const Action<> finish = std::move(_actionFinish);
  // Emptied before the call, so the action and whatever it captured are gone from the component
  // once Finish returns.
  _actionFinish = {};
  finish();
  if (_goEffect) {
    // The sparks start 0.15 seconds apart and each moves for 2, so the last would run until 2.6,
    // while Finish comes at 2. They are stopped before the overlay is hidden.
    for (int i = 0; i < static_cast<int>(std::size(kSparks)); ++i)
      if (const Ref<Object> spark = _goEffect->FindChild(fmt::format("spark{}", i))) Motion::StopAll(*spark);
    _goEffect->SetActive(false);
  }
}

void AddHospitalEffects(Object& parent, Ref<HP_healing_Hospital>& heal, Ref<Hp_Upgrade_Hospital>& upgrade) {
  Object& root = parent.AddChild("hospital_effects");
  // Over the HUD, under the popup that follows it.
  root.Add<ui::Canvas>().order = 25;
  Object& healing = root.AddChild("healing");
  BuildEffect(healing, false);
  // The components sit on the root, beside the overlays they switch on and off.
  heal = &root.Add<HP_healing_Hospital>();
  heal->_goEffect = healing;
  Object& raising = root.AddChild("upgrade");
  BuildEffect(raising, true);
  upgrade = &root.Add<Hp_Upgrade_Hospital>();
  upgrade->_goEffect = raising;
}

}  // namespace squeeze
