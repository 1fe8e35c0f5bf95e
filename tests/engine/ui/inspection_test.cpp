/*
 * Lays out a small clipped window and checks what inspection reports of it: ShownWidgets lists the
 * visible widgets in tree order with path, text and rectangle, and PathAt names the widget at a
 * screen point.
 */
#include "engine/ui/inspection.h"

#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_test.h"

namespace squeeze::ui {
namespace {

using testing::ElementsAre;
using testing::Field;

TEST_F(UiTest, InspectionListsWhatShowsAndWhatATapWouldPress) {
  Object& window = Screen().AddChild("window", {0, 100, 0});
  auto& panel = window.Add<Panel>();
  panel.SetSize({200, 100});
  panel.SetClipping(true);
  Box(window, "ok", {0, 0}, {80, 60});
  window.AddChild("title", {0, 20, 0}).Add<Label>("[ff0000]Hi[-] there").SetSize({180, 50});
  Box(window, "outside", {0, 200});  // clipped away
  Box(window, "hidden", {0, 0}).SetAlpha(0);
  Step();

  EXPECT_THAT(ShownWidgets(), ElementsAre(Field(&ShownWidget::path, "launch/screen/window"),
                                          Field(&ShownWidget::path, "launch/screen/window/ok"),
                                          Field(&ShownWidget::text, "Hi there")));
  const ShownWidget ok = ShownWidgets()[1];
  EXPECT_TRUE(ok.touchable);
  // The window sits at y 100 and a box is placed by its centre, so 80 by 60 gives x -40 to 40 and
  // y 70 to 130.
  EXPECT_EQ(ok.rect, Rect({-40, 70}, {40, 130}));
  EXPECT_EQ(PathAt({0, 100}), "launch/screen/window/ok");
  EXPECT_EQ(PathAt({0, 300}), "");
}

}  // namespace
}  // namespace squeeze::ui
