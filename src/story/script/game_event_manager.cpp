/*
 * Runs story scripts as a queue of text lines, _listsEvent, that nearly every method here fills,
 * shortens or empties from the front. A loader resets the branch state, fills the queue and starts
 * at the top or at a labelled scene. Event then pops one line at a time and hands it to the
 * handler for its command number, until a handler returns false. The run waits there until
 * something calls Event again, such as a popup result, a quest being taken or the skip button.
 * EventEnd closes the run: it empties the queue and gives HUD, camera, controls and music back,
 * depending on where the player is.
 */
#include "story/script/game_event_manager.h"

#include <algorithm>

#include "core/game_data_manager.h"
#include "core/rules/game_map_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/tables/game_script_define.h"
#include "core/tables/item_info_manager.h"
#include "core/tables/language.h"
#include "core/util/function_manager.h"
#include "engine/base/fault.h"
#include "engine/base/text.h"
#include "engine/platform/resources.h"
#include "field/area/area_manager.h"
#include "field/characters/character_player.h"
#include "field/control/camera_follow_manager.h"
#include "field/objects/area_object_base.h"
#include "field/old_ship/fruit_old_ship_manager.h"
#include "field/services/building_function_manager.h"
#include "field/services/service_field.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/frame/minigame_tutorial_manager.h"
#include "ocean/ocean_manager.h"
#include "ocean/ocean_pirate_ship_manager.h"
#include "ocean/ocean_player.h"
#include "ocean/voyage_00.h"
#include "server/ads/ad_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/menus/game_menu_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/toast_manager.h"
#include "shell/scene/game_field_manager.h"
#include "shell/scene/game_loader.h"
#include "shell/scene/game_manager.h"
#include "stands/juice/juice_game_start_manager.h"
#include "stands/juice/juice_game_tutorial_manager.h"
#include "stands/sell/sell_game_manager.h"
#include "stands/waffle/waffle_game_start_manager.h"
#include "stands/waffle/waffle_game_tutorial_manager.h"
#include "story/endings/ending_manager.h"
#include "story/quests/quest_manager.h"
#include "story/stage/emoticon_00.h"
#include "story/stage/event_character_manager.h"
#include "story/stage/event_input_manager.h"
#include "story/stage/event_screen_effect_manager.h"
#include "story/stage/event_talk_manager.h"
#include "story/tutorial/rth_manager.h"
#include "story/tutorial/tutorial_manager.h"

namespace squeeze {
namespace {

constexpr int kPlayer = 55;

GameDataManager* Data() { return GameDataManager::_this.Get(); }

AudioManager* Audio() { return AudioManager::_this.Get(); }

void PlaySound(GameSound sound) {
  if (Audio()) Audio()->PlaySound(sound);
}

void PlayMusic(GameMusic music) {
  if (Audio()) Audio()->PlayMusic(music);
}

CharacterPlayer* Avatar() {
  return GameFieldManager::_this ? GameFieldManager::_this->GetPlayerCharacter().Get() : nullptr;
}

// The area that is actually loaded wins over the island in the saved data, and with neither at
// hand the answer is 0. File numbers and the field music both depend on this value.
int LoadedIsland() {
  if (AreaManager::_this) return AreaManager::_this->GetAreaIndex();
  return Data() ? Data()->CurrentIsland() : 0;
}

// The file of a script number: an island's own numbers (4000 up) are written once for each island.
int FileNumber(int iScriptIndex) {
  // On island 2, script 4005 becomes 4005 + 200 + 100 = 4305, and on island 0 it becomes 4105.
  // Numbers below kIslandScripts pass through unchanged.
  return iScriptIndex >= GameEventManager::kIslandScripts ? iScriptIndex + 100 * LoadedIsland() + 100
                                                          : iScriptIndex;
}

bool InOldShip() { return FruitOldShipManager::_this && FruitOldShipManager::_this->_bFruitOldShipIn; }

}  // namespace

// The position in this table is the command number, so the order must follow ScriptCommand: Cp
// answers 0, End answers 22 and Pay answers 34. Nothing fills two slots to keep the later commands
// at their numbers.
const std::array<GameEventManager::Handler, kScriptCommandCount> GameEventManager::kHandlers = {
    &GameEventManager::Cp,          &GameEventManager::Pirate,    &GameEventManager::Hint,
    &GameEventManager::Service,     &GameEventManager::Delay,     &GameEventManager::Talk,
    &GameEventManager::TalkClose,   &GameEventManager::TalkKeep,  &GameEventManager::Minigame,
    &GameEventManager::Test,        &GameEventManager::BranchEnd, &GameEventManager::Sound,
    &GameEventManager::DayCustomer, &GameEventManager::Nothing,   &GameEventManager::Else,
    &GameEventManager::QuestTest,   &GameEventManager::Item,      &GameEventManager::Input,
    &GameEventManager::Emoticon,    &GameEventManager::Menu,      &GameEventManager::Nothing,
    &GameEventManager::GoTo,        &GameEventManager::End,       &GameEventManager::Vibrate,
    &GameEventManager::Quest,       &GameEventManager::Tutorial,  &GameEventManager::Tip,
    &GameEventManager::HandOver,    &GameEventManager::Popup,     &GameEventManager::Area,
    &GameEventManager::CastCommand, &GameEventManager::Effect,    &GameEventManager::Offer,
    &GameEventManager::PirateCount, &GameEventManager::Pay,
};

void GameEventManager::OnCreated() {
  _this = this;
  _dicFileIndex = std::map<int, int>(kScriptFileIndex.begin(), kScriptFileIndex.end());
}

void GameEventManager::OnStart() {
  if (AreaManager::_this) AreaManager::_this->ViewportInit();
  // The talk window's skip and log buttons are the running script's.
  if (EventTalkManager* talk = EventTalkManager::_this.Get()) {
    talk->_actionSkip = {this, &GameEventManager::ButtonSkipPoint};
    talk->_actionLog = {this, &GameEventManager::ButtonLog};
  }
}

// ---- Starting

int GameEventManager::FileIndex(int iFileIndex) const {
  // A number with no entry gives -1 instead of adding one to the map, as operator[] would.
  const auto found = _dicFileIndex.find(iFileIndex);
  return found == _dicFileIndex.end() ? -1 : found->second;
}

bool GameEventManager::HasScript(int iScriptIndex) const {
  return Resources::Exists(
      fmt::format("{}/{}s", ScriptFolder(FunctionManager::_gSystemLang), FileNumber(iScriptIndex)));
}

// Turns a requested script and scene into the file to load. The number kept in _iScriptIndex is
// the resolved one, so two requests count as the same script when they lead to the same file.
void GameEventManager::LoadScriptIndex(int iScriptIndex, int iSceneIndex) {
  int number = iScriptIndex;
  int scene = iSceneIndex;
  if (number >= kIslandScripts) {
    number = FileNumber(number);
  } else if (number == kShipLossScript) {
    _bDestroyShip = true;
  } else if (number == 1030 && LoadedIsland() == 6) {
    // On island 6, script 1030 is swapped for 1040, where four scenes have other numbers: 311 to
    // 314 become 129 to 132. Other scenes keep theirs.
    number = 1040;
    if (scene >= 311 && scene <= 314) scene -= 182;
  }
  // A request for the script already running is dropped, even when it names another scene.
  // EventEnd sets _iScriptIndex back to -1, which lets the same script start again later.
  if (number == _iScriptIndex) return;
  _iScriptIndex = number;
  _iSceneIndex = scene;
  EventLoad(fmt::format("{}s", number), scene);
}

// Quiets the field before a script file is read: sound, HUD, stands, notices and the avatar. It
// also clears the flags of the previous event, so anything that must survive into the new one has
// to be set after this call.
void GameEventManager::PrepareField() {
  if (OceanManager::_this)
    OceanManager::_this->PauseAll();
  else if (Audio())
    Audio()->VolumeDown(false);
  if (GameMenuManager::_this) GameMenuManager::_this->DisableGameUI();
  if (SellGameManager::_this) SellGameManager::_this->Disable();
  if (QuestNotificationManager::_this) QuestNotificationManager::_this->Disable();
  if (BackManager::_this && !(EndingManager::_this && EndingManager::_this->IsEndingTexture()))
    BackManager::_this->ResetAction();
  if (AdManager::_this && AdManager::_this->IsBox() && AdObjectBox::_this)
    AdObjectBox::_this->DisableBoxButton();
  // Stays true until EventLoad has come back from its first run of lines. An event that ends
  // within that time does not enable the HUD through GameMenuManager.
  _bEventLoad = true;
  const bool helicopter = Data() && Data()->GetUserInfoData()._bHelicopter;
  if (CharacterPlayer* avatar = Avatar(); avatar && !helicopter) {
    if (_bFileMove) {
      // Raised only around MoveEnd and cleared again below, so whatever MoveEnd calls can tell
      // that an event cut the walk short.
      _bPlayerMoveEventTrigger = true;
      avatar->MoveEnd();
    }
    avatar->StopMoveParticle();
    avatar->SetActiveAreaObjectInformationBoard(false);
    if (CameraFollowManager::_this) CameraFollowManager::_this->SetTargetMain(avatar->Self(), true);
  }
  _bFileMove = false;
  _bPlayerMoveEventTrigger = false;
  _bMinigame = false;
}

void GameEventManager::ResetBranch() {
  _iBranchCount = 0;
  _bBranch = false;
}

// The talk log is emptied together with the lines, since it belongs to one event. Lines from a
// file are trimmed, while lines passed in as strings are kept exactly as given.
void GameEventManager::Replace(const std::vector<std::string>& listLines, bool bTrim) {
  _listsEvent.clear();
  for (const std::string& line : listLines) _listsEvent.emplace_back(bTrim ? std::string(Trim(line)) : line);
  _listsEventTalkLog.clear();
}

void GameEventManager::EventLoad(const std::string& strFileName, int iSceneIndex) {
  PrepareField();
  const std::string resource = ScriptFolder(FunctionManager::_gSystemLang) + "/" + strFileName;
  ResetBranch();
  // A script that is missing is reported, and the event it would have been ends at once.
  if (Resources::Exists(resource)) {
    Replace(Resources::Lines(resource), true);
  } else {
    ReportFault("the event script " + resource + " does not exist");
    Replace({std::string("22*-1")}, false);
  }
  if (GameFieldManager::_this) GameFieldManager::_this->Disable();
  _bEventLoadRotation = true;
  if (QuestManager::_this) QuestManager::_this->ProgressCheck();
  if (iSceneIndex == -1)
    Event();
  else
    EventSearch(static_cast<int>(ScriptCommand::Label), iSceneIndex);
  _bEventLoad = false;
}

// Runs lines handed over directly instead of a file. PrepareField is not called, so flags such as
// _bFileMove and _bMinigame keep their values, and the index of -1 means that no numbered script
// counts as running.
void GameEventManager::LoadEventString(const std::vector<std::string>& listLines) {
  if (GameMenuManager::_this) GameMenuManager::_this->DisableGameUI();
  if (QuestNotificationManager::_this) QuestNotificationManager::_this->Disable();
  _iScriptIndex = -1;
  _iSceneIndex = -1;
  ResetBranch();
  Replace(listLines, false);
  if (GameFieldManager::_this) GameFieldManager::_this->Disable();
  Event();
}

// Takes the script number as it is, without the island offset, and leaves _iScriptIndex alone. If
// the file is missing, the lines already queued stay in place and nothing is run.
void GameEventManager::EventLoad_Tutorial(int iScriptIndex, int iSceneIndex) {
  if (Audio()) Audio()->VolumeDown(false);
  const std::string resource =
      fmt::format("{}/{}s", ScriptFolder(FunctionManager::_gSystemLang), iScriptIndex);
  ResetBranch();
  if (!Resources::Exists(resource)) return ReportFault("the hint script " + resource + " does not exist");
  Replace(Resources::Lines(resource), true);
  if (iSceneIndex == -1)
    Event();
  else
    EventSearch(static_cast<int>(ScriptCommand::Label), iSceneIndex);
}

// ---- The run

void GameEventManager::Event() {
  while (!_listsEvent.empty()) {
    // Cleared for each line, so the skip button, which ignores repeated presses, works again once
    // the run has moved on.
    _bSkip = false;
    // The joystick is turned off only while more lines follow, so a queue holding a single line,
    // such as a lone end command, leaves it as it was.
    if (_listsEvent.size() > 1 && GameFieldManager::_this) GameFieldManager::_this->DisableJoystick();
    const ScriptLine line(_listsEvent.front());
    // The line leaves the queue before its handler runs. A handler that jumps, searches or calls
    // Event itself therefore works on the lines after its own.
    _listsEvent.pop_front();
    if (CameraFollowManager::_this && !GameLoader::Loaded()) CameraFollowManager::_this->EventZoomIn();
    if (EventCharacterManager::_this) EventCharacterManager::_this->CharacterEmoticonTalkClear();
    const int command = line.Command();
    // Guards both the index into kHandlers and the fields the handler will read. The field counts
    // in kScriptCommands are minimums, so a longer line still runs.
    if (command < 0 || command >= kScriptCommandCount || line.Count() < kScriptCommands[command].fields) {
      // A line the compiler would not have written: the event cannot know where it is, so it ends.
      ReportFault(fmt::format("event script {}: a line of command \"{}\" with {} fields cannot run",
                              _iScriptIndex, line.Text(0), line.Count()));
      return EventEnd(-1);
    }
    // True goes straight on to the next line. False leaves the rest queued, either because the
    // handler is waiting for something or because it has already passed control on.
    if (!(this->*kHandlers[command])(line)) return;
  }
}

// Both searches come here after using up the whole queue. Ending the event gives the player the
// controls back, where simply returning would leave the field disabled.
void GameEventManager::LostTheWay(const std::string& strWhat) {
  ReportFault(fmt::format("event script {}: {}", _iScriptIndex, strWhat));
  EventEnd(-1);
}

// Drops lines until one matches and then runs on from the line after it, so only scenes still
// ahead can be reached.
void GameEventManager::EventSearch(int iCommand, int iOption) {
  while (!_listsEvent.empty()) {
    const ScriptLine line(_listsEvent.front());
    _listsEvent.pop_front();
    // A line without an option field matches every option. The fallback iOption + 1 can never
    // equal iOption: in a search for 12 it is 13, so a field that yields no number does not match.
    if (line.Command() == iCommand && (!line.Has(1) || line.Int(1, iOption + 1) == iOption)) return Event();
  }
  LostTheWay(fmt::format("no line {}*{} lies ahead", iCommand, iOption));
}

// Unlike EventSearch, this leaves the line it stops at in the queue, so Event runs that line's own
// handler next. The first stop command ahead is taken, with no count of nested branches.
void GameEventManager::DropUntil(std::initializer_list<ScriptCommand> listStop) {
  while (!_listsEvent.empty()) {
    const int command = ScriptLine(_listsEvent.front()).Command();
    if (std::ranges::any_of(listStop, [&](ScriptCommand stop) { return static_cast<int>(stop) == command; }))
      return Event();
    _listsEvent.pop_front();
  }
  LostTheWay("a branch has no line to go on at");
}

void GameEventManager::EventBranch() {
  DropUntil({ScriptCommand::Test, ScriptCommand::BranchEnd, ScriptCommand::Else, ScriptCommand::QuestTest});
}

void GameEventManager::EventBranchMulti() {
  // QuestTest is not a stop here, so quest conditions are dropped along with the other lines,
  // whereas EventBranch would halt at them.
  DropUntil({ScriptCommand::Test, ScriptCommand::BranchEnd, ScriptCommand::Else});
}

void GameEventManager::EventBranchEnd() { DropUntil({ScriptCommand::BranchEnd}); }

void GameEventManager::EventJump(int iCount) {
  // Only removes lines and does not resume the run, which is left to the caller. It stops early on
  // an empty queue, and a count of zero or less removes nothing.
  for (int i = 0; i < iCount && !_listsEvent.empty(); ++i) _listsEvent.pop_front();
}

void GameEventManager::EventResult(int iPopupIndex, int iResult) {
  // Both values are stored before the run resumes, because the next lines may already ask for
  // them.
  _iEventPopupIndex = iPopupIndex;
  _iEventPopupResult = iResult;
  Event();
}

void GameEventManager::QuestObtain1(int iQuestIndex) {
  if (QuestManager::_this) QuestManager::_this->Insert(iQuestIndex, E_QUEST_STATE::_4_PROCEEDING);
  // These four quests also change the object at index 2 of map 0. The others are only entered as
  // proceeding.
  if (iQuestIndex != 5 && iQuestIndex != 39 && iQuestIndex != 76 && iQuestIndex != 56) return;
  if (!Data()) return;
  // A reference, so the write below changes the stored map data itself. The object in the loaded
  // area is then set to the same option, 2.
  std::vector<int>& options = Data()->GetMapData(0)._listMapOption;
  if (options.size() > 2) options[2] = 2;
  if (AreaManager::_this) {
    const std::vector<Ref<AreaObejctBase>> objects = AreaManager::_this->GetAreaObejctBase();
    if (objects.size() > 2 && objects[2]) objects[2]->SetMapOption(2);
  }
  if (!GameMapDataManager::_this) return;
  // Quests 39 and 76 set 4 and quest 56 sets 3, while quest 5 stops at the option change above.
  if (iQuestIndex == 39 || iQuestIndex == 76) GameMapDataManager::_this->Set(0, 4);
  if (iQuestIndex == 56) GameMapDataManager::_this->Set(0, 3);
}

void GameEventManager::QuestObtain2(int iQuestIndex) {
  // The quest is entered before the script goes on, so a quest condition on the next line already
  // finds it proceeding.
  QuestObtain1(iQuestIndex);
  Event();
}

// ---- Skip and log

bool GameEventManager::IsSkip() const { return EventTalkManager::_this && EventTalkManager::_this->IsSkip(); }

void GameEventManager::TalkLog(const ScriptLine& line) {
  // Reads up to field 6, so a line needs at least seven fields. Callers must check the count
  // first.
  _listsEventTalkLog.push_back({GameScriptDefine::Direction(line.Int(3)), line.Text(5), line.Text(6)});
}

// Jumps to just after the next skip marker. With the queue talk, sound, talk, marker, menu, both
// talks go to the log, four lines are erased and the run resumes at menu. The skipped sound is
// never played.
void GameEventManager::ButtonSkipPoint() {
  PlaySound(GameSound::MenuSelect);
  if (_bSkip) return;
  _bSkip = true;
  if (EventTalkManager::_this) EventTalkManager::_this->Disable(true);
  if (CharacterPlayer* avatar = Avatar())
    for (const Ref<emoticon_00>& bubble : avatar->Self().FindAllBelow<emoticon_00>()) bubble->Disable();
  size_t marker = 0;
  for (; marker < _listsEvent.size(); ++marker) {
    const ScriptLine line(_listsEvent[marker]);
    // An End line also stops the scan, so a marker behind it is not used. Nothing is erased in
    // that case, and the run goes on with the next queued line.
    if (line.Is(ScriptCommand::SkipMarker) || line.Is(ScriptCommand::End)) break;
  }
  if (marker < _listsEvent.size() && ScriptLine(_listsEvent[marker]).Is(ScriptCommand::SkipMarker)) {
    for (size_t i = 0; i < marker; ++i)
      if (const ScriptLine line(_listsEvent[i]); line.Is(ScriptCommand::Talk) && line.Count() >= 7)
        TalkLog(line);
    _listsEvent.erase(_listsEvent.begin(), _listsEvent.begin() + static_cast<ptrdiff_t>(marker) + 1);
  }
  Event();
}

bool GameEventManager::IsLog() const { return event_talk_log::_this && event_talk_log::_this->IsShown(); }

void GameEventManager::ButtonLog() {
  PlaySound(GameSound::MenuSelect);
  if (event_talk_log::_this) event_talk_log::_this->Enable(_listsEventTalkLog);
}

// ---- Ending

void GameEventManager::EventEnd(int iSceneIndex) {
  // Reset first, so that a manager called further down can already start the same script again.
  _iScriptIndex = -1;
  BuildingFunctionManager* services = BuildingFunctionManager::_this.Get();
  // Read once at the top, as the calls below may open or close that window while the later
  // decisions must all rest on the same answer.
  const bool buildingUI = services && services->IsEnable();
  // Over a stand game, or a mini-game's first play, the field's HUD stays away.
  const bool stand = GameLoader::Loaded();
  const bool firstPlay = static_cast<bool>(MinigameTutorialManager::_this);
  // The order matters: a stand keeps the HUD as it is, and an open building window or popup is
  // asked to reserve it. Only when none of these applies is it enabled here.
  if (stand) {
  } else if (buildingUI) {
    services->ReserveGameUI();
  } else if (PopupManager::_this && PopupManager::_this->IsEnable()) {
    PopupManager::_this->ReserveGameUI();
  } else if (!firstPlay && !_bEventLoad && GameMenuManager::_this) {
    GameMenuManager::_this->EnableGameUI();
  }
  // Emptied before the managers below are told of the end, so an event that one of them starts
  // keeps its lines.
  _listsEvent.clear();
  _listsEventTalkLog.clear();
  if (OceanManager::_this && !(EndingManager::_this && EndingManager::_this->IsGalleryOn())) {
    OceanManager::_this->PlayAll();
    if (OceanPlayer::_this) OceanPlayer::_this->MoveEnd();
    const GameData* game = Data() ? &Data()->GetGameData() : nullptr;
    if (game && game->_bPirateIsland && !game->_bPirateFirst && OceanPirateShipManager::_this)
      OceanPirateShipManager::_this->CreatePirateshipBoss();
  }
  if (GameFieldManager::_this) GameFieldManager::_this->InitCharacterDirection();
  // Needs _bMinigame and _bBuildingUI as the script left them, which is why both are cleared only
  // further down.
  if (GameManager::_this) GameManager::_this->EventEnd(iSceneIndex, _bMinigame || _bBuildingUI || buildingUI);
  if (firstPlay) {
    MinigameTutorialManager::_this->ScriptEnd(iSceneIndex);
  } else {
    if (QuestManager::_this) QuestManager::_this->ProgressCheck2();
    if (QuestNotificationManager::_this) QuestNotificationManager::_this->Enable(-1, false);
  }
  if (RTHManager::_this) RTHManager::_this->ResetRTH();
  if (stand) RestartStandAfterEvent();
  if (EndingManager::_this && EndingManager::_this->IsEndingTexture())
    EndingManager::_this->EndScript_Invoke();
  else if (BackManager::_this)
    BackManager::_this->ResetAction();
  if (CameraFollowManager* camera = CameraFollowManager::_this.Get(); camera && !stand) {
    // The request to zoom out for the building window holds for one event: it is used and cleared
    // here, and comes before the old ship's zoom and the normal zoom out.
    if (camera->GetCameraZoomOutForBuildingUI()) {
      camera->CameraZoomOutForBuildingUIOpen();
      camera->SetCameraZoomOutForBuildingUI(false);
    } else if (InOldShip()) {
      camera->CameraZoomInForOldShip();
    } else {
      camera->EventZoomOut();
    }
  }
  CharacterPlayer* avatar = Avatar();
  // While _bFileMove is set, the level-up stays pending for a later event's end. Without an avatar
  // it is still used up, just without the animation.
  if (!_bFileMove && UserInfoManager::_this && UserInfoManager::_this->IsLevelUp()) {
    UserInfoManager::_this->UseLevelUp();
    if (avatar) avatar->StateAnimation(5, {});
  }
  if (avatar && !buildingUI && !stand && !firstPlay) {
    avatar->TriggerEnter();
    avatar->SetActiveAreaObjectInformationBoard(true);
    avatar->EnableSellPointUIMenu(true);
  }
  // At sea the ship's controls come back, hidden by a first voyage's start or by the story.
  if (voyage_00::_this) voyage_00::_this->EnableOceanUI();
  // A first play and the contest's round menu keep their own music.
  const bool roundMenu = MiniGameManager::_this && MiniGameManager::_this->IsRoundMenu();
  // The old ship comes before the sea, and the sea before the island. The island number is cast
  // directly, so the first GameMusic values must follow the island order: island 3 plays the music
  // with value 3.
  if (!buildingUI && !stand && !firstPlay && !roundMenu) {
    if (InOldShip())
      PlayMusic(GameMusic::BGM_OldShip);
    else if (OceanManager::_this)
      PlayMusic(GameMusic::BGM_Ocean);
    else if (!_bPlayerMoveEventTrigger)
      PlayMusic(static_cast<GameMusic>(LoadedIsland()));
  }
  _bBuildingUI = false;
  if (EventCharacterManager::_this)
    for (const auto& [index, character] : EventCharacterManager::_this->GetCharacterList())
      if (index != kPlayer && character) character->Direction(180);
  if (_bDestroyShip) {
    _bDestroyShip = false;
    // Without a quest manager the value is 100, which falls outside the 0 to 99 shown below, so no
    // countdown appears.
    const int days = QuestManager::_this ? QuestManager::_this->GetLimitQuestDay() : 100;
    if (days >= 0 && days <= 99 && EventScreenEffectManager::_this)
      EventScreenEffectManager::_this->DdayAnimation(days, {});
  }
  // A requested save that is held back here keeps _bAutoSavePoint set, so the end of a later event
  // can still carry it out. _bMinigame is tested here and must not be cleared before.
  if (!_bFileMove && _bAutoSavePoint && !_bMinigame &&
      !(TutorialManager::_this && TutorialManager::_this->_bTutorial) && !_bEnding) {
    _bAutoSavePoint = false;
    if (Data()) Data()->SaveDataToServer();
  }
  _bMinigame = false;
}

// Reads GameLoader::_this without a check, so it may be called only while a stand game is loaded,
// as EventEnd ensures with its stand flag.
void GameEventManager::RestartStandAfterEvent() {
  // A lesson that asked for it starts its stand again; the ready panel counts on.
  if (GameLoader::_this->GetGameIndex() == GameLoader::kJuice && JuiceGameTutorialManager::_this)
    JuiceGameTutorialManager::_this->Restart();
  if (GameLoader::_this->GetGameIndex() == GameLoader::kWaffle && WaffleGameTutorialManager::_this)
    WaffleGameTutorialManager::_this->Restart();
  if (JuiceGameStartManager::_this)
    JuiceGameStartManager::_this->StartCountAnim();
  else if (WaffleGameStartManager::_this)
    WaffleGameStartManager::_this->StartCountAnim();
}

// Drops the queued lines without the steps of EventEnd: the script number, the flags, the HUD and
// the music stay as they are, and no manager is told of an end.
void GameEventManager::EventClear() {
  _listsEvent.clear();
  _listsEventTalkLog.clear();
  if (GameFieldManager::_this) GameFieldManager::_this->InitCharacterDirection();
}

}  // namespace squeeze
