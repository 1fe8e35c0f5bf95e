#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

// A circle on the temple paper's plane that meets other circles: the finger's probe and the grid's points.
// The paper is flat, so its touch tests are circles in the grid's own space.
class PounCircle2D : public Component {
 public:
  float radius = 40;
  // Whether a circle of this one's radius moving from `from` to `to` passes over `other`.
  static bool Sweeps(const Vec2& from, const Vec2& to, float radius, const PounCircle2D& other);
  Vec2 Centre() const { return Self().LocalPosition(); }
};

// One light of the grid: its number in the patterns, and its glow once taken.
class PounGamePoint : public Component {
 public:
  Ref<Object> _goCircle;
  int _iPointNum = 0;
};

// One segment of a stroke: from where it starts toward a point, stretched to reach it.
class PounGameLine : public Component {
 public:
  Ref<Object> _goTry;
  Ref<Object> _goSuccess;
  Ref<Object> _goUp;
  Ref<Object> _goDown;
  Vec3 _vec3StartPos{};
  Vec3 _vec3Forward{};
  float _fUpDownDis = 1;

  void SetTouchStart(const Vec3& vec3Pos);
  void SetAngle(const Vec3& vec3Pos);
  void SetScale(const Vec3& vec3Pos);
  void Success();
  void Destroy() { Self().Destroy(); }
};

// The beam that sweeps the paper when it hands a figure back: halfway it puts out the stroke's lights.
class PounGameBeamFail : public Component {
 public:
  static constexpr float kSeconds = 0.6f;

 private:
  void OnStart() override;
  void PutOut();
};

// A ring that flares where a light is taken, and goes.
class PounGameBurst : public Component {
 private:
  void OnStart() override;
};

// The finger on the temple paper: a stroke through the grid's lights, one segment a light, each light once.
// Only the first finger draws; a lifted finger, or one dragged off the screen, ends the stroke, and a stroke
// of two lights or more is offered for confirmation.
class PounGamePointManager : public Component {
 public:
  static constexpr int kMostPoints = 18;
  // The wait between a finished stroke and its question.
  static constexpr float kPopupDelay = 0.7f;

  static inline Ref<PounGamePointManager> _this;

  // The grid's space: points, segments and the probe live in it.
  Ref<Object> _goGrid;
  Ref<Object> _goLines;
  Template _goLine;
  Ref<PounCircle2D> _Col2DTouchPoint;
  std::vector<Ref<PounGamePoint>> _listGridPoint;
  std::vector<int> _listPoint;
  std::vector<Ref<PounGameLine>> _listLine;
  std::vector<Ref<Object>> _listParticleCircle;
  bool _bStart = false;
  bool _bPopup = false;

  void InitGame();
  void StartGame() { _bStart = true; }
  void Possible() { _bStart = true; }
  int RegistPointCount() const { return static_cast<int>(_listPoint.size()); }
  void AddPointNum(int iPointNum) { _listPoint.push_back(iPointNum); }
  void AddParticleCircle(Object& go) { _listParticleCircle.push_back(go); }
  void CreateLine(const Vec3& transTouchPoint);
  void LineSuccess();
  void LineClear();
  void ParticleClear();
  void ResetAll();
  void RemoveRestLine();
  void EnablePopup();
  void CheckResult();

  // Where a screen point lies in the grid's space.
  Vec3 ToGrid(const Vec2& screenPoint) const;

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
  void OnUpdate() override;
  void TakePoint(PounGamePoint& point);
  void Release();

  int _iFinger = -1;
  Vec2 _vecLastProbe{};
};

}  // namespace squeeze
