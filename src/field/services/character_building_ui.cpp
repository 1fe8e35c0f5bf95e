/*
 * Fills in one button of a keeper's row: the label comes from the button's place, and the hospital
 * and the ship repair add prices worked out from the user data. SetButton is the way in; its
 * special cases end in SetTextPrice, or in SetText when a table, the user data or the row they
 * need is absent. Both go through PlaceLabel, which moves and resizes the one label.
 */
#include "field/services/character_building_ui.h"

#include <algorithm>

#include "core/game_data_manager.h"
#include "core/tables/island_service_tables.h"
#include "core/tables/my_localization_manager.h"
#include "core/tables/ship_data_manager.h"
#include "core/util/function_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "field/services/service_tables.h"
#include "shell/theme/sprite_manager.h"

namespace squeeze {
namespace {

std::string FunctionName(const std::string& strKey) {
  const MyLocalizationManager* names = Service<MyLocalizationManager>::Find();
  return names ? names->FindLocalizationData_GameFunc(FunctionManager::_gSystemLang, strKey) : strKey;
}

// The currency picture of a hospital row: its price type counts from 1.
int PriceSprite(int iPriceType) { return iPriceType - 1; }

}  // namespace

// The label's size is read once, before the first resize; read later, it could be the narrow one.
// A label of 260 by 52 becomes 160 by 52 beside a price and gets its 260 back from SetText.
void CharacterBuildingUI::PlaceLabel(const std::string& str, const Vec3& vec, bool bBesidePrice) {
  if (!_textText) return;
  if (!_vecTextSize) _vecTextSize = _textText->Size();
  _textText->SetSize(bBesidePrice ? Vec2(kLabelWidthBesidePrice, _vecTextSize->y) : *_vecTextSize);
  _textText->SetText(str);
  _textText->Self().SetLocalPosition(vec);
}

void CharacterBuildingUI::SetText(const std::string& str) {
  PlaceLabel(str, Vec3(0), false);
  Show(_goPrice, false);
  Show(_goPrice_2, false);
}

// Here iPriceType is the picture's index from 0, so table values pass through PriceSprite first:
// price type 1 becomes 0. The second price stays as it was, so SetShipRepair sets it itself.
void CharacterBuildingUI::SetTextPrice(const std::string& str, const Vec3& vec, int iPriceType, int iPrice) {
  PlaceLabel(str, vec, true);
  Show(_goPrice, true);
  if (_sprPriceType) _sprPriceType->SetPicture(SpriteManager::GetSprite(iPriceType));
  if (_textPrice) _textPrice->SetText(FunctionManager::FormatN0(iPrice));
}

void CharacterBuildingUI::SetTextPrice_2(bool bEnable, int iPrice) {
  if (!_goPrice_2) return;
  _goPrice_2->SetActive(bEnable);
  if (bEnable && _textPrice_2) _textPrice_2->SetText(FunctionManager::FormatN0(iPrice));
}

// Here iOption is the button's place from 0, not the option it sends: place 1 of the port is the
// repair, though that button sends 2.
void CharacterBuildingUI::SetButton(int iCharactorIndex, int iOption) {
  const ServiceRow* row = FindServiceRow(iCharactorIndex);
  if (!row || iOption < 0 || iOption >= static_cast<int>(row->buttons.size())) return;
  const std::string label = row->buttons[iOption].strLabelKey;
  if (row->iService == service::kHospital && iOption == 0) return SetHospitalHeal(label);
  if (row->iService == service::kHospital && iOption == 1) return SetHospitalUpgrade();
  if (row->iService == service::kPort && iOption == 1) return SetShipRepair(label);
  SetText(FunctionName(label));
}

void CharacterBuildingUI::SetHospitalHeal(const std::string& strLabel) {
  const HospitalInfoManager* hospital = Service<HospitalInfoManager>::Find();
  GameDataManager* data = GameDataManager::_this.Get();
  // Prices the heal to come: with _iHospitalUse at 0 it asks for row 1.
  const HospitalHealInfo* heal =
      hospital && data ? hospital->GetHospitalHealInfo(data->GetUserInfoData()._iHospitalUse + 1) : nullptr;
  if (!heal) return SetText(FunctionName(strLabel));
  SetTextPrice(FunctionName(strLabel), kLabelBesidePrice, PriceSprite(heal->_iHospitalPriceType),
               heal->_iHospitalPrice);
}

void CharacterBuildingUI::SetHospitalUpgrade() {
  const HospitalInfoManager* hospital = Service<HospitalInfoManager>::Find();
  GameDataManager* data = GameDataManager::_this.Get();
  if (!hospital || !data) return SetText(FunctionName("29"));
  // No row for the next upgrade: the best there is, and no price. The last row is no answer here.
  const int next = data->GetUserInfoData()._iHpUpgrade + 1;
  const auto& rows = hospital->UpgradeRows();
  // With _iHpUpgrade at 3 only a row indexed 4 will do; a table that ends at 3 gives label "29".
  const auto found = std::ranges::find(rows, next, &HospitalUpgradeInfo::_iHospitalIndex);
  if (found == rows.end()) return SetText(FunctionName("29"));
  SetTextPrice(FunctionName("28"), kLabelBesidePrice, PriceSprite(found->_iHospitalPriceType),
               found->_iHospitalPrice);
}

void CharacterBuildingUI::SetShipRepair(const std::string& strLabel) {
  GameDataManager* data = GameDataManager::_this.Get();
  const ShipDataManager* ships = Service<ShipDataManager>::Find();
  if (!data || !ships) return SetText(FunctionName(strLabel));
  UserInfoData& profile = data->GetUserInfoData();
  const ShipInfo* ship = ships->FindPlayerShipData(profile._iShipUpgrade);
  if (!ship) return SetText(FunctionName(strLabel));
  // The clamp goes into the user data itself, through the reference. With a full hull of 100, a
  // hull of -20 would otherwise be charged for 120 points; clamped, it is 100 points, or 500 at 5
  // a point.
  profile._iShipHp = std::max(profile._iShipHp, 0);
  SetTextPrice(FunctionName(strLabel), kLabelBesidePrice, 0,
               (ship->_iHp - profile._iShipHp) * ship->_iPriceRepair);
  // A flat price, not one per point, and shown only at a hull of 0. The call is made either way,
  // so a second price from an earlier opening is hidden again.
  SetTextPrice_2(profile._iShipHp <= 0, ship->_iPriceRepairCp);
}

}  // namespace squeeze
