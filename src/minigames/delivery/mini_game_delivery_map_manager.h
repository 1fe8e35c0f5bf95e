#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class Camera;

// The towns of the delivery run: each level plays on one, seen by the game camera from its own place.
class MiniGameDeliveryMapManager : public Component {
 public:
  static constexpr const char* kTowns = "Json/MiniGame/DeliveryTown";

  static inline Ref<MiniGameDeliveryMapManager> _this;

  // One town a layout, and where the camera stands over it, from the town's own middle.
  std::vector<Ref<Object>> _goMap;
  Ref<Camera> _Camera;
  std::vector<Vec3> _vec3Camera;
  // Each town's road and houses.
  std::vector<Ref<Object>> _listTrack;
  std::vector<Ref<Object>> _listHouseParent;

  // Shows the town of that 1-based number and hands its road and houses to the game.
  void LoadMap(int iLv);
  int MapCount() const { return static_cast<int>(_goMap.size()); }

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
};

// The towns as the table lays them out.
struct DeliveryTown {
  struct Node {
    Vec3 at;
    int direction = 0;
  };
  struct House {
    Vec3 at;
    Vec3 gate;
    float gateTurn = 0;
    int side = 0;
    std::string model;
  };
  struct Prop {
    std::string model;
    Vec3 at;
    float turn = 0;
    float scale = 1;
  };
  Vec3 camera;
  std::vector<Node> road;
  std::vector<House> houses;
  std::vector<Prop> props;
};
std::vector<DeliveryTown> ReadDeliveryTowns();

}  // namespace squeeze
