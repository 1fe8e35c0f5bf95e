#pragma once

#include <string>

#include "engine/scene/component.h"

namespace squeeze {

class star_pop_00;

struct ItemInfo;
class PopupTween;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

// The confirmation of a gift taken from the mailbox: its picture and what it brings. An item gift waits
// while the bag is full.
class PopupGiftAccept : public Component {
 public:
  static constexpr int kIngredientGift = 106;
  static constexpr int kItemGift = 107;

  void SetItemNum(int iItemNum, int iItemType);
  // The title stays the panel's own; the body is shown in dark text for mail of type 1, light otherwise.
  void Enable(const std::string& strTitle, const std::string& strText, Action<> action, int iMailType = 0);
  void ButtonOk();
  // The picture of a gift kind, or "" when the kind keeps the picture as it is.
  static std::string GiftPicture(int iItemType, int iItemNum);

  Ref<ui::Sprite> _sprIconGift;
  Ref<Object> _goPlate;  // the dark plate behind light text
  Ref<ui::Label> _labelText;
  Ref<ui::Label> _labelTitle;
  Ref<PopupTween> _tween;
  Action<> _action;
  int _iItemNum = 0;
  int _iItemType = 0;

 private:
  void EnableEnd();
};

// The confirmation of a manager request taken from the mailbox.
class PopupManagerAccept : public Component {
 public:
  void Enable(const std::string& strTitle, const std::string& strText, Action<> action);
  void ButtonOk();

  Ref<ui::Label> _labelManagerName;
  Ref<ui::Label> _labelText;
  Ref<ui::Label> _labelTitle;
  Ref<PopupTween> _tween;
  Action<> _action;

 private:
  void EnableEnd();
};

// A panel for an item received, and one for an item that can be switched on with its price.
class PopupItemManager : public Component {
 public:
  static inline Ref<PopupItemManager> _this;

  void ItemGet(const ItemInfo& item, Action<> action);
  void ItemActivation(const ItemInfo& item, Action<> action);
  void ButtonClose();

  Ref<Object> _goItemGet;
  Ref<ui::Sprite> _sprGetItem;
  Ref<ui::Label> _labelGetItemName;
  Ref<ui::Label> _labelGetItemCount;
  Ref<Object> _goItemActivation;
  Ref<ui::Sprite> _sprActivationItem;
  Ref<ui::Label> _labelActivationItemName;
  Ref<Object> _goOnePrice;
  Ref<Object> _goTwoPrices;
  Ref<ui::Sprite> _sprActivationItemPrice;
  Ref<ui::Label> _labelActivationItemPrice;
  Ref<ui::Label> _labelActivationItemPriceTwo[2];
  Ref<ui::Label> _labelActivationItemText;
  Ref<PopupTween> _tween;
  Action<> _action;

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
  void Open(Action<> action);
  void EnableEnd();
};

// Whether to load the save of the profile that the player signed in to: its player, level and franchise.
class GoogleData_Load_00 : public Component {
 public:
  void Enable(const std::string& strUserName, const std::string& strLevel, const std::string& strFrnName,
              const std::string& strUserID, Action<std::string> actionYes, Action<> actionNo);
  void ButtonYes();
  void ButtonNo();
  void Disable();

  Ref<Object> _goPopup;
  Ref<ui::Label> _labelText_1;
  Ref<ui::Label> _labelName;
  Ref<ui::Label> _labelFrnName;
  Ref<ui::Label> _labelLevel;
  Ref<PopupTween> _tween;
  std::string _strUserId;
  Action<std::string> _actionYes;
  Action<> _actionNo;

 private:
  void EnableEnd();
  // Closes, gives the settings back and only then answers: the answer may open another popup.
  void Answer(bool bYes);
};

// Whether to link this game to the profile that the player signed in to.
class GooglePlay_connect_00 : public Component {
 public:
  void Enable(Action<> actionYes, Action<> actionNo);
  void ButtonYes();
  void ButtonNo();
  void Didsable();

  Ref<Object> _goPopup;
  Ref<ui::Label> _labelTitle;
  Ref<PopupTween> _tween;
  Action<> _actionYes;
  Action<> _actionNo;

 private:
  void EnableEnd();
  void Answer(bool bYes);
};

// The popularity a sale or a purchase brings, with the star's flight when it raises the island's level.
class PopupEtcManager : public Component {
 public:
  static inline Ref<PopupEtcManager> _this;

  // A stand's remaining customers are set too, unless its index is -1.
  void EnableStarPopup(int iIncreasedPop, Action<> actionStop, int iSellPointIndex = -1,
                       int iLeftCustomerCount = -1);
  void DisableStarPopup();
  // The two profile questions, when the scene has them.
  void PopupGoogleDataLoad(const std::string& strUserName, const std::string& strLevel,
                           const std::string& strFrnName, const std::string& strUserId,
                           Action<std::string> actionYes, Action<> actionNo);
  void PopupGooglePlayConnect(Action<> actionYes, Action<> actionNo);

  Ref<Object> _goPopupStar;
  Ref<star_pop_00> _scr_star_pop_00;
  Ref<GoogleData_Load_00> _scrGoogleDataLoad00;
  Ref<GooglePlay_connect_00> _scrGoogleConnect00;
  Action<> _actionStarStop;

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
};

// Builds the three, hidden, under `parent`.
PopupGiftAccept& AddPopupGiftAccept(Object& parent);
PopupManagerAccept& AddPopupManagerAccept(Object& parent);
PopupItemManager& AddPopupItemManager(Object& parent);
PopupEtcManager& AddPopupEtcManager(Object& parent);

}  // namespace squeeze
