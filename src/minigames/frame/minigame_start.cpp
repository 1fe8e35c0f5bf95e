/*
 * Builds the ready banner and ties its visibility to its clip: activating the object plays "go",
 * and the clip's "done" event deactivates it again.
 */
#include "minigames/frame/minigame_start.h"

#include "core/tables/excel_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "shell/theme/theme.h"

namespace squeeze {

void MinigameStart::OnEnabled() {
  if (Animator* clip = Self().Find<Animator>().Get()) clip->Play("go");
}

void MinigameStart::Hide() { Self().SetActive(false); }

Object& BuildStartBanner(ui::Node parent) {
  ui::Panel& layer = theme::Layer(parent, "MinigameStart", 50);
  Object& banner = layer.Self();
  MinigameStart& start = banner.Add<MinigameStart>();
  ui::Sprite& ribbon = theme::Panel(layer, "ribbon", {760, 220});
  theme::Caption(ribbon, "ready", {0, 0}, {700, 160}, ExcelDataManager::GameText("minigame_ready"), 88);
  theme::Caption(ribbon, "go", {0, 0}, {700, 160}, ExcelDataManager::GameText("minigame_go"), 110)
      .Self()
      .SetActive(false);
  // Going inactive through Hide is what the start manager's IEStartCheck waits for; without this
  // handler the banner would stay up and play would not begin.
  banner.Add<Animator>().AddClips("minigame_start").On("done", {&start, &MinigameStart::Hide});
  banner.SetActive(false);
  return banner;
}

}  // namespace squeeze
