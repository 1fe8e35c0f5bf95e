#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace squeeze {

struct NavigationData;

// Puts a baked navigation resource, such as "Islands/<name>/navmesh", under the agents' feet while it is
// live. The baked data lies in world space: the object's transform does not move it.
class NavSurface final : public Component {
 public:
  explicit NavSurface(std::string resource) : _resource(std::move(resource)) {}
  explicit NavSurface(std::shared_ptr<const NavigationData> data) : _data(std::move(data)) {}

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::string _resource;
  std::shared_ptr<const NavigationData> _data;
};

}  // namespace squeeze
