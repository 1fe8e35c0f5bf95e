#pragma once

#include <memory>
#include <vector>

#include "engine/base/service.h"
#include "engine/scene/object.h"

namespace squeeze {

// Owns all objects, and runs their components' callbacks in the promised order. Game code goes through
// Object, Component and Scenes.
class World : public Service<World> {
 public:
  Object& AddRoot(std::string name);
  const std::vector<std::unique_ptr<Object>>& Roots() const { return _roots; }

  // Runs the template, then creates and enables all that it built.
  void Build(Object& object, const Template& build);
  // All are disabled, then all hear OnDestroyed, and only then do their references empty.
  void Destroy(const List<Ref<Object>>& objects);
  void DestroyAll();

  // ---- The phases of a step. Each first starts the components that are new.
  void StartNewComponents();
  void PhysicsStep() { Broadcast(&Component::OnPhysicsStep); }
  void Update() { Broadcast(&Component::OnUpdate); }
  void Animate() { Broadcast(&Component::OnAnimate); }
  void LateUpdate() { Broadcast(&Component::OnLateUpdate); }
  void FreeDestroyed();

 private:
  friend class Component;
  friend class Object;
  using Components = std::vector<Component*>;

  void Adopt(Component& component);
  void Enlist(Component& component);
  void Destroy(Component& component);
  void Bury(Object& object);
  void Broadcast(void (Component::*callback)());

  static void Activate(Components components);
  static void Deactivate(Components components);
  static void SayFarewell(Components components);
  static void SortByBuildOrder(Components& components);

  std::vector<std::unique_ptr<Object>> _roots;
  uint64_t _componentsBuilt = 0;
  int _buildDepth = 0;
  Components _underConstruction;

  Components _newcomers;  // live, but not yet taking their turn
  Components _stepping;   // in build order

  std::vector<std::unique_ptr<Object>> _deadObjects;
  std::vector<std::unique_ptr<Component>> _deadComponents;
};

}  // namespace squeeze
