/*
 * Shows effects over the avatar's head on a world-space canvas, one at a time, picked by their
 * place in a shared list. AddUserUiEffects builds the canvas and fills the list and the labels,
 * and Enable then switches the entries on and off and writes the level-up texts. The static query
 * reads the same list through the shared instance, so it can be asked before any avatar has its
 * effects.
 */
#include "shell/hud/user_ui_effect_manager.h"

#include <fmt/format.h>

#include "core/rules/user_info_manager.h"
#include "core/tables/excel_data_manager.h"
#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

// Over the avatar's head, clear of its name bubble.
constexpr float kHeight = 4.2f;
constexpr float kPixelsPerMetre = 60;

}  // namespace

void UserUiEffectManager::Enable(int iIndex) {
  for (size_t i = 0; i < _listUiEffect.size(); ++i) {
    if (!_listUiEffect[i]) continue;
    // An index that matches no entry, such as -1, hides them all.
    const bool shown = static_cast<int>(i) == iIndex;
    _listUiEffect[i]->SetActive(shown);
    // Replayed from its start at each showing, even when the effect was already up.
    if (const Ref<Tween> pop = _listUiEffect[i]->Find<Tween>(); pop && shown) pop->Restart();
  }
  if (iIndex != kLevelUp) return;
  if (_labelLevelup && UserInfoManager::_this)
    _labelLevelup->SetText(fmt::format("{0}", UserInfoManager::_this->GetLevel()));
  if (_labelTitle) _labelTitle->SetText(ExcelDataManager::Get().GetGameText("level_up"));
}

bool UserUiEffectManager::IsLevelUpShown() {
  if (!_this || _this->_listUiEffect.size() <= kLevelUp) return false;
  const Ref<Object>& banner = _this->_listUiEffect[kLevelUp];
  return banner && banner->IsActiveInScene();
}

void UserUiEffectManager::Disable() {
  for (const Ref<Object>& effect : _listUiEffect)
    if (effect) effect->SetActive(false);
}

UserUiEffectManager& AddUserUiEffects(Object& avatar) {
  Object& canvas = avatar.AddChild("effects_ui", {0, kHeight, 0});
  canvas.Add<ui::Canvas>(ui::Canvas::Space::World).pixelsPerMetre = kPixelsPerMetre;
  UserUiEffectManager& manager = canvas.Add<UserUiEffectManager>();

  // The level-up: a ribbon that pops up with the new level in a star.
  Object& levelUp = canvas.AddChild("level_up");
  theme::Panel(levelUp, "ribbon", {300, 84});
  manager._labelTitle = theme::Heading(levelUp, "title", {-30, 0}, "", {200, 56});
  Object& star = levelUp.AddChild("star", {110, 4, 0});
  star.Add<ui::Sprite>("ui/star").SetSize(Vec2(96));
  manager._labelLevelup = theme::Heading(star, "level", {0, -4}, "", {70, 48});
  levelUp.Add<ScaleTween>(Vec3(0), Vec3(1), 0.4f, Ease::OutBack);
  // Pushed first, so it lands at index 0, the value of kLevelUp; a further effect must be pushed
  // after it.
  manager._listUiEffect.push_back(levelUp);
  return manager;
}

}  // namespace squeeze
