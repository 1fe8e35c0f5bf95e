/*
 * Shows the contest's rounds as cards and leads the player either into a chosen round or back to
 * the field. OnStart loads the table, fills a card for each round and, after a short delay, lets
 * taps through. A tap on a card goes to the menu's StartGame, which keeps the round number for
 * GetData and loads the play scene; ClickExit refunds the entry and restores the field. Both ways
 * out first clear _bEnableSlotClick, so only one of them can run. Saved progress comes from
 * MinigameDataManager, and its absence counts as a fresh start.
 */
#include "minigames/juice_pour/juice_pour_game_round_menu.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/item_info_manager.h"
#include "core/tables/table_reader.h"
#include "core/util/function_manager.h"
#include "engine/base/json.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "field/characters/character_player.h"
#include "field/services/service_field.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/juice_pour/juice_pour_rules.h"
#include "minigames/minigame_data_manager.h"
#include "server/ads/ad_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/menus/game_menu_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/scene/game_field_manager.h"
#include "shell/scene/game_manager.h"
#include "stands/main_game_data_manager.h"
#include "story/quests/quest_manager.h"
#include "story/quests/quest_notification.h"
#include "story/script/game_event_manager.h"
#include "story/stage/event_character_manager.h"
#include "story/stage/event_screen_effect_manager.h"

namespace squeeze {
namespace {

// The item Click looks for in the bag before it lets a round start.
constexpr int kBlender = 107016001;
// The menu takes taps this long after it shows, so that the touch that opened it presses nothing.
constexpr float kSlotClickDelay = 0.01f;

// Null without the manager. Those who read it then fall back to level 0, a first challenge and a
// best score of 0.
MinigameDataManager::JuicePourGame* Record() {
  return MinigameDataManager::_this ? &MinigameDataManager::_this->GetJuicePourData() : nullptr;
}

bool BlenderTuto() {
  return MainGameDataManager::_this && MainGameDataManager::_this->GetMainGameData()._bBlenderTuto;
}

std::string PlayerName() {
  if (!UserInfoManager::_this) return JuicePourGameRoundMenu::kNoProfileName;
  // A player who has not named themselves yet is simply "you".
  const std::string name = UserInfoManager::_this->GetUserName();
  return name.empty() ? ExcelDataManager::GameText("juicepour_you") : name;
}

}  // namespace

// ---- The table

std::vector<JuicePourGameRoundMenu::PourGame> JuicePourGameRoundMenu::LoadTable() {
  // Rows are kept in table order, and GetData finds a round at its number minus one. The table
  // therefore has to list its rounds in order from 1, with no gaps.
  std::vector<PourGame> rounds;
  const MinigameDataManager::JuicePourGame* record = Record();
  const std::string table = "Json/MiniGame/JuicePour/JuicePour" +
                            FunctionManager::GetLocalizationFileName(FunctionManager::_gSystemLang);
  const bool read = ReadJsonTable(table, "JuicePour", [&](const JsonRow& row) {
    PourGame game;
    game._iRound = row.Int("Round");
    game._strChampionshipName = row.Text("ChampionshipName");
    // The table's limit is divided by 15 to give the seconds the round's clock counts: 900 becomes
    // 60.
    game._fLimitTime = row.Float("LimitTime") / 15;
    game._fCupCreateTime = row.Float("CupCreateTime");
    game._fCupMoveSpeed = row.Float("CupMoveSpeed");
    game._fMixJuicePercent = row.Float("MixJuicePercent");
    game._iNormalPrize = row.Int("NormalPrize");
    game._iOnePrize = row.Int("OnePrize");
    game._iFirstWinReward = row.Int("FirstWinReward");
    game._strPlayerName = PlayerName();
    game._strNPCName = row.Text("NPCName");
    game._strNPCImage = row.Text("NPCImage");
    game._iNPCRecord = row.Int("NPCRecord");
    // Taken before the push, so it is this row's own place in the list, and the saved
    // first-challenge flags are read by the same place.
    const size_t index = rounds.size();
    // With no record, or one too short to reach this round, the round counts as not yet
    // challenged.
    game._bFirstChallenge = !record || index >= record->_bFirst.size() || record->_bFirst[index];
    game._iPerfectBonus = row.Int("PerfectBonus");
    game._iUnockQuest = row.Int("UnlockQuest");
    // The lines come as an array, which the row gives as its JSON text.
    if (const std::optional<Json> lines = ReadJson(row.Text("UnlockDesc")); lines && lines->is_array())
      for (const Json& line : *lines) game._listUnlockDesc.push_back(JsonText(line));
    rounds.push_back(std::move(game));
  });
  // A failed read may already have added some rows. They are dropped, so the menu shows no cards
  // rather than part of a table.
  if (!read) rounds.clear();
  return rounds;
}

int JuicePourGameRoundMenu::Level() {
  const MinigameDataManager::JuicePourGame* record = Record();
  return record ? juice_pour::ClampLevel(record->_iLevel) : 0;
}

std::string JuicePourGameRoundMenu::RoundName(int iRound) {
  // The pattern comes from the game's texts, so fmt cannot check it at compile time and has to be
  // told so with runtime. A pattern that does not fit its argument throws when it is formatted, so
  // translations have to keep the placeholder valid.
  return fmt::format(fmt::runtime(ExcelDataManager::GameText("juicepour_round")), iRound);
}

// ---- The menu

void JuicePourGameRoundMenu::OnCreated() { _this = this; }

void JuicePourGameRoundMenu::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

void JuicePourGameRoundMenu::OnStart() {
  _listJuicePourGameRound.clear();
  _listPourGame = LoadTable();
  const int level = Level();
  // Stops at whichever is shorter, the fixed number of rounds or the table, and makes nothing
  // without a grid.
  for (int i = 0; i < juice_pour::kRounds && i < static_cast<int>(_listPourGame.size()) && _goGrid; ++i) {
    Object& card = _goGrid->Spawn(fmt::format("round{}", i + 1), _goRoundTemplate);
    if (JuicePourGameRound* round = card.Find<JuicePourGameRound>().Get()) {
      round->SetRound(_listPourGame[i], level);
      _listJuicePourGameRound.push_back(round);
    }
  }
  // SetTouch(true) covers the short wait, and EnableSlotClick takes it back with false once taps
  // count.
  if (BackManager::_this) BackManager::_this->SetTouch(true);
  CallAfter(kSlotClickDelay, &JuicePourGameRoundMenu::EnableSlotClick);
}

void JuicePourGameRoundMenu::EnableSlotClick() {
  // From here the cards and the exit respond. The back action is added at the same moment, and
  // StartGame and ClickExit each delete it again, so it does not outlast the menu's turn.
  _bEnableSlotClick = true;
  if (BackManager* back = BackManager::_this.Get()) {
    back->AddAction({this, &JuicePourGameRoundMenu::ClickExit});
    back->SetTouch(false);
  }
}

// _iRound counts from 1, and a number outside the table gives null. The pointer looks into
// _listPourGame, so it does not survive a reload of that list.
const JuicePourGameRoundMenu::PourGame* JuicePourGameRoundMenu::GetData() const {
  if (_iRound < 1 || _iRound > static_cast<int>(_listPourGame.size())) return nullptr;
  return &_listPourGame[_iRound - 1];
}

void JuicePourGameRoundMenu::DestroyRounds() {
  for (const Ref<JuicePourGameRound>& round : _listJuicePourGameRound)
    if (round) round->Self().Destroy();
  _listJuicePourGameRound.clear();
}

void JuicePourGameRoundMenu::StartGame(int iRound) {
  if (!_bEnableSlotClick) return;
  // Cleared first, so a second tap cannot start another round.
  _bEnableSlotClick = false;
  // Chosen, the round owes nothing back: the key no longer leaves the menu, and no later visit refunds.
  if (BackManager* back = BackManager::_this.Get()) {
    back->DeleteAction();
    back->SetTouch(true);
  }
  MiniGameManager* games = MiniGameManager::_this.Get();
  if (games) games->SetUseItemType(0);
  if (GameDataManager::_this) GameDataManager::_this->SaveDataToServer();
  // Set before the scene loads, so that GetData already answers for the chosen round. The menu is
  // only hidden here, not destroyed, which keeps the number and the table within reach.
  _iRound = iRound;
  Self().SetActive(false);
  if (AdManager::_this) AdManager::_this->DestroyBoxStart();
  DestroyRounds();
  if (games) games->LoadMiniGame(std::string(MiniGameManager::kJuicePourScene));
}

void JuicePourGameRoundMenu::ClickExit() {
  if (!_bEnableSlotClick) return;
  _bEnableSlotClick = false;
  if (BackManager::_this) BackManager::_this->DeleteAction();
  DestroyRounds();
  MiniGameManager* games = MiniGameManager::_this.Get();
  // The refund follows how the entry was paid, which the use-item type records: 1 puts one ticket
  // back in the bag, 2 goes through the CP call, and any other value does nothing. It has to be
  // read before the reset to 0 below.
  if (InventoryManager* bag = InventoryManager::_this.Get(); bag && games) {
    if (games->GetUseItemType() == 2) bag->UseCp(kEntryCp);
    if (games->GetUseItemType() == 1) bag->Insert(std::string(kTicketName), 1);
  }
  // Given back once: a later visit that pays nothing finds nothing to refund.
  if (games) games->SetUseItemType(0);

  // The contest is over before the field comes back: the field refuses its input while a game runs. From
  // here on only the island's own managers are used, since the menu is going.
  if (games)
    games->DestroyMiniGame();
  else
    Self().Destroy();
  RestoreField();
}

// Uses no field of the menu, which may already be gone when this runs. Each manager is looked up
// and tested on its own, so one that is absent does not keep the rest from coming back.
void JuicePourGameRoundMenu::RestoreField() {
  if (GameManager::_this) GameManager::_this->EnableCamera(true);
  if (EventScreenEffectManager::_this) EventScreenEffectManager::_this->SetAreaLightAnim();
  if (EventCharacterManager::_this) EventCharacterManager::_this->CharacterHide(false);
  if (GameEventManager::_this) GameEventManager::_this->EventClear();
  if (GameFieldManager* field = GameFieldManager::_this.Get()) {
    field->Enable();
    field->EnableJoystick();
  }
  if (GameMenuManager* menus = GameMenuManager::_this.Get()) {
    menus->Enable();
    menus->EnableGameUI();
  }
  if (QuestNotificationManager::_this) QuestNotificationManager::_this->Disable();
  if (QuestManager::_this) QuestManager::_this->ProgressCheck();
  // Out comes before enter, so the avatar is left in the entered state.
  if (CharacterPlayer* avatar = service_field::Avatar()) {
    avatar->TriggerOut();
    avatar->TriggerEnter();
  }
  if (EventCharacterManager::_this)
    EventCharacterManager::_this->CharacterDriection(MiniGameManager::kJuicePourHost, 0);
  AudioManager& audio = AudioManager::This();
  audio.PlaySound(GameSound::MenuSelect);
  audio.PlayMusic(GameMusic::BGM_Island_1_Price);
}

// ---- A card

void JuicePourGameRound::SetRound(const JuicePourGameRoundMenu::PourGame& data, int iLevel) {
  // Kept for Click, which hands it to the menu. The rest of SetRound fills the card and ends by
  // showing or hiding the lock, and that object's active state is the card's one record of being
  // locked.
  _iRound = data._iRound;
  if (_labelRound) _labelRound->SetText(JuicePourGameRoundMenu::RoundName(data._iRound));
  if (_labelChampionship) _labelChampionship->SetText(data._strChampionshipName);
  if (_sprNPC) _sprNPC->SetPicture(data._strNPCImage);
  if (_labelNPCName) _labelNPCName->SetText(data._strNPCName);
  if (_labelNormalPrize) _labelNormalPrize->SetText(FunctionManager::FormatN0(data._iNormalPrize));
  if (_labelOnePrize)
    _labelOnePrize->SetText(fmt::format(fmt::runtime(ExcelDataManager::GameText("juicepour_per_point")),
                                        FunctionManager::FormatN0(data._iOnePrize)));
  if (_labelPerfectBonus) _labelPerfectBonus->SetText(FunctionManager::FormatN0(data._iPerfectBonus));
  if (_labelCupName) _labelCupName->SetText(data._strChampionshipName);

  // The condition lines stand as high as their count needs.
  const int lines = static_cast<int>(data._listUnlockDesc.size());
  // One line takes the first height, two the second, and three or more the third. With no lines
  // the index would be -1, so the position is left alone.
  if (_goLockChild && _goLock && lines >= 1) {
    const Vec3 at = _goLock->LocalPosition();
    _goLockChild->SetLocalPosition({at.x, _listUnlockDescHeight[std::min(lines, 3) - 1], at.z});
  }
  // Everything is hidden first, then as many lines are shown as there are both texts and labels
  // for. Labels left over stay hidden, and texts left over are not shown.
  for (size_t i = 0; i < _listLabelUnlockDesc.size(); ++i) {
    if (_listLabelUnlockDesc[i]) _listLabelUnlockDesc[i]->Self().SetActive(false);
    if (i < _listClearLine.size() && _listClearLine[i]) _listClearLine[i]->SetActive(false);
  }
  for (size_t i = 0; i < data._listUnlockDesc.size() && i < _listLabelUnlockDesc.size(); ++i) {
    if (!_listLabelUnlockDesc[i]) continue;
    _listLabelUnlockDesc[i]->Self().SetActive(true);
    _listLabelUnlockDesc[i]->SetText(data._listUnlockDesc[i]);
  }

  const QuestData* quest =
      QuestManager::_this ? QuestManager::_this->GetQuestData(data._iUnockQuest) : nullptr;
  // Any state other than not obtained counts as taken, finished quests included. An unknown quest
  // counts as not taken.
  const bool taken = quest && quest->_eQuestState != E_QUEST_STATE::_2_NOT_OBTAIN;
  const juice_pour::RoundLock lock = juice_pour::Lock(data._iRound, iLevel, lines, taken, BlenderTuto());
  // Gives null past the end of the list, so a card laid out with fewer labels skips the steps
  // below.
  const auto line = [this](size_t i) -> ui::Label* {
    return i < _listLabelUnlockDesc.size() ? _listLabelUnlockDesc[i].Get() : nullptr;
  };
  // The first line stands for the level needed: ticked and in the unlocked colour once the
  // player's level is high enough.
  if (ui::Label* first = line(0)) {
    if (!_listClearLine.empty() && _listClearLine[0]) _listClearLine[0]->SetActive(!lock.levelLow);
    first->SetTint(lock.levelLow ? _colLockDesc : _colUnlockDesc);
  }
  if (ui::Label* second = line(1)) {
    // The tick also asks for a second line of text, so that a round with a single condition shows
    // no stray mark.
    if (_listClearLine.size() > 1 && _listClearLine[1])
      _listClearLine[1]->SetActive(lines >= 2 && lock.secondMet);
    second->SetTint(lock.secondMet ? _colUnlockDesc : _colLockDesc);
  }

  const MinigameDataManager::JuicePourGame* record = Record();
  const int index = data._iRound - 1;
  // Guards the fixed arrays in the saved record, since the round number comes straight from the
  // table.
  const bool inRange = index >= 0 && index < juice_pour::kRounds;
  if (_goPerfectBonusClear)
    _goPerfectBonusClear->SetActive(record && inRange && record->_bPerfectBonus[index]);
  const int best = record && inRange ? record->_iRecord[index] : 0;
  if (_labelRecord)
    _labelRecord->SetText(FunctionManager::FormatN0(juice_pour::SeasonRecord(data._iNPCRecord, best)));
  if (_sprCup) _sprCup->SetPicture(ItemIconName(data._iFirstWinReward));
  if (_goLock) _goLock->SetActive(lock.Locked());
}

// A card without a lock object counts as open.
bool JuicePourGameRound::IsLocked() const { return _goLock && _goLock->IsActive(); }

void JuicePourGameRound::Click() {
  JuicePourGameRoundMenu* menu = JuicePourGameRoundMenu::_this.Get();
  if (!menu || !menu->_bEnableSlotClick) return;
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  // The tap has already made its sound, so a locked card still answers the touch but goes no
  // further.
  if (IsLocked()) return;
  InventoryManager* bag = InventoryManager::_this.Get();
  // BlenderReady decides from the round, the blender in the bag and the blender tutorial flag.
  // Without a bag the question is skipped and the round starts.
  if (!bag || juice_pour::BlenderReady(_iRound, bag->IsItemID(kBlender), BlenderTuto())) {
    menu->StartGame(_iRound);
    // Nothing may follow here: StartGame has just destroyed the cards, this one among them.
    return;
  }
  // The menu stays open behind the notice and _bEnableSlotClick is still set, so the player can
  // choose another round or leave.
  if (PopupManager::_this)
    PopupManager::_this->PopupOk(ExcelDataManager::GameText("juice_blender_possible_title"),
                                 ExcelDataManager::GameText("juice_blender_possible_text"), {});
}

}  // namespace squeeze
