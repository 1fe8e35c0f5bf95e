/*
 * Feeds the one quest window with either a caller's own quest data or a story quest looked up by
 * its index, and keeps the caller's callbacks until the window ends. The window reports back
 * through Disable or Obtain, and both empty the shared callback slots before they run one of them.
 * For a main quest or a completion the toast is only noted at opening and shown by Disable; Obtain
 * shows its own at once.
 */
#include "shell/popups/popup_quest_manager.h"

#include <utility>

#include "core/util/utility.h"
#include "engine/ui/canvas.h"
#include "shell/menus/game_menu_manager.h"
#include "shell/popups/toast_manager.h"
#include "story/quests/quest_manager.h"
#include "story/quests/quest_screens.h"

namespace squeeze {
namespace {

constexpr int kAcceptedToast = 1;
constexpr int kAchievedToast = 3;

void QuestToast(int iType, int iQuestIndex) {
  const QuestInfo* info = QuestInfoManager::Get().FindQuestInfo(iQuestIndex);
  // Without an info row there is no title to show, so the toast is skipped.
  if (info && ToastManager::_this)
    ToastManager::_this->Toast(iType, {Utility::ConvertTextMarkNone(info->_strQuestTitle)});
}

}  // namespace

void PopupQuestManager::OnDestroyed() {
  // A newer manager may already have put itself here in OnCreated; only the current one clears the
  // reference.
  if (_this == this) _this = {};
}

void PopupQuestManager::OpenQuestList() {
  if (GameMenuManager::_this) GameMenuManager::_this->EnableMenu(GameMenuManager::kQuest);
}

void PopupQuestManager::OpenQuestPopup(const QuestData& quest, int iPopupType, bool bStamp, Action<> action,
                                       Action<> action2) {
  _action = std::move(action);
  if (_scrQuestPop00)
    _scrQuestPop00->SetQuest(&quest, iPopupType, bStamp, {this, &PopupQuestManager::Disable},
                             std::move(action2));
}

void PopupQuestManager::OpenQuestPopup(int iQuestIndex, E_QUEST_STATE eQuestState, Action<> action,
                                       Action<int> action2) {
  // Kept past the opening: the toast and the callback in Obtain need the index once the player has
  // answered.
  _iQuestIndex = iQuestIndex;
  _action = std::move(action);
  _action2 = std::move(action2);
  const QuestData* quest = QuestManager::_this ? QuestManager::_this->GetQuestData(iQuestIndex) : nullptr;
  const QuestInfo* info = QuestInfoManager::Get().FindQuestInfo(iQuestIndex);
  if (!_scrQuestPop00) return;
  if (eQuestState == E_QUEST_STATE::_6_OBTAIN) {
    if (info && info->_iQuestType == QuestInfo::kMainQuest) {
      _scrQuestPop00->SetQuest(quest, quest_pop_00::kPopupOk, false, {this, &PopupQuestManager::Disable}, {});
      _iToast = kAcceptedToast;
    } else {
      // A quest without an info row also comes here, with popup type 0, since it can't be told to
      // be a main quest.
      _scrQuestPop00->SetQuest(quest, info ? info->_iQuestType : 0, false, {this, &PopupQuestManager::Obtain},
                               {this, &PopupQuestManager::Disable});
    }
  } else if (eQuestState == E_QUEST_STATE::_3_COMPLETE) {
    _scrQuestPop00->SetQuest(quest, quest_pop_00::kPopupOk, true, {this, &PopupQuestManager::Disable}, {});
    _iToast = kAchievedToast;
  }
}

void PopupQuestManager::Disable() {
  // The toast waits for the window to close, or it would lie across the window's own title and text.
  if (const int toast = std::exchange(_iToast, 0)) QuestToast(toast, _iQuestIndex);
  // Cleared before it runs: a script may open the next window from it.
  Action<> action = std::move(_action);
  _action = {};
  _action2 = {};
  if (action) action();
}

bool PopupQuestManager::IsOpen() const { return _scrQuestPop00 && _scrQuestPop00->Self().IsActiveInScene(); }

void PopupQuestManager::Obtain() {
  QuestToast(kAcceptedToast, _iQuestIndex);
  Action<int> action = std::move(_action2);
  // Taking the quest answers through `_action2` alone, so `_action` is dropped without running.
  _action = {};
  _action2 = {};
  if (action) action(_iQuestIndex);
}

PopupQuestManager& AddPopupQuestManager(Object& parent) {
  Object& object = parent.AddChild("PopupQuestManager");
  object.Add<ui::Canvas>().order = 25;
  PopupQuestManager& manager = object.Add<PopupQuestManager>();
  manager._scrQuestPop00 = BuildQuestPopup(object);
  return manager;
}

}  // namespace squeeze
