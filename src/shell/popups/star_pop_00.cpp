/*
 * Shows a star on a card, flies it to its goal and credits the popularity once it has landed.
 * Enable stores its arguments in the fields and opens the popup; ButtonConfirm, reached from the
 * ok button or the back key, starts the chain StarMove, TweenComplete, StarStop and Disable,
 * linked by a motion and two delays. The stored arguments wait in the fields until StarStop and
 * Disable use them. AddStarPopup builds the parts and must run before Enable.
 */
#include "shell/popups/star_pop_00.h"

#include <cmath>

#include "core/rules/user_info_manager.h"
#include "core/tables/excel_data_manager.h"
#include "engine/animation/motion.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "field/area/area_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/hud/main_00.h"
#include "shell/popups/back_manager.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

// Over the stand's result and the HUD, under the modal popup.
constexpr int kStarCanvas = 28;
constexpr float kStarSize = 150;
constexpr float kSparkSize = 90;
constexpr int kBurstSparks = 6;

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

}  // namespace

void star_pop_00::Enable(Vec3 vecGoal, int iStarIndex, int iAreaIndex, int iIncreasePop, Action<> actionStop,
                         int iSellPointIndex, int iLeftCustomerCount) {
  Show(_goStar, true);
  Show(_goBGPopup, true);
  Show(_goParticle_1, false);
  Show(_goParticle_2, false);
  Show(_goBlack, true);
  // Read before any flight, because Disable puts the flying object back here for the next showing.
  if (_goStarParent) _vec3OriPos = _goStarParent->LocalPosition();
  _vec3GoalPos = vecGoal;
  _iStarIndex = iStarIndex;
  _iAreaIndex = iAreaIndex;
  _iIncreasePop = iIncreasePop;
  _actionStop = std::move(actionStop);
  _iSellPointIndex = iSellPointIndex;
  _iLeftCustomerCount = iLeftCustomerCount;
  _bFlying = false;
  _bConfirmed = false;
  Self().SetActive(true);
  // The key guard raised here lasts until EnableEnd, which lowers it and only then registers the
  // confirmation as the back action.
  CallAfter(0.01f, &star_pop_00::EnableEnd);
  BackManager::GuardKey(true);
  AudioManager::This().PlaySound(GameSound::LevelUp);
}

void star_pop_00::EnableEnd() {
  BackManager::GuardKey(false);
  if (BackManager::_this) BackManager::_this->AddAction({this, &star_pop_00::ButtonConfirm});
}

void star_pop_00::ButtonConfirm() {
  // The button and the back key both lead here; a second call would start a second flight and
  // credit the gain twice.
  if (_bConfirmed) return;
  _bConfirmed = true;
  // Until the star has landed the back key has nothing here to close, and must not reach what lies beneath:
  // the confirmation gives way to an action that waits.
  if (BackManager::_this) {
    BackManager::_this->DeleteAction();
    BackManager::_this->AddAction({this, &star_pop_00::Hold});
  }
  Show(_goBlack, false);
  Show(_goBGPopup, false);
  Show(_goParticle_1, true);
  StarMove();
}

void star_pop_00::StarMove() {
  // With nothing to fly, the chain still goes on, so the popularity is credited and the caller's
  // action runs.
  if (!_goStarParent) return TweenComplete();
  _bFlying = true;
  // Only x and y travel. Keeping z holds the star at its own depth in front of the card.
  const Vec3 at = _goStarParent->Position();
  Motion::Move(*_goStarParent, {_vec3GoalPos.x, _vec3GoalPos.y, at.z}, kFlightSeconds, Ease::InOutBounce)
      .Then({this, &star_pop_00::TweenComplete});
}

void star_pop_00::TweenComplete() { CallAfter(kLandDelay, &star_pop_00::StarStop); }

void star_pop_00::StarStop() {
  _bFlying = false;
  Show(_goStar, false);
  Show(_goParticle_1, false);
  Show(_goParticle_2, true);
  if (_goParticle_2) {
    // The burst spreads and fades where the star landed.
    _goParticle_2->SetPosition({_vec3GoalPos.x, _vec3GoalPos.y, _goParticle_2->Position().z});
    const List<Ref<Object>> sparks = _goParticle_2->Children();
    for (int i = 0; i < sparks.Count(); ++i) {
      Object& spark = *sparks[i];
      // The same sparks serve every showing, so the last burst's motion, place, scale and alpha
      // are reset before new motions start.
      Motion::StopAll(spark);
      spark.SetLocalPosition({});
      spark.SetLocalScale(0.4f);
      if (const Ref<ui::Sprite> sprite = spark.Find<ui::Sprite>()) sprite->SetAlpha(1);
      // Six sparks stand 60 degrees apart: spark 1 turns by 60 and ends at about (35, 60.6), 70
      // from the centre.
      const float turn = glm::radians(360.f * static_cast<float>(i) / kBurstSparks);
      Motion::LocalMove(spark, {std::cos(turn) * 70, std::sin(turn) * 70, 0}, 0.6f, Ease::OutCubic);
      Motion::Scale(spark, 1, 0.6f, Ease::OutCubic);
      // The fade outlasts the spread by 0.3 seconds, so the sparks vanish after they have stopped.
      Motion::Fade(spark, 0, 0.9f, Ease::InCubic);
    }
  }
  if (main_00::_this)
    if (const Ref<ui::Sprite> star = main_00::_this->GetListStar(_iStarIndex)) star->SetTint(kWhite);
  // An index of -1 means no sell point is involved, and no customer count is written.
  if (_iSellPointIndex != -1 && AreaManager::_this)
    AreaManager::_this->SetSellPointCustomerCount(_iSellPointIndex, _iLeftCustomerCount);
  if (UserInfoManager::_this) UserInfoManager::_this->UsePopularity(_iAreaIndex, _iIncreasePop);
  AudioManager::This().PlaySound(GameSound::CoinAppear);
  CallAfter(kEndDelay, &star_pop_00::Disable);
}

void star_pop_00::Disable() {
  _bFlying = false;
  // Takes away the Hold that ButtonConfirm added, one removal for one addition.
  if (_bConfirmed && BackManager::_this) BackManager::_this->DeleteAction();
  // Moved out and cleared first, and run last: an action that calls Enable again finds the popup
  // reset, and its new action is not wiped.
  Action<> stop = std::move(_actionStop);
  _actionStop = {};
  if (_goStarParent) {
    Motion::StopAll(*_goStarParent);
    _goStarParent->SetLocalPosition(_vec3OriPos);
  }
  Self().SetActive(false);
  if (stop) stop();
}

star_pop_00& AddStarPopup(Object& parent) {
  Object& holder = parent.AddChild("star");
  holder.Add<ui::Canvas>().order = kStarCanvas;
  Object& layer = theme::Layer(holder, "layer").Self();
  // Nothing beneath can be touched until the popup has gone, the flight included.
  ui::Sprite& guard = theme::Veil(layer, "guard");
  // Almost clear, and separate from the black cover: ButtonConfirm hides the cover, while this one
  // stays up during the flight.
  guard.SetTint(kBlack.WithAlpha(0.01f));
  ui::Sprite& black = theme::Veil(layer, "black");
  black.Self().SetLocalPosition({0, 0, 0.5f});
  ui::Sprite& card = theme::Card(layer, "popup", {560, 560}, {0, 40});
  theme::Heading(card, "title", {0, 200}, Text("star_pop_title"));
  ui::Label& text = theme::Body(card, "text", {0, -70}, {480, 120}, Text("star_pop_text"));
  text.Style().shrinks = true;
  ui::Sprite& ok = theme::Button(card, "ok", {0, -200}, Text("btn_ok"), theme::Tone::Green);

  // The star sits on the popup, and flies above everything.
  Object& flying = layer.AddChild("flying", {0, 100, -10});
  flying.Add<ui::Panel>().SetSize(Vec2(kStarSize));
  Object& star = flying.AddChild("star");
  star.Add<ui::Sprite>("ui/star").SetSize(Vec2(kStarSize));
  Object& trail = flying.AddChild("trail");
  ui::Sprite& glow = trail.Add<ui::Sprite>("effects/spark");
  // 210 wide against the star's 150, so the glow shows 30 beyond it on each side, and the depth of
  // -1 keeps it behind.
  glow.SetSize(Vec2(kStarSize * 1.4f));
  glow.SetDepth(-1);
  Object& burst = layer.AddChild("burst", {0, 0, -11});
  burst.Add<ui::Panel>().SetSize(Vec2(kSparkSize));
  // StarStop divides the circle by the same constant, so the count and the angles stay in step.
  for (int i = 0; i < kBurstSparks; ++i)
    burst.AddChild("spark").Add<ui::Sprite>("effects/spark").SetSize(Vec2(kSparkSize));

  star_pop_00& popup = holder.Add<star_pop_00>();
  popup._goStarParent = flying;
  popup._goStar = star;
  popup._goParticle_1 = trail;
  popup._goParticle_2 = burst;
  popup._goBGPopup = card.Self();
  popup._goBlack = black.Self();
  ok.OnClick(popup, &star_pop_00::ButtonConfirm);
  holder.SetActive(false);
  return popup;
}

}  // namespace squeeze
