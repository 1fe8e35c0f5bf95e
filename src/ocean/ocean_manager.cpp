/*
 * Runs the sea scene: sets the ship at its departure island, uncovers the islands the save lists,
 * times the cannon's reload and takes the ship into port. A port visit goes from ButtonIsland
 * through EnablePort and a yes/no question, perhaps an advert offer, to StartPortEnter and the
 * loading routine. The flags _bAsking, _bOffer and _bLeaving keep these steps from overlapping,
 * and a wreck closes the route. OceanIsland shows or hides its port button as the ship comes and
 * goes, and OceanGameMenuManager toggles the quest panel.
 */
#include "ocean/ocean_manager.h"

#include <fmt/format.h>

#include "core/game_data_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/my_localization_manager.h"
#include "core/util/function_manager.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_router.h"
#include "field/objects/pop_in_button.h"
#include "islands/island_table.h"
#include "islands/ocean_chart.h"
#include "ocean/ocean_camera_follow_manager.h"
#include "ocean/ocean_pirate_ship_manager.h"
#include "ocean/ocean_player.h"
#include "ocean/voyage_00.h"
#include "server/ads/ad_manager.h"
#include "server/network_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/loading/loading_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/scene/game_manager.h"
#include "shell/scene/game_scene.h"
#include "story/quests/quest_manager.h"
#include "story/quests/quest_screens.h"
#include "story/script/game_event_manager.h"

namespace squeeze {
namespace {

// The first-voyage script and the days-left display wait this long after the first frame.
constexpr float kStartDelay = 0.5f;
// The island the ship sets out from when the sea is opened without a game.
constexpr int kNoGameDeparture = 1;

// Null when the sea is opened without a game; callers here must allow for that.
GameDataManager* Data() { return GameDataManager::_this.Get(); }

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

void MenuSound() {
  if (GameManager::_this) AudioManager::This().PlaySound(GameSound::MenuSelect);
}

// Without a game the ship counts as having 1 point, so the port checks let it through.
int ShipHp() { return Data() ? Data()->GetUserInfoData()._iShipHp : 1; }

// Reads the saved flag, which is separate from _bWrecked, the scene's own mark set in ShipWrecked.
bool Wrecked() { return Data() && Data()->GetGameData()._bDestroyShip; }

}  // namespace

void OceanManager::OnCreated() {
  _this = this;
  _bCallback = false;
  _bHelicopter = false;
}

void OceanManager::OnDestroyed() {}

void OceanManager::OnStart() {
  GameDataManager* data = Data();
  const UserInfoData* profile = data ? &data->GetUserInfoData() : nullptr;
  const ShipInfo ship = OceanPlayer::ShipRow(profile ? profile->_iShipUpgrade : 0);
  // Without a profile, or with a cooldown of zero or less in the ship's row, the reload takes 3.3
  // s. The gauge then starts full, so the first shot needs no wait.
  _fFireMax = profile && ship._fCannonCooltime > 0 ? ship._fCannonCooltime : 3.3f;
  _fFire = _fFireMax;
  ShowFire();
  const int departure = data ? data->GetGameData()._iAreaIndex : kNoGameDeparture;

  if (!_scrOceanPlayer) _scrOceanPlayer = OceanPlayer::_this;
  if (OceanPlayer* player = _scrOceanPlayer.Get()) {
    // Navigation stays off while the ship is placed by hand and comes back near the end of this
    // method, except in helicopter mode, where it stays off.
    player->EnableNav(false);
    player->Self().SetPosition(IslandPosition(departure) + OceanChart::kDeparture);
    player->Self().SetAngles({0, OceanChart::kDepartureHeading, 0});
    if (OceanCameraFollowManager::_this)
      OceanCameraFollowManager::_this->SetTargetMain(&player->Self(), false);
  }
  if (NetworkManager::_this && _transUIRoot) {
    const Vec3 at = _transUIRoot->LocalPosition();
    NetworkManager::_this->SetProgressBarPosition(at.x, at.y, at.z);
  }

  if (data) {
    GameData& game = data->GetGameData();
    const int highest = game._listOcean.empty() ? 0 : *std::ranges::max_element(game._listOcean);
    // The UI actions must be in place before the branches below call them, so they are fetched
    // here unless SetCallback has already run.
    if (!_bCallback && voyage_00::_this) voyage_00::_this->GetCallback();
    // True when the highest island listed is 1 and the first voyage hasn't been marked. The mark
    // is set before the script is scheduled, so a second start with the same data takes the other
    // branch.
    if (highest == 1 && !game._bOceanFirst) {
      game._bOceanFirst = true;
      _actionGameUIDisable();
      CallAfter(kStartDelay, &OceanManager::LoadScriptIndex);
    } else {
      _actionGameUIEnable();
    }
    // Every island is covered first, then island 0 and those in the save are uncovered. Island 0
    // shows even if the list is empty, and a repeated entry changes nothing.
    for (const Ref<Object>& island : _listIsland)
      if (island) SetIslandShown(*island, false);
    RevealIsland(0);
    for (int island : game._listOcean) RevealIsland(island);
  }
  // Must come after the islands are revealed: switching a port's reach on again can report the
  // ship at once, and Approach refuses an island not yet shown.
  for (const Ref<OceanIsland>& island : _listIslandScr)
    if (island) island->TriggerEnter();
  CallAfter(kStartDelay, &OceanManager::LimitQuestDay);
  if (!_bHelicopter && _scrOceanPlayer) _scrOceanPlayer->EnableNav(true);
  AudioManager::This().PlayMusic(GameMusic::BGM_Ocean, 1);
}

// The cloud and the script are found by the island's place in _listIsland, so the three lists must
// keep the same order. The bounds checks let the other two be shorter.
void OceanManager::SetIslandShown(Object& island, bool bShown) {
  if (const Ref<Object> miniature = island.FindChild("miniature")) miniature->SetActive(bShown);
  const auto at = std::ranges::find(_listIsland, Ref<Object>(island));
  const size_t index = static_cast<size_t>(at - _listIsland.begin());
  if (index < _listIslandCloud.size() && _listIslandCloud[index]) _listIslandCloud[index]->SetActive(!bShown);
  if (index < _listIslandScr.size() && _listIslandScr[index]) _listIslandScr[index]->_bShown = bShown;
}

void OceanManager::RevealIsland(int iAreaIndex) {
  // A save may name an island past the chart: there is nothing to show.
  if (iAreaIndex < 0 || iAreaIndex >= static_cast<int>(_listIsland.size()) || !_listIsland[iAreaIndex])
    return;
  SetIslandShown(*_listIsland[iAreaIndex], true);
}

// A pause also stops the reload, which carries on from the same point afterwards.
void OceanManager::OnUpdate() {
  if (_bPause) return;
  if (_fFire < _fFireMax) {
    _fFire += Time::Delta();
    ShowFire(_fFire / _fFireMax);
  } else {
    // The exact assignment matters because ButtonFire tests for equality. With a maximum of 3.3, a
    // step from 3.29 to 3.306 overshoots, and the next frame sets 3.3 and makes the cannon ready.
    _fFire = _fFireMax;
    ShowFire();
  }
}

void OceanManager::ShowFire(float fFill) {
  if (_sprFire) _sprFire->SetFillAmount(fFill);
}

// The ship's course is ended, not suspended: PlayAll restarts the pirates and the reload, but the
// ship waits for a new order.
void OceanManager::PauseAll() {
  _bPause = true;
  if (OceanPirateShipManager::_this) OceanPirateShipManager::_this->Pause();
  if (_scrOceanPlayer) _scrOceanPlayer->MoveEnd();
}

void OceanManager::PlayAll() {
  _bPause = false;
  if (OceanPirateShipManager::_this) OceanPirateShipManager::_this->Play();
}

// ---- Buttons

void OceanManager::ButtonFire() {
  MenuSound();
  OceanPlayer* player = _scrOceanPlayer.Get();
  // A shot needs a full reload, a ship that passes BrokenCheck and no departure under way.
  if (_fFire != _fFireMax || !player || player->BrokenCheck() || _bLeaving) return;
  const int price = player->GetShipInfo()._iCannonPrice;
  // The gold is only compared with the price here, not taken. Too little replays the warning and
  // leaves the reload full.
  if (Data() && Data()->GetGold() < price) {
    if (_taNotEnoughGold) _taNotEnoughGold->Restart();
    return;
  }
  player->Fire();
  _fFire = 0;
  ShowFire(0);
}

void OceanManager::ButtonQuest() {
  MenuSound();
  PauseAll();
  // PlayAll is handed to the quest list as its action, to undo the pause made above.
  if (voyage_00::_this && voyage_00::_this->_scrQuestListPopup)
    voyage_00::_this->_scrQuestListPopup->Enable({this, &OceanManager::PlayAll});
}

void OceanManager::ButtonMap() {
  MenuSound();
  if (OceanCameraFollowManager::_this && _scrOceanPlayer)
    OceanCameraFollowManager::_this->SetTargetMain(&_scrOceanPlayer->Self(), true);
}

void OceanManager::ButtonIsland(int iAreaIndex) {
  MenuSound();
  // The port buttons stand in the world: a press that lands on the HUD or a screen over the sea is not
  // theirs.
  const Ref<ui::Widget> under = ui::TouchRouter::WidgetAt(Input::Pointer());
  if (under) {
    // A widget on a world canvas may be the port button itself, so only one on a screen canvas
    // turns the press away.
    const Ref<ui::Canvas> canvas = under->Self().FindAbove<ui::Canvas>();
    if (canvas && !canvas->IsInWorld()) return;
  }
  // Both wreck marks are tested, so either one is enough to refuse the port.
  if (GameEventManager::Running() || _bWrecked || Wrecked()) return;
  EnablePort(iAreaIndex);
}

// ---- Ports

bool OceanManager::IsPortOpen(int iAreaIndex) {
  return iAreaIndex >= 0 && iAreaIndex < IslandTable::kIslandCount &&
         Scenes::IsRegistered(std::string(IslandTable::Scene(iAreaIndex)));
}

void OceanManager::EnablePort(int iAreaIndex) {
  // A second press is dropped while the question is open or the ship is leaving.
  if (_bLeaving || _bAsking || !IsPortOpen(iAreaIndex)) return;
  GameDataManager* data = Data();
  // While this quest is under way and IsPirate(5) is false, the island starts its script instead
  // of asking about the port. Otherwise it is treated like the other ports.
  if (data && iAreaIndex == kPirateIsland) {
    const QuestData* quest = data->GetQuestData(kPirateIslandQuest);
    if (quest && quest->_eQuestState == E_QUEST_STATE::_4_PROCEEDING && !data->IsPirate(5)) {
      data->GetGameData()._bPirateIsland = true;
      if (GameEventManager::_this)
        GameEventManager::_this->LoadScriptIndex(kPirateIslandScript, kPirateIslandScene);
      return;
    }
  }
  if (ShipHp() <= 0 || Wrecked()) return;
  // Kept in a field because the popup's answer carries only a result number, not the island.
  _iAreaIndex = iAreaIndex;
  // With no popup manager the answer is taken as yes, which is 1.
  if (!PopupManager::_this) return PortentryPopupResult(1);
  std::string name;
  if (const MyLocalizationManager* names = Service<MyLocalizationManager>::Find())
    name = names->FindLocalizationData_MapName(FunctionManager::_gSystemLang, std::to_string(iAreaIndex));
  _bAsking = true;
  // The text comes from a table, so its placeholders are checked only when it is formatted, and a
  // malformed one throws.
  PopupManager::_this->PopupYesNo(Text("portentry_title"),
                                  fmt::format(fmt::runtime(Text("portentry_text")), name),
                                  {this, &OceanManager::PortentryPopupResult});
}

void OceanManager::PortentryPopupResult(int iResult) {
  _bAsking = false;
  if (iResult != 1) return;
  MenuSound();
  // Tested again because the ship may have been lost, or a departure begun, while the question was
  // open.
  if (ShipHp() <= 0 || Wrecked() || _bLeaving || _bOffer) return;
  // The offer is made only when this voyage has CP to show for it and adverts are available;
  // otherwise the ship goes straight in.
  if (_iAcquireCpToPirate <= 0 || !AdManager::_this) return StartPortEnter();
  PauseAll();
  _bOffer = true;
  // Both actions lead to StartPortEnter, so the offer's outcome doesn't decide whether the ship
  // enters.
  AdManager::_this->AdPopup(VideoAdType::PortEnter, {this, &OceanManager::StartPortEnter},
                            {this, &OceanManager::StartPortEnter});
}

void OceanManager::StartPortEnter() {
  _bOffer = false;
  // After a wreck only the wreck's own way home leaves the sea.
  if (_bLeaving || Wrecked()) return;
  // Set before the routine starts, so no other route can begin a second load.
  _bLeaving = true;
  _coPortEnter = Run(IE_PortEnter());
}

// Goes in without a question, an offer or a wreck check; only a departure already under way stops
// it.
void OceanManager::PortEnter(int iAreaIndex) {
  MenuSound();
  if (_bLeaving) return;
  _iAreaIndex = iAreaIndex;
  _bLeaving = true;
  _coPortEnter = Run(IE_PortEnter());
}

void OceanManager::ButtonPortEnter() {
  MenuSound();
  StartPortEnter();
}

void OceanManager::ButtonPortClose() { MenuSound(); }

// Both are answered no, as the player would: their screens close and take their back-key actions with them,
// and what a no starts is refused now that the ship is lost. No port takes a wreck in: their buttons go.
void OceanManager::ShipWrecked() {
  // StartPortEnter looks at the saved flag and not at this one, so the saved flag must already be
  // set for it to turn away a no to the offer.
  _bWrecked = true;
  for (const Ref<OceanIsland>& island : _listIslandScr)
    if (island && island->_goButtonPort) PopInButton::Hide(*island->_goButtonPort);
  if (_bAsking && PopupManager::_this) PopupManager::_this->ButtonPopupNo();
  _bAsking = false;
  if (_bOffer && AdManager::_this) {
    if (AdManager::_this->_scrPopup) AdManager::_this->_scrPopup->ButtonNo();
    AdManager::_this->PopupClose();
  }
  _bOffer = false;
}

Routine OceanManager::IE_PortEnter() {
  if (OceanPirateShipManager::_this) OceanPirateShipManager::_this->DestroyPirateship();
  GameDataManager* data = Data();
  // After a wreck the saved island stays as it was, whatever _iAreaIndex holds.
  if (data && !data->GetGameData()._bDestroyShip) data->GetGameData()._iAreaIndex = _iAreaIndex;
  _actionMainUIDisable();
  const SceneLoad loading = Scenes::LoadAdditive(kLoadingScene);
  while (!loading.IsDone()) co_await NextStep();
  // The loading screen is fully in place before this load begins, so its bar can be found. The
  // hold keeps the island from taking over until the bar is full.
  const SceneLoad island = Scenes::Load(kGameScene);
  island.Hold(true);
  float t = 0;
  while (!island.IsDone()) {
    t += Time::Delta();
    LoadingManager* bar = LoadingManager::_this.Get();
    // With no bar to fill, nothing below would release the hold and the load would never finish,
    // so it is released here.
    if (!bar) {
      island.Hold(false);
      co_await NextStep();
      continue;
    }
    const float p = island.Progress();
    float f = bar->FillAmount();
    const float c = Clamp01(t);
    if (p >= SceneLoad::kHeldAt) {
      // The load itself is as far as the hold allows, so the bar closes the rest of the way: from
      // 0.9 with c at 0.5 it moves to 0.95. The snap above 0.995 ends the approach with an exact
      // 1, which releases the hold.
      f += (1 - f) * c;
      if (f > 0.995f) f = 1;
      bar->Loading(f);
      // The island saves its arrival as it starts, which a loading screen kept over it would refuse.
      if (f >= 1) island.Hold(false);
    } else {
      f += (p - f) * c;
      bar->Loading(f);
      // Once the bar catches up with the real progress the clock restarts, so the next stretch
      // also begins slowly.
      if (f >= p) t = 0;
    }
    co_await NextStep();
  }
}

// ---- CP and gold

void OceanManager::UseCp(int iCp) {
  // A wrecked voyage's CP is lost, whenever the offer's reward comes in.
  if (_bWrecked || Wrecked() || !Data()) return;
  // The amount is added, so a cost has to be negative. The sum is made in 64 bits because two
  // large amounts could overflow an int before SetCp sees them.
  Data()->SetCp(static_cast<int64_t>(Data()->GetCp()) + iCp);
  if (voyage_00::_this) voyage_00::_this->SetCp(Data()->GetCp());
}

// Unlike UseCp this has no wreck check, so gold still changes after the ship is lost.
void OceanManager::UseGold(int iGold) {
  if (!Data()) return;
  Data()->SetGold(static_cast<int64_t>(Data()->GetGold()) + iGold);
  if (voyage_00::_this) voyage_00::_this->SetGold(Data()->GetGold());
}

// Marks the actions as given, so that OnStart doesn't ask voyage_00 for them.
void OceanManager::SetCallback(Action<> actionMainUIEnable, Action<> actionMainUIDisable,
                               Action<> actionGameUIEnable, Action<> actionGameUIDisable) {
  _actionMainUIEnable = std::move(actionMainUIEnable);
  _actionMainUIDisable = std::move(actionMainUIDisable);
  _actionGameUIEnable = std::move(actionGameUIEnable);
  _actionGameUIDisable = std::move(actionGameUIDisable);
  _bCallback = true;
}

int OceanManager::GetLevel(int iXp) { return UserInfoManager::GetLevel(iXp); }

// The graphics level smooths the whole picture, the sea's with it: the sea has nothing of its own to switch.
void OceanManager::SetPostProcessing(bool) {}

void OceanManager::LimitQuestDay() {
  if (QuestManager::_this && voyage_00::_this)
    voyage_00::_this->SetLimitQuestDay(QuestManager::_this->GetLimitQuestDay());
}

void OceanManager::LoadScriptIndex() {
  if (GameEventManager::_this) GameEventManager::_this->LoadScriptIndex(kFirstVoyageScript, -1);
}

// An index off the chart, or an empty slot, gives the origin rather than an error.
Vec3 OceanManager::IslandPosition(int iAreaIndex) const {
  if (iAreaIndex < 0 || iAreaIndex >= static_cast<int>(_listIsland.size()) || !_listIsland[iAreaIndex])
    return {};
  return _listIsland[iAreaIndex]->Position();
}

// ---- An island's port

void OceanIsland::TriggerEnter() {
  _bEnter = true;
  if (!_goCol) return;
  if (const Ref<SphereCollider> reach = _goCol->Find<SphereCollider>()) {
    // Switching the reach off and on makes the physics report a ship already inside it; an entry
    // from before _bEnter was set would have shown no button.
    reach->SetEnabled(false);
    reach->SetEnabled(true);
  }
}

void OceanIsland::OnStart() {
  if (_goButtonPort) PopInButton::Hide(*_goButtonPort);
}

void OceanIsland::Approach(bool bNear) {
  if (!_goButtonPort) return;
  // An island under its cloud, or one that has no scene to land on, has no port to put into; a wreck has
  // none.
  const bool wrecked = OceanManager::_this && OceanManager::_this->IsWrecked();
  // Coming near shows the button only if every condition holds, while leaving hides it without any
  // test, so a button can't stay behind when conditions change.
  if (bNear && _bEnter && _bShown && !wrecked && OceanManager::IsPortOpen(_iAreaIndex)) {
    PopInButton::Show(*_goButtonPort, Vec3(1));
  } else if (!bNear) {
    PopInButton::Hide(*_goButtonPort);
  }
}

void OceanIsland::OnTriggerEnter(Collider& other) {
  // The name check keeps pirates and cannon balls from opening a port.
  if (other.Self().Name() == OceanPlayer::kName) Approach(true);
}

void OceanIsland::OnTriggerExit(Collider& other) {
  if (other.Self().Name() == OceanPlayer::kName) Approach(false);
}

// ---- The quest panel

void OceanGameMenuManager::EnableQuest() {
  if (!_goQuest) return;
  if (_goQuest->IsActive()) {
    _goQuest->SetActive(false);
    // Closing the panel resumes the sea only if the menu isn't still open. Opening it pauses
    // nothing here.
    if (OceanManager::_this && !(voyage_00::_this && voyage_00::_this->IsEnableMenu()))
      OceanManager::_this->PlayAll();
  } else {
    _goQuest->SetActive(true);
  }
}

}  // namespace squeeze
