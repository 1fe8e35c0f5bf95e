/*
 * Offers gold, CP or a second chance in return for a video clip, and places the gift box that
 * carries one of these offers. AdPopup opens a question, its yes leads to ShowAd, and the ad
 * wrapper's callbacks then lead either through OnVideoAdRewarded and SetRewardInvoke to SetReward,
 * or to FailPopup. Between these steps the kind, the amount and the caller's two actions wait in
 * the manager's fields, so a new AdPopup replaces those of the one before. The box has its own
 * lifetime, while the clock that decides when one appears is kept in GameDataManager. The builders
 * at the end lay out the questions and the box and connect their buttons.
 */
#include "server/ads/ad_manager.h"

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/util/function_manager.h"
#include "engine/animation/tween.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/platform/http.h"
#include "engine/platform/random.h"
#include "engine/render/model_view.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_router.h"
#include "field/characters/character_player.h"
#include "field/objects/pop_in_button.h"
#include "islands/island_table.h"
#include "minigames/frame/mini_game_manager.h"
#include "ocean/ocean_manager.h"
#include "server/ads/ad_x_manager.h"
#include "server/analytics/apps_flyer_manger.h"
#include "server/network_manager.h"
#include "server/services/torvane_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/cash_shop/cash_shop_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/popups/toast_manager.h"
#include "shell/scene/game_field_manager.h"
#include "shell/theme/pop_in.h"
#include "shell/theme/theme.h"
#include "stands/customers/main_game_info_manager.h"
#include "stands/main_game_data_manager.h"
#include "story/effects/cut_in_manager.h"
#include "story/script/game_event_manager.h"

namespace squeeze {
namespace {

// Over the HUD, the stands and their result, under the modal popup that tells of a failure.
constexpr int kAdCanvas = 29;
constexpr float kBurstSeconds = 1.1f;
// How near the avatar comes before the box offers its video.
constexpr float kBoxTouchReach = 3;
// The box stands out on the lawn, larger than its model.
constexpr float kBoxScale = 1.5f;
constexpr float kFailDelay = 0.01f;
constexpr Vec3 kButtonSize{1};
constexpr float kButtonHeight = 2.2f;
// At scale 1 this makes the 200 by 84 button 4 metres wide and 1.68 high.
constexpr float kButtonPixelsPerMetre = 50;

std::string Text(const std::string& key) { return ExcelDataManager::GameText(key); }

// The label that the analytics hear for each kind that grants.
const char* BonusLabel(VideoAdType adType) {
  switch (adType) {
    case VideoAdType::MainGameExit:
      return "장사종료";
    case VideoAdType::GameFieldObject:
      return "선물상자";
    case VideoAdType::EventShop:
      return "무료CP";
    case VideoAdType::PortEnter:
      return "항해CP";
    case VideoAdType::GameOver:
      return "퀘스트연장";
    // Not sent from here: SetRewardInvoke returns before the analytics call for kinds that grant
    // nothing.
    default:
      return "";
  }
}

// Null before the field or its player exists, so callers have to check.
CharacterPlayer* Avatar() {
  if (!GameFieldManager::_this) return nullptr;
  return GameFieldManager::_this->GetPlayerCharacter().Get();
}

}  // namespace

// ---- The questions

void ad_bonus_popup_00::Enable(const std::string& strTitle, const std::string& strText, int iType,
                               int iAmount, Action<> actionAdEnd, Action<> actionNo) {
  _actionAdEnd = std::move(actionAdEnd);
  _actionNo = std::move(actionNo);
  // Type 0 is gold and 1 is CP; another type leaves the icon as it was.
  if (_sprIcon && (iType == 0 || iType == 1)) _sprIcon->SetPicture(iType == 0 ? "ui/coin" : "ui/gem");
  if (_labelTitle) _labelTitle->SetText(strTitle);
  // The pattern comes from the text table and is known only at run time, hence fmt::runtime. The
  // amount fills its placeholder, and a malformed pattern throws.
  if (_labelText) _labelText->SetText(fmt::format(fmt::runtime(strText), iAmount));
  if (_labelReward) _labelReward->SetText(FunctionManager::FormatN0(iAmount));
  if (!_goPopup) return;
  // Set before Show, so that the end of the opening is heard. Only then does the back key get its
  // no.
  _goPopup->_actionEnableEnd = {this, &ad_bonus_popup_00::EnableEnd};
  _goPopup->Show();
}

void ad_bonus_popup_00::EnableEnd() {
  if (BackManager::_this) BackManager::_this->AddAction({this, &ad_bonus_popup_00::ButtonNo});
}

void ad_bonus_popup_00::ButtonYes() {
  if (!_goPopup || !_goPopup->IsShown()) return;
  // Offline the question stays open and only a toast appears, so the player can press yes again
  // once connected.
  if (!Http::IsReachable()) {
    if (ToastManager::_this) ToastManager::_this->Toast(0, {Text("network_not_connect")});
    return;
  }
  _goPopup->Close();
  _actionAdEnd();
}

void ad_bonus_popup_00::ButtonNo() {
  if (!_goPopup || !_goPopup->IsShown()) return;
  // The copy keeps the action alive while it runs, even if it opens this question again and so
  // overwrites the field.
  const Action<> no = _actionNo;
  _goPopup->Close();
  no();
}

// ---- The gift box

void AdObjectBox::OnCreated() { _this = this; }

void AdObjectBox::OnStart() {
  DisableBoxButton();
  _coDestroy = Run(IEDestroy());
}

// Counts the box's lifetime in scene time. A box that nobody opens in _fRecreateTime seconds
// leaves by the same route as one that was used, without a reward.
Routine AdObjectBox::IEDestroy() {
  float lived = 0;
  while (lived < _fRecreateTime) {
    co_await NextStep();
    lived += Time::Delta();
  }
  DestroyBoxStart();
}

void AdObjectBox::SetPosition(const Vec3& vecPosition) { Self().SetPosition(vecPosition); }

void AdObjectBox::DestroyBoxStart() {
  // The lifetime's end and the end of a reward can both lead here; the flag lets the burst and its
  // sound run once.
  if (_bGoing) return;
  _bGoing = true;
  _coDestroy.Stop();
  DisableBoxButton();
  // The shrinking takes 0.88 of the 1.1 seconds, so the model is down to nothing before DisableBox
  // switches it off.
  if (_goBox) _goBox->Add<ScaleTween>(_goBox->LocalScale(), Vec3(0), kBurstSeconds * 0.8f, Ease::InBack);
  AudioManager::This().PlaySound(GameSound::CoinGet);
  CallAfter(kBurstSeconds, &AdObjectBox::DisableBox);
}

void AdObjectBox::DisableBox() {
  DisableBoxButton();
  Show(_goBox, false);
  // The object is switched off, not destroyed. CreateBox destroys it when the next box comes.
  Self().SetActive(false);
}

void AdObjectBox::DisableBoxButton() {
  if (_goButton) PopInButton::Hide(*_goButton);
}

void AdObjectBox::OnTriggerEnter(Collider& other) {
  // Other bodies pass through unnoticed, and a box that is already going offers nothing more.
  if (!CharacterPlayer::IsAvatar(other) || _bGoing || !_goButton) return;
  PopInButton::Show(*_goButton, kButtonSize);
}

void AdObjectBox::OnTriggerExit(Collider& other) {
  if (CharacterPlayer::IsAvatar(other)) DisableBoxButton();
}

void AdObjectBox::ButtonAd() {
  // A cut-in or a running mini game keeps the screen, and a departing box cannot be opened.
  if (CutInManager::IsCutIn() || MiniGameManager::IsEnable() || _bGoing) return;
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  DisableBoxButton();
  // No actions are needed: the kind alone tells the manager to send the box away after a reward. A
  // no leaves the box standing, and its button returns when the avatar steps in again.
  if (AdManager::_this) AdManager::_this->AdPopup(VideoAdType::GameFieldObject, {}, {});
}

// ---- The offers

void AdManager::OnCreated() { _this = this; }

void AdManager::OnStart() {
  // The manager of the scene loaded last hears how each clip went.
  AdXManager& wrapper = AdXManager::_this();
  // Clears whatever an earlier manager registered before this one's three callbacks go in.
  wrapper.DeleteAction();
  wrapper.SetAction({this, &AdManager::OnVideoAdRewarded}, {this, &AdManager::OnVideoShowFail},
                    {this, &AdManager::OnVideoClosed});
}

void AdManager::OnDestroyed() {
  if (AdXManager::Exists()) AdXManager::_this().DeleteAction();
}

bool AdManager::AdPopup(VideoAdType adType, Action<> actionAdEnd, Action<> actionNo) {
  // At sea only the port offer is allowed. This refusal is silent: unlike the offline one below,
  // it does not run actionNo.
  if (OceanManager::_this && adType != VideoAdType::PortEnter) return false;
  if (!NetworkManager::InternetConnectCheck()) {
    PopupClose();
    actionNo();
    return false;
  }
  Show(_goBlack, true);
  // Kept for the callbacks, which arrive later and carry neither the kind nor the caller's
  // actions.
  _adType = adType;
  _actionAdEnd = std::move(actionAdEnd);
  _actionNo = std::move(actionNo);
  const Action<> yes{this, &AdManager::PopupActionYes};
  const Action<> no{this, &AdManager::PopupActionNo};
  const auto ask = [&](Ref<ad_bonus_popup_00> popup, const char* title, const char* text, int iType,
                       int iAmount) {
    // The amount is fixed when the question opens, so a random one is drawn once and the player is
    // granted the number that was shown.
    _iAmount = iAmount;
    // The shared holder starts inactive and has to be on before a question under it can show.
    Show(_goPopup_Ad, true);
    if (popup) popup->Enable(Text(title), Text(text), iType, iAmount, yes, no);
  };
  switch (adType) {
    case VideoAdType::MainGameExit:
      ask(_scrPopup, "ad_bonus_gold_title", "ad_bonus_gold_text", 0,
          StandBonusGold(MainGameInfoManager::_this ? MainGameInfoManager::_this->GetResultInfo()._iSales
                                                    : 0));
      break;
    case VideoAdType::GameFieldObject:
      ask(_scrPopup, "ad_bonus_cp_title", "ad_bonus_cp_text", 1, Random::Range(10, 21));
      break;
    case VideoAdType::EventShop:
      ask(_scrFreeCP_info_pop_00, "ad_bonus_cp_title", "ad_bonus_cp_text", 1, kEventShopCp);
      break;
    case VideoAdType::PortEnter:
      // The CP won from the pirates on this voyage, which reaches the player only by this offer.
      ask(_scrPopup, "ad_bonus_port_enter_title", "ad_bonus_port_enter_text", 1,
          OceanManager::_this ? OceanManager::_this->GetAcquireCp() : 0);
      break;
    case VideoAdType::GameOver:
      // This kind has no question here; the clip starts at once.
      ShowAd();
      break;
    default:
      break;
  }
  return true;
}

int AdManager::StandBonusGold(int iSales) {
  // The cast drops any fraction of a coin before the cap is applied.
  return std::min(static_cast<int>(static_cast<float>(iSales) * kStandGoldRate), kStandGoldCap);
}

void AdManager::ShowAd() {
  if (!TorvaneManager::_this) return;
  // With ads removed the reward comes without a clip, along the same path as after a watched one.
  if (CashShopManager::_this && CashShopManager::_this->IsAdsRemoved()) return OnVideoAdRewarded();
  AdXManager::_this().ShowRV();
}

void AdManager::OnVideoAdRewarded() {
  // The veil covers the screen until SetRewardInvoke lifts it, kGrantDelay later.
  Show(_goBlack, true);
  CallAfter(kGrantDelay, &AdManager::SetRewardInvoke);
}

void AdManager::SetRewardInvoke() {
  Show(_goBlack, false);
  switch (_adType) {
    case VideoAdType::MainGameExit:
      SetReward(0, _iAmount);
      break;
    case VideoAdType::GameFieldObject:
    case VideoAdType::EventShop:
    case VideoAdType::PortEnter:
      SetReward(1, _iAmount);
      break;
    case VideoAdType::GameOver:
      // No gold or CP is credited here: the popups are cleared and the caller's action carries the
      // game on.
      AcquireReward2();
      _actionAdEnd();
      break;
    default:
      // Returning here skips the analytics, which hear only of kinds that were granted.
      return;
  }
  AppsFlyerManger::_this().bonus_claimed(BonusLabel(_adType));
}

void AdManager::SetReward(int iType, int iAmount) {
  // Kept for AcquireReward2, which may run only when the reward panel closes and adds these to the
  // totals.
  _iType = iType;
  _iAmount = iAmount;
  switch (_adType) {
    case VideoAdType::MainGameExit:
      // The stand game's end saves.
      Credit(iType, iAmount);
      // For this kind the caller's action waits until the panel closes, since AcquireReward runs
      // it.
      Announce(iType, iAmount, {this, &AdManager::AcquireReward});
      break;
    case VideoAdType::EventShop:
      // The menu starts its cool-down first, and the panel's close must not run it again.
      _actionAdEnd();
      Credit(iType, iAmount);
      Announce(iType, iAmount, {this, &AdManager::AcquireReward2});
      Save();
      break;
    case VideoAdType::PortEnter:
      // Credited at sea, saved with the voyage, and shown on the island the ship puts in at; a ship wrecked
      // while the clip played has lost it.
      if (OceanManager::_this && !OceanManager::_this->IsWrecked()) {
        OceanManager::_this->UseCp(iAmount);
        if (GameDataManager::_this) {
          GameDataManager::_this->SaveDataToOcean(false);
          GameDataManager::_this->SetAcquireRewardAtOcean(iType, iAmount);
        }
      }
      // No panel opens at sea, so the clean-up and the caller's action follow directly, even after
      // a wreck.
      AcquireReward2();
      _actionAdEnd();
      break;
    default:
      // Credited before the panel opens, so the reward does not depend on the player closing it.
      Credit(iType, iAmount);
      Announce(iType, iAmount, {this, &AdManager::AcquireReward});
      Save();
      break;
  }
}

void AdManager::Announce(int iType, int iAmount, Action<> actionClose) {
  // Without the panel the reward is over at once.
  if (!ToastManager::_this) return actionClose();
  ToastManager::_this->ToastGoldAndCp(iType, iAmount, std::move(actionClose));
}

void AdManager::Credit(int iType, int iAmount) {
  InventoryManager* bag = InventoryManager::_this.Get();
  if (!bag) return;
  // A gain goes in as a positive amount; a type other than 0 or 1 credits nothing.
  if (iType == 0) bag->UseGold(iAmount);
  if (iType == 1) bag->UseCp(iAmount);
}

void AdManager::Save() {
  if (GameDataManager::_this) GameDataManager::_this->SaveDataToServer();
}

// The ending for kinds whose caller has not been told yet. AcquireReward2 alone is for those where
// the action is run separately, so that it does not run twice.
void AdManager::AcquireReward() {
  AcquireReward2();
  _actionAdEnd();
}

void AdManager::AcquireReward2() {
  DestroyBoxStart();
  PopupClose();
  // The totals live with the stand data. Without it the box and popups have already been cleared,
  // and only the counting is left out.
  if (!MainGameDataManager::_this) return;
  MainGameDataManager::MainGameData& totals = MainGameDataManager::_this->GetMainGameData();
  if (_iType == 1) totals._iAdCp += _iAmount;
  if (_iType == 0) totals._iAdGold += _iAmount;
  ++totals._iAdCount;
}

void AdManager::OnVideoShowFail(std::string /*strMsg*/) {
  // The message is the wrapper's, for the log; the player reads the game's own text.
  CallAfter(kFailDelay, &AdManager::FailPopup);
}

void AdManager::FailPopup() {
  Show(_goBlack, false);
  if (PopupManager::_this)
    PopupManager::_this->PopupOk("", Text("ad_code_no_fill"), {this, &AdManager::PopupActionNo});
  if (_adType == VideoAdType::GameFieldObject && _scrBox) {
    // The box consoles with a little CP, and goes when its panel closes.
    SetReward(1, Random::Range(1, 4));
    return;
  }
  if (_adType == VideoAdType::GameOver && PopupManager::_this) PopupManager::_this->PopupFor3D();
}

void AdManager::OnVideoClosed() {
  // Closed before its end the clip earns nothing, and the offer ends as a no would.
  PopupActionNo();
}

void AdManager::PopupActionYes() {
  // The veil from the question is lowered before the clip; OnVideoAdRewarded raises it again for
  // the grant.
  Show(_goBlack, false);
  ShowAd();
}

void AdManager::PopupActionNo() {
  Show(_goBlack, false);
  // The copy keeps the action alive if it starts another offer, which would overwrite the field
  // while it runs.
  const Action<> no = _actionNo;
  no();
}

void AdManager::PopupClose() {
  Show(_goBlack, false);
  Show(_goPopup_Ad, false);
}

bool AdManager::IsAd() const {
  // While a question is up the back key answers it with a no.
  const auto asking = [](const Ref<ad_bonus_popup_00>& popup) {
    return popup && popup->_goPopup && popup->_goPopup->IsShown();
  };
  // Tested first, because AdPopup raises the veil under a question too, and the veil alone would
  // count as an ad.
  if (asking(_scrPopup) || asking(_scrFreeCP_info_pop_00)) return false;
  return (_goBlack && _goBlack->IsActiveInScene()) ||
         (AdXManager::Exists() && AdXManager::_this().IsShowing());
}

// ---- The gift box's clock

void AdManager::SetMoveTime(float fDelta) {
  GameDataManager* data = GameDataManager::_this.Get();
  // The clock stands still during a story event and on the old ship.
  if (!data || GameEventManager::Running() || data->GetAreaIndex() == IslandTable::kOldShip) return;
  // It also stands still once a box has been made, until EnableCreateBox clears the flag, and
  // while the shop's check for the box offer says no.
  if (data->GetAdObjectBox() || !CashShopManager::_this || !CashShopManager::_this->IsCheck(kBoxOffer))
    return;
  data->SetAdObjectBoxTime(fDelta);
  if (data->GetAdObjectBoxTime() < _fMoveTimeLimit) return;
  CreateBox();
  data->SetAdObjectBox(true);
}

void AdManager::CreateBox() {
  CharacterPlayer* avatar = Avatar();
  if (!avatar || !_goBox) return;
  Vec3 at = avatar->Self().Position();
  // The offsets are drawn separately, so the spot lies in a square around the avatar, up to
  // kBoxReach away along each axis.
  at.x += Random::Range(-1.f, 1.f) * kBoxReach;
  at.z += Random::Range(-1.f, 1.f) * kBoxReach;
  // Moves the spot to the nearest point the navigation knows; if it finds none, the drawn spot
  // stands.
  if (const std::optional<Vec3> ground = Navigation::NearestPoint(at)) at = *ground;
  // The last box may still exist, switched off after its burst. Destroying it here keeps the
  // manager to one box.
  if (_scrBox) _scrBox->Self().Destroy();
  // _goBox holds the function that builds a box, set in AddAdManager, and not an object.
  AdObjectBox& box = _goBox(Self());
  box.SetPosition(at);
  _scrBox = box;
  AudioManager::This().PlaySound(GameSound::CoinGet);
}

void AdManager::EnableCreateBox() {
  GameDataManager* data = GameDataManager::_this.Get();
  // Without a box on record there is nothing to reset, and the clock keeps the time it has.
  if (!data || !data->GetAdObjectBox()) return;
  data->SetAdObjectBoxTime(0);
  data->SetAdObjectBox(false);
}

void AdManager::DestroyBoxStart() {
  // The kind is checked so that a reward from the shop, a stand or a port leaves a waiting box
  // alone.
  if (_adType == VideoAdType::GameFieldObject && _scrBox) _scrBox->DestroyBoxStart();
}

// A box that has burst is still referenced but inactive, so it no longer counts.
bool AdManager::IsBox() const { return _scrBox && _scrBox->Self().IsActiveInScene(); }

// ---- The layout

namespace {

ad_bonus_popup_00& BuildQuestion(Object& parent, const std::string& name, bool bFreeCp) {
  Object& layer = theme::Layer(parent, name, 5).Self();
  ui::Sprite& card = theme::Card(layer, "card", {580, 640});
  PopupTween& tween = layer.Add<PopupTween>();
  tween._tsPopup = card.Self().Find<theme::PopIn>();
  layer.SetActive(false);
  // Both branches must yield the same type, hence the cast to the base; the caller that asks for
  // the free CP kind casts back.
  ad_bonus_popup_00& popup = bFreeCp ? static_cast<ad_bonus_popup_00&>(layer.Add<FreeCP_info_pop_00>())
                                     : layer.Add<ad_bonus_popup_00>();
  popup._goPopup = tween;
  popup._labelTitle = theme::Heading(card, "title", {0, 250}, "", {480, 60});
  // The gem is only the starting picture; Enable swaps it to match the reward's type.
  ui::Sprite& icon = card.Self().AddChild("icon", {0, 110, 0}).Add<ui::Sprite>("ui/gem");
  icon.SetSize(Vec2(130));
  icon.SetDepth(2);
  popup._sprIcon = icon;
  ui::Sprite& reward = theme::Pill(card, "reward", {0, 10}, 200, "", "");
  reward.SetDepth(2);
  // The depths stack the value at 3 over its pill at 2, so the number is not hidden behind it.
  theme::ValueOf(reward).SetDepth(3);
  popup._labelReward = theme::ValueOf(reward);
  popup._labelText = theme::Body(card, "text", {0, -90}, {500, 110});
  ui::Sprite& yes = theme::Button(card, "yes", {130, -240}, Text("ad_watch"), theme::Tone::Green);
  ui::Sprite& no = theme::Button(card, "no", {-130, -240}, Text("ad_no_thanks"));
  yes.OnClick(popup, &ad_bonus_popup_00::ButtonYes);
  no.OnClick(popup, &ad_bonus_popup_00::ButtonNo);
  return popup;
}

AdObjectBox& BuildBox(Object& parent) {
  Object& object = parent.AddChild("AdObjectBox");
  // The model is a child of its own, so the burst shrinks it without scaling the trigger or the
  // button.
  Object& model = object.AddChild("model");
  ModelView::AddTo(model, "gift_box");
  model.SetLocalScale(Vec3(kBoxScale));
  // The sphere's centre is 1 metre up, so at ground level its radius of 3 reaches about 2.83
  // metres. As a trigger it reports the avatar without blocking the way.
  object.Add<SphereCollider>(kBoxTouchReach, Vec3(0, 1, 0)).SetTrigger(true);
  Object& overhead = object.AddChild("ui", {0, kButtonHeight, 0});
  overhead.Add<ui::Canvas>(ui::Canvas::Space::World).pixelsPerMetre = kButtonPixelsPerMetre;
  Object& button =
      theme::Button(overhead, "button", {0, 0}, Text("ad_box_open"), theme::Tone::Green, {200, 84}).Self();
  AdObjectBox& box = object.Add<AdObjectBox>();
  box._goBox = model;
  box._goButton = button;
  button.Find<ui::Sprite>()->OnClick(box, &AdObjectBox::ButtonAd);
  return box;
}

}  // namespace

AdManager& AddAdManager(Object& managers, Object& interface) {
  // The boxes land in the world, under the manager's object; the questions lie over the interface.
  AdManager& manager = managers.AddChild("AdManager").Add<AdManager>();
  Object& holder = interface.AddChild("ads");
  holder.Add<ui::Canvas>().order = kAdCanvas;
  Object& black = theme::Veil(holder, "black").Self();
  black.SetActive(false);
  manager._goBlack = black;
  Object& popups = holder.AddChild("popups");
  // Both questions hang under this holder, which stays off until an offer asks and goes off again
  // in PopupClose.
  popups.SetActive(false);
  manager._goPopup_Ad = popups;
  manager._scrPopup = BuildQuestion(popups, "ad_bonus_popup_00", false);
  manager._scrFreeCP_info_pop_00 =
      &static_cast<FreeCP_info_pop_00&>(BuildQuestion(popups, "FreeCP_info_pop_00", true));
  // Only the builder is stored here; a box is made when CreateBox calls it.
  manager._goBox = BuildBox;
  return manager;
}

}  // namespace squeeze
