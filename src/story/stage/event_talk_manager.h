#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/save/game_data.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

namespace ui {
class Label;
class Sprite;
class ScrollView;
}  // namespace ui

// One portrait: a base picture of the speaker, an expression laid over it, and the speaker's group, so that
// a change of expression does not slide the portrait in again.
struct TalkFace {
  int iGroup = 0;
  std::string strBase;
  std::string strOption;
};

// The portrait in the talk window. Faces 0 to 52 draw on the first pair of sprites, 53 and up on the second.
class EventTalkFaceManager : public Component {
 public:
  static constexpr int kFaceCount = 62;
  static constexpr float kSlideFrom = 300;
  static constexpr float kSlideSeconds = 0.4f;
  // Where every expression sits over its base.
  static constexpr Vec2 kOptionOffset{0, 25};
  static constexpr float kOptionLift = 300;

  // The portrait of a face number; faces 26 to 28 and numbers outside 0..61 have none.
  static TalkFace Face(int iFace);
  static std::string Picture(int iNumber);

  void Init();
  void Enable(int iFace, bool bLeft);
  void SetFace(int iFace, int iGroup, const std::string& strBase, const std::string& strOption,
               Vec2 vecOffset);
  void SetEffect(int iFace, bool bLeft, Object& goBase);

  int GetFaceGroup() const { return _iFaceGroup; }

  Ref<Object> _goFace;
  Ref<ui::Sprite> _sprBase_00;
  Ref<ui::Sprite> _sprOption_00;
  Ref<ui::Sprite> _sprBase_01;
  Ref<ui::Sprite> _sprOption_01;

 private:
  int _iFaceGroup = 0;
  int _iFaceGroupPrev = 0;
};

// The talk window of the events: a speaker's name, a text that types itself out and a portrait that slides
// in from the side. A touch completes the text, a second one closes the line; a keep line goes on by itself
// once typed and stays up.
class EventTalkManager : public Component {
 public:
  static inline Ref<EventTalkManager> _this;
  static constexpr float kTypeSeconds = 0.05f;
  static constexpr float kUpperHeight = 320;
  static constexpr float kLowerHeight = -332;
  static constexpr float kLowerShade = 0.5f;
  static constexpr float kUpperShade = 0.25f;
  static constexpr float kFaceSide = 160;
  // The text's box and size: a line must fit it, wrapped, in every language.
  static constexpr Vec2 kTextBox{620, 190};
  static constexpr float kTextFont = 34;

  void Enable(bool bKeep, int iWindowAlign, int iFace, int iFaceAlign, std::string_view strCharacter,
              std::string_view strName, std::string_view strText, Action<> action);
  void Disable(bool bReset);
  void ButtonClose();
  bool IsSkip() const;
  bool IsEnableTalk() const;
  void EnableBackground(bool bEnable);
  // The skip and log buttons hand over to the running event.
  void ButtonSkip();
  void ButtonLog();

  std::string ConvertAt(std::string_view text) const;
  std::string ConvertAt2(std::string_view piece) const;
  std::string ConvertCharacterIndex(std::string_view name) const;

  // The full converted text, and what the label shows of it so far.
  const std::string& GetText() const { return _strText; }
  std::string ShownText() const;

  Ref<EventTalkFaceManager> _scrGameTalkFaceManager;
  Ref<Object> _goCharacterTalk;
  Ref<Object> _goFace;
  Ref<Object> _goText;
  Ref<Object> _goSkip;
  Ref<Object> _goLog;
  Ref<ui::Sprite> _sprBackground;
  Ref<ui::Label> _labelName;
  Ref<ui::Label> _labelText;
  // What the skip and log buttons do; the event sets them.
  Action<> _actionSkip;
  Action<> _actionLog;

 private:
  void OnCreated() override { _this = this; }
  void OnStart() override { Disable(true); }
  Routine Typewriter();
  void Complete();

  Action<> _action;
  std::string _strName;
  std::string _strText;
  RoutineHandle _co;
  bool _bKeep = false;
  // A keep line completes once: at the end of its typing or at the touch that ends it.
  bool _bKeepDone = false;
};

// One row of the talk log: the line on the left or the right, after its face side.
class event_talk_log_scroll : public Component {
 public:
  static constexpr float kMinHeight = 150;

  void SetEventTalkLog(const EventTalkLog& log);
  // Lays the shown side out around its whole text, wrapped, and answers the row's height.
  float Fit();
  static void TextName(ui::Label& label, const std::string& strName);
  static void TextText(ui::Label& label, const std::string& strText);
  static std::string ConvertAt(std::string_view text);
  static std::string ConvertAt2(std::string_view piece);
  static std::string ConvertCharacterIndex(std::string_view name);

  Ref<Object> _goLeft;
  Ref<ui::Label> _labelNameLeft;
  Ref<ui::Label> _labelTextLeft;
  Ref<Object> _goRight;
  Ref<ui::Label> _labelNameRight;
  Ref<ui::Label> _labelTextRight;
  Ref<ui::Sprite> _sprBackLeft;
  Ref<ui::Sprite> _sprBackRight;
};

// The talk log: every line said so far in the event, oldest first, in a list that scrolls.
class event_talk_log : public Component {
 public:
  static inline Ref<event_talk_log> _this;
  static constexpr float kRowTop = 360;
  static constexpr float kRowGap = 10;

  void Enable(const std::vector<EventTalkLog>& list);
  void EnableEnd();
  void ButtonClose();
  void Disable();
  void ScrollView();
  bool IsShown() const;

  const std::vector<Ref<event_talk_log_scroll>>& GetRows() const { return _listInstantiate; }

  // Builds one row under the given parent.
  Template _template;
  // What shows and hides: the veil with the card.
  Ref<Object> _goScreen;
  Ref<Object> _goGrid;
  Ref<ui::ScrollView> _panelScrollView;
  Ref<Object> _goPopup;

 private:
  void OnCreated() override { _this = this; }
  Routine BuildRows();

  std::vector<Ref<event_talk_log_scroll>> _listInstantiate;
  std::vector<EventTalkLog> _listEventTalkLog;
  RoutineHandle _co;
};

}  // namespace squeeze
