#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

// A node of the road: what a truck does when it gets there.
class MiniGameDeliveryTrack : public Component {
 public:
  enum DIRECTION { STRAIGHT = 0, LEFT = 1, RIGHT = 2, END = 3, ARROW = 4, EMPTY = 5 };

  explicit MiniGameDeliveryTrack(DIRECTION eDirection = STRAIGHT) : _eDirection(eDirection) {}

  DIRECTION _eDirection;

  int GetDirection() const { return _eDirection; }
  Vec3 GetPos() const { return Self().Position(); }
};

// The road of the town in play, node by node: node 0 is where trucks come on, node 1 their first goal; a
// curve is the node where it begins, its corner and its end; a gate stands beside each ARROW node; END ends
// it.
class MiniGameDeliveryTrackManager : public Component {
 public:
  struct TrackInfo {
    Vec3 _vec3Track;
    int _iDirection = MiniGameDeliveryTrack::STRAIGHT;
  };

  static inline Ref<MiniGameDeliveryTrackManager> _this;

  // The road object of the town in play, whose children are its nodes.
  Ref<Object> _transTrack;
  std::vector<TrackInfo> _listTrackInfo;

  void InitGame();
  // A node past the road's end reads as an END where the road ends, so a truck never drives off the data.
  TrackInfo GetTrackPos(int iIndex) const;
  int Count() const { return static_cast<int>(_listTrackInfo.size()); }

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
};

}  // namespace squeeze
