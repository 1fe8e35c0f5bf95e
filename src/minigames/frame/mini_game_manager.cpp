/*
 * Takes the player from the island into a mini-game and back, then passes the outcome to the
 * story. Enable looks the game up in a table and starts it either as a scene, swapped in behind a
 * loading scene, or as an object made from a template. Disable undoes the way in and ends in
 * MiniGameResult, which saves the data or starts a script. _bEnable and _bSwapping guard both
 * ends, so Enable refuses a second game and Disable refuses to leave in the middle of a scene
 * swap, while _iMiniGameIndex chooses the branches.
 */
#include "minigames/frame/mini_game_manager.h"

#include <array>

#include <fmt/format.h>

#include "core/game_data_manager.h"
#include "core/tables/game_script_define.h"
#include "engine/scene/time.h"
#include "field/area/area_manager.h"
#include "field/area/area_object_manager.h"
#include "field/characters/character_player.h"
#include "field/services/service_field.h"
#include "server/ads/ad_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/loading/loading_manager.h"
#include "shell/menus/game_menu_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/scene/game_field_manager.h"
#include "shell/scene/game_manager.h"
#include "story/quests/quest_manager.h"
#include "story/quests/quest_notification.h"
#include "story/script/game_event_manager.h"
#include "story/stage/event_character_manager.h"
#include "story/stage/event_screen_effect_manager.h"

namespace squeeze {
namespace {

using Record = MinigameDataManager;

// Info looks a game up by its number, so the rows must stay in the order of those numbers. An
// empty scene name marks a game made from a template instead of a scene.
const std::array<MiniGameManager::GameInfo, MiniGameManager::kGameCount> kGames{{
    {"Minigame_DeliveryGame", 1300, 484, GameMusic::BGM_Delivery, Record::DELIVERY},
    {"", 1290, 483, GameMusic::BGM_JuiceContest, Record::JUICE},
    {"Minigame_Sphinx", 1210, 334, GameMusic::BGM_Sphinx, Record::SPHINXGAME},
    {MiniGameManager::kBaseballScene, 1090, 29, GameMusic::BGM_FruitBaseBall, Record::BASEBALL},
    {"", 3517, 643, GameMusic::BGM_Poun, Record::POUNGAME},
}};

// The results that pick the story's scene, and where it starts.
constexpr int kSphinxWon = 1190, kSphinxWonScene = 328, kSphinxLost = 1200;
constexpr int kDerbyResult = 1080, kDerbyFirstScene = 219, kDerbyLaterScene = 26;
constexpr int kPounSolved = 3515, kPounFailed = 3516;

// Game scenes are named without their folder, which is added here; the loading and area scenes go
// to the scene calls as they are.
std::string ScenePath(std::string_view name) { return fmt::format("Scenes/{}", name); }

void StartScript(int iScriptIndex, int iSceneIndex) {
  if (GameManager::_this) GameManager::_this->EventStartScriptIndex(iScriptIndex, iSceneIndex);
}

void ResetBack() {
  if (BackManager::_this) BackManager::_this->ResetAction();
}

}  // namespace

// The at call throws std::out_of_range on a bad number, which is why TutorialFlag and Enable test
// the range first.
const MiniGameManager::GameInfo& MiniGameManager::Info(int iMiniGameIndex) {
  return kGames.at(iMiniGameIndex);
}

// Gives a pointer into the live record, so the caller can set the flag as well as read it. It is
// null when there are no records or the number is out of range.
bool* MiniGameManager::TutorialFlag(int iMiniGameIndex) {
  MinigameDataManager* records = MinigameDataManager::_this.Get();
  if (!records || iMiniGameIndex < 0 || iMiniGameIndex >= kGameCount) return nullptr;
  switch (Info(iMiniGameIndex).record) {
    case Record::JUICE:
      return &records->GetJuicePourData()._bTutorial;
    case Record::BASEBALL:
      return &records->GetBaseballData()._bTutorial;
    case Record::DELIVERY:
      return &records->GetDeliveryData()._bTutorial;
    case Record::POUNGAME:
      return &records->GetPounData()._bTutorial;
    case Record::SPHINXGAME:
      return &records->GetSphinxData()._bTutorial;
    case Record::END:
      break;
  }
  return nullptr;
}

void MiniGameManager::OnDestroyed() {
  // A game never outlives the scene it runs in, and neither does its stopped clock.
  Time::SetScale(1);
  if (_this.Get() == this) _this = {};
}

// ---- The way in

void MiniGameManager::Enable(int iMiniGameIndex) {
  // Nothing is changed until the checks here and below pass, so a refused call leaves the current
  // game and its number alone.
  if (_bEnable || _bSwapping || iMiniGameIndex < 0 || iMiniGameIndex >= kGameCount) return;
  const GameInfo& game = Info(iMiniGameIndex);
  const bool fromTemplate = !*game.scene;
  // Template 4 is picked for any game but the juice one, yet it matters only when the scene name
  // is empty.
  const Template& made = iMiniGameIndex == kJuicePour ? _goTemplate1 : _goTemplate4;
  if (fromTemplate ? !made : !Scenes::IsRegistered(ScenePath(game.scene))) return;
  _bEnable = true;
  _iMiniGameIndex = iMiniGameIndex;
  AudioManager::This().StopMusic();
  if (fromTemplate)
    LoadMiniGame(made);
  else
    LoadMiniGame(std::string(game.scene));
  ResetBack();
}

void MiniGameManager::LoadMiniGame(const std::string& strMiniGameSceneName) {
  if (_bSwapping) return;
  if (GameManager::_this) GameManager::_this->EnableCamera(false);
  if (AdManager::_this) AdManager::_this->DestroyBoxStart();
  // The way out and the result go by the number, so it has to match when the derby is asked for by
  // scene name.
  if (strMiniGameSceneName == kBaseballScene) _iMiniGameIndex = kBaseball;
  // Remembered because IE_UnloadMiniGame loads this scene again after the area has been taken
  // down.
  if (const AreaManager* areas = AreaManager::_this.Get())
    _strAreaSceneName = areas->GetSceneName(areas->GetAreaIndex());
  _strMiniGameSceneName = ScenePath(strMiniGameSceneName);
  Run(IE_LoadMiniGame());
}

void MiniGameManager::HideField() {
  if (GameMenuManager::_this) GameMenuManager::_this->Disable();
  if (GameFieldManager::_this) {
    GameFieldManager::_this->Disable();
    GameFieldManager::_this->DisableJoystick();
  }
}

// The loading scene goes up first and comes down last, so it stands in while the area and the game
// change places. The area is unloaded before the game loads, except for the juice scene, which
// keeps it. _bSwapping stays set throughout, and Enable and Disable do nothing until it clears.
Routine MiniGameManager::IE_LoadMiniGame() {
  _bSwapping = true;
  HideField();
  if (EventCharacterManager* cast = EventCharacterManager::_this.Get()) {
    cast->SetEnableCharacterIndex();
    cast->CharacterHide(true);
  }
  // Gravity stays off while the area is unloaded; MiniGameResult turns it on again.
  if (CharacterPlayer* avatar = service_field::Avatar()) avatar->EnableGravity(false);
  co_await LoadScene(kLoadingScene);
  if (_strMiniGameSceneName != ScenePath(kJuicePourScene) && !_strAreaSceneName.empty())
    co_await UnloadScene(_strAreaSceneName);
  co_await LoadScene(_strMiniGameSceneName);
  co_await UnloadScene(kLoadingScene);
  _bSwapping = false;
}

// Needs no scene swap: the object is made within the call, _bSwapping stays clear and the area
// remains loaded behind the game.
void MiniGameManager::LoadMiniGame(const Template& go) {
  HideField();
  Object& parent = Scenes::Main();
  _goMiniGame = parent.Spawn("MiniGame", go);
  if (_goMiniGame && GameManager::_this)
    _goMiniGame->SetLocalPosition(GameManager::_this->GetUIRootLocalPos());
  // The temple's paper covers the whole screen: the island behind it need not be drawn meanwhile.
  if (_iMiniGameIndex == kPoun && GameManager::_this) GameManager::_this->EnableCamera(false);
}

void MiniGameManager::DestroyMiniGame() {
  // Drops the juice game without a result: the field is not restored here and no script starts.
  // Other games are left alone.
  if (_iMiniGameIndex != kJuicePour) return;
  _bEnable = false;
  if (_goMiniGame) _goMiniGame->Destroy();
  _goMiniGame = {};
}

// ---- The way out

void MiniGameManager::Disable() {
  if (!_bEnable || _bSwapping) return;
  _bEnable = false;
  // A game may be left while it is paused, and its zero scale would stop the island too.
  Time::SetScale(1);
  switch (_iMiniGameIndex) {
    case kJuicePour:
      if (_goMiniGame) _goMiniGame->Destroy();
      _goMiniGame = {};
      if (GameManager::_this) GameManager::_this->EnableCamera(true);
      // The template way in sets no scene name, and IE_UnloadMiniGame reads this one.
      _strMiniGameSceneName = ScenePath(kJuicePourScene);
      UnloadMiniGame();
      break;
    case kPoun:
      if (_goMiniGame)
        UnloadMiniGame(*_goMiniGame);
      else
        MiniGameResult();
      break;
    default:
      UnloadMiniGame();
      break;
  }
  ResetBack();
}

void MiniGameManager::UnloadMiniGame() { Run(IE_UnloadMiniGame()); }

// Runs the way in backwards behind the loading scene. The area has to be back before MendBridge,
// which works on the objects of the current area. For the juice game no area is loaded, since its
// way in does not unload one.
Routine MiniGameManager::IE_UnloadMiniGame() {
  _bSwapping = true;
  co_await LoadScene(kLoadingScene);
  co_await UnloadScene(_strMiniGameSceneName);
  if (GameManager::_this) GameManager::_this->EnableCamera(true);
  if (_iMiniGameIndex != kJuicePour && !_strAreaSceneName.empty()) co_await LoadScene(_strAreaSceneName);
  co_await UnloadScene(kLoadingScene);
  if (_iMiniGameIndex == kBaseball) MendBridge();
  if (EventScreenEffectManager::_this) EventScreenEffectManager::_this->SetAreaLightAnim();
  if (EventCharacterManager::_this) EventCharacterManager::_this->CharacterHide(false);
  if (GameEventManager::_this) GameEventManager::_this->EventClear();
  RestoreField();
  if (_iMiniGameIndex == kJuicePour)
    if (CharacterPlayer* avatar = service_field::Avatar()) {
      avatar->TriggerOut();
      avatar->TriggerEnter();
    }
  // Cleared before the result is handed on, so a game asked for from there is not refused because
  // of the swap.
  _bSwapping = false;
  MiniGameResult();
}

void MiniGameManager::UnloadMiniGame(Object& go) {
  // Disable passes the object that _goMiniGame refers to, so the reference is dropped right after
  // and go is not used again.
  go.Destroy();
  _goMiniGame = {};
  if (GameManager::_this) GameManager::_this->EnableCamera(true);
  RestoreField();
  MiniGameResult();
}

void MiniGameManager::RestoreField() {
  if (GameFieldManager::_this) {
    GameFieldManager::_this->Enable();
    GameFieldManager::_this->EnableJoystick();
  }
  // The game UI is switched on as well as the menu, since the delivery start switches it off
  // separately.
  if (GameMenuManager::_this) {
    GameMenuManager::_this->Enable();
    GameMenuManager::_this->EnableGameUI();
  }
  if (QuestNotificationManager::_this) QuestNotificationManager::_this->Disable();
  if (QuestManager::_this) QuestManager::_this->ProgressCheck();
}

// The derby on island 0 leaves the bridge to the islet mended, whatever it was.
void MiniGameManager::MendBridge() {
  GameDataManager* data = GameDataManager::_this.Get();
  const AreaManager* areas = AreaManager::_this.Get();
  if (!data || !areas || areas->GetAreaIndex() != kBridgeIsland) return;
  std::vector<MapData>& maps = data->GetGameData()._listMapData;
  if (maps.empty()) return;
  std::vector<int>& options = maps[kBridgeIsland]._listMapOption;
  // A shorter list is filled up with 0: if kBridgeObject were 4 and the list held 2 options, it
  // would grow to 5.
  if (options.size() <= kBridgeObject) options.resize(kBridgeObject + 1, 0);
  // Set in two places: here in the stored map data, and below on the objects of the area now
  // loaded.
  options[kBridgeObject] = kBridgeMended;
  if (AreaObjectManager* objects = areas->GetAreaObjectManager())
    objects->SetMapOption(kBridgeObject, kBridgeMended);
}

// ---- The result reaches the story

void MiniGameManager::HostTurns(int iCharacterIndex) {
  Character* host =
      EventCharacterManager::_this ? EventCharacterManager::_this->GetCharacter(iCharacterIndex) : nullptr;
  if (host) host->Direction(GameScriptDefine::Direction(0));
  // The payout is on disk whether or not the host stands here to see it.
  if (GameDataManager::_this) GameDataManager::_this->SaveDataToServer();
  RestartAreaMusic();
}

void MiniGameManager::RestartAreaMusic() {
  AudioManager& audio = AudioManager::This();
  audio.StopMusic();
  audio.StopSound();
  const AreaManager* areas = AreaManager::_this.Get();
  // The area number doubles as the music number, so the GameMusic values must match the areas.
  // With no area manager it plays number 0.
  audio.PlayMusic(static_cast<GameMusic>(areas ? areas->GetAreaIndex() : 0));
}

// Delivery and juice save the data through HostTurns; the other games set an auto-save point and,
// as a rule, hand over to a script chosen by the stored result.
void MiniGameManager::MiniGameResult() {
  MinigameDataManager* records = MinigameDataManager::_this.Get();
  GameEventManager* events = GameEventManager::_this.Get();
  switch (_iMiniGameIndex) {
    case kDelivery:
      HostTurns(kDeliveryHost);
      break;
    case kJuicePour:
      HostTurns(kJuicePourHost);
      break;
    case kSphinx:
      if (events) events->SetAutoSavePoint();
      if (records && records->GetSphinxData()._bResult)
        StartScript(kSphinxWon, kSphinxWonScene);
      else
        StartScript(kSphinxLost, -1);
      break;
    case kBaseball: {
      if (events) events->SetAutoSavePoint();
      const QuestData* quest = QuestManager::_this ? QuestManager::_this->GetQuestData(kDerbyQuest) : nullptr;
      if (!quest) {
        // No script ends to save the payout, so it is saved now.
        if (GameDataManager::_this) GameDataManager::_this->SaveDataToServer();
        RestartAreaMusic();
        break;
      }
      bool* seen = records ? &records->GetBaseballData()._bFantasticFruit : nullptr;
      // With the quest accomplished, the first derby plays kDerbyFirstScene and sets the flag
      // through seen, which points into the record, so the next one plays kDerbyLaterScene. While
      // the quest is not accomplished, the first scene plays and the flag stays as it was.
      if (quest->_eQuestState == E_QUEST_STATE::_1_ACCOMPLISH && seen && *seen) {
        StartScript(kDerbyResult, kDerbyLaterScene);
      } else {
        if (quest->_eQuestState == E_QUEST_STATE::_1_ACCOMPLISH && seen) *seen = true;
        StartScript(kDerbyResult, kDerbyFirstScene);
      }
      break;
    }
    case kPoun:
      if (events) events->SetAutoSavePoint();
      if (records && records->GetPounData()._bResult)
        StartScript(kPounSolved, records->GetPounData()._iScriptIndex);
      else
        StartScript(kPounFailed, -1);
      break;
    default:
      break;
  }
  // Reached after any game, including one with no branch above, and pairs with the
  // EnableGravity(false) in IE_LoadMiniGame.
  if (CharacterPlayer* avatar = service_field::Avatar()) {
    avatar->TriggerEnter();
    avatar->EnableGravity(true);
  }
}

}  // namespace squeeze
