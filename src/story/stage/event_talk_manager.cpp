/*
 * Types out an event's spoken line beside its speaker's portrait, and lists earlier lines as rows
 * of a log. Enable converts the marks in the name and the text, places the window and the
 * portrait, and restarts the typing routine. Touches then come to ButtonClose, which either
 * finishes the typing or ends the line by running its action. That action may call Enable for the
 * next line, so the window's state is settled before it runs. The portrait remembers the last
 * speaker's group from line to line until Disable(true), and the log draws its rows from its own
 * copy of the list.
 */
#include "story/stage/event_talk_manager.h"

#include <array>

#include <fmt/format.h>

#include "core/util/utility.h"
#include "engine/animation/tween.h"
#include "engine/base/text.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "shell/popups/back_manager.h"
#include "shell/scene/game_loader.h"
#include "story/stage/talk_text.h"

namespace squeeze {
namespace {

// The speakers with expressions: the face drawn with the base alone, and the faces that lay an expression
// over it.
struct FaceGroup {
  int iBase;
  std::vector<int> listOption;
};

// A row's position plus one is its speaker's group: the eleven rows take groups 1 to 11, and the
// single faces go on from 12. A twelfth row would share its group with face 53 unless the offset
// in Face moves too.
const std::array<FaceGroup, 11>& Groups() {
  static const std::array<FaceGroup, 11> groups = {{
      {0, {1, 2}},
      {3, {4, 5, 6, 7, 45, 46}},
      {8, {9, 10}},
      {11, {12, 13, 52}},
      {14, {15, 16, 17}},
      {18, {19, 20, 47, 48}},
      {21, {22, 23}},
      {24, {25, 51}},
      {32, {29, 30, 31, 33, 34, 35, 36, 37, 38, 39}},
      {40, {41, 42}},
      {43, {44, 49, 50}},
  }};
  return groups;
}

// The faces from here on each have a speaker of their own, without expressions.
constexpr int kSingleFaces = 53;
constexpr int kLastFace = EventTalkFaceManager::kFaceCount - 1;
// The last face on the _00 sprites. It stays one below kSingleFaces, so grouped faces use the
// first pair and single faces the second.
constexpr int kFirstSprites = 52;

void Show(Object* object, bool bShow) {
  if (object) object->SetActive(bShow);
}

}  // namespace

// ---- The portrait

std::string EventTalkFaceManager::Picture(int iNumber) {
  return fmt::format("story/img_storyc_{:02}", iNumber);
}

// Face 5 is an option in the second row, so it gives group 2, base picture 3 and option picture 5;
// face 3 gives the same group and base with no option.
TalkFace EventTalkFaceManager::Face(int iFace) {
  // Face 53 becomes group 12 and face 61 group 20.
  if (iFace >= kSingleFaces && iFace <= kLastFace) return {iFace - 41, Picture(iFace), ""};
  for (size_t group = 0; group < Groups().size(); ++group) {
    const FaceGroup& row = Groups()[group];
    const int number = static_cast<int>(group) + 1;
    if (iFace == row.iBase) return {number, Picture(row.iBase), ""};
    for (int option : row.listOption)
      if (iFace == option) return {number, Picture(row.iBase), Picture(option)};
  }
  // Group 0 with empty pictures: SetFace hides both sprites for it.
  return {};
}

// With both groups at 0, the next speaker slides in even if it is the one shown last.
void EventTalkFaceManager::Init() {
  _iFaceGroup = 0;
  _iFaceGroupPrev = 0;
}

void EventTalkFaceManager::Enable(int iFace, bool bLeft) {
  const TalkFace face = Face(iFace);
  SetFace(iFace, face.iGroup, face.strBase, face.strOption, kOptionOffset);
  // The half turn mirrors the portrait and its slide: a base starting at local x 300 comes in from
  // -300 as the holder sees it. Both sides thus slide inwards from their own edge.
  if (_goFace) _goFace->SetLocalAngles({0, bLeft ? 0.0f : 180.0f, 0});
  ui::Sprite* base = iFace <= kFirstSprites ? _sprBase_00.Get() : _sprBase_01.Get();
  // Runs after SetFace, which stores the new group that SetEffect compares with the previous one.
  if (base) SetEffect(iFace, bLeft, base->Self());
}

void EventTalkFaceManager::SetFace(int iFace, int iGroup, const std::string& strBase,
                                   const std::string& strOption, Vec2 vecOffset) {
  _iFaceGroup = iGroup;
  const bool first = iFace <= kFirstSprites;
  ui::Sprite* base = first ? _sprBase_00.Get() : _sprBase_01.Get();
  ui::Sprite* otherBase = first ? _sprBase_01.Get() : _sprBase_00.Get();
  // The pair not in use is hidden, or a portrait from the other range of faces would stay up
  // beside this one.
  if (otherBase) Show(&otherBase->Self(), false);
  if (base) {
    Show(&base->Self(), !strBase.empty());
    if (!strBase.empty()) {
      base->SetPicture(strBase);
      base->MakeNaturalSize();
    }
  }
  ui::Sprite* option = first ? _sprOption_00.Get() : _sprOption_01.Get();
  ui::Sprite* otherOption = first ? _sprOption_01.Get() : _sprOption_00.Get();
  if (otherOption) Show(&otherOption->Self(), false);
  if (option) {
    Show(&option->Self(), !strOption.empty());
    if (!strOption.empty()) {
      option->SetPicture(strOption);
      option->MakeNaturalSize();
      // The base's pivot is at its foot, so the lift counts from there: 25 + 300 puts the
      // expression at y 325.
      option->Self().SetLocalPosition({vecOffset.x, vecOffset.y + kOptionLift, 0});
    }
  }
}

void EventTalkFaceManager::SetEffect(int /*iFace*/, bool /*bLeft*/, Object& goBase) {
  // A new expression of the same speaker stays where it is. A face without a portrait sets the
  // group to 0, so the speaker after it slides in again.
  if (_iFaceGroup == _iFaceGroupPrev) return;
  _iFaceGroupPrev = _iFaceGroup;
  Vec3 at = goBase.LocalPosition();
  at.x = kSlideFrom;
  goBase.SetLocalPosition(at);
  PositionTween* slide = goBase.Find<PositionTween>().Get();
  // The tween is made once for each base and then reused, with its ends written anew below.
  if (!slide) slide = &goBase.Add<PositionTween>(at, at, kSlideSeconds, Ease::OutQuart);
  slide->from = at;
  slide->to = {0, at.y, at.z};
  slide->SetEnabled(true);
  slide->Restart();
}

// ---- The window

void EventTalkManager::Enable(bool bKeep, int iWindowAlign, int iFace, int iFaceAlign,
                              std::string_view /*strCharacter*/, std::string_view strName,
                              std::string_view strText, Action<> action) {
  _bKeep = bKeep;
  _bKeepDone = false;
  _action = std::move(action);
  Show(_goCharacterTalk.Get(), true);

  // Over an open stand the window moves up, clear of the board that a lesson's line explains, and the
  // portrait, which would stand over the HUD there, stays away.
  const bool upper = iWindowAlign == 0 || GameLoader::Loaded();
  if (_goText) {
    Vec3 at = _goText->LocalPosition();
    at.y = upper ? kUpperHeight : kLowerHeight;
    _goText->SetLocalPosition(at);
  }
  if (_sprBackground) {
    Show(&_sprBackground->Self(), true);
    _sprBackground->SetAlpha(upper ? kUpperShade : kLowerShade);
  }
  Show(_goFace.Get(), !upper);

  const bool left = iFaceAlign == 90;
  if (_goFace) {
    Vec3 at = _goFace->LocalPosition();
    at.x = left ? kFaceSide : -kFaceSide;
    _goFace->SetLocalPosition(at);
  }
  // Called even when the portrait is hidden, so the group is kept up to date for the next line in
  // the lower window.
  if (_scrGameTalkFaceManager) _scrGameTalkFaceManager->Enable(iFace, left);

  Show(_goSkip.Get(), !bKeep);
  Show(_goLog.Get(), !bKeep);

  // ConvertAt goes first because it puts in marks of its own, which ConvertTextMark then has to
  // turn into label codes.
  _strName = Utility::ConvertTextMark(ConvertCharacterIndex(ConvertAt(strName)), true);
  if (_labelName) _labelName->SetText(_strName);
  _strText = TalkText::OnCream(Utility::ConvertTextMark(ConvertAt(strText), false));

  // Stops the previous line's typing, or two routines would write to the same label.
  _co.Stop();
  _co = Run(Typewriter());
}

// The label shows the text a character a step; a colour code of the label shows whole, one step later.
Routine EventTalkManager::Typewriter() {
  // Decoding first lets a step cut between characters, never inside the bytes of one. For
  // "a[ffffff]b", the step that shows "a" moves n to the closing bracket; after the pause n is
  // just past it, and the label gets "a[ffffff]" whole.
  if (_labelText) _labelText->SetText("");
  const std::u32string characters = DecodeUtf8(_strText);
  size_t n = 0;
  for (;;) {
    // The full text is shown at n equal to the size, and one more pause passes before a keep line
    // completes.
    if (n > characters.size()) {
      if (_bKeep) Complete();
      co_return;
    }
    if (_labelText) _labelText->SetText(EncodeUtf8(std::u32string_view(characters).substr(0, n)));
    if (n < characters.size() && characters[n] == U'[')
      while (n < characters.size() && characters[n] != U']') ++n;
    co_await Seconds(kTypeSeconds);
    ++n;
  }
}

// Reached from the typing routine and from touches, so the flag lets the action run once a line.
// It is set before the call, because an action that opens a new line clears it again.
void EventTalkManager::Complete() {
  if (_bKeepDone) return;
  _bKeepDone = true;
  if (Action<> action = _action) action();
}

std::string EventTalkManager::ShownText() const { return _labelText ? _labelText->Text() : std::string(); }

void EventTalkManager::ButtonClose() {
  _co.Stop();
  // The first touch shows the rest of the text; a keep line also completes at once. An empty line
  // is already fully shown, so its first touch goes on below.
  if (ShownText() != _strText) {
    if (_labelText) _labelText->SetText(_strText);
    if (_bKeep) Complete();
    return;
  }
  // The touch may fall in the last pause, with all the text shown but the routine, stopped above,
  // not yet at its Complete. If it did get there, this does nothing.
  if (_bKeep) {
    Complete();
    return;
  }
  if (!_action) return;
  // Hidden before the action runs, since the action may open the next line in this same window.
  // The action is moved out first for the same reason: clearing it afterwards would drop the new
  // line's action.
  Show(_goCharacterTalk.Get(), false);
  Action<> action = std::move(_action);
  _action = {};
  action();
}

// Drops the line's action without running it. Without bReset the portrait keeps its group, so the
// same speaker does not slide in on the next line.
void EventTalkManager::Disable(bool bReset) {
  _co.Stop();
  _action = {};
  Show(_goCharacterTalk.Get(), false);
  if (bReset && _scrGameTalkFaceManager) _scrGameTalkFaceManager->Init();
}

// False during a keep line, for which Enable hides the button, and while the window around it is
// hidden.
bool EventTalkManager::IsSkip() const { return _goSkip && _goSkip->IsActiveInScene(); }

bool EventTalkManager::IsEnableTalk() const { return _goCharacterTalk && _goCharacterTalk->IsActive(); }

// Lasts until the next Enable, which shows the shade again.
void EventTalkManager::EnableBackground(bool bEnable) {
  if (_sprBackground) Show(&_sprBackground->Self(), bEnable);
}

void EventTalkManager::ButtonSkip() {
  // The local copy holds the action while it runs, even if it sets _actionSkip anew.
  if (Action<> skip = _actionSkip) skip();
}

void EventTalkManager::ButtonLog() {
  if (Action<> log = _actionLog) log();
}

std::string EventTalkManager::ConvertAt(std::string_view text) const {
  return TalkText::ConvertAt(text, TalkText::Source::ProfileOrSave);
}
std::string EventTalkManager::ConvertAt2(std::string_view piece) const {
  return TalkText::ConvertAt2(piece, TalkText::Source::ProfileOrSave);
}
std::string EventTalkManager::ConvertCharacterIndex(std::string_view name) const {
  return TalkText::ConvertCharacterIndex(name);
}

// ---- The log

void event_talk_log_scroll::SetEventTalkLog(const EventTalkLog& log) {
  const bool left = log._iWindowAlign == 90;
  Show(_goLeft.Get(), left);
  Show(_goRight.Get(), !left);
  ui::Label* name = left ? _labelNameLeft.Get() : _labelNameRight.Get();
  ui::Label* text = left ? _labelTextLeft.Get() : _labelTextRight.Get();
  for (ui::Label* other : {left ? _labelNameRight.Get() : _labelNameLeft.Get(),
                           left ? _labelTextRight.Get() : _labelTextLeft.Get()})
    if (other) other->SetText("");
  if (name) TextName(*name, log._strCharacterName);
  if (text) TextText(*text, log._strCharacterText);
}

// Call after SetEventTalkLog, which decides the side that is measured here.
float event_talk_log_scroll::Fit() {
  const bool left = _goLeft && _goLeft->IsActive();
  ui::Label* name = left ? _labelNameLeft.Get() : _labelNameRight.Get();
  ui::Label* text = left ? _labelTextLeft.Get() : _labelTextRight.Get();
  ui::Sprite* back = left ? _sprBackLeft.Get() : _sprBackRight.Get();
  if (!name || !text || !back) return kMinHeight;
  constexpr float kNameHeight = 44, kPadding = 16, kNameGap = 6;
  text->FitToText();
  // The fixed parts take 32 + 44 + 6 = 82. A text 60 tall would need 142 and gets the minimum of
  // 150; a text 120 tall gives a row of 202.
  const float height = std::max(kMinHeight, kPadding * 2 + kNameHeight + kNameGap + text->Size().y);
  back->SetSize({back->Size().x, height - 8});
  // In a row of 202 the top is 85, the name's centre 63 and the text's centre -25. The text then
  // ends at -85, 16 above the row's lower edge.
  const float top = height / 2 - kPadding;
  name->Self().SetLocalPosition({name->Self().LocalPosition().x, top - kNameHeight / 2, 0});
  text->Self().SetLocalPosition(
      {text->Self().LocalPosition().x, top - kNameHeight - kNameGap - text->Size().y / 2, 0});
  return height;
}

void event_talk_log_scroll::TextName(ui::Label& label, const std::string& strName) {
  label.SetText(Utility::ConvertTextMarkWantColor(ConvertCharacterIndex(ConvertAt(strName)), true, 0));
}

void event_talk_log_scroll::TextText(ui::Label& label, const std::string& strText) {
  label.SetText(TalkText::OnCream(Utility::ConvertTextMarkWantColor(ConvertAt(strText), false, 0)));
}

// Unlike the window, a log row never takes the names from the save.
std::string event_talk_log_scroll::ConvertAt(std::string_view text) {
  return TalkText::ConvertAt(text, TalkText::Source::ProfileOnly);
}
std::string event_talk_log_scroll::ConvertAt2(std::string_view piece) {
  return TalkText::ConvertAt2(piece, TalkText::Source::ProfileOnly);
}
std::string event_talk_log_scroll::ConvertCharacterIndex(std::string_view name) {
  return TalkText::ConvertCharacterIndex(name);
}

void event_talk_log::Enable(const std::vector<EventTalkLog>& list) {
  Show(_goScreen.Get(), true);
  _listInstantiate.clear();
  // A copy: lines said later appear only after another Enable.
  _listEventTalkLog = list;
  _co.Stop();
  _co = Run(BuildRows());
  if (BackManager* back = BackManager::_this.Get()) back->SetTouch(true);
  CallAfter(0.01f, &event_talk_log::EnableEnd);
}

void event_talk_log::EnableEnd() {
  if (BackManager* back = BackManager::_this.Get()) {
    back->SetTouch(false);
    back->AddAction({this, &event_talk_log::ButtonClose});
  }
}

// Takes back the action that EnableEnd added; Disable itself leaves BackManager alone.
void event_talk_log::ButtonClose() {
  if (BackManager* back = BackManager::_this.Get()) back->DeleteAction();
  Disable();
}

void event_talk_log::Disable() {
  _co.Stop();
  if (_goGrid) _goGrid->DestroyChildren();
  _listInstantiate.clear();
  Show(_goScreen.Get(), false);
}

void event_talk_log::ScrollView() {
  _co.Stop();
  _co = Run(BuildRows());
}

bool event_talk_log::IsShown() const { return _goScreen && _goScreen->IsActive(); }

Routine event_talk_log::BuildRows() {
  // The card has no size during the pause, so the emptied list is not seen before the new rows are
  // built.
  if (_goPopup) _goPopup->SetLocalScale(Vec3(0));
  if (_goGrid) _goGrid->DestroyChildren();
  _listInstantiate.clear();
  co_await Seconds(0.01f);
  if (_goPopup) _goPopup->SetLocalScale(Vec3(1));
  if (_panelScrollView) _panelScrollView->Reset();
  if (!_goGrid || !_template) co_return;
  // Each row is as tall as its line, wrapped; the first row's top stays where the list begins.
  float height = 0;
  for (size_t i = 0; i < _listEventTalkLog.size(); ++i) {
    Object& row = _goGrid->AddChild(fmt::format("row{}", i));
    _template(row);
    row.SetActive(true);
    float rowHeight = event_talk_log_scroll::kMinHeight;
    if (Ref<event_talk_log_scroll> scroll = row.Find<event_talk_log_scroll>()) {
      scroll->SetEventTalkLog(_listEventTalkLog[i]);
      rowHeight = scroll->Fit();
      _listInstantiate.push_back(scroll);
    }
    // The first row's top is at 360 + 75 = 435 whatever its height. After a first row of 150,
    // height is 160, so a second row of 202 is centred at 435 - 160 - 101 = 174, leaving the gap
    // of 10 between them.
    row.SetLocalPosition({0, kRowTop + event_talk_log_scroll::kMinHeight / 2 - height - rowHeight / 2, 0});
    height += rowHeight + kRowGap;
  }
  if (_panelScrollView) _panelScrollView->SetContentSize({_panelScrollView->Size().x, height});
  co_await Seconds(0.01f);
}

}  // namespace squeeze
