#include "story/stage/event_stage.h"

#include "core/tables/excel_data_manager.h"
#include "engine/animation/tween.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "shell/popups/popup_tween.h"
#include "shell/theme/theme.h"
#include "story/stage/event_input_manager.h"
#include "story/stage/event_screen_effect_manager.h"
#include "story/stage/event_talk_manager.h"

namespace squeeze {
namespace {

// Over the HUD and the menus, under the popups that a line may open.
constexpr int kTalkCanvas = 27;
constexpr int kLogCanvas = 28;
constexpr Vec2 kBoxSize{700, 250};
// The portraits stand behind the lower window, their faces clear above it.
constexpr float kPortraitFoot = -410;

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

// The words of a line, in ink on the cream; the story's colour marks come shaded for it
// (`TalkText::OnCream`).
ui::Label& Words(Object& parent, const std::string& name, Vec2 at, Vec2 size, float fontSize) {
  ui::Label& label = theme::Body(parent, name, at, size);
  label.Style().size = fontSize;
  label.Style().wraps = true;
  label.Style().align = ui::Align::Left;
  return label;
}

// A portrait: the base picture standing on its foot, with the expression as its child, so that the two slide
// and turn together.
void Portrait(Object& face, const std::string& name, Ref<ui::Sprite>& base, Ref<ui::Sprite>& option) {
  Object& baseObject = face.AddChild(name);
  ui::Sprite& baseSprite = baseObject.Add<ui::Sprite>(EventTalkFaceManager::Picture(0));
  baseSprite.SetPivot({0.5f, 0});
  baseSprite.SetSliced(false);
  baseSprite.MakeNaturalSize();
  Object& optionObject = baseObject.AddChild("option");
  ui::Sprite& optionSprite = optionObject.Add<ui::Sprite>(EventTalkFaceManager::Picture(1));
  optionSprite.SetSliced(false);
  optionSprite.SetDepth(1);
  base = baseSprite;
  option = optionSprite;
  baseObject.SetActive(false);
  optionObject.SetActive(false);
}

void AddTalkWindow(Object& interface) {
  Object& object = interface.AddChild("EventTalkManager");
  object.Add<ui::Canvas>().order = kTalkCanvas;
  EventTalkManager& talk = object.Add<EventTalkManager>();

  Object& window = theme::Layer(object, "talk", 0).Self();
  talk._goCharacterTalk = window;

  // The shade, which also takes the touch that goes on.
  ui::Sprite& shade = window.AddChild("shade").Add<ui::Sprite>("ui/white");
  shade.SetSliced(false);
  shade.SetSize(kScreenSize + 8.f);
  shade.SetTint(Color::Hex(0x2A1A10).WithAlpha(0.35f));
  shade.SetTouchable(true);
  shade.OnClick(talk, &EventTalkManager::ButtonClose);
  talk._sprBackground = shade;

  Object& faceHolder = window.AddChild("face", {-EventTalkManager::kFaceSide, kPortraitFoot, 0});
  talk._goFace = faceHolder;
  Object& faceRoot = faceHolder.AddChild("root");
  EventTalkFaceManager& faces = faceRoot.Add<EventTalkFaceManager>();
  faces._goFace = faceRoot;
  Portrait(faceRoot, "base_00", faces._sprBase_00, faces._sprOption_00);
  Portrait(faceRoot, "base_01", faces._sprBase_01, faces._sprOption_01);
  talk._scrGameTalkFaceManager = faces;

  Object& box = window.AddChild("text", {0, EventTalkManager::kLowerHeight, 0});
  talk._goText = box;
  ui::Sprite& frame = box.Add<ui::Sprite>("ui/talk");
  frame.SetSize(kBoxSize);
  frame.SetDepth(2);
  frame.SetTouchable(true);
  frame.OnClick(talk, &EventTalkManager::ButtonClose);

  Object& plate = box.AddChild("name", {-kBoxSize.x / 2 + 150, kBoxSize.y / 2 + 6, 0});
  ui::Sprite& plateBack = plate.Add<ui::Sprite>("ui/button_orange");
  plateBack.SetSize({250, 64});
  plateBack.SetDepth(3);
  ui::Label& name = theme::Caption(plate, "label", {0, 3}, {220, 48}, "", 34);
  name.Style().shrinks = true;
  name.SetDepth(4);
  talk._labelName = name;

  ui::Label& text = Words(box, "label", {-10, -8}, EventTalkManager::kTextBox, EventTalkManager::kTextFont);
  text.SetDepth(3);
  talk._labelText = text;

  Object& next = box.AddChild("next", {kBoxSize.x / 2 - 44, -kBoxSize.y / 2 + 36, 0});
  ui::Sprite& arrow = next.Add<ui::Sprite>("ui/next");
  arrow.SetSize({40, 33});
  arrow.SetDepth(3);
  auto& bob = next.Add<PositionTween>(next.LocalPosition(), next.LocalPosition() - Vec3(0, 8, 0), 0.45f,
                                      Ease::InOutCubic);
  bob.loop = Tween::Loop::BackAndForth;

  // Skip and log sit on the window's top edge, at the right, clear of the name plate.
  ui::Sprite& skip = theme::Button(box, "skip", {kBoxSize.x / 2 - 90, kBoxSize.y / 2 + 10}, Text("talk_skip"),
                                   theme::Tone::Orange, {150, 72});
  skip.SetDepth(3);
  theme::CaptionOf(skip).SetDepth(4);
  skip.OnClick(talk, &EventTalkManager::ButtonSkip);
  talk._goSkip = skip.Self();
  ui::Sprite& log = theme::Button(box, "log", {kBoxSize.x / 2 - 250, kBoxSize.y / 2 + 10}, Text("talk_log"),
                                  theme::Tone::Green, {150, 72});
  log.SetDepth(3);
  theme::CaptionOf(log).SetDepth(4);
  log.OnClick(talk, &EventTalkManager::ButtonLog);
  talk._goLog = log.Self();

  window.SetActive(false);
}

// One row of the log: the speaker's name over the line, on the left or the right. The row leaves the list's
// scroll bar a lane of its own at the right, and the names stand in from the row's corners.
constexpr float kLogRowWidth = 572, kLogRowShift = -10, kLogNameX = 140, kLogTextWidth = 516;

void BuildLogRow(Object& row) {
  event_talk_log_scroll& scroll = row.Add<event_talk_log_scroll>();
  for (bool left : {true, false}) {
    Object& block = row.AddChild(left ? "left" : "right", {kLogRowShift, 0, 0});
    ui::Sprite& back = theme::Row(block, "back", kLogRowWidth, event_talk_log_scroll::kMinHeight);
    back.SetTouchable(false);
    ui::Label& name = theme::Heading(block, "name", {left ? -kLogNameX : kLogNameX, 46}, "", {240, 44});
    name.Style().size = 30;
    name.Style().shrinks = true;
    name.Style().align = left ? ui::Align::Left : ui::Align::Right;
    name.Style().outline = Color::Hex(0xC0601A);
    name.Style().outlineWidth = 3;
    name.SetDepth(2);
    // Wrapped to the width, as tall as it needs: the row grows around it.
    ui::Label& text = Words(block, "text", {0, -18}, {kLogTextWidth, 88}, 26);
    text.Style().align = left ? ui::Align::Left : ui::Align::Right;
    text.SetDepth(2);
    if (left) {
      scroll._goLeft = block;
      scroll._labelNameLeft = name;
      scroll._labelTextLeft = text;
      scroll._sprBackLeft = back;
    } else {
      scroll._goRight = block;
      scroll._labelNameRight = name;
      scroll._labelTextRight = text;
      scroll._sprBackRight = back;
    }
  }
}

void AddTalkLog(Object& interface) {
  Object& object = interface.AddChild("event_talk_log");
  object.Add<ui::Canvas>().order = kLogCanvas;
  event_talk_log& log = object.Add<event_talk_log>();
  Object& screen = theme::Layer(object, "log", 0).Self();
  log._goScreen = screen;
  theme::Veil(screen, "veil");
  ui::Sprite& card = theme::Card(screen, "card", {660, 1040});
  log._goPopup = card.Self();
  theme::Heading(card, "title", {0, 460}, Text("talk_log_title"));
  theme::IconButton(card, "close", {290, 480}, "ui/icon_close", 80)
      .OnClick(log, &event_talk_log::ButtonClose);
  ui::ScrollView& list = theme::List(card, "list", {0, -40}, {620, 900}, event_talk_log_scroll::kMinHeight);
  log._panelScrollView = list;
  // The rows hang from the top of the list: the first one at the grid's top.
  log._goGrid = list.Content().AddChild(
      "grid", {310, -(event_talk_log::kRowTop + event_talk_log_scroll::kMinHeight / 2), 0});
  log._template = BuildLogRow;
  screen.SetActive(false);
}

}  // namespace

void AddEventTalk(Object& interface) {
  AddTalkWindow(interface);
  AddTalkLog(interface);
}

void AddEventStage(Object& interface) {
  AddEventTalk(interface);
  AddEventInputManager(interface);
  AddEventScreenEffectManager(interface);
}

}  // namespace squeeze
