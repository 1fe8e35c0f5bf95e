/*
 * Shows the avatar's celebrations and its small status panel by switching prebuilt objects on and
 * off. AddPlayerEffect builds the particle groups hidden under one root, and Enable then shows the
 * group that fits an action number and hides the other, or hides both. PlayerUI works alike with
 * two panels: EnablePlayerUI picks one by building number, hides the other, pops it in and fills
 * it from the user, HP and ship data. The figures are read once at that moment, so a later change
 * of HP or hull needs another call to appear. Labels and bars that are not set are skipped.
 */
#include "field/control/player_effect.h"

#include <fmt/format.h>

#include "core/game_data_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/tables/game_data_define.h"
#include "core/tables/ship_data_manager.h"
#include "core/util/function_manager.h"
#include "engine/animation/motion.h"
#include "engine/animation/particles.h"
#include "engine/base/list.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace squeeze {
namespace {

// The panels hang over the avatar in the world, at this scale once popped in.
const Vec3 kPanelScale{0.015f, 0.015f, 1};
// The port's bar slides left from here as the hull empties.
constexpr float kPortBarShift = 110;

// A bar of `full` width cut to the share, anchored at its centre at `x`.
void SetBar(const Ref<ui::Sprite>& bar, float full, float share, float x) {
  // The callers pass the share through Share, so an empty hull or HP gives a width of 0 while the
  // height stays at kBarHeight.
  if (!bar) return;
  bar->SetSize({full * share, PlayerUI::kBarHeight});
  Object& object = bar->Self();
  // A bar cut in width shrinks toward its centre, so the caller works out `x` to move it back to
  // the left; y and z are kept as the panel placed them.
  object.SetLocalPosition({x, object.LocalPosition().y, object.LocalPosition().z});
}

void SetText(const Ref<ui::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// Bright party colours for the level-up, soft ones for waking.
const std::vector<Color> kParty = {Color::Hex(0xFF5A4E), Color::Hex(0xFFD93B), Color::Hex(0x35C4B5),
                                   Color::Hex(0xFF6F9C), Color::Hex(0x3D9BE0), Color::Hex(0xA66BFF)};
// Both palettes stand above the styles that use them, because objects of one source file are
// initialised in the order of their definitions. Below kGlow, this one would be read before it was
// built.
const std::vector<Color> kMorning = {Color::Hex(0xFFF6B0), Color::Hex(0xFFFFFF), Color::Hex(0xFFE27A)};

// The effect stays hidden until the Ref kept by the caller is switched on. `at` counts from
// `parent`, so the paper strips share the hand markers' numbers only because level_up sits at the
// root's own origin.
Object& Effect(Object& parent, const std::string& name, Vec3 at, ParticleStyle style) {
  Object& object = parent.AddChild(name, at);
  object.Add<Particles>(std::move(style));
  object.SetActive(false);
  return object;
}

// Sparks that shoot up over the head and rain down, again and again while shown.
const ParticleStyle kFireworks{.sprite = "effects/spark",
                               .rate = 24,
                               .loops = true,
                               .life = {0.9f, 1.4f},
                               .area = {0.4f, 0.2f, 0.4f},
                               .velocity = {0, 4.5f, 0},
                               .scatter = {2.6f, 1.5f, 2.6f},
                               .gravity = {0, -6, 0},
                               .drag = 0.6f,
                               .size = {0.3f, 0.5f},
                               .endScale = 0.3f,
                               .spin = {-180, 180},
                               .colors = kParty,
                               .glows = true};
// Paper strips thrown from a hand, fluttering down.
const ParticleStyle kPaper{.sprite = "effects/confetti",
                           .burst = 18,
                           .rate = 10,
                           .loops = true,
                           .life = {1.4f, 2.2f},
                           .area = {0.2f, 0.2f, 0.2f},
                           .velocity = {0, 3.2f, 0},
                           .scatter = {1.6f, 1, 1.6f},
                           .gravity = {0, -3, 0},
                           .drag = 1.2f,
                           .size = {0.16f, 0.24f},
                           .spin = {-400, 400},
                           .colors = kParty};
// A soft glow around the avatar on waking, and hearts that rise as the HP comes back.
const ParticleStyle kGlow{.sprite = "effects/spark",
                          .rate = 14,
                          .loops = true,
                          .life = {0.8f, 1.2f},
                          .area = {1.2f, 1.6f, 1.2f},
                          .velocity = {0, 0.6f, 0},
                          .scatter = {0.2f, 0.2f, 0.2f},
                          .size = {0.25f, 0.4f},
                          .endScale = 0.2f,
                          .colors = kMorning,
                          .glows = true};
const ParticleStyle kHearts{.sprite = "effects/heal",
                            .rate = 5,
                            .loops = true,
                            .life = {1.2f, 1.6f},
                            .area = {0.9f, 0.3f, 0.9f},
                            .velocity = {0, 1.4f, 0},
                            .scatter = {0.2f, 0.3f, 0.2f},
                            .size = {0.45f, 0.6f},
                            .endScale = 0.6f};

// The casts come before the division, since 45 / 60 in whole numbers would be 0 instead of 0.75. A
// maximum of 0 gives 0 rather than a division by zero. Nothing is clamped here, so `have` is
// expected to lie between 0 and `most`.
float Share(int have, int most) { return most > 0 ? static_cast<float>(have) / static_cast<float>(most) : 0; }

}  // namespace

// Effect switched each child off on its own, so showing the parent alone would leave the fireworks
// and strips dark. The loop goes over pointers to the members, which lets an unset one pass
// through the same call as the rest.
void PlayerEffect::ShowLevelUp(bool bShow) {
  for (const Ref<Object>* group :
       {&_goLevelup, &_goLevelupFireWork, &_goLevelupPaper1, &_goLevelupPaper2, &_goLevelupPaper3})
    Show(*group, bShow);
}

void PlayerEffect::ShowWakeUp(bool bShow) {
  Show(_goWakeup, bShow);
  Show(_goWakeupHeal, bShow);
}

// Both branches also switch the other group off, so going straight from waking (6) to a level-up
// (5) leaves no glow or hearts behind.
void PlayerEffect::Enable(int iPlayerAction) {
  if (iPlayerAction == kLevelUp) {
    ShowLevelUp(true);
    // The hands and the strips have different parents, so the place is carried over with Position
    // and not with the local one. It is taken once per call: the strips do not follow a hand that
    // moves afterwards. The third strip keeps its place over the head.
    if (_goLevelupPaper1 && _goLevelupHandLeft) _goLevelupPaper1->SetPosition(_goLevelupHandLeft->Position());
    if (_goLevelupPaper2 && _goLevelupHandRight)
      _goLevelupPaper2->SetPosition(_goLevelupHandRight->Position());
    ShowWakeUp(false);
  } else if (iPlayerAction == kWakeUp) {
    ShowLevelUp(false);
    ShowWakeUp(true);
  } else {
    Disable();
  }
}

void PlayerEffect::Disable() {
  ShowLevelUp(false);
  ShowWakeUp(false);
}

// The two hands are bare markers without particles, there to be read by Enable. The glow and the
// hearts hang from the root and not from level_up, because they must show while level_up is off.
PlayerEffect& AddPlayerEffect(Object& avatar) {
  Object& root = avatar.AddChild("celebration");
  PlayerEffect& effect = root.Add<PlayerEffect>();
  effect._goLevelupHandLeft = root.AddChild("hand_left", {-0.45f, 1.3f, 0.2f});
  effect._goLevelupHandRight = root.AddChild("hand_right", {0.45f, 1.3f, 0.2f});
  Object& levelUp = root.AddChild("level_up");
  levelUp.SetActive(false);
  effect._goLevelup = levelUp;
  effect._goLevelupFireWork = Effect(levelUp, "fireworks", {0, 2.6f, 0}, kFireworks);
  effect._goLevelupPaper1 = Effect(levelUp, "paper_left", {-0.45f, 1.3f, 0.2f}, kPaper);
  effect._goLevelupPaper2 = Effect(levelUp, "paper_right", {0.45f, 1.3f, 0.2f}, kPaper);
  effect._goLevelupPaper3 = Effect(levelUp, "paper_top", {0, 3.2f, 0}, kPaper);
  effect._goWakeup = Effect(root, "wake_up", {0, 1.2f, 0}, kGlow);
  effect._goWakeupHeal = Effect(root, "heal", {0, 1.8f, 0}, kHearts);
  return effect;
}

// Any number other than 4 or 14 leaves the panels as they are; hiding them takes DisablePlayerUI.
void PlayerUI::EnablePlayerUI(int iBuildingFunctionIndex) {
  if (iBuildingFunctionIndex == kHospital) return Hospital();
  if (iBuildingFunctionIndex == kPort) return Port();
}

void PlayerUI::DisablePlayerUI() {
  Show(_goHospital, false);
  Show(_goPort, false);
}

bool PlayerUI::IsShown() const {
  return (_goHospital && _goHospital->IsActive()) || (_goPort && _goPort->IsActive());
}

// The scale is set to zero first because a panel shown before still has its full scale from the
// last time, and the pop would then have nothing to grow from.
void PlayerUI::Open(Object& panel) {
  panel.SetActive(true);
  panel.SetLocalScale(0);
  Motion::Scale(panel, kPanelScale, GameDataDefine::_gGameUITween, Ease::OutBack);
}

// The checks come before anything is switched, so when data is missing a port panel that is up
// stays up.
void PlayerUI::Hospital() {
  if (!_goHospital || !UserInfoManager::_this || !GameDataManager::_this) return;
  Show(_goPort, false);
  Open(*_goHospital);
  const UserInfoManager& user = *UserInfoManager::_this;
  SetText(_textHospitalLevel, std::to_string(user.GetLevel()));
  SetText(_textHospitalName, user.GetUserName());
  // The heart counts the nurse's build-ups; before the first there is nothing to count.
  const int upgrades = user.GetHpUpgrade();
  SetText(_textHospitalUpgrade, upgrades > 0 ? fmt::format("+{}", upgrades) : "");
  const int hp = GameDataManager::_this->GetHp();
  SetText(_textHospitalHp, fmt::format("{} / {}", hp, user.GetHpMax()));
  const float r = Share(hp, user.GetHpMax());
  // Keeps the left edge fixed. At 60 of 100 HP, r is 0.6, the bar is 201 wide and sits at -(335 -
  // 201) / 2 = -67, so its left edge is at -167.5, the same as for the full 335.
  SetBar(_imageHospitalHp, kHospitalBar, r, -(kHospitalBar - kHospitalBar * r) / 2);
}

void PlayerUI::Port() {
  if (!_goPort || !UserInfoManager::_this) return;
  const UserInfoData& data = UserInfoManager::_this->GetUserInfoData();
  const ShipDataManager* ships = ShipDataManager::Find();
  const ShipInfo* ship = ships ? ships->FindPlayerShipData(data._iShipUpgrade) : nullptr;
  // Without the ship's row there is no name, hull or price to show, so this returns before the
  // hospital panel is hidden.
  if (!ship) return;
  Show(_goHospital, false);
  Open(*_goPort);
  const int u = data._iShipUpgrade;
  if (_imagePortIcon) _imagePortIcon->SetPicture(_listPortIcon[CheckedIndex(u, _listPortIcon.size())]);
  // Upgrades count from 0 and the panel from 1: a ship without upgrades reads as level 1.
  SetText(_textPortLevel, std::to_string(u + 1));
  SetText(_textPortName, ship->_strName);
  const float r = Share(data._iShipHp, ship->_iHp);
  // The shift runs from -110 for an empty hull to 0 for a full one; at half hull the bar is 117.5
  // wide and centred at -55.
  SetBar(_imagePortHp, kPortBar, r, kPortBarShift * r - kPortBarShift);
  // The price is per lost hull point: at 30 each, a hull of 150 out of 200 costs 50 * 30 = 1500,
  // and a whole one 0. The price is widened to 64 bits before the product, so a large repair does
  // not overflow an int.
  SetText(_textPortRepairPrice,
          FunctionManager::FormatN0(int64_t{ship->_iPriceRepair} * (ship->_iHp - data._iShipHp)));
}

}  // namespace squeeze
