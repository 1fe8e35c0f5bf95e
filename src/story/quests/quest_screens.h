#pragma once

#include <vector>

#include "core/save/game_data.h"
#include "core/tables/quest_info_manager.h"
#include "engine/scene/component.h"

namespace squeeze {

class PopupTween;
namespace ui {
class Label;
class ScrollView;
class Sprite;
}  // namespace ui

// One quest in the list: its main or side mark, title, days left and rewards. A quest ready to hand in has
// its own look; a tap opens the quest window.
class quest_scroll : public Component {
 public:
  void SetQuest(const QuestData& quest, Action<int> action);
  void Button();

  Ref<ui::Sprite> _sprQuest_MainSub;
  Ref<ui::Label> _labelQuest_MainSub;
  Ref<ui::Label> _labelQuest_Title;
  // Whom the quest sends the player to.
  Ref<ui::Label> _labelQuest_Who;
  Ref<Object> _goQuest_Ribbon;
  Ref<ui::Label> _labelQuest_Ribbon;
  Ref<Object> _goQuestComplete;
  std::vector<Ref<ui::Sprite>> _listReward;
  std::vector<Ref<ui::Label>> _listRewardText;
  int _iQuestIndex = -1;
  Action<int> _action;
};

// The quest list, in the game menus' quest frame: quests ready to hand in first, then those under way; main
// quests before side quests and the latest change first within each. Its rows are made at every showing.
class quest_00 : public Component {
 public:
  // Makes the rows; the action runs when the list closes.
  void Enable(Action<> action);
  // The quests listed, in order.
  static std::vector<const QuestData*> MakeList();
  void ButtonScrollView(int iQuestIndex);
  void ButtonClose();

  Ref<ui::ScrollView> _scrollView;
  Ref<ui::Label> _labelEmpty;
  std::vector<Ref<Object>> _listInstantiate;
  Action<> _actionDisable;

 private:
  void Fill();
};

// The quest window: its title, text, targets with their progress, and rewards. It also serves the story as
// the offer of a quest (accept or decline) and its completion, with a large stamp.
class quest_pop_00 : public Component {
 public:
  static constexpr int kTargetLines = 5;
  static constexpr int kPopupOk = 1;
  static constexpr int kPopupYesNo = 2;

  void SetQuest(const QuestData* quest, int iPopupType, bool bStamp, Action<> action, Action<> action2);
  void ButtonClose();
  void ButtonOK();
  void ButtonYes();
  void ButtonNo();
  void EnableDeco();
  // The text of one target line, as shown, and whether it is done.
  struct TargetLine {
    std::string text;
    std::string current;
    std::string maximum;
    bool numbers = true;
    bool done = true;
  };
  static TargetLine MakeTarget(E_QUEST_STATE eQuestState, const QuestTarget& target, int iQuestValue);
  // The unit of a target kind.
  static std::string GetTarget(int iTargetType);

  Ref<Object> _goPopup;
  Ref<ui::Label> _labelQuestTitle;
  Ref<Object> _goQuestRibbon;
  Ref<ui::Label> _labelQuestRibbon;
  Ref<ui::Sprite> _sprQuestIcon;
  Ref<Object> _goStamp;
  Ref<Object> _goDeco;
  Ref<ui::Label> _labelText;
  // Whom the quest sends the player to, under its targets.
  Ref<ui::Label> _labelWho;
  // The rewards' heading and their rows, which make room under a third target.
  Ref<Object> _goRewardTitle;
  Ref<Object> _goRewards;
  std::vector<Ref<Object>> _listTarget;
  std::vector<Ref<Object>> _listTargetComplete;
  std::vector<Ref<ui::Label>> _listTargetText;
  std::vector<Ref<ui::Label>> _listTargetCrt;
  std::vector<Ref<ui::Label>> _listTargetMax;
  std::vector<Ref<Object>> _listReward;
  std::vector<Ref<ui::Sprite>> _listRewardIcon;
  std::vector<Ref<ui::Label>> _listRewardText;
  Ref<Object> _goButtonClose;
  Ref<Object> _goButtonOk;
  Ref<Object> _goButtonYes;
  Ref<Object> _goButtonNo;
  Ref<PopupTween> _tween;
  bool _bStamp = false;
  Action<> _action;
  Action<> _action2;

 private:
  void EnableEnd();
  void Leave(bool bCheck, bool bSecond);
};

// Builds the list into a card, and the window under `parent`, hidden.
quest_00& BuildQuestList(Object& card);
quest_pop_00& BuildQuestPopup(Object& parent);

}  // namespace squeeze
