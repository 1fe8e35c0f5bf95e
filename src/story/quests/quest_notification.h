#pragma once

#include <string_view>
#include <vector>

#include "core/save/game_data.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace squeeze {

namespace ui {
class Sprite;
}

// The mark over one islander: an offer, a quest under way, a hint, or one ready to hand in. It pops in.
class QuestNotification : public Component {
 public:
  static constexpr int kOffer = 0, kProceeding = 1, kHint = 2, kAccomplished = 3;

  // Shows the mark of the state; an option of 1 makes an under-way mark a hint. An offer never replaces a
  // quest under way or one ready to hand in. False when nothing shows.
  bool Enable(E_QUEST_STATE eQuestState, int iOption);
  // Hides it and keeps what it was.
  void Disable();
  E_QUEST_STATE State() const { return _eQuestState; }
  // The picture showing, or -1.
  int Shown() const;
  // The picture of the quest it marks, shown or not just now (a name tag hides it), or -1 for none.
  int Picture() const { return _iPicture; }
  static const char* PictureName(int iPicture);

  Ref<Object> _imageQuestNotification;
  std::vector<Ref<Object>> _listQuestNotification;
  Ref<ScaleTween> _tween;

 private:
  void Hide();

  E_QUEST_STATE _eQuestState = E_QUEST_STATE::_8_NONE;
  int _iPicture = -1;
};

// Puts a hidden mark into a character's overhead canvas.
QuestNotification& AddQuestNotification(Object& overhead);

// The marks over the loaded island's characters: offers, quests under way and quests to hand in go to the
// quest's rewarder, hints to its hint giver.
class QuestNotificationManager : public Component {
 public:
  static inline Ref<QuestNotificationManager> _this;

  // -1 for every character. After a stand game only the quests to hand in are marked, a moment later.
  void Enable(int iCharacterIndex, bool bGame);
  void CheckQuestNotification(int iCharacterIndex);
  void CheckQuestNotificationAfterGame();
  // Every mark goes.
  void Disable();
  void Disable(int iCharacterIndex);
  // "island+character" on the loaded island, else -1.
  int CharacterIndex(std::string_view strReference) const;

  int _iAreaIndex = 0;

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
  void Mark(int iCharacterIndex, int iOnly, E_QUEST_STATE eQuestState, int iOption) const;
};

}  // namespace squeeze
