/*
 * Plays the waffle board through its touch controls: toppings and serves are queued as
 * reservations, and work through once a waffle lands. A topping takes ToppingSeconds, so tests
 * wait that long plus a small margin before looking at the result. Toppings are read as a
 * five-digit number that starts at 11111 for a plain waffle: cream makes the first digit 2,
 * strawberry the second and chocolate the last. What is sold ends up in served as a pair of shape
 * and topping number.
 */
#include "stands/waffle/waffle_game_board_waffle.h"

#include "stands/frame/main_game_ui_manager.h"
#include "stands/waffle/waffle_stand_test.h"

namespace squeeze {
namespace {

class WaffleGameBoardWaffleTest : public WaffleStandTest {
 protected:
  void SetUp() override {
    WaffleStandTest::SetUp();
    board().EnabeWaffleFruit(true);
  }
  // The RESERVATION value is itself the index into the board's topping controls, so the two must
  // keep the same order.
  ui::Widget& Control(RESERVATION topping) { return *board()._boxColToppoing[static_cast<int>(topping)]; }
  // A serve is a press on the plate, not on a topping control, so the tests need this separate
  // helper.
  void ServeFromPlate() { Press(board().Self().FindChild("plate")->Get<ui::Widget>()); }
  // A waffle of that shape lands on the board, as the display hands it over.
  void Land(int shape = 0) { board().SetShape(shape); }
  float ToppingSeconds() const { return WaffleGameBoardWaffle::kDefaultToppingSpeed; }
};

TEST_F(WaffleGameBoardWaffleTest, AQueuePlannedAheadToppingsTwoWafflesInTurn) {
  Line({{0, 21112, 0}, {0, 12111, 0}});
  for (RESERVATION r : {RESERVATION::CREAM, RESERVATION::CHOCO}) Press(Control(r));
  ServeFromPlate();
  Press(Control(RESERVATION::STRAW));
  ServeFromPlate();
  // Cream, chocolate, serve, strawberry, serve: five entries and five icons, all queued before
  // there is a waffle.
  EXPECT_EQ(icons().GetIcons().size(), 5u);
  Land();
  // Time for two toppings; the serve that follows frees the board, so the second waffle can land
  // and take the strawberry.
  Wait(2 * ToppingSeconds() + 0.2f);
  Land();
  Wait(ToppingSeconds() + 0.2f);
  const std::vector<std::pair<int, int>> expected{{0, 21112}, {0, 12111}};
  EXPECT_EQ(served, expected);
  EXPECT_TRUE(icons().GetIcons().empty());
  EXPECT_EQ(ingredients()._iCreamCount, kStock - 1);
  EXPECT_EQ(ingredients()._iChocoCount, kStock - 1);
  // Strawberry is paid for from the fruit stock, not from a count of its own.
  EXPECT_EQ(ingredients()._iAllFruitsCount, kStock - 1);
}

TEST_F(WaffleGameBoardWaffleTest, ABadSaleDropsTheRestOfTheQueue) {
  Line({{0, 21111, 0}, {0, 12111, 0}});
  // The sale is answered with false, yet it is still recorded in served, so one entry there proves
  // that the second serve never ran.
  sellAnswer = false;
  Press(Control(RESERVATION::CREAM));
  ServeFromPlate();
  Press(Control(RESERVATION::STRAW));
  ServeFromPlate();
  Land();
  Wait(ToppingSeconds() + 0.2f);
  ASSERT_EQ(served.size(), 1u);
  EXPECT_TRUE(board().GetReservations().empty());
  EXPECT_FALSE(board().HoldsWaffle());
}

TEST_F(WaffleGameBoardWaffleTest, ToppingsGoOnInRisingOrderAndServesAreCappedByTheLine) {
  Line({{0, 11111, 0}, {0, 11111, 0}});
  struct Case {
    RESERVATION tap;
    size_t queued;  // the queue's length afterwards
  };
  // No waffle lands in this test, so nothing is used up and the queue's length shows just which
  // taps were accepted.
  const std::vector<Case> cases{
      {RESERVATION::CHOCO, 1}, {RESERVATION::CREAM, 1},  // cream cannot follow chocolate
      {RESERVATION::SELL, 2},  {RESERVATION::CREAM, 3},  // but starts the next waffle
      {RESERVATION::SELL, 4},  {RESERVATION::SELL, 4},   // two in line: no third serve
  };
  for (const Case& c : cases) {
    if (c.tap == RESERVATION::SELL)
      ServeFromPlate();
    else
      Press(Control(c.tap));
    EXPECT_EQ(board().GetReservations().size(), c.queued) << static_cast<int>(c.tap);
  }
}

TEST_F(WaffleGameBoardWaffleTest, AnEntryQueuedAfterAClearIsAppliedWhenThePieceUnderWayEnds) {
  Line({{0, 21112, 0}});
  Land();
  Press(Control(RESERVATION::CREAM));
  // With a waffle on the board and nothing ahead of it, the cream starts at once instead of
  // waiting in the queue.
  EXPECT_TRUE(board().IsTopping());
  // The customer leaves unserved mid-topping, and the player carries on with this waffle.
  board().ReservationClear();
  Press(Control(RESERVATION::CHOCO));
  Wait(ToppingSeconds() + 0.2f);
  // The cream has ended by now, so the topping under way is the chocolate queued after the clear.
  EXPECT_TRUE(board().IsTopping());
  Wait(ToppingSeconds());
  EXPECT_EQ(board().GetWaffleTopping(), 21112);
  EXPECT_TRUE(board().GetReservations().empty());
}

TEST_F(WaffleGameBoardWaffleTest, TheLastUnitStillToppingsButDropsTheQueueAndItsControl) {
  Line({{0, 21111, 0}, {0, 21111, 0}});
  // One unit of cream against two creams queued ahead: the first may still use it, and running out
  // then empties the queue and switches off the cream's ingredient object.
  ingredients()._iCreamCount = 1;
  Press(Control(RESERVATION::CREAM));
  ServeFromPlate();
  Press(Control(RESERVATION::CREAM));
  Land();
  Wait(ToppingSeconds() + 0.2f);
  Land();
  Wait(ToppingSeconds() + 0.2f);
  EXPECT_EQ(board().GetWaffleTopping(), 21111);
  EXPECT_TRUE(board().GetReservations().empty());
  EXPECT_FALSE(board()._goToppingIngredient[0]->IsActive());
}

TEST_F(WaffleGameBoardWaffleTest, ThePauseHoldsAToppingAndItsToolWhereTheyAre) {
  Line({{0, 21111, 0}});
  Land();
  Press(Control(RESERVATION::CREAM));
  Wait(ToppingSeconds() / 2);
  MainGameUIManager::_this->GamePause();
  // Twice the topping time would be more than enough to finish if the pause did not hold the
  // clock.
  Wait(ToppingSeconds() * 2);
  EXPECT_TRUE(board().IsTopping());
  MainGameUIManager::_this->GamePlay();
  // Only the remaining half is waited for, so a topping that started over after the pause would
  // still be running here.
  Wait(ToppingSeconds() / 2 + 0.2f);
  EXPECT_FALSE(board().IsTopping());
  EXPECT_EQ(board().GetWaffleTopping(), 21111);
}

TEST_F(WaffleGameBoardWaffleTest, DraggingTheWaffleDownToTheBinThrowsItAway) {
  Line({{0, 11111, 0}});
  Land();
  const Rect rect = board()._uiSprShape->ScreenRect();
  const Vec2 from = (rect.min + rect.max) / 2.f;
  // The distance from the waffle down to the delete point, with y pointing up, so the drag
  // subtracts it.
  const float drop = board()._transBoardWaffle->Position().y - board()._transDeletePoint->Position().y;
  struct Case {
    float down;
    bool gone;
  };
  // The short drag has to come first: it leaves the waffle on the board for the second one, which
  // starts from the same point and goes 40 past the bin.
  for (const Case& c : {Case{drop / 2, false}, Case{drop + 40, true}}) {
    Touch(TouchEvent::Kind::Down, from);
    // The finger moves in five equal parts, as a real drag does: a way of 100 passes 20, 40, 60,
    // 80 and 100.
    for (int i = 1; i <= 5; ++i) Touch(TouchEvent::Kind::Move, from - Vec2(0, c.down * i / 5));
    Touch(TouchEvent::Kind::Up, from - Vec2(0, c.down));
    EXPECT_EQ(!board().HoldsWaffle(), c.gone) << c.down;
  }
  EXPECT_TRUE(served.empty());
}

}  // namespace
}  // namespace squeeze
