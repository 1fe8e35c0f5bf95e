/*
 * Builds an island's objects from its baked layout and answers questions about it in world space.
 * AddTo loads the layout and gives each prop it keeps a child object with a ModelView; Spot and
 * Pick read the same shared layout, going between the island's space and the world through the
 * island's object. Frame needs no island: it only places a camera.
 */
#include "engine/render/island_view.h"

#include <map>

#include "engine/platform/resources.h"
#include "engine/render/camera.h"
#include "engine/render/model_view.h"

namespace squeeze {
namespace {

// The largest decoration, in metres before its scale.
constexpr float kDetailHeight = 0.45f;
constexpr float kDetailWidth = 0.8f;

// The distance along the ray to the triangle, if it is hit from either side.
std::optional<float> HitTriangle(const Ray& ray, const Vec3& a, const Vec3& b, const Vec3& c) {
  // Möller–Trumbore: u and v are the hit's shares along ab and ac, so it lies inside when neither
  // is negative and they sum to at most 1. A determinant near 0 means a ray along the triangle's
  // plane, or a triangle without area, and can't be divided by.
  const Vec3 ab = b - a, ac = c - a;
  const Vec3 p = glm::cross(ray.direction, ac);
  const float det = glm::dot(ab, p);
  if (std::abs(det) < 1e-8f) return {};
  const Vec3 t = ray.origin - a;
  const float u = glm::dot(t, p) / det;
  if (u < 0 || u > 1) return {};
  const Vec3 q = glm::cross(t, ab);
  const float v = glm::dot(ray.direction, q) / det;
  if (v < 0 || u + v > 1) return {};
  const float distance = glm::dot(ac, q) / det;
  // A negative distance is a hit behind the ray's origin.
  return distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace

Image IslandView::GroundTexture() const { return Image::Load("Islands/" + _name + "/ground"); }

IslandView& IslandView::AddTo(Object& object, const std::string& name, bool decorated) {
  const std::string prefix = "Islands/" + name + "/";
  IslandView& view = object.Add<IslandView>(name, Resources::Load<IslandLayout>(prefix + "layout"));
  Object& props = object.AddChild("props");
  std::map<std::string, bool> details;
  for (const IslandLayout::Prop& prop : view.Layout().props) {
    // What stays below the knee and fits in a hand is a decoration, not a thing of the island.
    auto [known, fresh] = details.try_emplace(prop.model);
    // Each model is loaded and measured once, however many props use it. The prop's scale plays no
    // part: a model 0.4 m high and 0.7 m wide is a decoration even at a scale of 3. One without
    // vertices is not.
    if (fresh) {
      const Bounds bounds = Resources::Load<Model>("Models/" + prop.model)->Flatten().Measure();
      known->second = !bounds.IsEmpty() && bounds.max.y - bounds.min.y < kDetailHeight &&
                      std::max(bounds.max.x - bounds.min.x, bounds.max.z - bounds.min.z) < kDetailWidth;
    }
    if (known->second && !decorated) continue;
    Object& child = props.AddChild(prop.model, prop.position);
    child.SetLocalAngles({0, prop.heading, 0});
    child.SetLocalScale(prop.scale);
    ModelView::AddTo(child, prop.model).detail = known->second;
  }
  return view;
}

IslandLayout::Spot IslandView::Spot(const std::string& name) const {
  const auto found = std::ranges::find(_layout->spots, name, &IslandLayout::Spot::name);
  if (found == _layout->spots.end()) throw Fault("the island {} has no spot \"{}\"", _name, name);
  return {found->name, Self().ToWorld(found->position), found->heading};
}

std::optional<Vec3> IslandView::Pick(const Ray& ray) const {
  // Only the origin is converted: the island is neither turned nor scaled, so directions and
  // distances are the same in both spaces.
  const Ray local{Self().ToLocal(ray.origin), ray.direction};
  const Mesh& ground = _layout->ground;
  std::optional<float> nearest;
  for (size_t i = 0; i < ground.indices.size(); i += 3) {
    const Vec3& a = ground.vertices[ground.indices[i]].position;
    const Vec3& b = ground.vertices[ground.indices[i + 1]].position;
    const Vec3& c = ground.vertices[ground.indices[i + 2]].position;
    // Only what faces up can be stood on; the beach under the water is not land.
    if (glm::cross(b - a, c - a).y <= 0 || std::min({a.y, b.y, c.y}) < -0.05f) continue;
    const std::optional<float> hit = HitTriangle(local, a, b, c);
    if (hit && (!nearest || *hit < *nearest)) nearest = hit;
  }
  if (!nearest) return {};
  return Self().ToWorld(local.At(*nearest));
}

void IslandView::Frame(Camera& camera, const Vec3& target) {
  camera.fieldOfView = kFieldOfView;
  camera.nearest = 2;
  camera.farthest = 400;
  Object& self = camera.Self();
  self.SetAngles({kPitch, 0, 0});
  // Forward depends on the angles, so they are set first. The camera ends up about 28 m above the
  // target and 25 m away from it along the ground.
  self.SetPosition(target - self.Forward() * kDistance);
}

}  // namespace squeeze
