#pragma once

#include <vector>

#include "engine/scene/action.h"
#include "engine/scene/routine.h"

namespace squeeze {

class Collider;
class Object;

// A behaviour of a scene object. Every manager, screen, widget and collider is one.
class Component : public Referable {
 public:
  virtual ~Component() = default;

  // The object that carries this component. Not yet known in the constructor.
  Object& Self() const { return *_object; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the scene: between OnEnabled and OnDisabled.
  bool IsLive() const { return _live; }
  // Destroys this component and leaves its object.
  void RemoveFromObject();

  // Runs the routine to its first wait, and from there on step by step. It ends when the object is
  // deactivated or destroyed, and does not start on an inactive one.
  RoutineHandle Run(Routine routine);
  void StopRoutines();

  // Calls a method of this component, or a lambda, once and in a later step. The call survives deactivation
  // and dies with the component.
  template <class T>
  void CallAfter(float seconds, void (T::*method)()) {
    Schedule(seconds, MethodId(method), {static_cast<T*>(this), method});
  }
  void CallAfter(float seconds, std::function<void()> call) {
    Schedule(seconds, {}, {this, std::move(call)});
  }
  template <class T>
  void CancelCall(void (T::*method)()) {
    Cancel(MethodId(method));
  }
  void CancelCalls() { Cancel({}); }
  template <class T>
  bool IsCallPending(void (T::*method)()) const {
    return IsPending(MethodId(method));
  }

 protected:
  // Once, when the object is first active, enabled or not. In a scene or a template: after all of it is
  // built, in build order, and before any OnEnabled.
  virtual void OnCreated() {}
  // On every change of IsLive(), inside the call that causes it.
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  // The object stops being active in the scene, whether this component is enabled or not.
  virtual void OnDeactivated() {}
  // Once, before the first update, and never inside the call that created the component.
  virtual void OnStart() {}
  // Only after OnCreated. Everything that is destroyed together can still be reached.
  virtual void OnDestroyed() {}

  // Each step while live, in this order. Within each, components take turns in build order.
  virtual void OnPhysicsStep() {}
  virtual void OnUpdate() {}
  virtual void OnAnimate() {}
  virtual void OnLateUpdate() {}

  // ---- Contacts, told to every component of both objects, enabled or not, after the physics step.
  // `other` is the collider on the far side. A trigger hears of every collider that overlaps it, and that
  // collider's object hears of the trigger. Nothing says "exit" for a collider that was switched off or
  // destroyed.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  // Two solid colliders have begun to touch, and have come apart.
  virtual void OnCollision(Collider& /*other*/) {}
  virtual void OnCollisionExit(Collider& /*other*/) {}

 private:
  friend class Object;
  friend class Physics;
  friend class World;

  // Runs OnEnabled or OnDisabled if IsLive() is out of date.
  void Refresh();
  // Runs one callback, and reports what it throws along with where it happened.
  void Notify(void (Component::*callback)());
  void Notify(void (Component::*callback)(Collider&), Collider& other);

  void Schedule(float seconds, MethodId method, Action<> action);
  void Cancel(MethodId method);
  bool IsPending(MethodId method) const;

  Object* _object = nullptr;
  uint64_t _buildOrder = 0;
  std::vector<RoutineHandle> _routines;
  bool _enabled = true;
  bool _underConstruction = false;
  bool _created = false;
  bool _started = false;
  bool _live = false;
  bool _enlisted = false;
  bool _doomed = false;
};

}  // namespace squeeze
