/*
 * Owns the object trees and runs component callbacks in batches sorted by build order. Build
 * collects components for Activate, and Enlist queues them for StartNewComponents, which runs
 * ahead of every Broadcast. Destroy says farewell, empties the references and moves the owners to
 * the dead lists. The memory stays until FreeDestroyed, so raw pointers in a running loop remain
 * valid; that call must not come from within a callback.
 */
#include "engine/scene/world.h"

#include <algorithm>

namespace squeeze {
namespace {

// The item must be in the list, since the search result is used directly.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T& item) {
  const auto place = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
  std::unique_ptr<T> owner = std::move(*place);
  owners.erase(place);
  return owner;
}

}  // namespace

Object& World::AddRoot(std::string name) {
  return *_roots.emplace_back(std::make_unique<Object>(std::move(name), nullptr));
}

void World::Build(Object& object, const Template& build) {
  ++_buildDepth;
  Guarded([&] { build(object); });
  // Only the outermost build activates. A template that builds another raises the depth to 2; the
  // inner call leaves it at 1 and returns, and its components wait for the rest.
  if (--_buildDepth > 0) return;
  // Activate drops components that still carry this flag, so it is cleared on all of them first.
  // The exchange below empties the list, so that a build started by OnCreated collects into a
  // fresh one.
  for (Component* component : _underConstruction) component->_underConstruction = false;
  Activate(std::exchange(_underConstruction, {}));
}

void World::Adopt(Component& component) {
  component._buildOrder = ++_componentsBuilt;
  component._doomed = component.Self()._doomed;
  // A component added to an object that is already buried is born retired and never activated.
  if (!component.Self().IsAlive()) {
    component.Retire();
  } else if (_buildDepth > 0) {
    component._underConstruction = true;
    _underConstruction.push_back(&component);
  } else {
    Activate({&component});
  }
}

void World::Activate(Components components) {
  // Settled first: what begins active is created, even if an earlier OnCreated hides it.
  std::erase_if(components,
                [](Component* c) { return c->_underConstruction || !c->Self().IsActiveInScene(); });
  SortByBuildOrder(components);
  for (Component* component : components) {
    // An earlier OnCreated in this batch may have destroyed this component. The exchange keeps
    // OnCreated to one call, however often the component is activated.
    if (component->_doomed || std::exchange(component->_created, true)) continue;
    component->Notify(&Component::OnCreated);
  }
  // A second pass, so that the whole batch has been through OnCreated before any of it is
  // refreshed.
  for (Component* component : components) component->Refresh();
}

void World::Deactivate(Components components) {
  SortByBuildOrder(components);
  for (Component* component : components) component->StopRoutines();
  for (Component* component : components) {
    component->Refresh();
    // One that was never created, or that is live after the refresh, hears nothing.
    if (component->_created && !component->_live) component->Notify(&Component::OnDeactivated);
  }
}

void World::SayFarewell(Components components) {
  SortByBuildOrder(components);
  for (Component* component : components) {
    // The whole batch is marked before any callback runs, so a callback that destroys one of these
    // components again has no effect.
    component->_doomed = true;
    component->StopRoutines();
  }
  for (Component* component : components) component->Refresh();
  for (Component* component : components) {
    if (std::exchange(component->_created, false)) component->Notify(&Component::OnDestroyed);
  }
}

void World::Destroy(const List<Ref<Object>>& objects) {
  std::vector<Object*> doomed;
  Components components;
  for (const Ref<Object>& top : objects) {
    // Skips empty references, objects already on their way out, and a child listed after its
    // parent.
    if (!top || top->_doomed) continue;
    doomed.push_back(top.Get());
    top->Visit([&](Object& object) {
      object._doomed = true;
      object._activeInScene = false;
      for (const auto& component : object._components) components.push_back(component.get());
    });
  }
  SayFarewell(std::move(components));
  for (Object* object : doomed) Bury(*object);
}

void World::Bury(Object& top) {
  top.Visit([](Object& object) {
    // References empty here, after the farewells, while the memory lives on in the dead lists.
    object.Retire();
    for (const auto& component : object._components) component->Retire();
  });
  // It keeps its pointer to the parent, so that a handler can still ask where it was.
  _deadObjects.push_back(top._parent ? top.Detach() : Extract(_roots, top));
}

void World::Destroy(Component& component) {
  if (component._doomed) return;
  SayFarewell({&component});
  component.Retire();
  _deadComponents.push_back(Extract(component.Self()._components, component));
}

void World::DestroyAll() {
  // OnDestroyed may add new roots, so this goes on until none are left.
  while (!_roots.empty()) {
    List<Ref<Object>> roots;
    for (const auto& root : _roots) roots.push_back(*root);
    Destroy(roots);
  }
}

void World::Enlist(Component& component) {
  // The flag keeps a component that is disabled and enabled again within a step from being listed
  // twice.
  if (!std::exchange(component._enlisted, true)) _newcomers.push_back(&component);
}

void World::StartNewComponents() {
  if (_newcomers.empty()) return;
  while (!_newcomers.empty()) {
    // Swapped out, because OnStart may enlist more components; the outer loop takes those in
    // another round.
    Components batch = std::exchange(_newcomers, {});
    SortByBuildOrder(batch);
    for (Component* component : batch) {
      if (!component->_live) {
        // Disabled before its turn came. With the flag cleared, it can be enlisted again later.
        component->_enlisted = false;
        continue;
      }
      _stepping.push_back(component);
      if (!std::exchange(component->_started, true)) component->Notify(&Component::OnStart);
    }
  }
  SortByBuildOrder(_stepping);
}

void World::Broadcast(void (Component::*callback)()) {
  StartNewComponents();
  // Components enabled by a callback go to _newcomers, so this list does not grow under the loop.
  // Those disabled meanwhile stay in it and are skipped.
  for (Component* component : _stepping) {
    if (component->_live) component->Notify(callback);
  }
}

void World::FreeDestroyed() {
  // The lists must let go of dead components before their owners are cleared below, or they would
  // hold dangling pointers.
  for (Components* list : {&_stepping, &_newcomers}) {
    std::erase_if(*list, [](Component* component) {
      component->_enlisted = component->_live;
      return !component->_live;
    });
  }
  _deadComponents.clear();
  _deadObjects.clear();
}

void World::SortByBuildOrder(Components& components) {
  std::ranges::sort(components, {}, &Component::_buildOrder);
}

}  // namespace squeeze
