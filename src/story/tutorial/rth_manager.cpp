/*
 * Queues touch hints, plays the script of one at a time and shows the framed box that a script
 * asks for. SetRTH queues, PlayRTH starts the front entry, and SetRTHBox builds a box and keeps
 * the script's action. A touch goes from RTHBOX to TouchBox, which removes the box and runs that
 * action. ResetRTH ends a hint and plays the next, or gives the stand back. The queue's state
 * steers this: absent means no hints, empty means the last one has been started, filled means more
 * are waiting.
 */
#include "story/tutorial/rth_manager.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/util/function_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/json.h"
#include "engine/platform/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "shell/popups/back_manager.h"
#include "shell/scene/game_loader.h"
#include "shell/scene/game_manager.h"
#include "stands/frame/main_game_ui_manager.h"
#include "stands/juice/juice_game_start_manager.h"
#include "stands/sell/sell_game_manager.h"
#include "stands/waffle/waffle_game_start_manager.h"
#include "story/script/game_event_manager.h"

namespace squeeze {
namespace {

// Over the stands and the HUD, under the popups.
constexpr int kHintCanvas = 29;
constexpr Vec2 kFrameSize{600, 190};
constexpr float kPopSeconds = 0.3f;
constexpr int kArrows = 2;

BackManager* Back() { return BackManager::_this.Get(); }

Vec3 ReadVector(const Json& row, const char* key) {
  const Json& value = row.at(key);
  return {value.at("x").get<float>(), value.at("y").get<float>(), value.at("z").get<float>()};
}

// The popup starts at scale 0, so nothing shows until Enable runs the tween. The arrows hang on
// the popup beside the frame: they grow with it, but SetLocalPos moves the frame without them.
RTHBOX& BuildBox(Object& parent) {
  Object& root = parent.AddChild("RTHBox");
  RTHBOX& box = root.Add<RTHBOX>();
  Object& popup = root.AddChild("popup");
  popup.SetLocalScale(0);
  box._goPopup = popup;
  Object& frame = popup.AddChild("frame");
  ui::Sprite& panel = frame.Add<ui::Sprite>("ui/hint_box");
  panel.SetSize(kFrameSize);
  panel.OnClick(box, &RTHBOX::Touch);
  box._uiSprRthBox = panel;
  ui::Label& text = frame.AddChild("text").Add<ui::Label>("");
  text.SetSize(kFrameSize - Vec2(60, 40));
  text.Style().size = 32;
  text.Style().wraps = true;
  text.Style().shrinks = true;
  text.SetDepth(2);
  box._uiLabelRthBox = text;
  for (int i = 0; i < kArrows; ++i) {
    ui::Sprite& arrow =
        popup.AddChild(fmt::format("arrow{}", i)).Add<ui::Sprite>(fmt::format("ui/hint_arrow_{}", i));
    arrow.SetTouchable(false);
    arrow.SetDepth(3);
    arrow.Self().SetActive(false);
    box._uiSprArrow.push_back(arrow);
  }
  return box;
}

}  // namespace

// ---- The keys

const std::array<std::string_view, 21> RTHDefine::_dicRTH = {
    "RTH_주스배달_주문",
    "RTH_주스배달_주스선택_터치",
    "RTH_주스배달_신호켜기_터치",
    "RTH_주스배달_신호끄기_터치",
    "RTH_과일토핑추가",
    "RTH_과일토핑조작_터치",
    "RTH_과일토핑조작_토핑순서",
    "RTH_형틀교환기추가",
    "RTH_형틀교환기조작_터치",
    "RTH_형틀교환기보관대",
    "RTH_과일더비조작_터치",
    "RTH_스핑크스퀴즈촛불",
    "RTH_스핑크스퀴즈정답",
    "RTH_본사지원_터치",
    "RTH_구매대행_터치",
    "RTH_자동과일분류기_터치",
    "RTH_재료부족",
    "RTH_강제종료_터치",
    "RTH_도우미_터치",
    "RTH_필드체력부족",
    "RTH_필드재료부족",
};

// The position in _dicRTH serves as the row number in _RTHData: "RTH_과일토핑추가" gives 4, the fifth
// row of the table. The row's own ScriptIndexName is not compared, so the array and the table must
// keep the same order.
int RTHDefine::GetRthIndex(std::string_view key) {
  const auto found = std::find(_dicRTH.begin(), _dicRTH.end(), key);
  return found == _dicRTH.end() ? -1 : static_cast<int>(found - _dicRTH.begin());
}

// ---- The box

void RTHBOX::SetLocalPos(Vec3 vecPosition) {
  if (_uiSprRthBox) _uiSprRthBox->Self().SetLocalPosition(vecPosition);
}

void RTHBOX::SetLabel(const std::string& strText) {
  if (_uiLabelRthBox) _uiLabelRthBox->SetText(strText);
}

void RTHBOX::SetArrow(int iArrow, Vec3 vecPosition, Vec3 vecRotation, Vec3 vecSize) {
  _iArrowNum = iArrow;
  _transTarget = nullptr;
  _vec3ArrowPos = vecPosition;
  _vec3ArrowRot = vecRotation;
  _vec3ArrowSize = vecSize;
  for (const Ref<ui::Sprite>& arrow : _uiSprArrow)
    if (arrow) arrow->Self().SetActive(false);
}

void RTHBOX::SetArrow(int iArrow, Ref<Object> target, Vec3 vecRotation) {
  // This call clears _transTarget, so the target has to be set after it.
  SetArrow(iArrow, _vec3ArrowPos, vecRotation, _vec3ArrowSize);
  _transTarget = std::move(target);
}

void RTHBOX::Enable() {
  Self().SetActive(true);
  if (_goPopup) _goPopup->Add<ScaleTween>(Vec3(0), Vec3(1), kPopSeconds, Ease::OutBack);
  CallAfter(kEnableEndDelay, &RTHBOX::EnableEnd);
  if (BackManager* back = Back()) back->SetTouch(true);
}

void RTHBOX::EnableEnd() {
  Run(IEArrowEnable());
  if (BackManager* back = Back()) {
    back->AddAction({this, &RTHBOX::Touch});
    back->SetTouch(false);
  }
}

Routine RTHBOX::IEArrowEnable() {
  float timer = 0;
  bool first = true;
  // OutBack overshoots, so the scale reaches 1 before the 0.3 second pop is over, and the wait
  // ends there. The limit of 0.5 seconds lets touches through even if the scale never gets to 1;
  // the first step's delta is not counted.
  while (_goPopup && _goPopup->LocalScale().x < 1 && timer <= kArrowWait) {
    co_await NextStep();
    if (!first) timer += Time::Delta();
    first = false;
  }
  _bClickEnable = true;
  ArrowEnable();
}

void RTHBOX::ArrowEnable() {
  if (_iArrowNum < 0 || _iArrowNum >= static_cast<int>(_uiSprArrow.size()) || !_uiSprArrow[_iArrowNum])
    return;
  ui::Sprite& arrow = *_uiSprArrow[_iArrowNum];
  arrow.Self().SetActive(true);
  arrow.Self().SetLocalAngles(_vec3ArrowRot);
  // Places the pinned arrow now rather than at the next late update, so it does not show at an old
  // place first. The table's size is not applied to it.
  if (_transTarget) return OnLateUpdate();
  arrow.Self().SetLocalPosition(_vec3ArrowPos);
  arrow.SetSize({static_cast<int>(_vec3ArrowSize.x), static_cast<int>(_vec3ArrowSize.y)});
}

void RTHBOX::OnLateUpdate() {
  // A pinned arrow stands with its tip on the target, wherever the target goes.
  if (!_transTarget || _iArrowNum < 0 || _iArrowNum >= static_cast<int>(_uiSprArrow.size())) return;
  const Ref<ui::Sprite>& arrow = _uiSprArrow[_iArrowNum];
  if (!arrow || !arrow->Self().IsActive()) return;
  const Vec3 target = _transTarget->Position();
  // The position set is the arrow's centre: for a target at y 100 and an arrow 80 high it is 140,
  // which puts the lower edge at 100.
  const float half = arrow->Size().y / 2;
  arrow->Self().SetPosition({target.x, target.y + half, 0});
}

void RTHBOX::Touch() {
  if (!_bClickEnable || !RTHManager::_this) return;
  // The box takes the back action away once, when the touch is taken: a touch too early leaves both.
  if (!RTHManager::_this->TouchBox()) return;
  // The box has been destroyed by now, so no member of it may be used here. The action just run
  // may have opened a new box, but that one adds its back action kEnableEndDelay later, so it is
  // not yet there for this call to delete.
  if (BackManager* back = Back()) back->DeleteAction();
}

// ---- The manager

void RTHManager::OnCreated() {
  _this = this;
  LoadJson();
}

void RTHManager::OnDestroyed() {
  _listRTH.reset();
  if (_this.Get() == this) _this = nullptr;
}

// For example, "Tap <y>here</y>" becomes "[ffffff]Tap [ff0000]here[-][-]": the inner end mark
// returns to the white around it, and the outer one closes the white.
std::string RTHManager::ConvertText(std::string_view text) {
  std::string converted(text);
  for (const auto& [from, to] :
       {std::pair<std::string_view, std::string_view>{"<y>", "[ff0000]"}, {"</y>", "[-]"}}) {
    for (size_t at = converted.find(from); at != std::string::npos; at = converted.find(from, at + to.size()))
      converted.replace(at, from.size(), to);
  }
  return fmt::format("[ffffff]{0}[-]", converted);
}

void RTHManager::LoadJson() {
  _RTHData.clear();
  const std::string name =
      "Json/RTH" + FunctionManager::GetLocalizationFileName(FunctionManager::_gSystemLang);
  const std::optional<Json> file = ReadJson(Resources::Text(name));
  if (!file || !file->contains("RTH")) throw Fault("the hint table {} cannot be read", name);
  for (const Json& row : file->at("RTH")) {
    RTHDATA data;
    data.ScriptIndexName = row.at("ScriptIndexName").get<std::string>();
    data.ArrowNum = row.at("ArrowNum").get<int>();
    data.ArrowPos = ReadVector(row, "ArrowPos");
    data.ArrowRot = ReadVector(row, "ArrowRot");
    // A full vector in spite of its name: ArrowEnable takes x as the width and y as the height,
    // cut to whole numbers.
    data.ArrowSizeY = ReadVector(row, "ArrowSizeY");
    data.TextPos = ReadVector(row, "TextPos");
    data.Text = ConvertText(row.at("Text").get<std::string>());
    data.Default = row.at("Default").get<bool>();
    _RTHData.push_back(std::move(data));
  }
}

void RTHManager::SetRTH(int iScriptIndex, int iSceneIndex, Ref<Object> transArrow) {
  if (!_listRTH) _listRTH.emplace();
  _listRTH->push_back({iScriptIndex, iSceneIndex, std::move(transArrow)});
}

void RTHManager::PlayRTH() {
  if (!_listRTH || _listRTH->empty()) return;
  // A stand's hint holds its HP drain until the stand goes on.
  if (SellGameManager::_this) SellGameManager::_this->_bTutorial = true;
  // A copy, because loading the script may queue further hints and move the vector's elements. The
  // entry leaves the queue after the load, so a box opened during it still finds its target at the
  // front.
  const RTHINDEX first = _listRTH->front();
  // A scene of -1 starts the hint script at its top.
  if (GameEventManager::_this)
    GameEventManager::_this->EventLoad_Tutorial(first._iScriptIndex, first._iSceneIndex);
  RemoveRTHList();
}

void RTHManager::RemoveRTHList() {
  // The vector stays present when its last entry goes; ResetRTH reads that emptiness as the sign
  // to give the stand back.
  if (_listRTH && !_listRTH->empty()) _listRTH->erase(_listRTH->begin());
}

void RTHManager::SetRTHBox(const std::string& strKey, Action<> action) {
  const int index = RTHDefine::GetRthIndex(strKey);
  if (index < 0 || index >= static_cast<int>(_RTHData.size())) {
    // The script goes on rather than wait for a box that cannot show.
    if (action) action();
    throw Fault("there is no hint {}", strKey);
  }
  DestroyRTHBox();
  _action = std::move(action);
  if (!_goRTHBox) throw Fault("the hint box has no template");
  RTHBOX& box = _goRTHBox(Self());
  _go = box.Self();
  if (GameManager::_this) box.Self().SetLocalPosition(GameManager::_this->GetUIRootLocalPos());
  const RTHDATA& row = _RTHData[index];
  box.SetLabel(row.Text);
  box.SetLocalPos(row.TextPos);
  if (row.Default) {
    box.SetArrow(row.ArrowNum, row.ArrowPos, row.ArrowRot, row.ArrowSizeY);
  } else {
    const Ref<Object> target = _listRTH && !_listRTH->empty() ? _listRTH->front()._transArrow : nullptr;
    // Set in either case: the table's placement stands when the queue gives no target, and the
    // overload for a target carries its position and size over.
    box.SetArrow(row.ArrowNum, row.ArrowPos, row.ArrowRot, row.ArrowSizeY);
    if (target) box.SetArrow(row.ArrowNum, target, row.ArrowRot);
  }
  box.Enable();
  // Touches in the first 0.3 seconds are refused, so a tap begun before the box appeared does not
  // close it unread.
  _bRetouch = true;
  CallAfter(kRetouchSeconds, &RTHManager::DoTouch);
}

bool RTHManager::TouchBox() {
  if (_bRetouch || !_action) return false;
  // The box and _action are cleared before the action runs, because it may call SetRTHBox;
  // clearing them afterwards would destroy the new box and lose its action.
  DestroyRTHBox();
  const Action<> action = std::move(_action);
  _action = nullptr;
  action();
  return true;
}

void RTHManager::DestroyRTHBox() {
  if (_go) _go->Destroy();
  _go = nullptr;
  _bRetouch = false;
}

void RTHManager::ResetRTH() {
  DestroyRTHBox();
  // The last queued hint has played: the stand it paused goes on.
  if (_listRTH && _listRTH->empty()) {
    // Comes before ResumeStand: hints queued while the stand starts go into a new queue, which the
    // PlayRTH below then plays. A reset afterwards would drop them.
    _listRTH.reset();
    ResumeStand();
  }
  // Whatever ended, the next queued hint plays now; without one the stand would wait for it for ever.
  PlayRTH();
}

void RTHManager::ResumeStand() {
  if (!GameLoader::Loaded()) return;
  // The hints before a stand's start end in its ready panel; those during play give the stand back.
  if (JuiceGameStartManager* juice = JuiceGameStartManager::_this.Get()) {
    if (!juice->_bStart)
      juice->PlayGame();
    else if (MainGameUIManager::_this)
      MainGameUIManager::_this->GamePlay();
  } else if (WaffleGameStartManager* waffle = WaffleGameStartManager::_this.Get()) {
    if (!waffle->_bStart)
      waffle->PlayGame();
    else if (MainGameUIManager::_this)
      MainGameUIManager::_this->GamePlay();
  }
}

RTHManager& AddRTHManager(Object& parent) {
  Object& object = parent.AddChild("RTHManager");
  object.Add<ui::Canvas>().order = kHintCanvas;
  RTHManager& manager = object.Add<RTHManager>();
  // SetRTHBox calls this for each new box with the manager's object as parent, so the boxes land
  // on this canvas.
  manager._goRTHBox = BuildBox;
  return manager;
}

}  // namespace squeeze
