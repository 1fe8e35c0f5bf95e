#pragma once

#include <string>
#include <vector>

#include "core/save/game_data.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace squeeze {

namespace ui {
class Label;
}
class store_point_info_00;

// A stand of the island: the business side of it. It keeps no state of its own beyond its build values: once
// bound, every count and flag lives in the stand's record of the save tree, so the save and the day's rules
// see the same stand as the player does.
class AreaSellPoint : public Component {
 public:
  // The first opening gives this many waiting customers, which is also the cap.
  static constexpr int kFirstCustomers = 5;
  // Chain store royalties, in percent.
  static constexpr int kOwnRoyalti = 1;
  static constexpr int kManagedRoyalti = 5;
  // How near the avatar must be for the menu to open.
  static constexpr float kMenuReach = 5.0f;
  static constexpr int kManagerCost = 200;
  static constexpr int kBranchPopularity = 15;
  static constexpr int kSpecialStorePopularity = 30;
  // What a sale needs of each ingredient, fruit going to both kinds.
  static constexpr int kFruitNeeded = 18;
  static constexpr int kIceNeeded = 18;
  static constexpr int kOtherNeeded = 5;
  // The menu's buttons by their place: sell, the state's own action, close.
  enum Option { kSell = 1, kAction = 2, kClose = 3 };

  // ---- Build values
  int _iType = 0;            // 0 juice, 1 waffle
  int _iSellPointIndex = 0;  // equals the stand's place in the island's list
  int _iSellPointNumber = 0;
  int _iBranchCost = 0;
  int _iRoyalti = 0;
  // The looks: plain, chain store, managed marker, special store. Any may be absent.
  Ref<Object> _goLocation, _goChainStore, _goChainStorePlayer, _goZavizodoStore;
  // The bursts that greet a purchase: over the new chain store, and over the marker of its manager.
  Ref<Object> _goChainStoreEffect, _goChainStorePlayerEffect;
  Ref<Object> _goUi;     // the label over the stand
  Ref<Object> _goFocus;  // the ring that the tutorial's highlight blinks
  Ref<Object> _goUiMenu;
  std::vector<Ref<Object>> _listUiMenu;  // sell, action, close
  Ref<ui::Label> _textMenu;
  Ref<ui::Label> _textMenuAction;  // the caption of the state's own action
  Ref<store_point_info_00> _scr_store_point_info_00;

  // Binds the stand to its record on that island; the record's number becomes the stand's.
  void MappingGameData(int iIsland, MapSellPoint& mapsellpoint);
  bool IsBound() const { return Record() != nullptr; }

  // Opening sets 5 of 5 customers the first time only; closing keeps the counts.
  void SetSellPointEnable(bool bEnableSell);
  bool IsSellPointEnable() const;
  bool GetEnableSell() const { return IsSellPointEnable(); }
  bool IsZavizodoStore() const;

  // The cap, without clamping the waiting count.
  void SetCustomerCountMax(int iCustomerCountMax);
  void MaxCustomerCount();
  // The day's refill: the player's daily customers more, never above the cap.
  void InitCustomerCount();
  // Waiting customers, never above the cap.
  void SetSellPointCustomerCount(int iCustomerCount);

  int GetCustomerCount() const;
  // The card shows the waiting count and the cap.
  void UiCustomerCount();
  int GetCustomerCountMax() const;
  bool GetChainStore() const;
  int GetRoyalti() const;
  int GetZavizodoStore() const;
  std::string GetManagerName() const;

  // ---- The menu, which opens only while the avatar is within reach
  void EnableUiMenu();
  void DisableUiMenu();
  bool IsUiMenu() const;
  void ButtonUiMenu(int iOption);
  // The answers of the popups: 1 goes on.
  void ButtonResult(int iResult);
  void ButtonClose() { EnableUiMenu(); }
  void IngredientMaxCount(int iResult);
  void PopupResult_InventoryEmptyCheck(int iResult);
  // A friend runs the stand from now, or stops.
  void FriendManager(const std::string& strFriendName);
  void ManagerCancle();

  void EnableUiInfo(bool bEnable);
  // The tutorial's highlight: on, it blinks every half second, starting dark.
  void Focus(bool bEnable);
  bool IsFocusLit() const { return _bFocusLit; }

 private:
  // When the popularity that a purchase brought has been shown: the quest check, then the save.
  void StartPopupClose();
  void OnCreated() override;
  void OnEnabled() override;
  void OnLateUpdate() override;
  void OnDestroyed() override { Focus(false); }

  MapSellPoint* Record() const;
  bool IsAvatarNear() const;
  bool IsLabelAllowed() const;
  // Slides the open menu or the card sideways, facing the camera, until its panel lies within the screen's
  // width, and, when asked, level with the HUD's side columns (the minimap, the basket) between them. False
  // when the top bar would cover half of it or more.
  bool KeepOnScreen(Object& overhead, const Vec3& home, bool bBesideColumns);
  bool HasIngredients() const;
  void StartStandGame();
  void ShowChainStoreLooks();
  void ShowLooks();
  void HidePurchaseEffects();
  Routine IE_Focus();

  int _iIsland = -1;
  bool _bFocusLit = false;
  Vec3 _vecMenuHome{};  // where the menu hangs over the stand, before any slide
  Vec3 _vecCardHome{};  // and the card
  RoutineHandle _co;
};

// Gives the stand its two purchase bursts, hidden until a purchase shows them.
void AddPurchaseEffects(Object& stand, AreaSellPoint& point);

}  // namespace squeeze
