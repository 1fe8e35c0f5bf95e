#pragma once

#include <string>

#include "core/save/game_data.h"
#include "engine/scene/component.h"

namespace squeeze {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// The card over a stand: its waiting customers on a bar, the price of making it a branch, the royalty it
// pays and who manages it. The stand drives it; the card only shows.
class store_point_info_00 : public Component {
 public:
  Ref<Object> _goUI;
  Ref<ui::Sprite> _imageGuestBar;  // filled as far as the stand is full
  Ref<ui::Label> _textGuestCount;
  Ref<Object> _goRoyalti;
  Ref<ui::Label> _textRoyalti;
  Ref<Object> _goChainStore;
  Ref<ui::Label> _textChainStore;
  Ref<ui::Label> _textChainStoreTitle;
  Ref<Object> _goKakao;
  Ref<ui::Label> _textKakao;
  Ref<Object> _goManager;
  int _iBranchCost = 0;

  void Init(int iBranchCost, int iRoyalti);
  // Shows the saved state; an open chain store's royalty is set to 1 or 5 in the record.
  void MappingGameData(MapSellPoint& mapsellpoint, int iBranchCost, int iRoyalti);
  void Enable();
  void Guest(int iCount, int iMax);
  void ChainStore();
  void Manager();
  void Manager(const std::string& strNickName);

 private:
  // The branch offer with its price, under the title of that function key.
  void BranchOffer(const std::string& titleKey);
  void HideManagers();
  void ShowRoyalty(int iPercent);
};

}  // namespace squeeze
