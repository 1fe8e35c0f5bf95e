/*
 * Builds the bin on the stand's board and brings it out or puts it away. BuildTrashCan makes the
 * bowl, the lid and five tweens, and stores the tweens in the component. EnableTranshcan then
 * shows the object and runs them together, and ResetTranshcan rewinds, stops and hides them, so
 * each outing begins from the same pose.
 */
#include "stands/frame/main_game_trash_can.h"

#include "engine/ui/sprite.h"

namespace squeeze {
namespace {

// Above the counter's left end, on the island's side, clear of both stands' equipment.
constexpr Vec3 kAt{-262, 40, 0};
constexpr float kSlide = 0.25f;
constexpr Color kLidOpen = Color::Hex(0xFFD93B), kBowlOpen = Color::Hex(0xBFF5EE);

}  // namespace

void MainGameTrashCan::EnableTranshcan(bool bEnable) {
  if (!bEnable) return ResetTranshcan();
  Self().SetActive(true);
  for (Tween* tween :
       std::initializer_list<Tween*>{_tpTrashcan.Get(), _tpTrashcan_over.Get(), _trTranshcan_over.Get(),
                                     _tcTranshcan_over.Get(), _tcTranshcan_bowl.Get()})
    if (tween) tween->SetEnabled(true);
}

void MainGameTrashCan::ResetTranshcan() {
  for (Tween* tween :
       std::initializer_list<Tween*>{_tpTrashcan.Get(), _tpTrashcan_over.Get(), _trTranshcan_over.Get(),
                                     _tcTranshcan_over.Get(), _tcTranshcan_bowl.Get()}) {
    // Unset tweens are passed over, so the component also works with only some of them filled in.
    if (!tween) continue;
    tween->Reset();
    tween->SetEnabled(false);
  }
  Self().SetActive(false);
}

MainGameTrashCan& BuildTrashCan(Object& board) {
  Object& can = board.AddChild("trashcan", kAt);
  MainGameTrashCan& trash = can.Add<MainGameTrashCan>();
  auto& bowl = can.AddChild("bowl").Add<ui::Sprite>("stand/trash_bowl");
  bowl.SetSize({120, 132});
  bowl.SetDepth(20);
  Object& lid = can.AddChild("lid", {0, 70, 0});
  auto& cover = lid.Add<ui::Sprite>("stand/trash_lid");
  cover.SetSize({136, 40});
  cover.SetDepth(21);
  // It slides in from the left, and its lid lifts, tips and lights up as if it waited for what comes.
  PositionTween& slide = can.Add<PositionTween>(kAt - Vec3(220, 0, 0), kAt, kSlide, Ease::OutBack);
  // Starts at the lid's built position, (0, 70), so a reset lays the lid back on the bowl.
  PositionTween& lift = lid.Add<PositionTween>(Vec3(0, 70, 0), Vec3(-8, 92, 0), 0.5f, Ease::Smooth);
  lift.loop = Tween::Loop::BackAndForth;
  RotationTween& tip = lid.Add<RotationTween>(Vec3(0), Vec3(0, 0, 16), 0.5f, Ease::Smooth);
  tip.loop = Tween::Loop::BackAndForth;
  ColorTween& glow = lid.Add<ColorTween>(Color::Hex(0xFFFFFF), kLidOpen, 0.5f, Ease::Smooth);
  glow.loop = Tween::Loop::BackAndForth;
  trash._tpTrashcan = &slide;
  trash._tpTrashcan_over = &lift;
  trash._trTranshcan_over = &tip;
  trash._tcTranshcan_over = &glow;
  trash._tcTranshcan_bowl = &bowl.Self().Add<ColorTween>(Color::Hex(0xFFFFFF), kBowlOpen, kSlide);
  // Must come after the five assignments: the reset reaches the tweens only through those
  // references, and one assigned later would be neither rewound nor stopped.
  trash.ResetTranshcan();
  return trash;
}

}  // namespace squeeze
