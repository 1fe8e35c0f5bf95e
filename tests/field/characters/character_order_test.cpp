#include "field/characters/character_order.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

// A bubble of six picture slots, with patience clips for its four stages.
class OrderTest : public EngineTest {
 protected:
  void SetUp() override {
    Object& head = Root().AddChild("head");
    head.Add<ui::Canvas>();
    order = &head.Add<CharacterOrder>();
    Object& bubble = head.AddChild("bubble");
    order->_goOrder = bubble;
    order->_imageOrderBackground = &bubble.Add<ui::Sprite>();
    for (int i = 0; i < 6; ++i)
      order->_imageOrder.push_back(&bubble.AddChild(fmt::format("slot{}", i)).Add<ui::Sprite>());
    Animator& patience = bubble.Add<Animator>();
    for (int stage = 0; stage <= 4; ++stage)
      patience.Add(Clip(fmt::format("stage{}", stage), 1).When("iState", stage));
    order->_animOrder = patience;
    Step();
  }

  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const Ref<ui::Sprite>& slot : order->_imageOrder)
      if (slot->Self().IsActive()) shown.push_back(slot->Picture());
    return shown;
  }
  int Stage() const { return order->_animOrder->GetInt("iState"); }
  // The changing order's swell of the main picture, once a second.
  void AddTurn() {
    ScaleTween& turn = order->_imageOrder[0]->Self().Add<ScaleTween>(Vec3(1), Vec3(1.2f), 1);
    turn.SetEnabled(false);
    order->_tsESStudent = turn;
  }

  CharacterOrder* order = nullptr;
};

TEST_F(OrderTest, ShowsWhatTheCustomerWantsInABubbleSizedForIt) {
  const auto sprites = [](std::initializer_list<int> indices) {
    std::vector<std::string> names;
    for (int index : indices) names.push_back(CharacterOrder::OrderSprite(index));
    return names;
  };
  const struct {
    int order, attribute;
    std::vector<std::string> shown;
    float height;
  } cases[] = {
      {3, 0, sprites({15}), 140},
      {211120, 0, sprites({7, 11, 10}), 200},
      {122111, 0, sprites({8, 0, 1}), 200},
      {111112, 0, sprites({9}), 140},
      {222220, 0, sprites({7, 11, 0, 1, 2, 10}), 290},
      {10, 0, sprites({7}), 140},
      {211120, 4, sprites({19}), 140},
  };
  for (const auto& c : cases) {
    order->Enable({}, c.order, -1, c.attribute);
    EXPECT_EQ(Shown(), c.shown) << c.order;
    EXPECT_EQ(order->_imageOrderBackground->Size().y, c.height) << c.order;
  }
  Wait(0.6f);
  EXPECT_THAT(order->_goOrder->LocalScale(), IsNear(Vec3(0.8f)));
  order->Disable();
  EXPECT_FALSE(order->_goOrder->IsActive());
}

TEST_F(OrderTest, LosesPatienceInFourStagesAndNotWhilePaused) {
  order->Enable({}, 3, -1, 0);
  order->SetAnimOrder(8);
  const auto stageAt = [&](float seconds) {
    Wait(seconds);
    return Stage();
  };
  EXPECT_EQ(Stage(), 1);
  EXPECT_EQ(stageAt(1.9f), 1);
  EXPECT_EQ(stageAt(0.2f), 2);
  EXPECT_EQ(stageAt(0.9f), 2);
  order->PauseAnimOrder();
  EXPECT_EQ(stageAt(10), 2);
  order->PlayAnimOrder();
  EXPECT_EQ(stageAt(1.2f), 3);
  EXPECT_EQ(stageAt(2), 4);
  EXPECT_EQ(stageAt(5), 4);
}

// The bubble passes from a changing-order customer to the next in the line, who alone is shown and asked.
TEST_F(OrderTest, TheNextCustomerInheritsNothingOfAChangingOrder) {
  AddTurn();
  const struct { int order, order2, attribute; } next[] = {{4, -1, 0}, {6, 1, 3}};
  for (const auto& customer : next) {
    order->Enable({}, 2, 5, 3);
    Wait(1.5f);
    ASSERT_EQ(order->GetOrder(), 2);
    order->Enable({}, customer.order, customer.order2, customer.attribute);
    EXPECT_EQ(order->GetOrder(), -1) << customer.order;
    // Until well past the end of the old swell, short of the new one's second turn.
    for (int i = 0; i < 3; ++i) {
      Wait(0.5f);
      EXPECT_EQ(Shown()[0], CharacterOrder::OrderSprite(customer.order + 12))
          << customer.order << " at " << i;
    }
  }
}

// What a changing-order customer shows half a second into each of four seconds, while its main picture
// swells and settles once a second.
class ChangingOrderTest : public OrderTest, public testing::WithParamInterface<std::array<int, 6>> {};

TEST_P(ChangingOrderTest, SwitchesAtEveryTurnAfterTheFirst) {
  const auto [first, second, seen0, seen1, seen2, seen3] = GetParam();
  AddTurn();
  order->Enable({}, first, second, 3);
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    Wait(i == 0 ? 0.5f : 1);
    seen.push_back(order->GetOrder());
    EXPECT_EQ(Shown()[0], CharacterOrder::OrderSprite((i == 0 ? first : seen.back()) + 12));
  }
  EXPECT_THAT(seen, testing::ElementsAre(seen0, seen1, seen2, seen3));
}

INSTANTIATE_TEST_SUITE_P(Orders, ChangingOrderTest,
                         testing::Values(std::array{2, 5, -1, 2, 5, 2}, std::array{4, 4, -1, 4, 4, 4}));

}  // namespace
}  // namespace squeeze
