/*
 * Shows and hides field buttons by switching the object and running a scale tween on it, and tells
 * whether the field refuses a press now.
 */
#include "field/objects/pop_in_button.h"

#include "core/tables/game_data_define.h"
#include "engine/animation/tween.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "field/characters/character_player.h"
#include "minigames/frame/mini_game_manager.h"
#include "story/effects/cut_in_manager.h"

namespace squeeze {

void PopInButton::Show(Object& button, const Vec3& size, float delay) {
  Ref<ScaleTween> grow = button.Find<ScaleTween>();
  // The tween is added once and reused; later calls only change its target and delay.
  if (!grow) grow = &button.Add<ScaleTween>(Vec3(0), size, GameDataDefine::_gGameUITween, Ease::OutBack);
  grow->to = size;
  grow->delay = delay;
  // Zeroed before the object becomes active, so the button is not seen at full size while a delay
  // runs.
  button.SetLocalScale(Vec3(0));
  button.SetActive(true);
  grow->Restart();
  grow->SetEnabled(true);
}

bool PopInButton::IsPressRefused() {
  if (CutInManager::IsCutIn() || MiniGameManager::IsEnable()) return true;
  const Ref<Object> avatar = Scenes::Find(CharacterPlayer::kObjectName);
  const Ref<CharacterPlayer> player = avatar ? avatar->Find<CharacterPlayer>() : Ref<CharacterPlayer>();
  // Without an avatar the press is not refused.
  return player && player->IsPlayAnimation();
}

void PopInButton::Hide(Object& button) {
  if (Ref<ScaleTween> grow = button.Find<ScaleTween>()) grow->SetEnabled(false);
  button.SetActive(false);
}

}  // namespace squeeze
