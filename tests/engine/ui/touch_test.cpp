/*
 * Sends touches at boxes on the screen and in the world and checks who gets them and which events
 * follow. TouchRouter::WidgetAt answers which widget a touch would press, and IsOverWidget whether
 * the interface keeps the touch from the world behind it; the two differ for widgets that take no
 * touch. The boxes come from UiTest::Box and write their events to the shared log, so a whole
 * gesture is checked as one string, order included. After a change to the layout most tests Step
 * before they ask.
 */
#include "engine/render/camera.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/touch_router.h"
#include "engine/ui/ui_test.h"

namespace squeeze::ui {
namespace {

using Arrange = void (*)(Sprite& under, Sprite& over);

struct HitCase {
  const char* name;
  Arrange arrange;
  Vec2 point;
  const char* pressed;  // "" for none
};

void PrintTo(const HitCase& c, std::ostream* out) { *out << c.name; }

// Two boxes overlap at the origin; "over" is later in the tree and one deeper.
const HitCase kHitCases[] = {
    {"covered", [](Sprite&, Sprite&) {}, {0, 0}, "over"},
    {"only the lower one is there", [](Sprite&, Sprite&) {}, {-60, 0}, "under"},
    {"depth wins over tree order",
     [](Sprite& under, Sprite& over) {
       // Both boxes now have the same parent, so depth 5 beats depth 1 although the other comes
       // later in the tree.
       over.Self().SetParent(*under.Self().Parent());
       under.SetDepth(5);
     },
     {0, 0},
     "under"},
    {"hidden", [](Sprite&, Sprite& over) { over.Self().SetActive(false); }, {0, 0}, "under"},
    {"disabled", [](Sprite&, Sprite& over) { over.SetEnabled(false); }, {0, 0}, "under"},
    {"opacity 0", [](Sprite&, Sprite& over) { over.SetAlpha(0); }, {0, 0}, "under"},
    {"parent at opacity 0",
     [](Sprite&, Sprite& over) { over.Self().Parent()->Get<Widget>().SetAlpha(0); },
     {0, 0},
     "under"},
    {"switched off", [](Sprite&, Sprite& over) { over.SetTouchable(false); }, {0, 0}, "under"},
    {"mirrored by a half turn",
     [](Sprite&, Sprite& over) {
       // The point at 40 lies in this box alone. Its back now faces the viewer, which must not
       // stop the hit.
       over.Self().SetLocalAngles({0, 180, 0});
     },
     {40, 0},
     "over"},
    {"squashed flat in z",
     [](Sprite&, Sprite& over) {
       // A scale of zero in z leaves the transform without an inverse, yet the box still looks the
       // same from the front and must be hit.
       over.Self().SetLocalScale({1, 1, 0});
     },
     {0, 0},
     "over"},
    {"clipped away by its panel",
     [](Sprite&, Sprite& over) {
       Panel& panel = over.Self().Parent()->Get<Panel>();
       panel.SetClipping(true);
       // The panel is 100 wide and sits at x 20, so its clip area moves to x 170 to 270, clear of
       // the box at -30 to 70.
       panel.SetClipOffset({200, 0});
     },
     {0, 0},
     "under"},
    {"a nearer panel goes over a deeper widget",
     [](Sprite& under, Sprite& over) {
       under.SetDepth(50);
       // Smaller z is nearer to the viewer. The panel's place decides before the depth of the
       // widgets does, so 50 does not help the lower box.
       over.Self().Parent()->SetLocalPosition({-20, 0, -1});
     },
     {0, 0},
     "over"},
};

class HitTest : public UiTest, public testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, FindsTheTopTouchableWidget) {
  Sprite& under = Box(Screen(), "under", {-20, 0});
  Object& group = Screen().AddChild("group", {20, 0, 0});
  group.Add<Panel>().SetSize({100, 100});
  // This box spans x -30 to 70 and the lower one -70 to 30: the origin is in both, -60 in the
  // lower one alone and 40 in this one alone.
  Sprite& over = Box(group, "over", {0, 0});
  over.SetDepth(1);
  GetParam().arrange(under, over);
  Step();

  const Ref<Widget> hit = TouchRouter::WidgetAt(GetParam().point);
  EXPECT_EQ(hit ? hit->Self().Name() : "", GetParam().pressed);
  Tap(GetParam().point);
  // Just the start is compared, since a release and a click follow the press in the log.
  EXPECT_THAT(log,
              testing::StartsWith(*GetParam().pressed ? std::string(GetParam().pressed) + ":press" : ""));
}

// GoogleTest does not accept spaces in a test name, so "opacity 0" becomes "opacity0". Names must
// still differ once stripped.
INSTANTIATE_TEST_SUITE_P(Cases, HitTest, testing::ValuesIn(kHitCases), [](const auto& info) {
  std::string name = info.param.name;
  std::erase_if(name, [](char c) { return !std::isalnum(c); });
  return name;
});

// A TEST_F on a parameterized fixture has no parameter, so GetParam must not be called here.
TEST_F(HitTest, ContainsPointAndIsOverWidgetIgnoreTouchability) {
  Sprite& box = Box(Screen(), "box", {100, 100}, {80, 40});
  box.SetTouchable(false);
  // The box spans x 60 to 140 and y 80 to 120, so this point is one unit inside its corner and the
  // next one is just past its right edge.
  EXPECT_TRUE(box.ContainsPoint({139, 119}));
  EXPECT_FALSE(box.ContainsPoint({141, 100}));
  EXPECT_TRUE(TouchRouter::IsOverWidget({100, 100}));
  EXPECT_FALSE(TouchRouter::WidgetAt({100, 100}));
  EXPECT_FALSE(TouchRouter::IsOverWidget({0, 0}));
  // A see-through one lets the touch go to the world behind it, unless it takes touches itself.
  box.SetSeeThrough(true);
  EXPECT_FALSE(TouchRouter::IsOverWidget({100, 100}));
  box.SetTouchable(true);
  EXPECT_TRUE(TouchRouter::IsOverWidget({100, 100}));
}

TEST_F(HitTest, WorldSpaceWidgetsAreHitWhereTheCameraShowsThem) {
  Object& eye = Root().AddChild("eye", {0, 0, -10});
  eye.Add<Camera>();
  Object& sign = Root().AddChild("sign", {2, 0, 0});
  // At 100 pixels per metre the box's size of 100 comes to one metre in the world.
  sign.Add<Canvas>(Canvas::Space::World).pixelsPerMetre = 100;
  Sprite& button = Box(sign, "button", {0, 0}, {100, 100});  // one metre square
  Step();

  // The camera turns the sign's place in the world into the screen point that a finger would
  // touch.
  const Vec2 shown = Vec2(eye.Get<Camera>().ToScreen(sign.Position()));
  EXPECT_GT(shown.x, 100);
  EXPECT_EQ(TouchRouter::WidgetAt(shown).Get(), &button);
  EXPECT_FALSE(TouchRouter::WidgetAt({0, 0}));
  // A card in the world that takes no touch lets a tap through to the ground behind it; a button does not.
  EXPECT_TRUE(TouchRouter::IsOverWidget(shown));
  button.SetTouchable(false);
  EXPECT_FALSE(TouchRouter::IsOverWidget(shown));
  // A nearer card covers it; of a higher order, though farther, it lies over the card.
  button.SetTouchable(true);
  Object& card = Root().AddChild("card", {1, 0, -5});  // halfway to the sign, on the line to it
  card.Add<Canvas>(Canvas::Space::World).pixelsPerMetre = 100;
  Box(card, "card", {0, 0}, {100, 100});
  Step();
  EXPECT_EQ(TouchRouter::WidgetAt(shown)->Self().Name(), "card");
  // The order of the canvas is compared before the distance to the camera.
  sign.Get<Canvas>().order = 1;
  Step();
  EXPECT_EQ(TouchRouter::WidgetAt(shown).Get(), &button);
  // A screen widget over it takes the touch first.
  Box(Screen(), "cover", shown, {50, 50});
  EXPECT_EQ(TouchRouter::WidgetAt(shown)->Self().Name(), "cover");
  EXPECT_TRUE(TouchRouter::IsOverWidget(shown));
}

struct Gesture {
  const char* name;
  std::vector<Vec2> path;  // down at the first point, moves, up at the last
  const char* log;
};

void PrintTo(const Gesture& c, std::ostream* out) { *out << c.name; }

// The box spans -50 to 50 both ways. A move of about 6 units stays a tap, while 30 starts a drag.
// A click needs the finger to come up inside the box, so ending at 200 gives none, and a touch
// that began outside never presses it.
const Gesture kGestures[] = {
    {"tap", {{0, 0}, {0, 0}}, "box:press box:release box:click "},
    {"a wobble is still a tap", {{0, 0}, {5, 3}, {0, 4}}, "box:press box:release box:click "},
    {"drag inside",
     {{-30, 0}, {0, 0}, {30, 0}},
     "box:press box:drag box:drag box:dragend box:release box:click "},
    {"drag out", {{0, 0}, {40, 0}, {200, 0}}, "box:press box:drag box:drag box:dragend box:release "},
    {"drag in from outside", {{300, 0}, {150, 0}, {0, 0}}, ""},
};

class TouchSequence : public UiTest, public testing::WithParamInterface<Gesture> {};

TEST_P(TouchSequence, SendsSeparateEvents) {
  Sprite& box = Box(Screen(), "box", {0, 0});
  box.OnDrag(this, [this](Vec2) { log += "box:drag "; });
  const std::vector<Vec2>& path = GetParam().path;
  Touch(TouchEvent::Kind::Down, path.front());
  // Moves through the points between the ends. Writing i + 1 keeps the unsigned size from wrapping
  // below zero on an empty path. The last point gets its move below, just before the finger comes
  // up there.
  for (size_t i = 1; i + 1 < path.size(); ++i) Touch(TouchEvent::Kind::Move, path[i]);
  Touch(TouchEvent::Kind::Move, path.back());
  Touch(TouchEvent::Kind::Up, path.back());
  EXPECT_EQ(log, GetParam().log);
  EXPECT_FALSE(box.IsPressed());
}

INSTANTIATE_TEST_SUITE_P(Cases, TouchSequence, testing::ValuesIn(kGestures), [](const auto& info) {
  std::string name = info.param.name;
  std::erase_if(name, [](char c) { return !std::isalnum(c); });
  return name;
});

TEST_F(TouchSequence, ADragOnAButtonInAListScrollsTheList) {
  Object& object = Screen().AddChild("list");
  auto& list = object.Add<ScrollView>();
  list.SetSize({200, 200});
  list.SetTouchable(true);
  list.SetContentSize({200, 1000});
  // The content's origin is the top left corner of the list, so the row covers y 0 to 100 on the
  // screen and the touch at 50 lands on its middle.
  Box(list.Content(), "row", {100, -50}, {200, 100});
  Step();

  Drag({0, 50}, {0, 150});
  // The list takes over the drag: the row is let go with neither a click nor a drag end.
  EXPECT_EQ(log, "row:press row:release ");
  // It follows the finger, then glides on.
  EXPECT_GE(list.Scroll(), 100);
  // Back to the start, so that the row lies under the tap again.
  list.Reset();
  log.clear();
  Tap({0, 50});
  EXPECT_EQ(log, "row:press row:release row:click ");
}

}  // namespace
}  // namespace squeeze::ui
