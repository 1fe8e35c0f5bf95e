/*
 * Runs a timed visit to the old ship as a chain of fades, scene loads and callbacks.
 * FruitOldShipIn records the home cast, swaps the scenes and starts the clock; OnUpdate counts
 * down. The visit ends through the gate, through the time-out, or by noticing that the ship's
 * doors are gone. _bVisiting covers the whole trip, while _bFruitOldShipIn covers the part from
 * the ship's fade-in on. Every ending comes to BackHome, which allows saving and a new visit
 * again.
 */
#include "field/old_ship/fruit_old_ship_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "field/area/area_manager.h"
#include "field/characters/character.h"
#include "field/control/camera_follow_manager.h"
#include "field/objects/area_object_base.h"
#include "field/old_ship/old_ship_doors.h"
#include "islands/island_table.h"
#include "shell/audio/audio_manager.h"
#include "shell/hud/main_00.h"
#include "shell/scene/game_manager.h"
#include "story/quests/quest_manager.h"
#include "story/script/game_event_manager.h"
#include "story/stage/event_character_manager.h"
#include "story/stage/event_screen_effect_manager.h"

namespace squeeze {
namespace {

constexpr int kPlayer = GameDataManager::kAvatar;

// Where the cast of the home island waits while the player is aboard: the avatar before the wreck, the
// others clear of the way to it.
struct KeptCell {
  int iIndex, x, y;
};
// Fixed cells override the place where these characters stood: character 8 comes back at 9, 21
// wherever it was.
constexpr KeptCell kKeptCells[] = {{8, 9, 21}, {25, 37, 22}, {45, 26, 14}, {kPlayer, 45, 5}};

Character* Avatar() {
  EventCharacterManager* cast = EventCharacterManager::_this.Get();
  return cast ? cast->_player.Get() : nullptr;
}

void StopAvatar() {
  if (Character* avatar = Avatar()) avatar->MoveEnd();
}

CameraFollowManager* FollowCamera() { return CameraFollowManager::_this.Get(); }

// The quest that sends the player aboard, as the save holds it.
QuestData* ShipQuest() {
  GameDataManager* data = GameDataManager::_this.Get();
  return data ? data->GetQuestData(FruitOldShipManager::kQuest) : nullptr;
}

}  // namespace

// ---- The clock

void OldShipTimer::Enable(bool bEnable) {
  // The blink is stopped before the alpha is set back to 1, otherwise it would go on fading a
  // gauge that was just reset.
  _coAlpha.Stop();
  if (_sprClockGage) {
    _sprClockGage->SetAlpha(1);
    _sprClockGage->SetFillAmount(0);
  }
  if (_sprSeconds) _sprSeconds->Self().SetLocalAngles({0, 0, 0});
  Self().SetActive(bEnable);
}

void OldShipTimer::SetTime(int iTime, int iTimeMax) {
  // Guards the division below.
  if (iTimeMax <= 0) return;
  // The share of time left drives hand and gauge: 30 of 120 gives 0.25, so the hand stands at 90
  // degrees and the gauge is filled to 0.75.
  const float share = static_cast<float>(iTime) / static_cast<float>(iTimeMax);
  if (_sprSeconds) _sprSeconds->Self().SetLocalAngles({0, 0, share * 360});
  if (_labelSeconds) _labelSeconds->SetText(fmt::format("{}", iTime));
  if (_sprClockGage) _sprClockGage->SetFillAmount(1 - share);
  // SetTime comes again and again during the countdown, so a blink already running is not started
  // twice.
  if (share <= kBlinkFrom && !_coAlpha) _coAlpha = Run(IE_Alpha());
}

// Moves the gauge's alpha down to kBlinkLow and back up to 1, over and over. The step depends on
// frame time, so the pace does not change with the frame rate; it lasts until Enable stops it or
// the gauge is gone.
Routine OldShipTimer::IE_Alpha() {
  float direction = -1;
  while (_sprClockGage) {
    const float alpha = _sprClockGage->Alpha() + direction * kBlinkSpeed * Time::Delta();
    _sprClockGage->SetAlpha(alpha);
    if (direction < 0 && alpha <= kBlinkLow) direction = 1;
    if (direction > 0 && alpha >= 1) direction = -1;
    co_await NextStep();
  }
}

// ---- The manager

void FruitOldShipManager::OnCreated() {
  _this = this;
  if (_scrTimer) _scrTimer->Enable(false);
  _listMapInfoCharacter_prev.clear();
  _bCaptainsDiary = _bFruitOldShipIn = false;
  _fTime = 0;
}

void FruitOldShipManager::OnDestroyed() {
  // The flag lives in the data manager, so it would stay set if this manager were destroyed during
  // a visit.
  if (GameDataManager::_this) GameDataManager::_this->_bSaveRefusedAboard = false;
}

// Writes the entrance's option into the home island's saved list and, with bApply, also sets it on
// the object in the scene.
void FruitOldShipManager::SetEntranceOption(int iOption, bool bApply) {
  if (GameDataManager* data = GameDataManager::_this.Get()) {
    std::vector<int>& options = data->GetMapData(kHomeIsland)._listMapOption;
    // A list that is too short grows just far enough to hold the entrance, with 0 in the new
    // entries.
    if (options.size() <= kEntranceObject) options.resize(kEntranceObject + 1, 0);
    options[kEntranceObject] = iOption;
  }
  if (!bApply || !AreaManager::_this) return;
  // Only a loaded home island has the object; without a registry there is nothing to change.
  const std::vector<Ref<AreaObejctBase>> objects = AreaManager::_this->GetAreaObejctBase();
  if (objects.size() > kEntranceObject && objects[kEntranceObject])
    objects[kEntranceObject]->SetMapOption(iOption);
}

// ---- The way in

void FruitOldShipManager::FruitOldShipIn() {
  // _bVisiting is set at the press, long before _bFruitOldShipIn, so a second press during the
  // fade or the loading is refused. A diary already found refuses another visit.
  if (_bVisiting || _bCaptainsDiary) return;
  _bVisiting = true;
  // Stays set until BackHome or the manager's end.
  if (GameDataManager::_this) GameDataManager::_this->_bSaveRefusedAboard = true;
  StopAvatar();
  _bOutButtonClicked = false;
  _bTimedOut = false;
  if (main_00::_this) main_00::_this->EnableSkill(0, false);
  AudioManager::This().VolumeDown(false);
  if (EventScreenEffectManager* screen = EventScreenEffectManager::_this.Get()) screen->FadeInit();
  Fade(false, false, {this, &FruitOldShipManager::LoadFruitOldShipIn});
}

void FruitOldShipManager::LoadFruitOldShipIn() { Run(IE_In()); }

// A fade to or from black over the field, and then the next step; without the screen effects, at once.
void FruitOldShipManager::Fade(bool bIn, bool bSmooth, Action<> then) {
  EventScreenEffectManager* screen = EventScreenEffectManager::_this.Get();
  // Without screen effects the next step runs inside this call, so callers must have set their
  // state before calling Fade.
  if (!screen) return then();
  if (bIn)
    screen->FadeIn(kBlack, kWholeScreen, std::move(then), bSmooth);
  else
    screen->FadeOut(kBlack, kWholeScreen, std::move(then), bSmooth);
}

Routine FruitOldShipManager::IE_In() {
  if (main_00::_this) main_00::_this->DisnableGameUI();
  StopAvatar();
  // Done while the home island is still loaded, so both the save and the entrance object take the
  // option.
  SetEntranceOption(kEntranceUsed, true);
  AreaManager* areas = AreaManager::_this.Get();
  // Without the area manager no scene can be named, so the visit ends before anything is unloaded.
  if (!areas) {
    BackHome();
    co_return;
  }
  // The home scene is gone before the ship's scene is loaded beside whatever else stays.
  co_await Scenes::Unload(areas->GetSceneName(kHomeIsland));
  if (CameraFollowManager* camera = FollowCamera()) camera->CameraZoomInForOldShip();
  co_await Scenes::LoadAdditive(areas->GetSceneName(IslandTable::kOldShip));
  // The home cast has to be recorded before the ship's own cast is loaded below.
  TakeSnapshot();
  areas->SetAreaIndex(IslandTable::kOldShip);
  // Aboard, the camera keeps to the ship's own rectangle.
  if (CameraFollowManager* camera = FollowCamera()) camera->CameraRange();
  if (EventCharacterManager* cast = EventCharacterManager::_this.Get()) {
    cast->LoadMapInfoCharacter(fmt::format("m{}s", IslandTable::kOldShip));
    // The way in goes on only from this callback, once the cast is set; without a cast manager the
    // next step is called directly.
    cast->SetMapInfoCharacter(false, {Action<>(this, &FruitOldShipManager::LoadedFruitOldShipIn)});
  } else {
    LoadedFruitOldShipIn();
  }
}

// Records who was on the home island and where, for both IE_Out and IE_TimeOut to put back.
void FruitOldShipManager::TakeSnapshot() {
  _listMapInfoCharacter_prev.clear();
  EventCharacterManager* cast = EventCharacterManager::_this.Get();
  if (!cast) return;
  _listMapInfoCharacter_prev = cast->GetMapInfoCharacter();
  const AreaManager* areas = AreaManager::_this.Get();
  for (MapInfoCharacter& record : _listMapInfoCharacter_prev) {
    const Character* character = cast->GetCharacter(record._iCharacterIndex);
    // Characters that were missing or inactive are marked disabled, so they do not appear on the
    // return.
    if (!character || !character->Self().IsActive()) {
      record._bEnable = false;
      continue;
    }
    record._bEnable = true;
    record._iDirection = 0;
    const auto kept = std::ranges::find(kKeptCells, record._iCharacterIndex, &KeptCell::iIndex);
    if (kept != std::end(kKeptCells)) {
      record._iPositionX = kept->x;
      record._iPositionY = kept->y;
    } else if (areas) {
      const Vec3 at = character->Self().LocalPosition();
      record._iPositionX = static_cast<int>(areas->PositionX(at.x));
      // The ground lies in x and z, so the cell's y comes from the position's z; the casts drop
      // fractions of a cell.
      record._iPositionY = static_cast<int>(areas->PositionY(at.z));
    }
  }
}

void FruitOldShipManager::LoadedFruitOldShipIn() {
  Fade(true, false, {this, &FruitOldShipManager::LoadedFruitOldShipIn2});
}

void FruitOldShipManager::LoadedFruitOldShipIn2() {
  // From here OnUpdate counts the clock, so the full time is set in the same step; otherwise the
  // first update could find no time left.
  _bFruitOldShipIn = true;
  _fTime = static_cast<float>(_iOldShipTime);
  if (_scrTimer) {
    _scrTimer->Enable(true);
    _scrTimer->SetTime(_iOldShipTime, _iOldShipTime);
  }
  // The way in is a script; the ship's music starts at its end.
  if (GameManager::_this && GameEventManager::_this)
    GameManager::_this->EventStartScriptIndex(kEntryScript, -1);
  else
    AudioManager::This().PlayMusic(GameMusic::BGM_OldShip);
}

// ---- The clock runs

void FruitOldShipManager::OnUpdate() {
  if (!_bFruitOldShipIn) return;
  // Left by some other way than the gate or the clock, such as an island load: the visit is over.
  if (!OldShipDoorManager::_this && !_bOutButtonClicked && !_bTimedOut) return EndVisit();
  // The clock stands still while a script runs.
  if (!_bOutButtonClicked && !GameEventManager::Running()) {
    _fTime -= Time::Delta();
    // The display drops fractions, so 12.9 seconds show as 12, and a time just below zero still
    // shows 0.
    if (_scrTimer) _scrTimer->SetTime(std::max(0, static_cast<int>(_fTime)), _iOldShipTime);
    // _bTimedOut keeps the time-out from running again while its routine waits.
    if (_fTime <= 0 && !_bTimedOut) TimeOut();
  }
  if (_bFruitOldShipIn)
    if (CameraFollowManager* camera = FollowCamera()) camera->EventZoomIn();
}

// ---- The diary

void FruitOldShipManager::DiaryFound() {
  // This flag decides at the gate whether the visit succeeded.
  _bCaptainsDiary = true;
  if (InventoryManager::_this) InventoryManager::_this->Insert(kDiaryItem, 1);
  if (GameManager::_this) GameManager::_this->EventStartScriptIndex(kDiaryScript, kDiaryScene);
}

// ---- The way out

void FruitOldShipManager::FruitOldShipOut() {
  // The gate works once per visit, and no longer after the time has run out.
  if (!_bFruitOldShipIn || _bOutButtonClicked || _bTimedOut) return;
  if (AreaObjectOldShipGate::_this) AreaObjectOldShipGate::_this->ButtonClose();
  StopAvatar();
  // Stops the clock, and tells OnUpdate that the doors vanishing with the ship's scene are no sign
  // of another way off.
  _bOutButtonClicked = true;
  if (_bCaptainsDiary) {
    // The recorded cast is changed before it is put back: finding the diary brings one character
    // to the home island and takes another away.
    for (MapInfoCharacter& record : _listMapInfoCharacter_prev) {
      if (record._iCharacterIndex == kComesBack) record._bEnable = true;
      if (record._iCharacterIndex == kGoesAway) record._bEnable = false;
    }
    if (QuestData* quest = ShipQuest()) {
      // The quest manager takes the new state when there is one; otherwise it is written straight
      // into the save's entry.
      if (QuestManager::_this) {
        QuestManager::_this->Insert(kQuest, E_QUEST_STATE::_1_ACCOMPLISH);
      } else {
        quest->_eQuestState = E_QUEST_STATE::_1_ACCOMPLISH;
      }
    }
  } else {
    // Leaving without the diary makes the wreck ready for another try. The home scene is not
    // loaded at this point, so only the save is written.
    SetEntranceOption(kEntranceReady, false);
  }
  if (QuestManager::_this) QuestManager::_this->ProgressCheck();
  Fade(false, true, {this, &FruitOldShipManager::FruitOldShipOut2});
}

void FruitOldShipManager::FruitOldShipOut2() {
  if (_scrTimer) _scrTimer->Enable(false);
  if (CameraFollowManager* camera = FollowCamera()) camera->EventZoomOut();
  Run(IE_Out());
}

Routine FruitOldShipManager::IE_Out() {
  StopAvatar();
  // The collider stays off while the scenes change, until LoadedFruitOldShipOut2 switches it on
  // again.
  if (Character* avatar = Avatar()) avatar->DisableCollider();
  AreaManager* areas = AreaManager::_this.Get();
  if (!areas) {
    LoadedFruitOldShipOut();
    co_return;
  }
  areas->SetAreaIndex(kHomeIsland);
  if (UserInfoManager::_this) UserInfoManager::_this->SetPopularity(kHomeIsland);
  co_await Scenes::Unload(areas->GetSceneName(IslandTable::kOldShip));
  if (main_00::_this) main_00::_this->EnableGameUI();
  co_await Scenes::LoadAdditive(areas->GetSceneName(kHomeIsland));
  if (CameraFollowManager* camera = FollowCamera()) camera->CameraRange();
  if (EventCharacterManager* cast = EventCharacterManager::_this.Get()) {
    // Puts back the cast recorded on the way in, with the changes made at the gate.
    cast->LoadMapInfoCharacterLockType(_listMapInfoCharacter_prev, 0);
    cast->SetMapInfoCharacter(false, {Action<>(this, &FruitOldShipManager::LoadedFruitOldShipOut)});
  } else {
    LoadedFruitOldShipOut();
  }
  // Looked up only now, after the home scene has loaded, so that its lamps can be found.
  for (const Ref<Object>& lamp : Scenes::FindTagged("LightAnim"))
    if (const Ref<Animator> animator = lamp ? lamp->Find<Animator>() : Ref<Animator>{})
      animator->SetBool("bState", true);
}

void FruitOldShipManager::LoadedFruitOldShipOut() {
  Fade(true, false, {this, &FruitOldShipManager::LoadedFruitOldShipOut2});
}

void FruitOldShipManager::LoadedFruitOldShipOut2() {
  if (Character* avatar = Avatar()) avatar->EnableCollider();
  if (main_00::_this) main_00::_this->EnableGameUI();
  if (GameManager::_this) GameManager::_this->EventEnd(-1, false);
  // Cleared only after the fade back in, so the whole way out still counts as being aboard;
  // _bOutButtonClicked keeps OnUpdate quiet meanwhile.
  _bFruitOldShipIn = false;
  if (_scrTimer) _scrTimer->Enable(false);
  AudioManager::This().PlaySoundCoercion(GameMusic::BGM_Island_0_Fruit);
  if (QuestManager::_this) QuestManager::_this->ProgressCheck();
  BackHome();
}

// ---- Out of time

void FruitOldShipManager::TimeOut() {
  // Set first: it closes the gate's way out and keeps OnUpdate from ending the visit when the
  // ship's scene goes.
  _bTimedOut = true;
  AudioManager::This().StopMusic();
  // Time running out undoes a find: the diary is taken back, and an accomplished quest returns to
  // proceeding.
  if (InventoryManager* inventory = InventoryManager::_this.Get();
      inventory && inventory->IsItemID(kDiaryItem))
    inventory->Delete(kDiaryItem, 1);
  if (QuestData* quest = ShipQuest(); quest && quest->_eQuestState == E_QUEST_STATE::_1_ACCOMPLISH)
    quest->_eQuestState = E_QUEST_STATE::_4_PROCEEDING;
  if (main_00::_this) main_00::_this->DisnableGameUI();
  FruitOldShipTimeOut();
}

void FruitOldShipManager::FruitOldShipTimeOut() {
  _bCaptainsDiary = false;
  // The diary's box must leave the save's list of used boxes, or it would stand open and give
  // nothing on the next visit.
  if (GameDataManager::_this) GameDataManager::_this->DeleteMapBox(kDiaryBox);
  if (AreaObjectOldShipGate::_this) AreaObjectOldShipGate::_this->ButtonClose();
  StopAvatar();
  if (CameraFollowManager* camera = FollowCamera()) camera->EventZoomOut();
  Run(IE_TimeOut());
}

Routine FruitOldShipManager::IE_TimeOut() {
  co_await Seconds(0.1f);
  AreaManager* areas = AreaManager::_this.Get();
  // The next island load goes ahead, and takes the old ship's scene away first.
  if (areas) areas->SetLoadAreaIndex_Ocean();
  // The home island comes back as it was when the player went aboard.
  if (EventCharacterManager* cast = EventCharacterManager::_this.Get())
    cast->LoadMapInfoCharacterLockType(_listMapInfoCharacter_prev, 1);
  // Reset before BackHome, so OnUpdate does nothing more and the entrance accepts a new visit.
  _bCaptainsDiary = _bFruitOldShipIn = false;
  _fTime = 0;
  if (_scrTimer) _scrTimer->Enable(false);
  SetEntranceOption(kEntranceReady, true);
  // The time-out's script takes the player home.
  BackHome();
  // Starting the script needs both managers; if either is missing, the home island is loaded
  // directly.
  if (GameManager::_this && GameEventManager::_this)
    GameManager::_this->EventStartScriptIndex(kTimeOutScript, -1);
  else if (areas)
    areas->Load(true, kHomeIsland, {}, false);
}

// Clears the visit's own state only. It loads no scene and leaves quest, diary and entrance option
// as they are.
void FruitOldShipManager::EndVisit() {
  _bFruitOldShipIn = false;
  _fTime = 0;
  if (_scrTimer) _scrTimer->Enable(false);
  BackHome();
}

// The common end of a visit, reached from the gate, the time-out, EndVisit and a way in that could
// not start. It must run each time, because saving stays refused and the entrance stays blocked
// until it does.
void FruitOldShipManager::BackHome() {
  _bVisiting = false;
  if (GameDataManager::_this) GameDataManager::_this->_bSaveRefusedAboard = false;
  if (main_00::_this) main_00::_this->EnableGameUI();
  if (CameraFollowManager* camera = FollowCamera()) camera->CameraRange();
}

}  // namespace squeeze
