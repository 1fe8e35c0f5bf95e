/*
 * Shows one number and one background out of a prepared set, then hides itself when its clip ends.
 * AddEffectDday builds every page hidden, and SetDay turns on the pair for its count and starts
 * the clip. The clip's finish event goes through the AnimationFunction relay to FinishAnim, which
 * runs the caller's action.
 */
#include "story/effects/effect_dday.h"

#include <fmt/format.h>

#include "core/tables/excel_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "shell/scene/animation_function.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

// The background warms as the days run out.
Color Urgency(int iDay) {
  // The tightest limit is tested first: 0 and 1 take the first colour, 2 and 3 the second, and 4
  // or more the last.
  if (iDay <= 1) return Color::Hex(0xF03E5A);
  if (iDay <= 3) return Color::Hex(0xFF8F1F);
  return Color::Hex(0x43B52E);
}

}  // namespace

void EffectDday::SetDay(int iDay, Action<> actionFinish) {
  if (iDay < 0 || iDay >= kPages) throw Fault("there is no page for {} days", iDay);
  Self().SetActive(true);
  _actionFinishAnim = std::move(actionFinish);
  if (_scrAnimationFuntion) _scrAnimationFuntion->SetActionFinish({this, &EffectDday::FinishAnim});
  // The pair from the previous call is still switched on under the hidden root, so all are cleared
  // before the new one shows.
  InitList();
  Show(_listPageNumber[iDay], true);
  Show(_listBgNumber[iDay], true);
  if (const Ref<Animator> clip = Self().Find<Animator>()) clip->Play("show");
}

void EffectDday::InitList() {
  for (const Ref<Object>& page : _listPageNumber) Show(page, false);
  for (const Ref<Object>& background : _listBgNumber) Show(background, false);
}

void EffectDday::FinishAnim() {
  if (_actionFinishAnim) {
    const Action<> finish = std::move(_actionFinishAnim);
    // Emptied before the call, so the action runs once for each SetDay, and a further finish event
    // finds nothing to run.
    _actionFinishAnim = nullptr;
    finish();
  }
  Self().SetActive(false);
}

EffectDday& AddEffectDday(Object& interface) {
  Object& root = interface.AddChild("dday");
  EffectDday& picture = root.Add<EffectDday>();
  AnimationFunction& relay = root.Add<AnimationFunction>();
  picture._scrAnimationFuntion = relay;
  Object& card = theme::Card(root, "card", {360, 300}, {0, 180}).Self();
  theme::Heading(card, "title", {0, 90}, ExcelDataManager::Get().GetGameText("dday_title"), {320, 56})
      .SetDepth(4);
  for (int day = 0; day < EffectDday::kPages; ++day) {
    Object& background = card.AddChild(fmt::format("bg{}", day), {0, -30, 0});
    ui::Sprite& disc = background.Add<ui::Sprite>("ui/day_disc");
    disc.SetSize(Vec2(150));
    disc.SetDepth(3);
    disc.SetTint(Urgency(day));
    background.SetActive(false);
    // Both lists grow by one in the same pass, which keeps index n equal to n days; SetDay relies
    // on that.
    picture._listBgNumber.push_back(background);
    ui::Label& number =
        theme::Caption(card, fmt::format("page{}", day), {0, -30}, {150, 110}, fmt::format("{}", day), 84);
    number.SetDepth(5);
    number.Self().SetActive(false);
    picture._listPageNumber.push_back(number.Self());
  }
  root.Add<Animator>().AddClips("days_left").On("finish", {relay, &AnimationFunction::ActionFinish});
  // It waits hidden, so it is known before it first shows.
  EffectDday::_this = picture;
  root.SetActive(false);
  return picture;
}

}  // namespace squeeze
