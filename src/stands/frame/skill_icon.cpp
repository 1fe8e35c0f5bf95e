/*
 * Drives one skill button from its set-up to its cool-down. SetInfo loads the count, function and
 * cool-down and clears any running cover; StartGame then unlocks presses. ClickSkill checks that
 * the skill can be used, applies it to the loaded stand and calls StartCoolTime, which lowers the
 * count and starts the routine that shrinks the cover. While that routine runs, IsCooling turns
 * further presses away.
 */
#include "stands/frame/skill_icon.h"

#include <fmt/format.h>

#include "core/rules/inventory_manager.h"
#include "engine/scene/time.h"
#include "shell/audio/audio_manager.h"
#include "stands/frame/stand_customers.h"
#include "stands/juice/juice_game_fruit_slot_manager.h"
#include "story/effects/game_effect_manager.h"

namespace squeeze {
namespace {

constexpr int kRecruitItem = 107028001;
constexpr int kSupportItem = 107001029;

}  // namespace

void SkillIcon::SetInfo(int iSkillCount, int iSkillType, int iSkillFunc, Vec3 vec3Pos, float fSkillCoolDown,
                        int iType, int iItemNum) {
  if (_uiSprFront) _uiSprFront->SetFillAmount(0);
  _iSKillCount = iSkillCount;
  _iSkillType = iSkillType;
  _iSkillFunc = iSkillFunc;
  _iGameType = iType;
  _iItemNum = iItemNum;
  Self().SetLocalPosition(vec3Pos);
  // Ends a cool-down left from earlier use, which would otherwise go on refilling the cover and
  // block presses through IsCooling.
  _coCoolDown.Stop();
  const bool usable = iSkillType == 0;
  if (_uiSprFront) _uiSprFront->Self().SetActive(usable);
  if (_boxCol) _boxCol->SetTouchable(usable);
  if (_labelSkillCount) {
    // The auto sort never runs out, so it shows no count.
    _labelSkillCount->Self().SetActive(!usable || iSkillFunc != AUTO_FRUIT_SORT);
    _labelSkillCount->SetText(usable ? std::to_string(iSkillCount) : "");
  }
  _fSkillCoolDownTime = usable ? fSkillCoolDown : 0;
  if (_uiSprIcon) _uiSprIcon->SetPicture(fmt::format("item/item_{}", iItemNum));
}

void SkillIcon::ClickSkill() {
  // The auto sort needs a count above zero too, though using it never lowers the count.
  if (!_bStartGame || _iSkillType != 0 || _iSKillCount <= 0 || IsCooling()) return;
  InventoryManager* bag = InventoryManager::_this.Get();
  switch (_iSkillFunc) {
    case CUSTOMER_RECRUIT:
      StartCoolTime();
      AudioManager::This().PlaySound(GameSound::CustomerFill);
      WithStandCustomers([](auto& customers) { customers.CustomerRecruit(); });
      if (bag) bag->Delete(kRecruitItem, 1);
      break;
    case COMPANY_SUPPORT: {
      int waiting = 0;
      WithStandCustomers([&waiting](auto& customers) { waiting = customers.GetCustomerCount(); });
      // With nobody waiting, the press costs nothing: no cool-down, no count and no item from the
      // bag.
      if (waiting >= 1) {
        StartCoolTime();
        WithStandCustomers([](auto& customers) { customers.CompanySupport(); });
        if (bag) bag->Delete(kSupportItem, 1);
        // The head office's stall beside the seller sets up again.
        if (GameEffectManager::_this) {
          GameEffectManager::_this->UseHQSupport(false);
          GameEffectManager::_this->UseHQSupport(true);
        }
      }
      AudioManager::This().PlaySound(GameSound::DeliveryTruckStart);
      break;
    }
    case AUTO_FRUIT_SORT:
      StartCoolTime();
      if (JuiceGameFruitSlotManager::_this) JuiceGameFruitSlotManager::_this->AutoFruitSortSkill();
      break;
    default:
      break;
  }
}

void SkillIcon::StartCoolTime() {
  // This is the button's own copy of the count, taken in SetInfo. ClickSkill takes the item from
  // the bag separately, so the two must go down together.
  if (_iSkillFunc != AUTO_FRUIT_SORT) --_iSKillCount;
  if (_labelSkillCount) _labelSkillCount->SetText(std::to_string(_iSKillCount));
  // Also keeps CoolDown from dividing by zero.
  if (_fSkillCoolDownTime <= 0) return;
  if (_uiSprFront) _uiSprFront->SetFillAmount(1);
  _coCoolDown = Run(CoolDown());
}

Routine SkillIcon::CoolDown() {
  float fill = 1;
  while (fill > 0) {
    // With a cool-down of 10 seconds, a step of 0.02 seconds takes 0.002 off the cover, so it
    // clears after about 500 steps.
    co_await NextStep();
    // The skill touch areas are off while the stand is paused, and the cover waits with them.
    if (_boxCol && _boxCol->IsTouchable()) fill -= Time::Delta() / _fSkillCoolDownTime;
    if (_uiSprFront) _uiSprFront->SetFillAmount(fill);
  }
}

}  // namespace squeeze
