/*
 * Shows highlight boxes and pointing hands on an overlay canvas during the tutorial. SetTutoEffect
 * looks its two enum values up in fixed tables, and SetBox and SetHand then build a new object
 * through the _goBox and _goHand functions and list it. The lists are what the removal methods
 * work from, so an object missing from them would stay on screen. AddTutorialEffect creates the
 * overlay and supplies both builder functions, without which nothing is drawn.
 */
#include "shell/tutorial/tutorial_effect.h"

#include "engine/animation/tween.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"

namespace squeeze {
namespace {

// Over the HUD and the stands, under the popups.
constexpr int kOverlayCanvas = 28;

// NONE is -1 and fails the range test, as does a value past the table's end, so callers can treat
// both as "show nothing".
template <class Table, class Kind>
bool InTable(const Table& table, Kind value) {
  const int index = static_cast<int>(value);
  return index >= 0 && index < static_cast<int>(table.size());
}

// Entries that are already null are skipped, and emptying the list leaves no references to
// destroyed objects.
void Clear(std::vector<Ref<Object>>& shown) {
  for (const Ref<Object>& object : shown)
    if (object) object->Destroy();
  shown.clear();
}

Object& BuildBox(Object& parent) {
  Object& object = parent.AddChild("box");
  ui::Sprite& frame = object.Add<ui::Sprite>("ui/tutorial_box");
  frame.SetTouchable(false);
  // It breathes, to be seen.
  auto& glow = object.Add<ScaleTween>(Vec3(1), Vec3(1.03f, 1.03f, 1), 0.6f, Ease::InOutCubic);
  glow.loop = Tween::Loop::BackAndForth;
  return object;
}

Object& BuildHand(Object& parent) {
  Object& object = parent.AddChild("hand");
  // The finger is a child of its own because the tap tween drives its local position. SetHand
  // moves the parent, so the two never overwrite each other.
  Object& finger = object.AddChild("finger");
  ui::Sprite& hand = finger.Add<ui::Sprite>("ui/tutorial_hand");
  hand.SetSize({96, 112});
  hand.SetDepth(3);
  hand.SetTouchable(false);
  // The fingertip sits on the point; the hand taps it again and again.
  auto& tap = finger.Add<PositionTween>(Vec3(24, -48, 0), Vec3(36, -64, 0), 0.45f, Ease::InOutCubic);
  tap.loop = Tween::Loop::BackAndForth;
  return object;
}

}  // namespace

// The entries follow the order of BOXTYPE, whose value is the index: E_CP is 5 and takes the box
// at (260, 560), 232 by 91. Adding a kind means changing both in the same place.
const std::array<TutorialEffect::Box, 9> TutorialEffect::_listBoxJuice{{
    {{-184, -352, 0}, 376, 604},
    {{174, -167, 0}, 376, 252},
    {{-186, -261, 0}, 372, 344},
    {{-286, -527, 0}, 156, 236},
    {{141, -389, 0}, 464, 444},
    {{260, 560, 0}, 232, 91},
    {{193, 604, 0}, 334, 83},
    {{51, 559, 0}, 276, 91},
    {{-178, 525, 0}, 235, 74},
}};

// Each fingertip on its part of the juice stand: the fruit slots, the pour window, the yellow container and
// the middle output's button, then the waffle stand's.
const std::array<Vec3, 11> TutorialEffect::_listHandJuice{{
    {-242, -420, 0},
    {-20, -509, 0},
    {173, -318, 0},
    {173, -215, 0},
    {174, -520, 0},
    {-222, -248, 0},
    {-46, -252, 0},
    {-133, -378, 0},
    {37, -560, 0},
    {348, -347, 0},
    {163, -370, 0},
}};

void TutorialEffect::OnCreated() {
  _this = this;
  _listHand.clear();
  _listBox.clear();
  Self().SetActive(false);
}

// Pointers accumulate: E_GOLD followed by E_HP leaves two boxes up. The overlay is activated even
// when both arguments are NONE.
void TutorialEffect::SetTutoEffect(BOXTYPE eBoxType, HANDTYPE eHandType) {
  Enable();
  if (InTable(_listBoxJuice, eBoxType)) {
    const Box& box = _listBoxJuice[static_cast<int>(eBoxType)];
    SetBox(box._vec3HandLocalPos, Vec2(box._iBoxWidth, box._iBoxHeight));
  } else {
    RemoveBox();
  }
  if (InTable(_listHandJuice, eHandType))
    SetHand(_listHandJuice[static_cast<int>(eHandType)]);
  else
    RemoveHand();
}

void TutorialEffect::RemoveBox() { Clear(_listBox); }

void TutorialEffect::RemoveHand() { Clear(_listHand); }

void TutorialEffect::RemoveHand(const Ref<Object>& goHand) {
  if (!goHand) return;
  const auto shown = std::find(_listHand.begin(), _listHand.end(), goHand);
  if (shown == _listHand.end()) return;
  // Destroy comes before erase because goHand may refer to the very entry in _listHand that erase
  // is about to overwrite.
  goHand->Destroy();
  _listHand.erase(shown);
}

// The index is the hand's place in order of appearance, so it shifts down when an earlier hand is
// removed. An index out of range throws.
Ref<Object> TutorialEffect::GetHandEffect(int iIndex) const {
  if (iIndex < 0 || iIndex >= static_cast<int>(_listHand.size()))
    throw Fault("the tutorial shows no hand {}", iIndex);
  return _listHand[iIndex];
}

void TutorialEffect::SetBox(Vec3 vecPosition, Vec2 vecSize) {
  if (!_goBox) return;
  Object& box = _goBox(Self());
  box.SetActive(true);
  box.SetLocalPosition(vecPosition);
  // A built box without a sprite is still placed and listed, only not resized. The size is cut to
  // whole units.
  if (const Ref<ui::Sprite> frame = box.Find<ui::Sprite>())
    frame->SetSize({static_cast<int>(vecSize.x), static_cast<int>(vecSize.y)});
  _listBox.push_back(box);
}

void TutorialEffect::SetHand(Vec3 vecPosition) {
  if (!_goHand) return;
  Object& hand = _goHand(Self());
  hand.SetActive(true);
  hand.SetLocalPosition(vecPosition);
  _listHand.push_back(hand);
}

void TutorialEffect::Enable() { Self().SetActive(true); }

void TutorialEffect::Disable() {
  // Emptying the lists before hiding means the next Enable starts with a clear overlay.
  RemoveBox();
  RemoveHand();
  Self().SetActive(false);
}

TutorialEffect& AddTutorialEffect(Object& parent) {
  Object& holder = parent.AddChild("tutorial_effect");
  holder.Add<ui::Canvas>().order = kOverlayCanvas;
  // The canvas sits on the holder and the effect on a child, so hiding the overlay leaves the
  // canvas object active.
  TutorialEffect& overlay = holder.AddChild("overlay").Add<TutorialEffect>();
  overlay._goBox = BuildBox;
  overlay._goHand = BuildHand;
  return overlay;
}

}  // namespace squeeze
