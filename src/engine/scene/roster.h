#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace squeeze {

// A base class that keeps a list of the live components of type T, so that the engine need not search the
// scene for them: `class Camera : public Rostered<Camera>`. Overrides of OnEnabled and OnDisabled call these.
template <class T, class Base = Component>
class Rostered : public Base {
 public:
  // In the order in which they were enabled. Copy it before running callbacks.
  static const std::vector<T*>& AllLive() { return _roster; }

 protected:
  void OnEnabled() override { _roster.push_back(static_cast<T*>(this)); }
  void OnDisabled() override { std::erase(_roster, static_cast<T*>(this)); }

 private:
  static inline std::vector<T*> _roster;
};

}  // namespace squeeze
