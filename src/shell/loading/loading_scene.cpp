#include "core/tables/excel_data_manager.h"
#include "core/util/function_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "shell/loading/loading_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

// Above the game scene's fade layer, which draws over all else of that scene.
constexpr int kLoadingCanvas = 70;

void BuildPopup(Object& screen) {
  Object& holder = screen.AddChild("LoadingScenePopupManager");
  LoadingScenePopupManager& popup = holder.Add<LoadingScenePopupManager>();
  popup.BuildCard("popup");
}

}  // namespace

void BuildLoadingScene(Object& root) {
  Object& screen = root.AddChild("loading");
  // Over the title, and then over the new game scene and its fades until the island is in behind it.
  screen.Add<ui::Canvas>().order = kLoadingCanvas;
  ui::Sprite& back = screen.AddChild("back", {0, 0, 11}).Add<ui::Sprite>("ui/white");
  back.SetSize(kScreenSize + 80.f);
  back.SetSliced(false);
  back.SetTint(Color::Hex(0x8ED8F2));
  ui::Sprite& sky = screen.AddChild("sky", {0, 0, 10}).Add<ui::Sprite>("ui/sky");
  sky.SetSize(kScreenSize + 80.f);
  sky.SetSliced(false);
  sky.SetTouchable(true);
  ui::Sprite& sea = screen.AddChild("sea", {0, -320, 9}).Add<ui::Sprite>("ui/white");
  sea.SetSize({kScreenSize.x + 80, 680});
  sea.SetSliced(false);
  sea.SetTint(Color::Hex(0x5FD9CF));
  ui::Sprite& sun = screen.AddChild("sun", {220, 520, 0}).Add<ui::Sprite>("ui/sun");
  sun.SetSize({150, 150});
  ui::Sprite& logo = screen.AddChild("logo", {0, 230, 0})
                         .Add<ui::Sprite>("title/Logo" + FunctionManager::GetLocalizationFileName(
                                                             FunctionManager::_gSystemLang));
  logo.SetSize({560, 315});

  // It starts once its parts are in place.
  Object& manager = screen.AddChild("LoadingManager");
  manager.SetActive(false);
  LoadingManager& loading = manager.Add<LoadingManager>();

  // The tip on a panel of the interface, in its ink.
  ui::Sprite& plate = theme::Panel(screen, "tip", {640, 200}, {0, -160});
  ui::Label& tip = theme::Body(plate, "text", {0, 0}, {580, 160});
  tip.Style().shrinks = true;
  tip.SetDepth(1);
  loading._labelTip = &tip;

  ui::Label& line = theme::Caption(screen, "line", {-40, -400}, {400, 60}, "", 38);
  line.Style().align = ui::Align::Left;
  line.Self().SetLocalPosition({-60, -400, 0});
  loading._labeLoadingText = &line;
  ui::Label& percent = theme::Caption(screen, "percent", {224, -400}, {120, 60}, "0", 38);
  percent.Style().align = ui::Align::Right;
  loading._labeLoadingBar = &percent;
  theme::Caption(screen, "percent_sign", {300, -400}, {40, 60}, "%", 38);
  ui::Sprite& bar = theme::Bar(screen, "bar", {0, -480}, {600, 44}, theme::BarKind::Progress);
  loading._sprLoadingBar = &theme::FillOf(bar);

  BuildPopup(screen);
  manager.SetActive(true);
}

}  // namespace squeeze
