#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

struct ItemInfo;
class PopupTween;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

// The one-line toast. Toasts come one after another, each up long enough to be read, and none rises while a
// popup, the quest window or the level-up banner is up, since it would lie across the card's title or be
// missed under the banner: it waits for it to go. The reward panels stand lower and leave it room. The same
// text shown again starts over, and a count that goes up changes in place, instead of queueing.
class toast_pop_00 : public Component {
 public:
  static constexpr float kSeconds = 2.2f;
  // How long a toast stays before the next one that waits may push it away.
  static constexpr float kReadSeconds = 1.2f;
  static constexpr size_t kMaxWaiting = 3;
  static constexpr float kRiseSeconds = 0.25f;

  void Show(const std::string& strText);
  // What is up now, or next once the card above closes; "" when nothing is.
  const std::string& Current() const { return _strCurrent; }

  Ref<ui::Label> _labelText;

 private:
  void OnEnabled() override;
  void OnAnimate() override;
  void Start(std::string strText);
  // A popup, the quest window or the level-up banner is up, and the toast waits for it to go.
  static bool Held();
  float _t = 0;
  std::string _strCurrent;
  std::deque<std::string> _listWaiting;
};

// The gold, CP or item reward panel. It can be closed only once its appear animation has ended.
class toast_item : public Component {
 public:
  void Enable_GoldAndCp(int iType, int iAmount, Action<> action);
  void Enable(const ItemInfo& item, int iItemCount, Action<> action);
  // The item by its id; `strItemName` is not shown, the table's name is.
  void Enable_ItemNum(int iItemNum, const std::string& strItemName, int iItemCount, Action<> action);
  // The end of the appear animation: the panel may now be closed, by touch or by the back key.
  void StopAnimation();
  void TouchBlack();

  Ref<ui::Sprite> _sprItem;
  Ref<ui::Label> _labelItem;
  Ref<PopupTween> _tween;
  Action<> _actonDisable;
  bool _bTouchEnable = false;

 private:
  void Open(Action<> action);
};

// The item-unlock panel, the same protocol with the item's description.
class toast_unlock : public Component {
 public:
  void Enable(const ItemInfo& item, Action<> action);
  void StopAnimation();
  void TouchBlack();

  Ref<ui::Sprite> _sprItem;
  Ref<ui::Label> _labelItem;
  Ref<ui::Label> _labelItemText;
  Ref<PopupTween> _tween;
  Action<> _action;
  bool _bTouchEnable = false;
};

// Feedback over the game: the one-line toast from eighteen numbered templates, and the reward panels over a
// dark backdrop that stay until the player touches it.
class ToastManager : public Component {
 public:
  static inline Ref<ToastManager> _this;
  static constexpr int kToastTypes = 18;

  void Toast(int iType, const std::vector<std::string>& strOption);
  void ToastGoldAndCp(int iType, int iAmount, Action<> action);
  void ToastItem(const ItemInfo& item, int iItemCount, Action<> action);
  void ToastItemUnlock(const ItemInfo& item, Action<> action);
  void TouchBlack();
  // "<y>...</y>" and the other colour tags to the game's colour marks.
  static std::string CheckTextColor(const std::string& strText);
  // The toast's text before conversion: the template filled with its arguments, "" for an unknown type.
  std::string Format(int iType, const std::vector<std::string>& strOption) const;

  Ref<Object> _goBlack;
  Ref<toast_pop_00> _scr_toast_pop_00;
  Ref<toast_item> _scr_toast_item;
  Ref<toast_unlock> _scr_toast_unlock;
  std::vector<std::string> _listText;
  Action<> _actionDisableToastItem;
  Action<> _actionDisableToastUnlock;
  int _iToastItemType = 0;

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;
  void DisableToastItem();
};

// Builds the toast and the two reward panels under `parent`, over everything else.
ToastManager& AddToastManager(Object& parent);

}  // namespace squeeze
