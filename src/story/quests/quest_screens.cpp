/*
 * Builds and fills the quest list and the quest window. The list makes its rows anew on every fill
 * and sorts them by state, kind and sort number; a tap on a row sends back the quest's index, and
 * the list asks the popup manager to open that quest. The window is built once, with its target
 * and reward lines hidden, and SetQuest resets and refills it for each opening. Its buttons all
 * leave through one method, which closes the window before it runs the caller's action. Reward
 * icons and texts are found by reward type in both, so they must be built in type order.
 */
#include "story/quests/quest_screens.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_data_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/item_info_manager.h"
#include "core/tables/my_localization_manager.h"
#include "core/util/function_manager.h"
#include "core/util/utility.h"
#include "engine/animation/tween.h"
#include "engine/base/text.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_quest_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/theme/pop_in.h"
#include "shell/theme/theme.h"
#include "story/quests/quest_manager.h"
#include "story/quests/quest_tables.h"

namespace squeeze {
namespace {

constexpr int kQuestLayer = 40;
constexpr float kRowHeight = 170;
constexpr float kRewardRowHeight = 50;
// Seconds from opening the window until the large stamp comes down.
constexpr float kDecoDelay = 0.75f;
// The window's target lines, from the first down.
constexpr float kFirstTargetY = 105;
// Targets stand at 105, 47, -11 and so on, and the line of whom to see takes the next step below
// the last one.
constexpr float kTargetStep = 58;
// The done stamp sits at the right end of the line of whom to see.
constexpr float kStampX = 250;
// Two targets and the line of whom to see fit above the rewards' heading; each target more moves it down.
constexpr int kTargetsAboveRewards = 2;
constexpr float kRewardTitleY = -95;
constexpr float kRewardsY = -115;
const Color kDoneColour{228 / 255.0f, 93 / 255.0f, 38 / 255.0f, 1};
const Color kOpenColour{146 / 255.0f, 132 / 255.0f, 91 / 255.0f, 1};

const ExcelDataManager& Texts() { return ExcelDataManager::Get(); }

// Every type but the main quest counts as a sub quest here and in the text below.
std::string MainSubIcon(const QuestInfo& info) {
  return info._iQuestType == QuestInfo::kMainQuest ? "ui/quest_offer" : "ui/quest_hint";
}

std::string MainSubText(const QuestInfo& info) {
  return Texts().GetGameText(info._iQuestType == QuestInfo::kMainQuest ? "quest_main" : "quest_sub");
}

// A limit of 5 days on a quest created on day 10 leaves 3 on day 12. The result goes below zero
// once the limit has passed, and means nothing for a quest with a limit of 0, so callers test the
// limit before they show it.
int DaysLeft(const QuestData& quest, const QuestInfo& info) {
  return info._iLimitDay + quest._iCreateDay - GameDataManager::_this->GetDay();
}

// Whom the quest sends the player to: the one to hand it in to, or while it is under way the one with the
// hint. "Go to Rosie", or nothing for a quest of nobody on the islands.
std::string WhoToSee(const QuestData& quest, const QuestInfo& info) {
  const bool underWay = quest._eQuestState == E_QUEST_STATE::_4_PROCEEDING;
  const std::string& reference =
      underWay && !info._strHintNpc.empty() ? info._strHintNpc : info._strRewardNpc;
  // Only the character part is used. The island is not compared with the loaded one, so the line
  // also names someone who lives on another island.
  const List<std::string> parts = Split(reference, '+');
  MyLocalizationManager* names = Service<MyLocalizationManager>::Find();
  if (parts.Count() != 2 || parts[1].empty() || !names) return "";
  const std::string name = names->FindLocalizationData_CharacterName(FunctionManager::_gSystemLang, parts[1]);
  if (name.empty()) return "";
  // The pattern comes from the text table, so it is checked only when it runs: a malformed
  // placeholder in a translation throws here.
  return fmt::format(fmt::runtime(Texts().GetGameText("quest_go_to")), name);
}

std::string DaysText(int iDays) {
  return fmt::format(fmt::runtime(Texts().GetGameText("quest_limit_day")), iDays);
}

// A body label that shrinks its text to fit the given size, for words whose length depends on the
// table or the language.
ui::Label& Line(Object& parent, const char* name, Vec2 at, Vec2 size) {
  ui::Label& label = theme::Body(parent, name, at, size);
  label.Style().shrinks = true;
  return label;
}

}  // namespace

// ---- A list row

void quest_scroll::SetQuest(const QuestData& quest, Action<int> action) {
  _iQuestIndex = quest._iQuestIndex;
  _action = std::move(action);
  // The loop below switches on only the icons this quest needs, so all of them go off first.
  for (const Ref<ui::Sprite>& reward : _listReward) Show(Ref<Object>(&reward->Self()), false);
  const QuestInfo* info = QuestManager::Info(quest);
  if (!info) return;
  const bool accomplished = quest._eQuestState == E_QUEST_STATE::_1_ACCOMPLISH;
  Show(_goQuestComplete, accomplished);
  _sprQuest_MainSub->SetPicture(MainSubIcon(*info));
  _labelQuest_MainSub->SetText(MainSubText(*info));
  _labelQuest_Title->SetText(Utility::ConvertTextMarkWantColor(info->_strQuestTitle, false, 1));
  _labelQuest_Who->SetText(WhoToSee(quest, *info));
  const bool finished =
      quest._eQuestState == E_QUEST_STATE::_3_COMPLETE || quest._eQuestState == E_QUEST_STATE::_7_FINISH;
  // A quest that is over has no days to count, and one without a limit never had any.
  Show(_goQuest_Ribbon, !finished && info->_iLimitDay > 0);
  if (info->_iLimitDay > 0) _labelQuest_Ribbon->SetText(DaysText(DaysLeft(quest, *info)));
  // Icons run from left to right, each starting its own width plus 60 after the last: for icons 36
  // wide, at -120, -24 and 72.
  float x = -120;
  for (const QuestReward& reward : info->_listReward) {
    // The reward type is the index into both lists, so every type that FindRewardKind knows must
    // be below kRewardTypes, and a quest's rewards need different types to get an icon each.
    const QuestRewardKind* kind = FindRewardKind(reward._iRewardType);
    if (!kind) continue;
    // An item the table does not know is left out. As x moves on only at the end of the loop, it
    // leaves no gap in the row.
    if (reward._iRewardType == QuestInfo::kItemReward && !ItemInfoManager::Get().ItemID(reward._iRewardValue))
      continue;
    ui::Sprite& icon = *_listReward[reward._iRewardType];
    icon.SetPicture(kind->picture ? kind->picture : ItemIconName(reward._iRewardValue));
    _listRewardText[reward._iRewardType]->SetText(kind->shortText(reward));
    icon.Self().SetLocalPosition({x, icon.Self().LocalPosition().y, 0});
    icon.Self().SetActive(true);
    x += icon.Size().x + 60;
  }
}

// Relies on SetQuest having stored the index and the action.
void quest_scroll::Button() { _action(_iQuestIndex); }

// ---- The list

std::vector<const QuestData*> quest_00::MakeList() {
  std::vector<const QuestData*> listed;
  if (!GameDataManager::_this) return listed;
  // Quests ready to hand in come before those under way; offers and finished quests are not
  // listed. Within a state main quests come first, and within a kind the higher sort number does.
  for (const E_QUEST_STATE state : {E_QUEST_STATE::_1_ACCOMPLISH, E_QUEST_STATE::_4_PROCEEDING}) {
    std::vector<QuestData*> quests = GameDataManager::_this->GetQuestDataByState(state);
    // Stable, so quests with the same sort number keep the order in which the game data gave them.
    std::ranges::stable_sort(
        quests, [](const QuestData* a, const QuestData* b) { return a->_iQuestSort > b->_iQuestSort; });
    // Also a filter: a quest of any other type, or without a row in the table, does not reach the
    // list.
    for (const int type : {QuestInfo::kMainQuest, 2}) {
      for (const QuestData* quest : quests) {
        const QuestInfo* info = QuestManager::Info(*quest);
        if (info && info->_iQuestType == type) listed.push_back(quest);
      }
    }
  }
  return listed;
}

// Keeps the action for ButtonClose, then fills the list from the quests as they are now.
void quest_00::Enable(Action<> action) {
  _actionDisable = std::move(action);
  Fill();
}

void quest_00::Fill() {
  // Rows are not reused: the old ones go before the new ones are made, or both would stand in the
  // scroll view.
  for (const Ref<Object>& row : _listInstantiate)
    if (row) row->Destroy();
  _listInstantiate.clear();
  const std::vector<const QuestData*> listed = MakeList();
  Object& content = _scrollView->Content();
  for (size_t i = 0; i < listed.size(); ++i) {
    // Ten less than the height the list was built with, which leaves a gap between rows.
    ui::Sprite& strip = theme::Row(content, fmt::format("quest{}", i), 580, kRowHeight - 10);
    Object& row = strip.Self();
    quest_scroll& scroll = row.Add<quest_scroll>();
    scroll._sprQuest_MainSub = row.AddChild("mainsub", {-240, 40, 0}).Add<ui::Sprite>("ui/quest_offer");
    scroll._sprQuest_MainSub->SetSize(Vec2(56));
    scroll._labelQuest_MainSub = theme::Note(row, "kind", {-240, -10}, {90, 36});
    scroll._labelQuest_Title = &Line(row, "title", {40, 48}, {440, 52});
    scroll._labelQuest_Who = theme::Note(row, "who", {40, 8}, {440, 34});
    ui::Label& ribbon = theme::Note(row, "days", {190, -50}, {180, 36});
    scroll._goQuest_Ribbon = ribbon.Self();
    scroll._labelQuest_Ribbon = ribbon;
    Object& done = row.AddChild("done", {-240, -50, 0});
    done.Add<ui::Sprite>("ui/quest_done").SetSize(Vec2(44));
    scroll._goQuestComplete = done;
    // One hidden icon and amount for each reward type, added in type order so that SetQuest can
    // find them by the type number.
    for (int type = 0; type < kRewardTypes; ++type) {
      Object& reward = row.AddChild(fmt::format("reward{}", type), {0, -34, 0});
      ui::Sprite& icon = reward.Add<ui::Sprite>();
      icon.SetSize(Vec2(36));
      scroll._listReward.push_back(icon);
      // Two lines at the smallest size for an item's name, such as a chart's.
      ui::Label& text = theme::Note(reward, "amount", {0, -28}, {140, 34});
      text.Style().shrinks = true;
      scroll._listRewardText.push_back(text);
      reward.SetActive(false);
    }
    strip.OnClick(scroll, &quest_scroll::Button);
    // Must follow everything above, since SetQuest uses the labels, sprites and reward lists
    // without testing them.
    scroll.SetQuest(*listed[i], {this, &quest_00::ButtonScrollView});
    _listInstantiate.push_back(row);
  }
  _scrollView->Reset();
  // The label stands in for the rows, so it shows only when nothing was listed.
  Show(Ref<Object>(&_labelEmpty->Self()), listed.empty());
}

void quest_00::ButtonScrollView(int iQuestIndex) {
  AudioManager::This().PlaySound(GameSound::MenuSelect);
  // The row holds an index and not a pointer, so the quest is looked up afresh. If it is no longer
  // there, nothing opens.
  const QuestData* quest = GameDataManager::_this->GetQuestData(iQuestIndex);
  if (quest && PopupQuestManager::_this) PopupQuestManager::_this->OpenQuestPopup(*quest, 0, false, {}, {});
}

void quest_00::ButtonClose() {
  for (const Ref<Object>& row : _listInstantiate)
    if (row) row->Destroy();
  _listInstantiate.clear();
  // Taken out and cleared before it runs, so the action may enable the list again with a new
  // action, and a second press finds nothing to run.
  Action<> close = std::move(_actionDisable);
  _actionDisable = {};
  if (close) close();
}

// ---- The quest window

std::string quest_pop_00::GetTarget(int iTargetType) { return TargetUnit(iTargetType); }

// Turns one target into what its line shows. An offer gives only the amount asked for, a quest
// under way is counted from its saved value, and in any other state the count reads as full.
quest_pop_00::TargetLine quest_pop_00::MakeTarget(E_QUEST_STATE eQuestState, const QuestTarget& target,
                                                  int iQuestValue) {
  TargetLine line;
  const int most = target._iTargetValue2;
  const std::string unit = GetTarget(target._iTargetType);
  // The slash belongs to the maximum and not to the count, because the two are separate labels
  // that meet there: "7" and "/5 pcs".
  const auto maximum = [&](const std::string& number) { return fmt::format("/{0} {1}", number, unit); };
  line.text = fmt::format("· {0}", Utility::ConvertTextMarkWantColor(target._strTargetValue3, false, 1));
  const QuestTargetKind* kind = FindTargetKind(target._iTargetType);
  // A target that a script or a scene decides ("Meet Dora at the shipyard") has no figures to show.
  const bool textOnly = !kind || target._iTargetType == 3 || target._iTargetType == kScriptTarget;
  // Nothing has been counted yet, so the amount stands alone, as in "5 pcs", without a slash.
  if (eQuestState == E_QUEST_STATE::_5_ACTIVATION) {
    line.done = false;
    line.numbers = !textOnly;
    line.maximum = fmt::format("{0} {1}", FunctionManager::FormatN0(most), unit);
    return line;
  }
  // Stays at the full amount unless the quest is under way, so an accomplished quest reads "5/5"
  // without being counted again.
  int current = most;
  if (eQuestState == E_QUEST_STATE::_4_PROCEEDING) {
    // An unknown kind gives -1, which is below any target of zero or more and so never counts as
    // done.
    current = kind ? kind->value(target, iQuestValue) : -1;
    line.done = current >= most;
  } else if (eQuestState == E_QUEST_STATE::_1_ACCOMPLISH) {
    // Type 3 gets no done mark from the quest's state alone.
    line.done = target._iTargetType != 3;
  }
  // Comes after the done flag is settled, so a target without figures can still be ticked.
  if (textOnly) {
    line.numbers = false;
    return line;
  }
  // This type runs to a fixed 7 whatever the table's amount is, so the done flag from above is
  // decided again: a count of 4 reads "4/7" and stays open, and 7 is done.
  if (target._iTargetType == 8) {
    if (eQuestState == E_QUEST_STATE::_4_PROCEEDING) line.done = current > 6;
    line.current = FunctionManager::FormatN0(eQuestState == E_QUEST_STATE::_4_PROCEEDING ? current : 7);
    line.maximum = maximum("7");
    return line;
  }
  // A count reads as it stands, past its target too: seven seeds held are "7/5". Only an item "or better"
  // stops at its number, in its own rule, since a better one of its kind counts as well.
  line.current = FunctionManager::FormatN0(current);
  line.maximum = maximum(FunctionManager::FormatN0(most));
  return line;
}

// Resets the window, fills it from the quest, picks the buttons and then opens it. A null quest,
// or one without a row in the table, opens it too, with a text that there is no information.
void quest_pop_00::SetQuest(const QuestData* quest, int iPopupType, bool bStamp, Action<> action,
                            Action<> action2) {
  _bStamp = bStamp;
  _action = std::move(action);
  _action2 = std::move(action2);
  Show(_goDeco, false);
  Show(_goStamp, false);
  // The window is reused, so lines the last quest needed would otherwise stay under a quest with
  // fewer.
  for (const Ref<Object>& line : _listTarget) Show(line, false);
  for (const Ref<Object>& reward : _listReward) Show(reward, false);
  const QuestInfo* info = quest ? QuestManager::Info(*quest) : nullptr;
  if (info) {
    _labelQuestTitle->SetText(Utility::ConvertTextMarkWantColor(info->_strQuestTitle, false, 1));
    _sprQuestIcon->SetPicture(MainSubIcon(*info));
    Show(_goQuestRibbon, info->_iLimitDay > 0);
    if (info->_iLimitDay > 0) _labelQuestRibbon->SetText(DaysText(DaysLeft(*quest, *info)));
    _labelText->SetText(Utility::ConvertTextMarkWantColor(info->_strQuestText, false, 1));
    // Targets beyond the lines that were built are not shown.
    const size_t lines = std::min(info->_listTarget.size(), _listTarget.size());
    for (size_t i = 0; i < lines; ++i) {
      const TargetLine line = MakeTarget(quest->_eQuestState, info->_listTarget[i], quest->_iQuestValue);
      Show(_listTarget[i], true);
      // An offered quest shows no tick on any of its targets.
      Show(_listTargetComplete[i], line.done && quest->_eQuestState != E_QUEST_STATE::_5_ACTIVATION);
      _listTargetText[i]->SetText(line.text);
      _listTargetCrt[i]->SetText(line.current);
      _listTargetCrt[i]->SetTint(line.done ? kDoneColour : kOpenColour);
      _listTargetMax[i]->SetText(line.numbers ? line.maximum : "");
      // Each line decides the small stamp again, so the last one has the say.
      Show(_goStamp, !_bStamp && quest->_eQuestState != E_QUEST_STATE::_1_ACCOMPLISH && line.done &&
                         quest->_eQuestState != E_QUEST_STATE::_5_ACTIVATION);
    }
    // Under the last target, whom to see about it, and the done stamp at the end of that line, clear of a
    // long name in kana or Han and of the last target's count.
    const float whoY = kFirstTargetY - kTargetStep * static_cast<float>(lines);
    // With two targets this line stands at 105 - 2 * 58 = -11, above the rewards' heading at -95.
    _labelWho->SetText(WhoToSee(*quest, *info));
    _labelWho->Self().SetLocalPosition({0, whoY, 0});
    if (_goStamp) _goStamp->SetLocalPosition({kStampX, whoY, 0});
    // Zero for up to two targets. A third gives 58: whom to see moves to -69, the heading to -153
    // and the rewards to -173, which keeps their distances.
    const float below =
        kTargetStep * static_cast<float>(std::max(0, static_cast<int>(lines) - kTargetsAboveRewards));
    if (_goRewardTitle) _goRewardTitle->SetLocalPosition({0, kRewardTitleY - below, 0});
    if (_goRewards) _goRewards->SetLocalPosition({0, kRewardsY - below, 0});
    // Rows that are shown stack downwards at -30, -80, -130, in the order of the table and not of
    // the types, so a missing type leaves no hole.
    float y = -30;
    for (const QuestReward& reward : info->_listReward) {
      const QuestRewardKind* kind = FindRewardKind(reward._iRewardType);
      if (!kind) continue;
      Object& row = *_listReward[reward._iRewardType];
      row.SetLocalPosition({row.LocalPosition().x, y, 0});
      row.SetActive(true);
      // A kind without a picture of its own takes the icon of the item that the reward's value
      // names.
      _listRewardIcon[reward._iRewardType]->SetPicture(kind->picture ? kind->picture
                                                                     : ItemIconName(reward._iRewardValue));
      _listRewardText[reward._iRewardType]->SetText(kind->text(reward));
      y -= kRewardRowHeight;
    }
  } else {
    _labelQuestTitle->SetText("");
    _labelWho->SetText("");
    Show(_goQuestRibbon, false);
    _labelText->SetText(Texts().GetGameText("quest_no_info"));
  }
  // One set of buttons shows: OK alone, yes with no, or for every other popup type the close
  // cross. EnableEnd reads the back action off these, so it depends on the choice made here.
  Show(_goButtonOk, iPopupType == kPopupOk);
  Show(_goButtonYes, iPopupType == kPopupYesNo);
  Show(_goButtonNo, iPopupType == kPopupYesNo);
  Show(_goButtonClose, iPopupType != kPopupOk && iPopupType != kPopupYesNo);
  if (_tween) {
    // Set before Show, so that it is in place when the opening ends and the back action can be
    // registered.
    _tween->_actionEnableEnd = {this, &quest_pop_00::EnableEnd};
    _tween->Show();
  } else {
    Show(_goPopup, true);
  }
  // A stamp still pending from an earlier opening would come down too soon, or on a window opened
  // without one.
  CancelCall(&quest_pop_00::EnableDeco);
  if (_bStamp) CallAfter(kDecoDelay, &quest_pop_00::EnableDeco);
}

// Going back does what the visible button does. In a window with yes and no it counts as no, so it
// never accepts a quest.
void quest_pop_00::EnableEnd() {
  if (!BackManager::_this) return;
  if (_goButtonClose && _goButtonClose->IsActive())
    return BackManager::_this->AddAction({this, &quest_pop_00::ButtonClose});
  if (_goButtonOk && _goButtonOk->IsActive())
    return BackManager::_this->AddAction({this, &quest_pop_00::ButtonOK});
  if (_goButtonNo && _goButtonNo->IsActive()) BackManager::_this->AddAction({this, &quest_pop_00::ButtonNo});
}

// The way out for all four buttons. bCheck asks for a progress check on leaving, and bSecond picks
// the second action over the first. A window that is not open is left alone.
void quest_pop_00::Leave(bool bCheck, bool bSecond) {
  if (!_goPopup || !_goPopup->IsActive()) return;
  // Keeps the stamp, its shake and its sound from coming after the window has closed.
  CancelCall(&quest_pop_00::EnableDeco);
  // Runs before the caller's action, which therefore finds the quest states already brought up to
  // date.
  if (bCheck && QuestManager::_this) QuestManager::_this->ProgressCheck();
  if (_tween) {
    _tween->Close();
  } else {
    AudioManager::This().PlaySound(GameSound::MenuSelect);
    Show(_goPopup, false);
  }
  // Taken before running: the action may open the window again at once.
  Action<> next = bSecond ? std::move(_action2) : std::move(_action);
  // Both are dropped, the one not chosen as well. This has to happen before next runs, or it would
  // wipe the actions that a reopened window has just been given.
  _action = {};
  _action2 = {};
  if (next) next();
}

// Close and OK share the first action, but only OK and yes run a progress check; no is the one
// button that leads to the second action.
void quest_pop_00::ButtonClose() { Leave(false, false); }
void quest_pop_00::ButtonOK() { Leave(true, false); }
void quest_pop_00::ButtonYes() { Leave(true, false); }
void quest_pop_00::ButtonNo() { Leave(false, true); }

// The stamp is shown before its tween restarts, and the card shakes along with it. The card is
// found by name, so "card" here must match the name given in BuildQuestPopup.
void quest_pop_00::EnableDeco() {
  Show(_goDeco, true);
  if (_goDeco) _goDeco->Get<ScaleTween>().Restart();
  if (_goPopup) FunctionManager::ShakeObject(*_goPopup->FindChild("card"), 0.25f, 7);
  AudioManager::This().PlaySound(GameSound::StampGet);
}

// ---- Building them

quest_00& BuildQuestList(Object& card) {
  // Makes only the frame: the scroll view and the label for an empty list. Rows come with Enable,
  // which also decides whether the label shows.
  quest_00& list = card.Add<quest_00>();
  list._scrollView = theme::List(card, "quests", {0, -40}, {610, 880}, kRowHeight);
  list._labelEmpty = theme::Body(card, "empty", {0, 0}, {520, 200}, Texts().GetGameText("quest_list_empty"));
  return list;
}

// Builds every part the window can need, once. The whole layer serves as the popup object, so
// hiding it takes the veil along with the card.
quest_pop_00& BuildQuestPopup(Object& parent) {
  const ExcelDataManager& texts = Texts();
  Object& layer = theme::Layer(parent, "quest_popup", kQuestLayer + 1).Self();
  theme::Veil(layer, "veil");
  ui::Sprite& card = theme::Card(layer, "card", {640, 880});
  Object& body = card.Self();
  quest_pop_00& popup = layer.Add<quest_pop_00>();
  popup._goPopup = layer;
  popup._sprQuestIcon = body.AddChild("icon", {-250, 365, 0}).Add<ui::Sprite>("ui/quest_offer");
  popup._sprQuestIcon->SetSize(Vec2(64));
  // Clear of the done stamp that comes down on the card's corner.
  ui::Label& title = theme::Heading(body, "title", {-15, 365}, "", {380, 64});
  title.Style().shrinks = true;
  popup._labelQuestTitle = title;
  ui::Label& ribbon = theme::Note(body, "days", {190, 308}, {220, 40});
  popup._goQuestRibbon = ribbon.Self();
  popup._labelQuestRibbon = ribbon;
  // As wide as the card allows, so that a line of kana or Han rarely leaves its last characters alone.
  popup._labelText = &Line(body, "text", {0, 215}, {596, 150});
  // Each pass adds one entry to all four target lists, so a single index reaches a line's text,
  // tick, count and maximum.
  for (int i = 0; i < quest_pop_00::kTargetLines; ++i) {
    Object& line = body.AddChild(fmt::format("target{}", i), {0, kFirstTargetY - kTargetStep * i, 0});
    popup._listTarget.push_back(line);
    Object& done = line.AddChild("done", {-262, 0, 0});
    done.Add<ui::Sprite>("ui/quest_done").SetSize(Vec2(36));
    popup._listTargetComplete.push_back(done);
    // The target's words end short of its count, which a figure in the thousands pushes to the left.
    popup._listTargetText.push_back(&Line(line, "text", {-90, 0}, {320, 52}));
    // The count and its target meet at the slash: "7" ends where "/5 pcs" begins, and "/1,500 gold" ends
    // clear of the card's frame.
    ui::Label& current = Line(line, "current", {115, 0}, {110, 52});
    current.Style().align = ui::Align::Right;
    popup._listTargetCrt.push_back(current);
    ui::Label& most = Line(line, "max", {235, 0}, {130, 52});
    most.Style().align = ui::Align::Left;
    // One line, made smaller where a language's unit is long, so that the unit never breaks in two.
    most.Style().wraps = false;
    popup._listTargetMax.push_back(&most);
    line.SetActive(false);
  }
  // This place and the small stamp's are only starting points; SetQuest moves both below the last
  // target.
  popup._labelWho = theme::Note(body, "who", {0, kFirstTargetY}, {560, 40});
  Object& stamp = body.AddChild("stamp", {kStampX, kFirstTargetY - kTargetStep, 0});
  stamp.Add<ui::Sprite>("ui/quest_done").SetSize(Vec2(60));
  popup._goStamp = stamp;
  popup._goRewardTitle =
      theme::Heading(body, "rewards_title", {0, kRewardTitleY}, texts.GetGameText("quest_reward"), {520, 50})
          .Self();
  Object& rewards = body.AddChild("rewards", {0, kRewardsY, 0});
  popup._goRewards = rewards;
  // Rows are added in type order, as SetQuest picks them by type number; their height is set there
  // too.
  for (int type = 0; type < kRewardTypes; ++type) {
    Object& row = rewards.AddChild(fmt::format("reward{}", type));
    // The icon, and what it brings read from beside it.
    ui::Sprite& icon = row.AddChild("icon", {-170, 0, 0}).Add<ui::Sprite>();
    icon.SetSize(Vec2(48));
    popup._listRewardIcon.push_back(icon);
    ui::Label& amount = Line(row, "text", {55, 0}, {390, 46});
    amount.Style().align = ui::Align::Left;
    popup._listRewardText.push_back(&amount);
    popup._listReward.push_back(row);
    row.SetActive(false);
  }
  // The large stamp on the corner, apart from the small one beside whom to see. SetQuest shows the
  // small one only when bStamp is off and schedules this one only when it is on, so the two never
  // appear for the same opening.
  Object& deco = body.AddChild("deco", {240, 350, 0});
  deco.Add<ui::Sprite>("ui/quest_stamp").SetSize(Vec2(140));
  // The stamp comes down hard onto the card.
  deco.Add<ScaleTween>(Vec3(2.2f), Vec3(1), 0.25f, Ease::InCubic);
  deco.SetActive(false);
  popup._goDeco = deco;
  popup._goButtonOk = theme::Button(body, "ok", {0, -365}, texts.GetGameText("btn_ok"), theme::Tone::Green)
                          .OnClick(popup, &quest_pop_00::ButtonOK)
                          .Self();
  popup._goButtonYes =
      theme::Button(body, "yes", {-140, -365}, texts.GetGameText("quest_accept"), theme::Tone::Green)
          .OnClick(popup, &quest_pop_00::ButtonYes)
          .Self();
  popup._goButtonNo = theme::Button(body, "no", {140, -365}, texts.GetGameText("quest_decline"))
                          .OnClick(popup, &quest_pop_00::ButtonNo)
                          .Self();
  popup._goButtonClose = theme::IconButton(body, "close", {280, 410}, "ui/icon_close", 76)
                             .OnClick(popup, &quest_pop_00::ButtonClose)
                             .Self();
  PopupTween& tween = layer.Add<PopupTween>();
  // Searched for on the card, so the card has to exist by now.
  tween._tsPopup = body.Find<theme::PopIn>();
  popup._tween = tween;
  // Stays hidden until SetQuest opens it.
  layer.SetActive(false);
  return popup;
}

}  // namespace squeeze
