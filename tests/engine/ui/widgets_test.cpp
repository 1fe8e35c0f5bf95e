/*
 * Drives the slider, text field, scroll view, sprite, grid and anchors as a player would and
 * checks their values, events and places. Touches come through the helpers of UiTest, while keys,
 * text and the wheel are queued with Input::Push and take effect in the next Step. Callbacks
 * collect what the widgets report, so the tests also catch a report too many. Some setters work at
 * once and others wait for a Step, and the checks before and after a Step pin down which.
 */
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_test.h"

namespace squeeze::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Widgets : public UiTest {};

TEST_F(Widgets, SliderReachesExactlyItsEndsAndReportsItsThumb) {
  Object& object = Screen().AddChild("slider");
  auto& slider = object.Add<Slider>();
  slider.SetSize({300, 64});
  auto& thumb = object.AddChild("thumb").Add<Sprite>();
  thumb.SetSize({40, 40});
  slider.thumb = thumb;
  std::vector<float> values;
  slider.OnChange(this, [&](float value) { values.push_back(value); });
  slider.OnThumbPress(this, [&] { log += "press "; });
  slider.OnThumbRelease(this, [&] { log += "release "; });

  // Goes well past the end at 150, so the value must be clamped and come out as exactly 1.
  Drag({0, 0}, {400, 0});
  EXPECT_EQ(slider.Value(), 1.f);
  // The thumb stays inside the track: (300 - 40) / 2 = 130 from the middle.
  EXPECT_EQ(thumb.Self().LocalPosition().x, 130.f);
  Drag({100, 0}, {-400, 0});
  EXPECT_EQ(slider.Value(), 0.f);
  EXPECT_EQ(values.back(), 0.f);
  EXPECT_EQ(log, "press release press release ");

  // Out of range, so it is clamped to 1; the value is then already 1 for the next call.
  slider.SetValue(7);
  EXPECT_EQ(slider.Value(), 1.f);
  values.clear();
  slider.SetValue(1);  // unchanged: no news
  EXPECT_THAT(values, testing::IsEmpty());
}

TEST_F(Widgets, TextFieldCountsCharactersAndTellsEveryChange) {
  Object& object = Screen().AddChild("field");
  auto& field = object.Add<TextField>();
  field.SetSize({300, 80});
  field.limit = 4;
  std::vector<std::string> changes;
  std::string submitted;
  field.OnChange(this, [&](const std::string& value) { changes.push_back(value); });
  field.OnSubmit(this, [&](const std::string& value) { submitted = value; });

  field.SetValue("코코");  // from code, too
  Tap({0, 0});
  ASSERT_TRUE(field.HasFocus());
  // The flag marks text still being composed. It shows in Composition and stays out of Value until
  // the same text comes without the flag.
  Input::Push(TextEvent{"넛", true});
  Step();
  EXPECT_EQ(field.Composition(), "넛");
  EXPECT_EQ(field.Value(), "코코");
  Input::Push(TextEvent{"넛"});
  Input::Push(TextEvent{"ab\ncd"});  // pasted: the line end goes, the limit cuts
  Step();
  // Three characters were there and the limit is 4, so of the pasted "abcd" just the a fits.
  EXPECT_EQ(field.Value(), "코코넛a");
  EXPECT_EQ(field.Composition(), "");
  Input::Push(Key::Backspace);
  Input::Push(Key::Enter);
  Step();
  EXPECT_EQ(submitted, "코코넛");
  EXPECT_FALSE(field.HasFocus());
  // Neither the composing text nor Enter counts as a change, while a value set from code does.
  EXPECT_THAT(changes, ElementsAre("코코", "코코넛", "코코넛a", "코코넛"));
}

TEST_F(Widgets, TextFieldEditsAtTheCaret) {
  auto& field = Screen().AddChild("field").Add<TextField>();
  field.limit = 5;
  field.SetValue("키위");
  field.Focus();
  // Queues the events, runs them in a single step and returns the value and the caret as
  // "value@caret".
  const auto press = [&](std::vector<InputEvent> events) {
    for (InputEvent& event : events) Input::Push(std::move(event));
    Step();
    return field.Value() + "@" + std::to_string(field.Caret());
  };
  EXPECT_EQ(press({Key::Home, TextEvent{"A"}}), "A키위@1");
  EXPECT_EQ(press({Key::Right, Key::Delete}), "A키@2");
  EXPECT_EQ(press({Key::Left, Key::Backspace}), "키@0");
  // One character is there and the limit is 5, so four of the six typed ones go in, the space
  // among them.
  EXPECT_EQ(press({Key::End, TextEvent{"주스를 사요"}}), "키주스를 @5");  // cut at the limit
  EXPECT_EQ(press({Key::Left, TextEvent{"x", true}, Key::Backspace}),
            "키주스를 @4");  // composing keeps its keys
}

TEST_F(Widgets, TextFieldTakesAndErasesWholeCharacters) {
  auto& field = Screen().AddChild("field").Add<TextField>();
  field.limit = 3;
  field.Focus();
  const auto press = [&](std::vector<InputEvent> events) {
    for (InputEvent& event : events) Input::Push(std::move(event));
    Step();
    return field.Value() + "@" + std::to_string(field.Caret());
  };
  // A flag is two code points and a syllable spelt in letters three, but each counts as one.
  EXPECT_EQ(press({TextEvent{"🇰🇷\u1112\u1161\u11AB👩‍🍳🇯🇵"}}),
            "🇰🇷\u1112\u1161\u11AB👩‍🍳@8");
  // The caret counts code points but moves by whole characters: 2 for the flag, 3 for the syllable
  // and 3 for the cook make 8, and two moves left lead over 5 to 2. The second flag was a fourth
  // character and did not fit the limit of 3.
  EXPECT_EQ(press({Key::Left, Key::Left}), "🇰🇷\u1112\u1161\u11AB👩‍🍳@2");
  EXPECT_EQ(press({Key::Delete}), "🇰🇷👩‍🍳@2");
  EXPECT_EQ(press({Key::Backspace}), "👩‍🍳@0");
  EXPECT_EQ(press({Key::Right}), "👩‍🍳@3");
  // The limit holds for values set from code too, and cuts between flags, not inside one.
  field.SetValue("🇫🇷🇫🇷🇫🇷🇫🇷");
  EXPECT_EQ(field.Value(), "🇫🇷🇫🇷🇫🇷");
}

TEST_F(Widgets, ScrollViewTakesTheWheelAndSpringsBack) {
  auto& view = Screen().AddChild("view").Add<ScrollView>();
  view.SetSize({200, 200});
  view.SetTouchable(true);
  view.SetContentSize({200, 500});
  auto& bar = view.Self().AddChild("bar").Add<Sprite>();
  bar.SetSize({8, 200});
  view.bar = bar;
  Step();
  // The content's 500 less the 200 in view leaves 300 to scroll. The bar shows the same share of
  // its length: 200 * 200 / 500 = 80.
  EXPECT_EQ(view.MostScroll(), 300);
  EXPECT_EQ(bar.Size().y, 80);

  Input::Push(WheelEvent{-1, {0, 0}});
  Step();
  EXPECT_EQ(view.Scroll(), view.wheelStep);
  // Ten notches more would pass the end, so the scroll stops at 300.
  Input::Push(WheelEvent{-10, {0, 0}});
  Step();
  EXPECT_EQ(view.Scroll(), 300);
  // At scroll 0 the content's top left corner is at (-100, 100), that of the view; scrolling by
  // 300 lifts it to 400.
  EXPECT_EQ(view.Content().LocalPosition(), Vec3(-100, 400, 0));

  // Pulled past the start, it follows less than the finger, then returns.
  view.Reset();
  Touch(TouchEvent::Kind::Down, {0, 0});
  Touch(TouchEvent::Kind::Move, {0, -20});
  Touch(TouchEvent::Kind::Move, {0, -120});
  EXPECT_LT(view.Scroll(), 0);
  EXPECT_GT(view.Scroll(), -100);
  Touch(TouchEvent::Kind::Up, {0, -120});
  StepUntil([&] { return view.Scroll() == 0; }, 120);
}

TEST_F(Widgets, SpriteClampsItsFillAndKnowsItsPictures) {
  auto& sprite = Screen().Add<Sprite>();
  sprite.SetFillAmount(1.5f);
  EXPECT_EQ(sprite.FillAmount(), 1.f);
  sprite.SetFillAmount(-2);
  EXPECT_EQ(sprite.FillAmount(), 0.f);
  EXPECT_EQ(sprite.NaturalSize(), Vec2(0));
  sprite.SetPicture("ui/panel");
  EXPECT_EQ(sprite.NaturalSize(), Vec2(128, 128));
  // The failed call must leave the earlier picture in place.
  EXPECT_THROW(sprite.SetPicture("ui/no such picture"), Fault);
  EXPECT_EQ(sprite.Picture(), "ui/panel");
}

TEST_F(Widgets, GridPlacesCellsNowOrInTheNextStep) {
  auto& grid = Screen().AddChild("grid").Add<Grid>();
  grid.SetSize({300, 200});
  grid.cellSize = {100, 50};
  grid.columns = 3;
  for (int i = 0; i < 4; ++i) grid.Self().AddChild("cell" + std::to_string(i));
  grid.Reposition();
  // The fourth cell starts the second row. From the grid's top left corner at (-150, 100), half a
  // cell in gives x -100, and one and a half cells down gives y 100 - 75 = 25.
  EXPECT_EQ(grid.Self().Child(3).LocalPosition(), Vec3(-100, 25, 0));
  EXPECT_EQ(grid.ContentSize(), Vec2(300, 100));

  // A hidden cell takes no place, so cell1 moves to the front and the new one becomes the fourth.
  grid.Self().Child(0).SetActive(false);
  grid.Self().AddChild("late");
  grid.RepositionLater();
  // Still where it was added: RepositionLater moves nothing before the step.
  EXPECT_EQ(grid.Self().Child(4).LocalPosition(), Vec3(0));
  Step();
  EXPECT_EQ(grid.Self().Child(1).LocalPosition(), Vec3(-100, 75, 0));
  EXPECT_EQ(grid.Self().Child(4).LocalPosition(), Vec3(-100, 25, 0));
}

TEST_F(Widgets, AnchoredWidgetsFollowTheirParentsCorner) {
  auto& parent = Screen().AddChild("parent").Add<Sprite>();
  parent.SetSize({200, 100});
  auto& corner = parent.Self().AddChild("corner").Add<Sprite>();
  corner.SetAnchor({{0.5f, 0.5f}, {-10, -10}});
  // The anchor is a share of the parent's size plus an offset: 200 / 2 - 10 = 90 and 100 / 2 - 10
  // = 40. It applies at once here, but a change of the parent's size reaches it in the next step.
  EXPECT_EQ(corner.Self().LocalPosition(), Vec3(90, 40, 0));
  parent.SetSize({400, 300});
  Step();
  EXPECT_EQ(corner.Self().LocalPosition(), Vec3(190, 140, 0));
  // Without a widget above, the screen is the parent.
  auto& top = Screen().AddChild("top").Add<Sprite>();
  top.SetAnchor({{0, 0.5f}, {0, -50}});
  // Half the screen's height less 50, so the screen is 1280 units high.
  EXPECT_EQ(top.Self().LocalPosition(), Vec3(0, 590, 0));
}

}  // namespace
}  // namespace squeeze::ui
