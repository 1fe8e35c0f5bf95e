#pragma once

#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class PopupTween;
class menu_stamp_00;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

// The parts of the player's information that its layout makes.
struct menu_myinfo_00Parts {
  Ref<Object> _goPopup;
  Ref<PopupTween> _tween;
  // The player as the story draws them, beside the figures.
  Ref<Object> _goPlayer;
  Ref<ui::Label> _labelLevel;
  Ref<ui::Label> _labelUserName;
  Ref<ui::Label> _labelHp;
  Ref<ui::Label> _labelXp;
  Ref<ui::Label> _labelPriceJuice;
  Ref<ui::Label> _labelPriceWaffle;
  Ref<ui::Label> _labelIngrediantDiscount;
  Ref<ui::Label> _labelItemDiscount;
  Ref<ui::Label> _labelCustomerCount;
  Ref<ui::Label> _labelPopularityBonus;
  Ref<ui::Label> _labelClearQuest;
  Ref<ui::Label> _labelOpenBox;
  Ref<ui::Label> _labelRemovedPirateShipCount;
  Ref<ui::Sprite> _sprHp;
  Ref<ui::Sprite> _sprXp;
  Ref<Object> _goGalleryButton;
  Ref<menu_stamp_00> _scr_menu_stamp_00;
};

// The player's information: level, name, HP and experience on bars, the stats that the hospital and the
// library raise, three lifetime counts, a new name, and the stamp book.
class menu_myinfo_00 : public Component, public menu_myinfo_00Parts {
 public:
  static inline Ref<menu_myinfo_00> _this;
  // The bars are this wide at nothing, and this much wider when full.
  static constexpr int kBarStub = 15;
  static constexpr int kBarSpan = 267;

  explicit menu_myinfo_00(menu_myinfo_00Parts parts) : menu_myinfo_00Parts(std::move(parts)) {}

  // Fills and shows the screen; `actionDisable` runs when it closes.
  void Enable(Action<> actionDisable = {});
  void ButtonClose();
  void Disable();
  void ButtonName();
  // The name input has taken the new name.
  void MyInfoName();
  void ButtonGallery();
  // Records the stamps earned so far and opens the book over the screen.
  void ButtonStamp();
  void EnablePlayerModel(bool bEnable);
  bool IsOpen() const;

  // The HP bar's width: the product in whole numbers, the share in floating point, then truncated.
  static int HpBarWidth(int iHp, int iHpMax);
  static int XpBarWidth(float fXp);

  Action<> _actionDisable;

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
  void EnableEnd();
  void Fill();
  // The back key while the name input is up: it closes, and the player comes back.
  void NameCancel();

  bool _bNaming = false;
};

// Builds the screen, hidden, with the stamp book over it, under `parent`.
menu_myinfo_00& AddPlayerInfo(Object& parent);

}  // namespace squeeze
