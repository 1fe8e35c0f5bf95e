/*
 * Runs the yard's ship upgrade panel, which sets the player's ship beside the next one and sells
 * the step up for cp. Enable opens it and fills both columns from the ship table through Upgrade
 * and Fill. A press on the button checks the price and asks, and UpgradeYes checks again, pays,
 * stores the new level and starts IE_Upgrade. That routine plays the change from old ship to new,
 * and until it ends IsUpgrading holds off further purchases and closing. AddShipUpgrade builds the
 * window hidden and wires its buttons.
 */
#include "ocean/ship_upgrade_00.h"

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/ship_data_manager.h"
#include "core/util/function_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "field/area/area_manager.h"
#include "field/services/building_function_manager.h"
#include "ocean/ship_repair.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/scene/game_manager.h"
#include "shell/theme/pop_in.h"
#include "shell/theme/theme.h"
#include "story/quests/quest_manager.h"

namespace squeeze {
namespace {

// Over the port's row and the HUD; the effect lies over the panel, the popups over both.
constexpr int kPanelCanvas = 9;
constexpr int kEffectCanvas = 25;

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

// The pattern comes from the text table at run time, so fmt can't check it while compiling. A text
// whose placeholders don't fit the values passed throws when it is formatted.
std::string Format(const std::string& key, const auto&... values) {
  return fmt::format(fmt::runtime(Text(key)), values...);
}

void SetText(const Ref<ui::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// The level is the row's index in the ship table, counted from 0. A level outside the table, or no
// table at all, gives null, which is how callers learn that there is no next ship.
const ShipInfo* PlayerShip(int iLevel) {
  const ShipDataManager* ships = Service<ShipDataManager>::Find();
  const auto& list = ships ? &ships->GetPlayerShipDataList() : nullptr;
  if (!list || iLevel < 0 || iLevel >= static_cast<int>(list->size())) return nullptr;
  return &(*list)[iLevel];
}

// Points at the manager's own data, so it must be copied before changing anything that should be
// stored as a whole.
UserInfoData* Profile() {
  return GameDataManager::_this ? &GameDataManager::_this->GetUserInfoData() : nullptr;
}

// A float as a player reads it: 6.5 and 18, not 6.500000 or 18.0.
std::string Plain(float value) { return fmt::format("{}", value); }

void PopupOk(const std::string& title, const std::string& text) {
  if (PopupManager::_this) PopupManager::_this->PopupOk(title, text, {});
}

}  // namespace

void ShipUpgrade::SetShipIcon(const std::string& strShipIcon) {
  if (_sprShip) _sprShip->SetPicture(strShipIcon);
}

// Level 0 leads to picture 1 and so on up, except that the last level has a picture of its own
// although the table may have no ship to go with it.
int ship_upgrade_00::NextPicture(int iShipUpgrade) {
  return iShipUpgrade == kLastUpgradeLevel ? kPictureAfterLast : iShipUpgrade + 1;
}

void ship_upgrade_00::Enable() {
  if (_tween) {
    // Set before Show, so the tween already knows what to call when the opening ends.
    _tween->_actionEnableEnd = {this, &ship_upgrade_00::EnableEnd};
    _tween->Show();
  } else {
    Show(_goPopup, true);
  }
  if (const UserInfoData* profile = Profile()) Upgrade(profile->_iShipUpgrade);
  // Stops a routine left from an earlier opening, which would otherwise go on to refill the
  // columns.
  _co.Stop();
  _co = {};
}

void ship_upgrade_00::OnDestroyed() {
  // Gone in the middle of the effect: the key it held waits for nothing now.
  if (IsUpgrading() && BackManager::_this) BackManager::_this->SetTouch(false);
}

// The back key gets the same handler as the close button, and ButtonClose takes it off again.
void ship_upgrade_00::EnableEnd() {
  if (BackManager::_this) BackManager::_this->AddAction({this, &ship_upgrade_00::ButtonClose});
}

void ship_upgrade_00::Fill(const ShipUpgradeColumn& column, const ShipInfo* ship, int iPicture) {
  if (column._spr_Icon) column._spr_Icon->SetPicture(ShipRepair::ShipPicture(iPicture));
  // Without a ship the figures become dashes, but the picture above is already set, so the column
  // past the last ship still shows one.
  if (!ship) {
    for (const Ref<ui::Label>& label :
         {column._label_Level, column._label_Name, column._label_Stamina, column._label_MoveSpeed,
          column._label_CannonSpeed, column._label_CannonRange, column._label_Power,
          column._label_CannonPrice})
      SetText(label, "-");
    return;
  }
  SetText(column._label_Level, Format("upgrade_ship_level", ship->_iLevel));
  SetText(column._label_Name, ship->_strName);
  SetText(column._label_Stamina, fmt::format("{}", ship->_iHp));
  SetText(column._label_MoveSpeed, Plain(ship->_fMoveSpeed));
  SetText(column._label_CannonSpeed, Plain(ship->_fCannonSpeed));
  SetText(column._label_CannonRange, Plain(ship->_fCannonRange));
  SetText(column._label_Power, fmt::format("{}", ship->_iAttack));
  SetText(column._label_CannonPrice, fmt::format("{}", ship->_iCannonPrice));
}

// At level 1 the left column shows row 1, the right column row 2, and the price is the one in row
// 2. The level is passed in and not read from the profile, because IE_Upgrade needs to show the
// old comparison after the new level is stored.
void ship_upgrade_00::Upgrade(int iShipUpgrade) {
  Show(_goUpgrade, true);
  Fill(_1, PlayerShip(iShipUpgrade), iShipUpgrade);
  const ShipInfo* next = PlayerShip(iShipUpgrade + 1);
  Fill(_2, next, NextPicture(iShipUpgrade));
  // A price of 0 or less marks a ship that is not for sale, so the lock takes the button's place
  // just as it does when there is no next row.
  const bool offered = next && next->_iPriceUpgrade > 0;
  Show(_goUpgradeButton, offered);
  Show(_goLockUpgrade, !offered);
  SetText(_labelUpgrade, offered ? FunctionManager::FormatN0(next->_iPriceUpgrade) : "-");
}

void ship_upgrade_00::ButtonUpgrade() {
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  // While the old ship turns into the new one the panel still shows the old comparison: a press would buy
  // the ship after next, at a price nobody was shown.
  if (IsUpgrading()) return;
  const UserInfoData* profile = Profile();
  if (!profile) return;
  if (profile->_iShipUpgrade > 2) return Show(_goUpgrade, false);
  const ShipInfo* next = PlayerShip(profile->_iShipUpgrade + 1);
  // The same test that decides whether Upgrade shows the button.
  if (!next || next->_iPriceUpgrade <= 0) return;
  const int price = next->_iPriceUpgrade;
  // Without an InventoryManager the player is told of a shortage, since nothing could be charged.
  if (!InventoryManager::_this || !InventoryManager::_this->IsCp(price))
    return PopupOk(Text("cp_shortage_title"), Text("cp_shortage_text"));
  if (PopupManager::_this)
    PopupManager::_this->PopupYesNo(
        Text("upgrade_title"), Format("upgrade_text_1", next->_strName, FunctionManager::FormatN0(price)),
        {this, &ship_upgrade_00::UpgradeYes});
}

void ship_upgrade_00::UpgradeYes(int iUpgradeYes) {
  // Only an answer of 1 is a yes. The ship and the balance are looked up afresh below, since the
  // question may have stood open for a while.
  if (iUpgradeYes != 1 || IsUpgrading()) return;
  UserInfoData* profile = Profile();
  const ShipInfo* next = profile ? PlayerShip(profile->_iShipUpgrade + 1) : nullptr;
  if (!next || !InventoryManager::_this || !InventoryManager::_this->IsCp(next->_iPriceUpgrade)) return;
  // Holds the back key during the effect. IE_Upgrade lets it go at its end, or OnDestroyed if the
  // panel goes first.
  if (BackManager::_this) BackManager::_this->SetTouch(true);
  UserInfoData changed = *profile;
  changed._bShip = true;
  changed._iShipUpgrade += 1;
  // The new ship starts with its full HP from the table, whatever damage the old one had.
  changed._iShipHp = next->_iHp;
  // The charge goes in as a negative amount.
  InventoryManager::_this->UseCp(-next->_iPriceUpgrade);
  GameDataManager::_this->SetUserInfoData(changed);
  // Called after the profile is stored, so that quests are checked against the new level.
  if (QuestManager::_this) QuestManager::_this->ProgressCheck();
  _co.Stop();
  // Payment and level are settled before the effect starts, so cutting it short loses the player
  // nothing.
  _co = Run(IE_Upgrade(changed._iShipUpgrade));
}

// Takes the new level, which the profile already holds. Going from 1 to 2, it first shows picture
// 1 over columns 1 and 2, then picture 2 over columns 2 and 3.
Routine ship_upgrade_00::IE_Upgrade(int iShipUpgrade) {
  co_await Seconds(kEffectDelay);
  Ref<Object> effect;
  if (_goUpgradeEffect) {
    effect = &_goUpgradeEffect(Self());
    if (GameManager::_this) effect->SetLocalPosition(GameManager::_this->GetUIRootLocalPos());
    effect->SetLocalScale(Vec3(1));
    if (const Ref<ShipUpgrade> picture = effect->Find<ShipUpgrade>())
      picture->SetShipIcon(ShipRepair::ShipPicture(iShipUpgrade - 1));
  }
  Upgrade(iShipUpgrade - 1);
  AudioManager::This().PlaySound(GameSound::CoinAppear);
  co_await Seconds(kOldPictureSeconds);
  // The effect is tested again after each wait, as it may have been destroyed in the meantime.
  if (effect)
    if (const Ref<ShipUpgrade> picture = effect->Find<ShipUpgrade>())
      picture->SetShipIcon(ShipRepair::ShipPicture(iShipUpgrade));
  Upgrade(iShipUpgrade);
  // The ship standing in the area is refreshed together with the picture, while the effect still
  // lies over the panel.
  if (AreaManager::_this) AreaManager::_this->EnableAreaObjectShip();
  co_await Seconds(kNewPictureSeconds);
  if (effect) effect->Destroy();
  if (BackManager::_this) BackManager::_this->SetTouch(false);
  PopupOk(Text("upgrade_title"),
          Format("upgrade_text_2", PlayerShip(iShipUpgrade) ? PlayerShip(iShipUpgrade)->_strName : ""));
}

void ship_upgrade_00::ButtonClose() {
  // Closing waits for the effect, so the routine can reach the steps that remove the picture and
  // free the back key.
  if (IsUpgrading()) return;
  if (BackManager::_this) BackManager::_this->ResetAction();
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  Show(_goPopup, false);
  if (BuildingFunctionManager::_this) BuildingFunctionManager::_this->ButtonDisable();
}

// ---- The layout

namespace {

constexpr Vec2 kCardSize{640, 980};
constexpr float kCaptionX = -200;
constexpr float kThisX = 30;
constexpr float kNextX = 210;
// The six rows run from 60 down to -250 in steps of 62, which keeps them inside the table's well,
// from 105 to -295. Changing the step or the number of rows means resizing the well too.
constexpr float kRowTop = 60;
constexpr float kRowStep = 62;

// The ship's picture as the hammers ring: a veil, and the ship in a burst of light.
Object& BuildUpgradeEffect(Object& parent) {
  Object& effect = parent.AddChild("upgrade_effect");
  effect.Add<ui::Canvas>().order = kEffectCanvas;
  theme::Veil(effect, "veil").SetAlpha(0.35f);
  ui::Sprite& glow = effect.AddChild("glow").Add<ui::Sprite>("ui/dot");
  glow.SetSize(Vec2(420));
  glow.SetTint({1, 0.95f, 0.6f, 0.8f});
  glow.SetDepth(1);
  // Sits on the effect's root, where IE_Upgrade looks it up to swap the picture.
  ShipUpgrade& upgrade = effect.Add<ShipUpgrade>();
  upgrade._sprShip = effect.AddChild("ship").Add<ui::Sprite>(ShipRepair::ShipPicture(0));
  upgrade._sprShip->SetSize(Vec2(240));
  upgrade._sprShip->SetDepth(2);
  return effect;
}

ShipUpgradeColumn BuildColumn(Object& card, const char* name, float x) {
  ShipUpgradeColumn column;
  Object& top = card.AddChild(name, {x, 0, 0});
  column._spr_Icon = top.AddChild("icon", {0, 300, 0}).Add<ui::Sprite>(ShipRepair::ShipPicture(0));
  column._spr_Icon->SetSize(Vec2(140));
  column._spr_Icon->SetDepth(2);
  column._label_Level = theme::Heading(top, "level", {0, 200}, "", {170, 44});
  column._label_Name = theme::Note(top, "name", {0, 150}, {176, 56});
  // The order must match the captions in AddShipUpgrade, because a figure and its caption share
  // nothing but their row number.
  Ref<ui::Label>* rows[] = {&column._label_Stamina,     &column._label_MoveSpeed, &column._label_CannonSpeed,
                            &column._label_CannonRange, &column._label_Power,     &column._label_CannonPrice};
  for (size_t i = 0; i < std::size(rows); ++i)
    *rows[i] = theme::Heading(top, fmt::format("row{}", i), {0, kRowTop - kRowStep * static_cast<float>(i)},
                              "", {160, 44});
  return column;
}

}  // namespace

ship_upgrade_00& AddShipUpgrade(Object& parent) {
  // Collected while the window is built and handed over whole when the panel component is added at
  // the end.
  ship_upgrade_00Parts parts;
  Object& holder = parent.AddChild("ship_upgrade");
  holder.Add<ui::Canvas>().order = kPanelCanvas;
  Object& popup = holder.AddChild("window");
  parts._goPopup = popup;
  theme::Veil(popup, "veil");
  ui::Sprite& body = theme::Card(popup, "card", kCardSize);
  Object& card = body.Self();
  theme::Heading(card, "title", {0, 430}, Text("upgrade_panel_title"), {460, 60});
  ui::Sprite& close = theme::IconButton(card, "close", {290, 460}, "ui/icon_close", 76);

  // Columns, price, button and lock all hang on this object, so hiding it clears them together and
  // leaves the title and the close button.
  Object& upgrade = card.AddChild("upgrade");
  parts._goUpgrade = upgrade;
  theme::Well(upgrade, "table", {600, 400}, {0, -95});
  parts._1 = BuildColumn(upgrade, "this", kThisX);
  parts._2 = BuildColumn(upgrade, "next", kNextX);
  theme::Caption(upgrade, "arrow", {(kThisX + kNextX) / 2, 300}, {60, 60}, "▶", 44).SetDepth(3);
  static constexpr const char* kRows[] = {"upgrade_stamina",      "upgrade_move_speed",
                                          "upgrade_cannon_speed", "upgrade_cannon_range",
                                          "upgrade_power",        "upgrade_cannon_price"};
  for (size_t i = 0; i < std::size(kRows); ++i)
    theme::Note(upgrade, fmt::format("caption{}", i), {kCaptionX, kRowTop - kRowStep * static_cast<float>(i)},
                {190, 44}, Text(kRows[i]))
        .SetDepth(2);

  // The price and the button, or the lock where the yard builds no further.
  Object& price = upgrade.AddChild("price", {0, -335, 0});
  theme::Note(price, "caption", {-150, 0}, {200, 44}, Text("upgrade_price"));
  ui::Sprite& gem = price.AddChild("gem", {10, 0, 0}).Add<ui::Sprite>("ui/gem");
  gem.SetSize(Vec2(48));
  parts._labelUpgrade = theme::Heading(price, "figure", {110, 0}, "", {160, 48});
  ui::Sprite& button =
      theme::Button(upgrade, "upgrade", {0, -420}, Text("upgrade_button"), theme::Tone::Green, {320, 96});
  parts._goUpgradeButton = button.Self();
  // Lies in the same place as the button, and Upgrade shows one of the two.
  Object& lock = upgrade.AddChild("lock", {0, -420, 0});
  parts._goLockUpgrade = lock;
  ui::Sprite& padlock = lock.AddChild("icon", {-190, 0, 0}).Add<ui::Sprite>("ui/icon_lock");
  padlock.SetSize(Vec2(64));
  theme::Body(lock, "text", {40, 0}, {400, 90}, Text("upgrade_locked"));
  // The builder is stored, not an effect: IE_Upgrade makes a new one for each purchase and
  // destroys it afterwards.
  parts._goUpgradeEffect = BuildUpgradeEffect;

  PopupTween& tween = popup.Add<PopupTween>();
  tween._tsPopup = card.Find<theme::PopIn>();
  parts._tween = tween;
  popup.SetActive(false);

  // The component goes on the holder, not on the window, so it stays on an active object while the
  // window is hidden.
  ship_upgrade_00& panel = holder.Add<ship_upgrade_00>(std::move(parts));
  close.OnClick(panel, &ship_upgrade_00::ButtonClose);
  button.OnClick(panel, &ship_upgrade_00::ButtonUpgrade);
  return panel;
}

}  // namespace squeeze
