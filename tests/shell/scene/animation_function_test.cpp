/*
 * Checks a component that runs stored actions by index, runs a finish action, and shows or hides
 * its parent object.
 */
#include "shell/scene/animation_function.h"

#include "support/engine_test.h"

namespace squeeze {
namespace {

class AnimationFunctionTest : public EngineTest {};

TEST_F(AnimationFunctionTest, RelaysRunWhatIsSetAndShowOrHideTheParent) {
  Object& parent = Root().AddChild("panel");
  AnimationFunction& relay = parent.AddChild("clip").Add<AnimationFunction>();
  std::vector<int> ran;
  relay.SetAction({{this, [&] { ran.push_back(0); }}, {this, [&] { ran.push_back(1); }}});
  // Two actions are set, so 2 and -1 lie outside the list and run nothing, which leaves 1 and then
  // 0.
  for (const int index : {1, 2, -1, 0}) relay.PlayActionArr(index);
  EXPECT_THAT(ran, testing::ElementsAre(1, 0));

  relay.ActionFinish();  // none set
  relay.SetActionFinish({this, [&] { ran.push_back(9); }});
  relay.ActionFinish();
  EXPECT_EQ(ran.back(), 9);

  // Only 1 shows the parent; 2 hides it just as 0 does.
  const std::pair<int, bool> shown[] = {{0, false}, {1, true}, {2, false}, {1, true}};
  for (const auto& [active, expected] : shown) {
    relay.SetParentShown(active);
    EXPECT_EQ(parent.IsActive(), expected) << active;
  }
}

}  // namespace
}  // namespace squeeze
