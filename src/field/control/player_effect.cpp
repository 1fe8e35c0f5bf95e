#include "field/control/player_effect.h"

#include "core/game_data_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/tables/game_data_define.h"
#include "core/tables/ship_data_manager.h"
#include "core/util/function_manager.h"
#include "engine/animation/motion.h"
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
  if (!bar) return;
  bar->SetSize({full * share, PlayerUI::kBarHeight});
  Object& object = bar->Self();
  object.SetLocalPosition({x, object.LocalPosition().y, object.LocalPosition().z});
}

void SetText(const Ref<ui::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

float Share(int have, int most) { return most > 0 ? static_cast<float>(have) / static_cast<float>(most) : 0; }

}  // namespace

void PlayerEffect::ShowLevelUp(bool bShow) {
  for (const Ref<Object>* group :
       {&_goLevelup, &_goLevelupFireWork, &_goLevelupPaper1, &_goLevelupPaper2, &_goLevelupPaper3})
    Show(*group, bShow);
}

void PlayerEffect::ShowWakeUp(bool bShow) {
  Show(_goWakeup, bShow);
  Show(_goWakeupHeal, bShow);
}

void PlayerEffect::Enable(int iPlayerAction) {
  if (iPlayerAction == kLevelUp) {
    ShowLevelUp(true);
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

void PlayerUI::EnablePlayerUI(int iBuildingFunctionIndex) {
  if (iBuildingFunctionIndex == kHospital) return Hospital();
  if (iBuildingFunctionIndex == kPort) return Port();
}

void PlayerUI::DisablePlayerUI() {
  Show(_goHospital, false);
  Show(_goPort, false);
}

void PlayerUI::Open(Object& panel) {
  panel.SetActive(true);
  panel.SetLocalScale(0);
  Motion::Scale(panel, kPanelScale, GameDataDefine::_gGameUITween, Ease::OutBack);
}

void PlayerUI::Hospital() {
  if (!_goHospital || !UserInfoManager::_this || !GameDataManager::_this) return;
  Show(_goPort, false);
  Open(*_goHospital);
  const UserInfoManager& user = *UserInfoManager::_this;
  SetText(_textHospitalLevel, std::to_string(user.GetLevel()));
  SetText(_textHospitalName, user.GetUserName());
  SetText(_textHospitalUpgrade, std::to_string(user.GetHpUpgrade()));
  const float r = Share(GameDataManager::_this->GetHp(), user.GetHpMax());
  SetBar(_imageHospitalHp, kHospitalBar, r, -(kHospitalBar - kHospitalBar * r) / 2);
}

void PlayerUI::Port() {
  if (!_goPort || !UserInfoManager::_this) return;
  const UserInfoData& data = UserInfoManager::_this->GetUserInfoData();
  const ShipDataManager* ships = ShipDataManager::Find();
  const ShipInfo* ship = ships ? ships->FindPlayerShipData(data._iShipUpgrade) : nullptr;
  if (!ship) return;
  Show(_goHospital, false);
  Open(*_goPort);
  const int u = data._iShipUpgrade;
  if (_imagePortIcon) _imagePortIcon->SetPicture(_listPortIcon[CheckedIndex(u, _listPortIcon.size())]);
  SetText(_textPortLevel, std::to_string(u + 1));
  SetText(_textPortName, ship->_strName);
  const float r = Share(data._iShipHp, ship->_iHp);
  SetBar(_imagePortHp, kPortBar, r, kPortBarShift * r - kPortBarShift);
  SetText(_textPortRepairPrice,
          FunctionManager::FormatN0(int64_t{ship->_iPriceRepair} * (ship->_iHp - data._iShipHp)));
}

}  // namespace squeeze
