// The commands of the event scripts, one handler each. A handler that waits hands `Resume()` to what it
// starts and returns false; one that goes on returns true.
#include <algorithm>

#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/game_script_define.h"
#include "core/tables/item_info_manager.h"
#include "core/tables/quest_info_manager.h"
#include "engine/base/fault.h"
#include "field/area/area_manager.h"
#include "field/characters/character_player.h"
#include "field/services/service_field.h"
#include "minigames/frame/mini_game_manager.h"
#include "server/analytics/apps_flyer_manger.h"
#include "shell/audio/audio_manager.h"
#include "shell/cash_shop/cash_shop_manager.h"
#include "shell/menus/game_menu_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/toast_manager.h"
#include "shell/scene/game_field_manager.h"
#include "shell/scene/game_loader.h"
#include "story/endings/ending_manager.h"
#include "story/quests/quest_manager.h"
#include "story/script/game_event_manager.h"
#include "story/stage/event_character_manager.h"
#include "story/stage/event_input_manager.h"
#include "story/stage/event_screen_effect_manager.h"
#include "story/stage/event_talk_manager.h"
#include "story/tutorial/rth_manager.h"
#include "story/tutorial/tutorial_manager.h"

namespace squeeze {
namespace {

// The character index of the player. Talk compares the speaker's index with it to decide whether
// the avatar or the islander does the turning.
constexpr int kPlayer = 55;
// The popup whose OK is the ending of the story.
constexpr int kEndingPopup = 26;
// The cash shop's two limited-time offers that a script may start.
constexpr int kOfferProduct = 109010, kOfferProductOther = 109009;

// These three accessors give null while their manager does not exist, so handlers test the result
// before use. In most handlers a missing manager lets the script go on, because nothing would be
// left to call Resume().
GameDataManager* Data() { return GameDataManager::_this.Get(); }
InventoryManager* Inventory() { return InventoryManager::_this.Get(); }
EventCharacterManager* Cast() { return EventCharacterManager::_this.Get(); }

void PlaySound(GameSound sound) {
  if (AudioManager::_this) AudioManager::_this->PlaySound(sound);
}

// The part after the first '+': "a+44" gives "44", and a name without '+' gives an empty view,
// which equals no index. The view points into the argument, so that string has to outlive it.
std::string_view IndexPart(const std::string& strCharacter) {
  const size_t plus = strCharacter.find('+');
  return plus == std::string::npos ? std::string_view() : std::string_view(strCharacter).substr(plus + 1);
}

std::string GameText(const std::string& strKey) { return ExcelDataManager::GameText(strKey); }

// Scripts number items in their own way; ItemIndex_ID turns that number into the id the item table
// knows. The result is null for a negative id, for an id the table lacks, or while there is no
// item table, and callers must expect that.
const ItemInfo* ItemOfScript(int iScriptItemIndex) {
  const int id = GameScriptDefine::ItemIndex_ID(iScriptItemIndex);
  ItemInfoManager* items = ItemInfoManager::Find();
  return id < 0 || !items ? nullptr : items->ItemID(id);
}

}  // namespace

bool GameEventManager::Cp(const ScriptLine& line) {
  // "-n" takes n; the part after the first "-" counts.
  const std::string& amount = line.Text(1);
  // "-30" splits into the sign and "30", and UseCp gets -30; "30" has no minus and UseCp gets 30.
  // A positive amount gives CP, as the quest rewards do with the same call. No check is made here
  // that the player holds enough; a script asks that beforehand with Test kind 2.
  const size_t minus = amount.find('-');
  const int value = ScriptLine(minus == std::string::npos ? amount : amount.substr(minus + 1)).Int(0);
  if (Inventory()) Inventory()->UseCp(minus == std::string::npos ? value : -value);
  return true;
}

// Takes gold and goes on, or takes nothing and branches. A negative amount counts as unpaid, since
// negating it would hand out gold, and so does a missing inventory. After EventBranch the handler
// returns false, because the branch decides where the script continues.
bool GameEventManager::Pay(const ScriptLine& line) {
  const int amount = line.Int(1);
  if (Inventory() && amount >= 0 && Inventory()->IsGold(amount)) {
    Inventory()->UseGold(-amount);
    PlaySound(GameSound::CoinGet);
    return true;
  }
  EventBranch();
  return false;
}

bool GameEventManager::Pirate(const ScriptLine& line) {
  if (!Data()) return true;
  std::vector<int>& levels = Data()->GetGameData()._listPirateShip;
  // The script counts levels from 1 and the list from 0, so a 3 in the script is kept as 2.
  const int level = line.Int(3) - 1;
  const auto found = std::ranges::find(levels, level);
  // A level is in the list once at most: adding one already there and removing an absent one both
  // change nothing. The push may invalidate `found`, but the erase below asks for 0 where this
  // line asks for 1, so the stale iterator is never used.
  if (line.Int(1) == 1 && found == levels.end()) levels.push_back(level);
  if (line.Int(1) == 0 && found != levels.end()) levels.erase(found);
  return true;
}

// Waits until the hint box calls Resume(); without its manager the script goes straight on.
bool GameEventManager::Hint(const ScriptLine& line) {
  if (!RTHManager::_this) return true;
  RTHManager::_this->SetRTHBox(line.Text(1), Resume());
  return false;
}

bool GameEventManager::Service(const ScriptLine& line) {
  _bBuildingUI = true;
  const int service = line.Int(1);
  if (GameFieldManager::_this) GameFieldManager::_this->EnableBuildingUI(service);
  // Called even when there is no field manager, with the same service number as the building's own
  // screen.
  service_field::EnablePlayerUI(service);
  return true;
}

bool GameEventManager::Delay(const ScriptLine& line) {
  if (!EventScreenEffectManager::_this) return true;
  EventScreenEffectManager::_this->Delay(line.Int(1), Resume());
  return false;
}

bool GameEventManager::Talk(const ScriptLine& line) {
  // Over a stand game the islanders stay where they are.
  if (Cast() && !GameLoader::Loaded()) {
    // Field 4 names the speaker. A name that finds no character skips the turning and leaves
    // _bEventLoadRotation set, so a later line with a speaker on stage still gets it.
    Character* speaker = Cast()->GetCharacter(line.Text(4));
    if (speaker) {
      if (speaker->IsEnable()) speaker->StateEmoticonOut({});
      // The turn to face each other happens once per setting of the flag. If the player speaks,
      // the avatar turns to the islander; otherwise the speaker turns to where the avatar stands.
      // The flag is cleared even when there is no avatar to turn.
      if (_bEventLoadRotation) {
        CharacterPlayer* avatar =
            GameFieldManager::_this ? GameFieldManager::_this->GetPlayerCharacter().Get() : nullptr;
        if (EventCharacterManager::CharacterIndex(line.Text(4)) == kPlayer) {
          if (avatar) avatar->TalkRotationNpc();
        } else if (avatar) {
          speaker->TalkRotation(avatar->Self().Position());
        }
        _bEventLoadRotation = false;
      }
    }
    Cast()->CharacterEmoticonTalk(line.Text(4));
  }
  // The log and the listener get the line before the talk window is looked for, so they hear of it
  // even when no window exists to show it.
  TalkLog(line);
  if (onTalkLine) onTalkLine(line.Text(6));
  if (!EventTalkManager::_this) return true;
  EventTalkManager::_this->Enable(false, GameScriptDefine::Direction(line.Int(1)), line.Int(2),
                                  GameScriptDefine::Direction(line.Int(3)), line.Text(4), line.Text(5),
                                  line.Text(6), Resume());
  return false;
}

bool GameEventManager::TalkClose(const ScriptLine&) {
  if (EventTalkManager::_this) EventTalkManager::_this->Disable(false);
  return true;
}

// Like Talk, but passes true as the window's first argument and leaves out the turning, the
// emoticons and the log entry. The listener still hears the text.
bool GameEventManager::TalkKeep(const ScriptLine& line) {
  if (onTalkLine) onTalkLine(line.Text(6));
  if (!EventTalkManager::_this) return true;
  EventTalkManager::_this->Enable(true, GameScriptDefine::Direction(line.Int(1)), line.Int(2),
                                  GameScriptDefine::Direction(line.Int(3)), line.Text(4), line.Text(5),
                                  line.Text(6), Resume());
  return false;
}

bool GameEventManager::Minigame(const ScriptLine& line) {
  // Every game but number 1 saves to the server first, so the save holds the state from before the
  // game starts.
  if (line.Int(1) != 1 && Data()) Data()->SaveDataToServer();
  _bMinigame = true;
  if (MiniGameManager::_this) MiniGameManager::_this->Enable(line.Int(1));
  return true;
}

bool GameEventManager::Test(const ScriptLine& line) {
  // Counts how deep the tests are nested; BranchEnd takes the one back. It rises before the checks
  // below, so a test that branches away has been counted too.
  ++_iBranchCount;
  const int kind = line.Int(1);
  // The range check must come first, since `kind` indexes the table of required field counts. With
  // kind and count proven here, the cases below can read their fields without checking again.
  if (kind < 0 || kind >= static_cast<int>(kScriptTestFields.size()) ||
      line.Count() < kScriptTestFields[kind]) {
    LostTheWay(fmt::format("a test of kind \"{}\" with {} fields cannot run", line.Text(1), line.Count()));
    return false;
  }
  switch (kind) {
    case 0: {
      const int item = line.Int(3);
      const int count = line.Int(4);
      const int held = Inventory() ? Inventory()->CheckInventoryItemCount(item) : 0;
      // Item 47 ignores the count in the line: holding any passes, and holding none goes through
      // EventBranchMulti instead of the plain branch.
      if (item == 47) {
        if (held > 0) return true;
        EventBranchMulti();
        return false;
      }
      // A count of 1 means at least one, while any other count must match exactly. With 3 asked,
      // holding 4 branches away; with 0 asked, only an empty hand passes. The exact match alone
      // also sets _bBranch, which makes a later Else skip its part.
      if (count == 1) {
        if (held >= 1) return true;
      } else if (held == count) {
        _bBranch = true;
        return true;
      }
      EventBranch();
      return false;
    }
    case 1:
      // No condition is tested here: field 2 only picks which command to search for, the end of
      // the branch for 1 and the next quest test for anything else.
      EventSearch(line.Int(2) == 1 ? static_cast<int>(ScriptCommand::BranchEnd)
                                   : static_cast<int>(ScriptCommand::QuestTest),
                  1);
      return false;
    case 2:
      if (Inventory() && Inventory()->GetCp() >= line.Int(2)) return true;
      EventBranch();
      return false;
    case 3: {
      // A missing quest manager counts as a failed check, so the script takes the branch for a
      // quest that is not in the asked state.
      const auto check = [&] {
        return QuestManager::_this && QuestManager::_this->Check(line.Int(2), line.Int(3));
      };
      // An outermost test, at depth 1, stores its result in _bBranch. A nested one reads that
      // result first: if it is false, the nested test is not checked at all and EventBranchMulti
      // moves on; if true, its own check decides, without changing _bBranch.
      if (_iBranchCount <= 1) {
        _bBranch = check();
        if (_bBranch) return true;
        EventBranch();
        return false;
      }
      if (!_bBranch) {
        EventBranchMulti();
        return false;
      }
      if (check()) return true;
      EventBranch();
      return false;
    }
    default:
      return TestAnswer();
  }
}

// Turns the answer to a script's popup into a path through the script. The popup's number picks
// the rule, and a result of 1 is yes while any other value is no.
bool GameEventManager::TestAnswer() {
  const bool yes = _iEventPopupResult == 1;
  const bool cp100 = Inventory() && Inventory()->IsCp(100);
  switch (_iEventPopupIndex) {
    case 1:
    case 9:
    case 13:
    case 29:
    case 22:
      // For these popups a no leaves the whole branch. A yes goes to EventBranchMulti either way,
      // with _bBranch saying whether the player holds 100 CP. The CP are only checked here, not
      // taken.
      if (!yes) {
        EventBranchEnd();
        return false;
      }
      // Only popup 22 also readies an item for the minigame, and only if the 100 CP are there.
      if (_iEventPopupIndex == 22 && cp100 && MiniGameManager::_this)
        MiniGameManager::_this->SetUseItemType(2);
      _bBranch = cp100;
      EventBranchMulti();
      return false;
    case 24:
      if (yes) {
        if (MiniGameManager::_this) MiniGameManager::_this->SetUseItemType(1);
        return true;
      }
      EventBranch();
      return false;
    case 3:
    case 11:
    case 27:
      if (yes) return true;
      EventBranch();
      return false;
    case 15:
      // Unlike the group above, popup 15 keeps its answer in _bBranch, so a later Else can act on
      // it.
      _bBranch = yes;
      if (yes) return true;
      EventBranch();
      return false;
    default:
      if (yes) return true;
      // A no skips ahead with EventJump and then goes on from the new place.
      EventJump(2);
      // The number is copied before Event() runs, because the lines that Event() runs may open
      // another popup and change _iEventPopupIndex.
      if (const int popup = _iEventPopupIndex; popup == 4 || popup == 7) {
        // The lesson was passed: the run goes on first, and the analytics hear of it after.
        Event();
        if (popup == 4)
          AppsFlyerManger::_this().af_tutorial_completion("true", "1", "과일분류");
        else
          AppsFlyerManger::_this().af_tutorial_completion("true", "2", "따르기서빙");
        // Event() has already carried the script on, so returning true would advance it a second
        // time.
        return false;
      }
      return true;
  }
}

// Undoes the increment made by Test. If the two fall out of step, a later test of kind 3 would
// take an outermost test for a nested one and trust an old _bBranch.
bool GameEventManager::BranchEnd(const ScriptLine&) {
  --_iBranchCount;
  return true;
}

bool GameEventManager::Sound(const ScriptLine& line) {
  AudioManager* audio = AudioManager::_this.Get();
  if (!audio) return true;
  if (line.Text(1) == "s") {
    audio->VolumeDown(false);
    return true;
  }
  // Fewer than four fields, or a first field other than "s" or "p", is passed over without
  // stopping the script.
  if (line.Text(1) != "p" || line.Count() < 4) return true;
  // Decides between looping music and a single sound for "0" and "1" only; the other choices
  // ignore it.
  const int loud = line.Int(3);
  const std::string& what = line.Text(2);
  if (what == "0")
    loud > 0 ? (void)audio->PlayMusic(GameMusic::BGM_TalkLight)
             : (void)audio->PlaySound(GameSound::TalkLight);
  if (what == "1")
    loud > 0 ? (void)audio->PlayMusic(GameMusic::BGM_TalkVillain)
             : (void)audio->PlaySound(GameSound::TalkVillain);
  // The island's music is its index cast to GameMusic further down, so the order of that enum's
  // first values must follow the island numbers. With no island manager, index 0 is used.
  if (what == "2") audio->PlaySound(GameSound::JuiceFillStop);
  if (what == "3")
    audio->PlayMusic(static_cast<GameMusic>(AreaManager::_this ? AreaManager::_this->GetAreaIndex() : 0));
  if (what == "4") audio->PlayMusic(GameMusic::BGM_Ocean);
  if (what == "5") audio->PlayMusic(GameMusic::BGM_Poun);
  return true;
}

bool GameEventManager::DayCustomer(const ScriptLine& line) {
  // Replaces the day's customers with the script's number; it does not add to them.
  if (Data()) Data()->GetUserInfoData()._iDayCustomer = line.Int(1);
  return true;
}

bool GameEventManager::Nothing(const ScriptLine&) { return true; }

// The script reaches this line after running the first part of a branch. If that part was the
// chosen one, _bBranch is true and the alternative is skipped; if it is false, the lines that
// follow run.
bool GameEventManager::Else(const ScriptLine&) {
  if (!_bBranch) return true;
  EventBranchMulti();
  return false;
}

// Makes the same check as Test kind 3 but leaves the nesting count and _bBranch alone. It is also
// the place that Test kind 1 searches for.
bool GameEventManager::QuestTest(const ScriptLine& line) {
  if (QuestManager::_this && QuestManager::_this->Check(line.Int(2), line.Int(3))) return true;
  EventBranch();
  return false;
}

bool GameEventManager::Item(const ScriptLine& line) {
  // The fallback of -1 matches no case, so a line without a usable operation ends in the default
  // instead of running operation 0.
  switch (line.Int(1, -1)) {
    case 0:
      if (!Inventory() || Inventory()->IsEmpty()) return true;
      if (ToastManager::_this) ToastManager::_this->Toast(4, {});
      if (!PopupManager::_this) {
        EventEndEnd();
        return false;
      }
      // The OK runs EventEndEnd, not Resume(): a script that needs room in the bag ends here and
      // does not go on to hand out its item.
      PopupManager::_this->PopupOk(GameText("inventory_shortage_title"), GameText("inventory_shortage_text"),
                                   {this, &GameEventManager::EventEndEnd});
      return false;
    case 1:
      // An unknown item deletes nothing and the script goes on.
      if (const ItemInfo* item = ItemOfScript(line.Int(3)); item && Inventory())
        Inventory()->Delete(item->_iItemID, line.Int(4));
      return true;
    case 2: {
      // An item number of -1 stands for no unlock and is passed over.
      if (line.Int(3) == -1) return true;
      const ItemInfo* item = ItemOfScript(line.Int(3));
      if (!item || !ToastManager::_this) return true;
      if (ItemShopInventoryManager::_this) ItemShopInventoryManager::_this->Insert(item->_iItemID, 1);
      ToastManager::_this->ToastItemUnlock(*item, Resume());
      return false;
    }
    case 3: {
      const ItemInfo* item = ItemOfScript(line.Int(3));
      if (!item) return true;
      // The item has to be in the inventory before ProgressCheck, since quest targets of types 14
      // and 18 count what the player holds. The toast comes last and only delays the script:
      // without a toast manager the item is given all the same.
      if (Inventory()) Inventory()->Insert(item->_iItemID, line.Int(4));
      if (QuestManager::_this) QuestManager::_this->ProgressCheck();
      if (!ToastManager::_this) return true;
      ToastManager::_this->ToastItem(*item, line.Int(4), Resume());
      return false;
    }
    default:
      LostTheWay(fmt::format("no item operation {}", line.Text(1)));
      return false;
  }
}

bool GameEventManager::Input(const ScriptLine& line) {
  if (!EventInputManager::_this) return true;
  EventInputManager::_this->Enable(line.Int(1), Resume(), {});
  return false;
}

// "i" shows an emoticon and needs four fields, "o" takes it away; both wait. Anything else goes on
// without a word.
bool GameEventManager::Emoticon(const ScriptLine& line) {
  if (!Cast()) return true;
  if (line.Text(1) == "i" && line.Count() >= 4) {
    Cast()->CharacterEmoticonIn(line.Text(2), line.Int(3), Resume());
    return false;
  }
  if (line.Text(1) == "o") {
    Cast()->CharacterEmoticonOut(line.Text(2), Resume());
    return false;
  }
  return true;
}

// 1 brings the menus up and 0 puts them away; other numbers change nothing. Neither waits.
bool GameEventManager::Menu(const ScriptLine& line) {
  if (!GameMenuManager::_this) return true;
  if (line.Int(1) == 1) GameMenuManager::_this->Enable();
  if (line.Int(1) == 0) GameMenuManager::_this->Disable();
  return true;
}

// Looks for the label with the given number. The search carries the script on from there, hence
// false.
bool GameEventManager::GoTo(const ScriptLine& line) {
  EventSearch(static_cast<int>(ScriptCommand::Label), line.Int(1));
  return false;
}

bool GameEventManager::End(const ScriptLine& line) {
  // Kept in the member as well as passed on; a line without a number gives -1.
  _iSceneIndex = line.Int(1, -1);
  EventEnd(_iSceneIndex);
  return false;
}

bool GameEventManager::Vibrate(const ScriptLine& line) {
  if (!EventScreenEffectManager::_this) return true;
  EventScreenEffectManager::_this->VibrateDevice(line.Int(1), Resume());
  return false;
}

bool GameEventManager::Quest(const ScriptLine& line) {
  const int quest = line.Int(2);
  QuestManager* quests = QuestManager::_this.Get();
  // The operations 1, 3, 5 and 6 use the same numbers as the quest states they set; 0 does
  // nothing.
  switch (line.Int(1, -1)) {
    case 0:
      return true;
    case 1:
      if (quests) quests->Insert(quest, E_QUEST_STATE::_1_ACCOMPLISH);
      return true;
    case 5:
      if (quests) quests->Insert(quest, E_QUEST_STATE::_5_ACTIVATION);
      return true;
    case 3:
      if (quests) {
        // The quest is marked complete before its reward is given and before the count below, so
        // the number kept for the endings already includes it.
        quests->Insert(quest, E_QUEST_STATE::_3_COMPLETE);
        quests->Reward(quest);
      }
      if (Data()) {
        Data()->RemoveUselessQuestData();
        Data()->GetEndingData()._iCompleteQuestCount =
            static_cast<int>(Data()->GetQuestDataByState(E_QUEST_STATE::_3_COMPLETE).size());
      }
      _bAutoSavePoint = true;
      if (!PopupQuestManager::_this) return true;
      PopupQuestManager::_this->OpenQuestPopup(quest, E_QUEST_STATE::_3_COMPLETE, Resume(), {});
      return false;
    case 6: {
      // The quest starts before anything is saved: a game left while the offer is on screen comes back
      // with a main quest under way, and its script takes it up from there.
      const QuestInfo* info =
          QuestInfoManager::Find() ? QuestInfoManager::Find()->FindQuestInfo(quest) : nullptr;
      // A quest the table does not know counts as a side quest.
      const bool main = info && info->_iQuestType == 1;
      bool waits = false;
      // A main quest is obtained at once and its window only announces it. A side quest is
      // obtained here only when there is no window to ask with; otherwise QuestObtain2 goes along
      // as the window's second action.
      if (main) QuestObtain1(quest);
      if (!PopupQuestManager::_this) {
        if (!main) QuestObtain1(quest);
      } else if (main) {
        PopupQuestManager::_this->OpenQuestPopup(quest, E_QUEST_STATE::_6_OBTAIN, Resume(), {});
        waits = true;
      } else {
        PopupQuestManager::_this->OpenQuestPopup(quest, E_QUEST_STATE::_6_OBTAIN, Resume(),
                                                 {this, &GameEventManager::QuestObtain2});
        waits = true;
      }
      PlaySound(GameSound::QuestGet);
      _bAutoSavePoint = true;
      // For these three quests the save to the server is made while the offer is still open; it
      // does not wait for the answer.
      if (quest == 15 || quest == 25 || quest == 108)
        if (Data()) Data()->SaveDataToServer();
      // False while the window holds Resume(); true only when no window was opened.
      return !waits;
    }
    default:
      LostTheWay(fmt::format("no quest operation {}", line.Text(1)));
      return false;
  }
}

bool GameEventManager::Tutorial(const ScriptLine& line) {
  switch (line.Int(1, -1)) {
    case 0:
      if (GameLoader::_this)
        GameLoader::_this->TutorialReactKey(line.Int(2), GameScriptDefine::Bool(line.Int(3)), {});
      return true;
    case 1: {
      const int setting = line.Int(2);
      // Setting 37 opens no lesson: it takes 180 HP and goes on, and needs no tutorial manager.
      if (setting == 37) {
        if (UserInfoManager::_this) UserInfoManager::_this->UseHP(-180);
        return true;
      }
      if (!TutorialManager::_this) return true;
      // Settings 0 to 62 count as the world's, apart from the seven listed: 5 gives true, 9 and 63
      // give false. A new setting above 62 gives false until this range is widened.
      const bool world = setting >= 0 && setting <= 62 && setting != 2 && setting != 3 && setting != 9 &&
                         setting != 10 && setting != 35 && setting != 36 && setting != 41;
      TutorialManager::_this->TutorialSetting(world, setting, Resume());
      return false;
    }
    case 2:
      // The stand's lesson goes on with the script once the player has done what it waits for; without a
      // lesson to ask, there is nothing to wait for.
      if (!GameLoader::_this || !GameLoader::_this->_TutorialCheck) return true;
      GameLoader::_this->TutorialCheck(line.Int(2), Resume());
      return false;
    case 3: {
      const int effect = line.Int(2);
      if (line.Count() < 4) return true;
      // These six effects belong to the tutorial manager and all others go to the stand game's
      // loader. Effect 7 is played by the first, effect 8 by the second, and each is skipped if
      // its owner does not exist.
      const bool own =
          effect == 0 || effect == 7 || effect == 12 || effect == 13 || effect == 14 || effect == 16;
      const bool bOn = GameScriptDefine::Bool(line.Int(3));
      if (!own) {
        if (!GameLoader::_this) return true;
        GameLoader::_this->TutorialScreenEffect(effect, bOn, Resume());
        return false;
      }
      if (!TutorialManager::_this) return true;
      TutorialManager::_this->TutorialScreenEffect(effect, bOn, Resume());
      return false;
    }
    default:
      LostTheWay(fmt::format("no tutorial operation {}", line.Text(1)));
      return false;
  }
}

bool GameEventManager::Tip(const ScriptLine& line) {
  // The script's tip number is translated by GameScriptDefine::Tip before it is stored.
  if (Data()) Data()->SetLibraryData(GameScriptDefine::Tip(line.Int(1)));
  return true;
}

bool GameEventManager::HandOver(const ScriptLine& line) {
  // Set before the load, because the load is what clears it; set afterwards, it would stay up
  // after a good load and be taken for a failure.
  _bFileMove = true;
  LoadScriptIndex(FileIndex(line.Int(1)), line.Int(2, -1));
  // A load clears the flag; a hand-over that loaded nothing (to the running script, or to no file index)
  // would leave the event without lines to run.
  if (_bFileMove) {
    _bFileMove = false;
    LostTheWay(fmt::format("the hand-over to file index {} loads nothing", line.Text(1)));
  }
  return false;
}

bool GameEventManager::Popup(const ScriptLine& line) {
  const int number = line.Int(2);
  PopupManager* popups = PopupManager::_this.Get();
  if (!popups) return true;
  // Both are the texts already, not keys.
  const std::string title = GameScriptDefine::PopupTitle(number);
  const std::string text = GameScriptDefine::PopupText(number);
  switch (line.Int(1, -1)) {
    case 0:
      // The answer goes to EventResult instead of Resume(), as a later Test line reads it through
      // TestAnswer to choose the path.
      popups->PopupYesNo(title, text, number, {this, &GameEventManager::EventResult});
      return false;
    case 1:
      // Popup 26 is the ending: the one that the counters earn shows, and the run waits for free play.
      if (number == kEndingPopup && QuestManager::_this && EndingManager::_this) {
        // Needs both the quest and the ending manager; if either is missing, number 26 is shown as
        // an ordinary OK popup below. RecordEndings runs before the cut-in starts, since its
        // result says which ending to show.
        _bEnding = true;
        EndingManager::_this->SetEndingCutin(QuestManager::_this->RecordEndings(), true, Resume());
        return false;
      }
      popups->PopupOk(title, text, Resume());
      return false;
    default:
      LostTheWay(fmt::format("no popup kind {}", line.Text(1)));
      return false;
  }
}

bool GameEventManager::Area(const ScriptLine& line) {
  AreaManager* areas = AreaManager::_this.Get();
  if (!areas) return true;
  const std::string& what = line.Text(1);
  if (what == "area" && line.Count() >= 3) {
    // At once only when that island stands loaded; a new game's saved island is 0 before any is.
    if (line.Int(2) == areas->_iLoadAreaIndex) return true;
    // The characters' state is saved before the load of the other island begins.
    areas->CharacterEnableSaveToScript();
    areas->Load(false, line.Int(2), Resume(), true);
    if (UserInfoManager::_this) UserInfoManager::_this->InitUserInfoUI();
    return false;
  }
  if (what == "vpm" && line.Count() >= 4) {
    areas->ViewportMove(line.Int(2), line.Int(3), Resume());
    return false;
  }
  if (what == "vpz" && line.Count() >= 3) {
    areas->ViewportZero(line.Int(2), Resume());
    return false;
  }
  // A known word with too few fields ends here as well, because the field counts are part of each
  // condition above.
  LostTheWay(fmt::format("no island operation \"{}\"", what));
  return false;
}

bool GameEventManager::CastCommand(const ScriptLine& line) {
  // Facings are the script's direction codes: the cast turns them into headings itself.
  if (EventTalkManager::_this) EventTalkManager::_this->Disable(false);
  EventCharacterManager* cast = Cast();
  if (!cast) return true;
  const std::string& who = line.Text(2);
  switch (line.Int(1, -1)) {
    case 0:
      // The action gets Resume() and the script waits for it; the sound for index 5 with action 1
      // plays alongside and holds nothing up.
      cast->CharacterAction(who, line.Int(3), Resume());
      if (IndexPart(who) == "5" && line.Int(3) == 1) PlaySound(GameSound::Cheek);
      return false;
    case 1:
      cast->CharacterEnable(who);
      return true;
    case 2:
      cast->CharacterReset(who);
      return true;
    case 3:
      cast->CharacterDriection(who, line.Int(3));
      return true;
    case 4:
      cast->CharacterDisable(who);
      return true;
    case 5:
      cast->CharacterHide(who);
      // Hiding has no end to wait for, so the script is carried on here, before the sound for
      // index 44. Returning false keeps it from advancing twice.
      Event();
      if (IndexPart(who) == "44") PlaySound(GameSound::ItemDevelop);
      return false;
    case 6:
      cast->CharacterPosition(who, line.Int(3), line.Int(4), line.Int(5));
      return true;
    case 7:
      // Does not wait, so several characters can be given a move on successive lines; operation 8
      // then starts the movement and waits for it.
      cast->CharacterMoveSet(who, line.Int(3), line.Int(4), line.Int(5));
      return true;
    case 8:
      cast->CharacterMove(Resume());
      return false;
    default:
      LostTheWay(fmt::format("no character operation {}", line.Text(1)));
      return false;
  }
}

// Fades need four fields, the camera shake none. Unlike Sound, a word it does not know or a fade
// with fields missing is reported through LostTheWay.
bool GameEventManager::Effect(const ScriptLine& line) {
  EventScreenEffectManager* effects = EventScreenEffectManager::_this.Get();
  if (!effects) return true;
  const std::string& what = line.Text(1);
  if (what == "fi" && line.Count() >= 4) {
    effects->FadeIn(line.Int(2), line.Int(3), Resume(), true);
    return false;
  }
  if (what == "fo" && line.Count() >= 4) {
    effects->FadeOut(line.Int(2), line.Int(3), Resume(), true);
    return false;
  }
  if (what == "v") {
    effects->VibrateCamera(Resume());
    return false;
  }
  LostTheWay(fmt::format("no screen effect \"{}\"", what));
  return false;
}

bool GameEventManager::Offer(const ScriptLine& line) {
  const int offer = line.Int(1, -1);
  // 1 starts the offer of product 109010 and 0 that of 109009. Any other number, or the -1 of a
  // line without one, starts nothing.
  if ((offer == 0 || offer == 1) && CashShopManager::_this)
    CashShopManager::_this->CashDataInsert(offer == 1 ? kOfferProduct : kOfferProductOther);
  return true;
}

bool GameEventManager::PirateCount(const ScriptLine& line) {
  if (!Data()) return true;
  std::vector<int>& counts = Data()->GetGameData()._listPirateShipCount;
  const int level = line.Int(1);
  // A level outside the list is ignored, so the list never grows here; a valid one has its count
  // replaced, not added to.
  if (level >= 0 && level < static_cast<int>(counts.size())) counts[level] = line.Int(2);
  return true;
}

}  // namespace squeeze
