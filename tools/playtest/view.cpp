#include "playtest/view.h"

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace squeeze::playtest {
namespace {

bool PathEndsWith(const Object& object, std::string_view name) {
  const std::string path = object.Path();
  return path == name || (path.ends_with(name) && path[path.size() - name.size() - 1] == '/');
}

// A world object shows where the main camera sees it.
std::optional<Vec2> LocateObject(const Object& object) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  const Vec3 seen = camera->ToScreen(object.Position());
  if (seen.z <= 0 || glm::any(glm::greaterThan(glm::abs(Vec2(seen)), kScreenSize / 2.f))) return {};
  return Vec2(seen);
}

}  // namespace

Vec2 FromPixels(Vec2 pixels) { return {pixels.x - kScreenWidth / 2.f, kScreenHeight / 2.f - pixels.y}; }

Vec2 ToPixels(Vec2 screen) { return {screen.x + kScreenWidth / 2.f, kScreenHeight / 2.f - screen.y}; }

std::optional<Vec2> Locate(const Target& target) {
  switch (target.kind) {
    case Target::Kind::Point:
      return FromPixels(target.pixels);
    case Target::Kind::Name: {
      std::optional<Vec2> found;
      Scenes::VisitActive([&](Object& object) {
        if (!found && PathEndsWith(object, target.text)) found = LocateObject(object);
      });
      return found;
    }
    default:
      // TODO: find visible labels by their text, once widgets can be asked what they show.
      return {};
  }
}

std::vector<std::string> DescribeScreen() {
  // TODO: list the visible texts and touchable widgets, once widgets can be asked.
  return {};
}

}  // namespace squeeze::playtest
