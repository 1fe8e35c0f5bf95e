#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/image.h"
#include "engine/render/island_layout.h"
#include "engine/scene/object.h"
#include "engine/scene/roster.h"

namespace squeeze {

class Camera;

// Shows the island "Islands/<name>" at its object: the ground, the sea around it, and each prop as a child
// object with its ModelView. The object stays where it was put, unturned and unscaled.
//
//   IslandView& island = IslandView::AddTo(Scenes::Main().AddChild("island"), "first");
//   player.SetPosition(island.Spot("player").position);
//   IslandView::Frame(camera, player.Position());
class IslandView : public Rostered<IslandView> {
 public:
  // Undecorated, as the islands are drawn small on the sea, it leaves out the small decorations, which would
  // be specks there and by the thousand would cost every frame.
  static IslandView& AddTo(Object& object, const std::string& name, bool decorated = true);

  IslandView(std::string name, std::shared_ptr<const IslandLayout> layout)
      : _name(std::move(name)), _layout(std::move(layout)) {}

  // Its sea reaches to the horizon. Without, it keeps to the ground's area and fades out where the shallows
  // end, over the open water of a SeaView.
  bool openSea = true;

  const std::string& Name() const { return _name; }
  const IslandLayout& Layout() const { return *_layout; }
  const std::shared_ptr<const IslandLayout>& SharedLayout() const { return _layout; }
  // Read anew at each call: the painter hands it to GL once, and keeping its pixels as well would hold
  // them twice, for as long as the island is shown.
  Image GroundTexture() const;

  // A named place of the island's file, in the world. Asking for one that is missing is a fault.
  IslandLayout::Spot Spot(const std::string& name) const;
  // Where the ray first meets the ground, sand or lawn: for a tap on the field.
  std::optional<Vec3> Pick(const Ray& ray) const;

  // The field's view: looking down on the target from the front, as steeply as the camera should.
  static constexpr float kPitch = 48;
  static constexpr float kDistance = 38;
  static constexpr float kFieldOfView = 35;
  static void Frame(Camera& camera, const Vec3& target);

 private:
  std::string _name;
  std::shared_ptr<const IslandLayout> _layout;
};

}  // namespace squeeze
