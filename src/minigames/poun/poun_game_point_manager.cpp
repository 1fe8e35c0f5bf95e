/*
 * Turns the first finger's movement into a stroke through the grid's lights and passes the
 * finished stroke on for judgement. Each update moves a probe circle, takes the lights it swept
 * over and stretches the last segment to the finger. Lifting the finger or leaving the screen ends
 * the stroke: fewer than two lights clear it, otherwise the loose segment goes and a delayed popup
 * asks for confirmation. _bStart and _bPopup gate the drawing, and CheckResult picks the closing
 * or the failing animation. Positions are in the grid's space, so lights, segments and probe
 * compare directly.
 */
#include "minigames/poun/poun_game_point_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "minigames/poun/poun_game_data_manager.h"
#include "minigames/poun/poun_game_ui_manager.h"
#include "shell/audio/audio_manager.h"

namespace squeeze {
namespace {

// Lengths below this count as zero, which keeps the divisions and normalizations here from
// dividing by nothing.
constexpr float kTiny = 0.00001f;
constexpr float kBurstSeconds = 0.45f;

bool OffTheScreen(const Vec2& point) {
  // Screen points are measured from the centre, so each edge lies half the size away.
  return std::abs(point.x) > kScreenWidth / 2.f || std::abs(point.y) > kScreenHeight / 2.f;
}

// Projects the point onto the segment and holds the foot between its ends. From (0, 0) to (10, 0),
// point (4, 3) gives t 0.4 and distance 3, while (13, 4) is held at t 1 and gives 5. A segment of
// no length is treated as its start point.
float DistanceToSegment(const Vec2& point, const Vec2& from, const Vec2& to) {
  const Vec2 along = to - from;
  const float length = glm::dot(along, along);
  const float t = length < kTiny ? 0 : std::clamp(glm::dot(point - from, along) / length, 0.f, 1.f);
  return glm::distance(point, from + along * t);
}

}  // namespace

// ---- Circles

bool PounCircle2D::Sweeps(const Vec2& from, const Vec2& to, float radius, const PounCircle2D& other) {
  // Testing the whole path, not just its end, catches lights that a fast finger jumped over
  // between two updates.
  return other.IsEnabled() && DistanceToSegment(other.Centre(), from, to) < radius + other.radius;
}

// ---- A segment

void PounGameLine::SetTouchStart(const Vec3& vec3Pos) {
  Self().SetLocalPosition(vec3Pos);
  _vec3StartPos = vec3Pos;
  // The direction in which the segment hangs, straight down when unrotated. SetAngle measures from
  // it and replaces the rotation, so this must be called before the segment is turned.
  _vec3Forward = -(Self().LocalRotation() * Vec3(0, 1, 0));
  if (_goUp && _goDown) _fUpDownDis = glm::distance(_goDown->LocalPosition(), _goUp->LocalPosition());
  // SetScale divides by this length, so it must not be zero.
  if (_fUpDownDis < kTiny) _fUpDownDis = 1;
  if (_goTry) _goTry->SetActive(true);
  if (_goSuccess) _goSuccess->SetActive(false);
}

// Turns the segment from its hanging direction toward the target. The arc cosine gives only 0 to
// 180, and the cross product tells the side: from straight down, a target to the right gives 90,
// one to the left also gives 90 and becomes 270. A target on the start itself gives angle 0 and
// length 0.
void PounGameLine::SetAngle(const Vec3& vec3Pos) {
  Vec3 d = vec3Pos - _vec3StartPos;
  d = glm::length(d) < kTiny ? Vec3(0) : glm::normalize(d);
  float a = 0;
  if (glm::length(d) > 0 && glm::length(_vec3Forward) > 0) {
    a = glm::degrees(std::acos(std::clamp(glm::dot(d, glm::normalize(_vec3Forward)), -1.f, 1.f)));
    // The paper's depth axis tells the two turns apart.
    if (glm::cross(_vec3Forward, d).z < 0) a = 360 - a;
    // A hair's negative cross product would make a straight hang 360; this brings it back to about
    // 0.
    if (a >= 359.9999f) a -= 360;
  }
  Self().SetLocalAngles({0, 0, a});
  SetScale(vec3Pos);
}

void PounGameLine::SetScale(const Vec3& vec3Pos) {
  // Flat on the paper; its depth keeps a scale of 1 so that the segment can still be touched through.
  Self().SetLocalScale(Vec3(1, glm::distance(_vec3StartPos, vec3Pos) / _fUpDownDis, 1));
}

void PounGameLine::Success() {
  if (_goTry) _goTry->SetActive(false);
  if (_goSuccess) _goSuccess->SetActive(true);
}

void PounGameBeamFail::OnStart() {
  // Crosses from 420 left to 420 right of where it was placed, so at half time it is over the
  // middle, just as the lights go out.
  Self().Add<PositionTween>(Self().LocalPosition() + Vec3(-420, 0, 0),
                            Self().LocalPosition() + Vec3(420, 0, 0), kSeconds, Ease::Smooth);
  CallAfter(kSeconds / 2, &PounGameBeamFail::PutOut);
  Self().DestroyAfter(kSeconds);
}

void PounGameBeamFail::PutOut() {
  if (PounGamePointManager::_this) PounGamePointManager::_this->ParticleClear();
}

void PounGameBurst::OnStart() {
  Self().Add<ScaleTween>(Vec3(0.4f), Vec3(1.6f), kBurstSeconds, Ease::OutCubic);
  Self().Add<AlphaTween>(1.f, 0.f, kBurstSeconds, Ease::InCubic);
  // Ends together with both tweens, when the ring has faded out completely.
  Self().DestroyAfter(kBurstSeconds);
}

// ---- The stroke

void PounGamePointManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

// Forgets the lists without touching the objects in them; ResetAll is the call that also destroys
// segments and puts out lights.
void PounGamePointManager::InitGame() {
  _listPoint.clear();
  _listLine.clear();
  _listParticleCircle.clear();
  if (_Col2DTouchPoint) _Col2DTouchPoint->SetEnabled(false);
}

Vec3 PounGamePointManager::ToGrid(const Vec2& screenPoint) const {
  if (!_goGrid) return Vec3(screenPoint, 0);
  const Ref<ui::Canvas> canvas = _goGrid->FindAbove<ui::Canvas>();
  const Mat4 toCanvas = canvas ? canvas->ToCanvas(*_goGrid) : _goGrid->Matrix();
  // The matrix leads from grid to canvas, so its inverse brings the touch back; the 1 in the last
  // place makes the grid's offset count.
  const Vec4 local = glm::inverse(toCanvas) * Vec4(screenPoint, 0, 1);
  return {local.x, local.y, 0};
}

void PounGamePointManager::OnUpdate() {
  if (!_bStart || _bPopup || !_Col2DTouchPoint) return;
  const List<Input::Touch>& touches = Input::Touches();
  const Input::Touch* finger = nullptr;
  // Stays null when the drawing finger is no longer among the touches, which ends the stroke
  // below.
  for (const Input::Touch& touch : touches)
    if (touch.finger == _iFinger) finger = &touch;
  // The first finger down draws; any other finger meanwhile draws nothing.
  if (!_Col2DTouchPoint->IsEnabled()) {
    if (touches.empty()) return;
    finger = &touches.front();
    if (OffTheScreen(finger->point)) return;
    _iFinger = finger->finger;
    const Vec3 at = ToGrid(finger->point);
    _Col2DTouchPoint->Self().SetLocalPosition(at);
    _Col2DTouchPoint->SetEnabled(true);
    // The first sweep then has no length and tests just the spot touched, not a path from the last
    // stroke's end.
    _vecLastProbe = at;
  } else if (!finger || OffTheScreen(finger->point)) {
    Release();
    return;
  }
  const Vec3 at = ToGrid(finger->point);
  // Must be read before _vecLastProbe moves on, or each sweep would shrink to a point.
  const Vec2 from = _vecLastProbe;
  _Col2DTouchPoint->Self().SetLocalPosition(at);
  _vecLastProbe = at;
  // Every light the finger passed over since the last step, in the order it met them.
  std::vector<Ref<PounGamePoint>> met;
  for (const Ref<PounGamePoint>& point : _listGridPoint) {
    const PounCircle2D* circle = point ? point->Self().Find<PounCircle2D>().Get() : nullptr;
    if (circle && PounCircle2D::Sweeps(from, at, _Col2DTouchPoint->radius, *circle)) met.push_back(point);
  }
  // The grid list is in number order, not path order. A quick drag from light 3 to light 1 meets
  // them at distances 0, 140 and 280 as 3, 2, 1, and patterns depend on that order.
  std::ranges::sort(met, {}, [&](const Ref<PounGamePoint>& point) {
    return glm::distance(Vec2(point->Self().LocalPosition()), from);
  });
  for (const Ref<PounGamePoint>& point : met) TakePoint(*point);
  // Comes after the lights are taken, so that the newest segment, not the one just fixed to a
  // light, follows the finger.
  if (!_listLine.empty() && _listLine.back()) _listLine.back()->SetAngle(at);
}

void PounGamePointManager::Release() {
  if (_Col2DTouchPoint) _Col2DTouchPoint->SetEnabled(false);
  _iFinger = -1;
  // One light makes no figure, so the stroke is dropped without a question.
  if (RegistPointCount() <= 1) {
    ResetAll();
    return;
  }
  RemoveRestLine();
  // Set before the delay starts, so no new stroke can begin while the popup is on its way;
  // ResetAll lifts it.
  _bPopup = true;
  CallAfter(kPopupDelay, &PounGamePointManager::EnablePopup);
}

void PounGamePointManager::TakePoint(PounGamePoint& point) {
  // A lit glow means the light is already in this stroke, so crossing it again changes nothing.
  if (RegistPointCount() >= kMostPoints || !point._goCircle || point._goCircle->IsActive()) return;
  point._goCircle->SetActive(true);
  const Vec3 at = point.Self().LocalPosition();
  CreateLine(at);
  AddPointNum(point._iPointNum);
  AddParticleCircle(*point._goCircle);
  AudioManager::This().PlaySound(GameSound::DotConnect);
  point.Self().Spawn("burst", [](Object& made) {
    made.Add<ui::Sprite>("poun/burst").SetSize({150, 150});
    made.Add<PounGameBurst>();
  });
}

// Fixes the end of the previous segment on the new light, then hangs a new one from it. After n
// lights there are n segments, the last still loose.
void PounGamePointManager::CreateLine(const Vec3& transTouchPoint) {
  if (!_listLine.empty() && _listLine.back()) _listLine.back()->SetAngle(transTouchPoint);
  if (!_goLines || !_goLine) return;
  Object& made = _goLines->Spawn("line", _goLine);
  Ref<PounGameLine> line = made.Find<PounGameLine>();
  if (!line) return;
  line->SetTouchStart(transTouchPoint);
  _listLine.push_back(line);
}

void PounGamePointManager::LineSuccess() {
  for (const Ref<PounGameLine>& line : _listLine)
    if (line) line->Success();
}

void PounGamePointManager::LineClear() {
  for (const Ref<PounGameLine>& line : _listLine)
    if (line) line->Destroy();
  _listLine.clear();
}

// Putting out the glows also makes their lights free to be taken again.
void PounGamePointManager::ParticleClear() {
  for (const Ref<Object>& circle : _listParticleCircle)
    if (circle) circle->SetActive(false);
  _listParticleCircle.clear();
}

void PounGamePointManager::ResetAll() {
  if (_Col2DTouchPoint) _Col2DTouchPoint->SetEnabled(false);
  _iFinger = -1;
  _listPoint.clear();
  LineClear();
  ParticleClear();
  _bPopup = false;
}

void PounGamePointManager::RemoveRestLine() {
  // Equal counts mean the last segment still trails to the finger: three lights have three
  // segments and keep two. Once it is gone the counts differ, so a second call removes nothing.
  if (_listLine.empty() || _listLine.size() != _listPoint.size()) return;
  if (_listLine.back()) _listLine.back()->Destroy();
  _listLine.pop_back();
}

void PounGamePointManager::EnablePopup() {
  if (PounGameUIManager::_this) PounGameUIManager::_this->EnableConfirmPopup(true);
}

void PounGamePointManager::CheckResult() {
  PounGameDataManager* data = PounGameDataManager::_this.Get();
  PounGameUIManager* ui = PounGameUIManager::_this.Get();
  if (!data || !ui) return;
  // Asked before the data manager's CheckResult, which adds the pattern to the solved list; the
  // other way round a new figure would be found as solved.
  switch (data->OverlapCheck(_listPoint)) {
    case -1:
      data->_bResult = false;
      _bStart = false;
      // A figure that matches no pattern shows its lines in the success look too; only the result
      // set above differs.
      LineSuccess();
      ui->PlayEndAnimation();
      break;
    case 1:
      _bStart = false;
      // A pattern solved before leaves the result as it was and plays the failing animation
      // instead of the closing one.
      ui->PlayFailAnimation();
      break;
    default:
      _bStart = false;
      LineSuccess();
      // The result and script are settled before the closing animation starts.
      data->CheckResult(_listPoint);
      ui->PlayEndAnimation();
      break;
  }
}

}  // namespace squeeze
