/*
 * Draws a stand's card: the offer of a branch with its price, the royalty, the manager and the
 * guest count. The card is always in one of a few states, and each method that sets a state shows
 * its own parts and hides those of the others. MappingGameData() picks the state from the record
 * when the stand is bound; later changes call the state's method directly.
 */
#include "field/stand/store_point_info_00.h"

#include <fmt/format.h>

#include "core/tables/excel_data_manager.h"
#include "core/tables/my_localization_manager.h"
#include "core/util/function_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace squeeze {
namespace {

void Write(const Ref<ui::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// An absent localization service gives an empty title.
std::string FunctionName(const std::string& key) {
  MyLocalizationManager* names = Service<MyLocalizationManager>::Find();
  return names ? names->FindLocalizationData_GameFunc(FunctionManager::_gSystemLang, key) : std::string();
}

}  // namespace

void store_point_info_00::Init(int iBranchCost, int /*iRoyalti*/) {
  _iBranchCost = iBranchCost;
  BranchOffer("2");
}

void store_point_info_00::MappingGameData(MapSellPoint& mapsellpoint, int iBranchCost, int /*iRoyalti*/) {
  _iBranchCost = iBranchCost;
  // A closed stand has no card, unless it is a special store in state 1 or 2, which shows its
  // offer under another title.
  if (!mapsellpoint._bEnableSell) {
    const bool special = mapsellpoint._iZavizodoStore == 1 || mapsellpoint._iZavizodoStore == 2;
    if (!special) return Show(_goUI, false);
    Show(_goUI, true);
    return BranchOffer("3");
  }
  Show(_goUI, true);
  if (!mapsellpoint._bChainStore) return BranchOffer("2");
  Show(_goChainStore, false);
  Write(_textChainStore, fmt::format("{}", _iBranchCost));
  Write(_textChainStoreTitle, FunctionName("2"));
  // The royalty is also put right in the record itself: 0 becomes 1, and anything from 2 up
  // becomes 5.
  if (mapsellpoint._iRoyalti < 2) {
    mapsellpoint._iRoyalti = 1;
    ShowRoyalty(1);
    return HideManagers();
  }
  mapsellpoint._iRoyalti = 5;
  if (mapsellpoint._strManagerName.empty()) return Manager();
  Manager(mapsellpoint._strManagerName);
}

// Like BranchOffer(), but it leaves the title as it was.
void store_point_info_00::Enable() {
  Show(_goUI, true);
  Show(_goChainStore, true);
  Write(_textChainStore, fmt::format("{}", _iBranchCost));
  Show(_goRoyalti, false);
  Write(_textRoyalti, "");
  HideManagers();
}

// With 3 of 5 the text is "3/5" and the bar is 0.6 full. A cap of 0 leaves the bar empty and
// avoids the division.
void store_point_info_00::Guest(int iCount, int iMax) {
  Write(_textGuestCount, fmt::format("{}/{}", iCount, iMax));
  if (_imageGuestBar)
    _imageGuestBar->SetFillAmount(iMax > 0 ? static_cast<float>(iCount) / static_cast<float>(iMax) : 0);
}

void store_point_info_00::ChainStore() {
  Show(_goChainStore, false);
  Write(_textChainStore, fmt::format("{}", _iBranchCost));
  ShowRoyalty(1);
  HideManagers();
}

// The manager without a name. It and the friend's name tag exclude each other, so each version of
// Manager() hides the other's part.
void store_point_info_00::Manager() {
  Show(_goChainStore, false);
  ShowRoyalty(5);
  Show(_goManager, true);
  Write(_textKakao, "");
  Show(_goKakao, false);
  if (_goManager)
    if (const Ref<ui::Label> label = _goManager->Find<ui::Label>())
      label->SetText(ExcelDataManager::Get().GetGameText("computer_manager"));
}

void store_point_info_00::Manager(const std::string& strNickName) {
  Show(_goChainStore, false);
  ShowRoyalty(5);
  Show(_goManager, false);
  Show(_goKakao, true);
  Write(_textKakao, strNickName);
}

void store_point_info_00::BranchOffer(const std::string& titleKey) {
  Show(_goChainStore, true);
  Write(_textChainStore, fmt::format("{}", _iBranchCost));
  Write(_textChainStoreTitle, FunctionName(titleKey));
  Show(_goRoyalti, false);
  Write(_textRoyalti, "");
  HideManagers();
}

void store_point_info_00::HideManagers() {
  Show(_goKakao, false);
  Show(_goManager, false);
}

void store_point_info_00::ShowRoyalty(int iPercent) {
  Show(_goRoyalti, true);
  Write(_textRoyalti, fmt::format("{}%", iPercent));
}

}  // namespace squeeze
