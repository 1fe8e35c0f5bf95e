#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace squeeze {

class Object;

// Fills a new object with children and components. Scenes, screens and effects are all templates.
using Template = std::function<void(Object&)>;

// One bit for each of the 32 layers.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(std::integral auto... layers) { return ((LayerMask{1} << layers) | ...); }

// A node of the scene: a name and a transform, with children and components.
class Object final : public Referable {
 public:
  // Only the world and other objects make objects: see AddChild and Spawn.
  Object(std::string name, Object* parent);
  ~Object();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // "Scenes/Scene_Game/popup/card/yes"
  std::string Path() const;
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  // A new child starts on its parent's layer.
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = static_cast<int>(CheckedIndex(layer, 32)); }

  // ---- Life. Callbacks run inside these calls.
  bool IsActive() const { return _active; }
  // This object and all above it are active.
  bool IsActiveInScene() const { return _activeInScene; }
  void SetActive(bool active);
  // References test empty at once. The memory lasts to the end of the step, so a handler may destroy its own
  // object and finish.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyChildren();

  // ---- The tree
  Object& AddChild(std::string name, const Vec3& localPosition = {});
  // Adds a child and fills it. Its components hear nothing until all of it is built.
  Object& Spawn(std::string name, const Template& build, const Vec3& localPosition = {});
  // Empty for the root of a scene.
  Ref<Object> Parent() const { return _parent; }
  // Makes this the last child of `parent`. SetParent keeps the local transform, MoveUnder the world one.
  void SetParent(Object& parent);
  void MoveUnder(Object& parent);
  int ChildCount() const { return _children.Count(); }
  Object& Child(int index) const { return *_children[index]; }
  // A copy, so the loop over it may add and destroy children.
  List<Ref<Object>> Children() const;
  void SetSiblingIndex(int index);
  // The first object of that name at any depth below this one, active or not.
  Ref<Object> FindChild(std::string_view name) const;
  // True for the object itself too.
  bool IsInside(const Object& ancestor) const;
  // This object and all below it, parents first. The visitor must leave the tree as it is.
  void Visit(const std::function<void(Object&)>& visitor);

  // ---- Components. Outside a template, the new one is created and enabled inside Add.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // Find gives an empty reference when there is none; for Get that is a fault.
  template <class T>
  Ref<T> Find() const;
  template <class T>
  T& Get() const {
    return *Find<T>();
  }
  template <class T>
  List<Ref<T>> FindAll() const;
  // These look at this object too, and at inactive ones.
  template <class T>
  Ref<T> FindAbove() const;
  template <class T>
  List<Ref<T>> FindAllBelow();
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // ---- The transform, relative to the parent
  const Vec3& LocalPosition() const { return _position; }
  void SetLocalPosition(const Vec3& position);
  const Quat& LocalRotation() const { return _rotation; }
  void SetLocalRotation(const Quat& rotation);
  Vec3 LocalAngles() const { return ToAngles(_rotation); }
  void SetLocalAngles(const Vec3& angles) { SetLocalRotation(FromAngles(angles)); }
  const Vec3& LocalScale() const { return _scale; }
  void SetLocalScale(const Vec3& scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  // ---- The transform, in the world
  Vec3 Position() const { return Matrix()[3]; }
  void SetPosition(const Vec3& position);
  Quat Rotation() const;
  void SetRotation(const Quat& rotation);
  Vec3 Angles() const { return ToAngles(Rotation()); }
  void SetAngles(const Vec3& angles) { SetRotation(FromAngles(angles)); }
  float Heading() const { return HeadingOf(Forward()); }
  void SetHeading(float degrees) { SetAngles({0, degrees, 0}); }
  Vec3 Forward() const { return Rotation() * kForward; }
  void LookAt(const Vec3& point);
  Vec3 Scale() const;
  const Mat4& Matrix() const;
  Vec3 ToWorld(const Vec3& local) const { return Matrix() * Vec4(local, 1); }
  // Gives 0 along an axis that is scaled to nothing.
  Vec3 ToLocal(const Vec3& world) const;

 private:
  friend class World;

  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Object> Detach();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void MarkMoved();

  std::string _name;
  std::string _tag;
  int _layer = 0;
  Object* _parent;
  List<std::unique_ptr<Object>> _children;
  std::vector<std::unique_ptr<Component>> _components;

  Vec3 _position;
  Quat _rotation{1, 0, 0, 0};
  Vec3 _scale{1};
  mutable Mat4 _matrix;
  mutable bool _moved = true;

  bool _active = true;
  bool _activeInScene = true;
  bool _doomed = false;
};

template <class T>
Ref<T> Object::Find() const {
  for (const auto& component : _components) {
    if (T* found = dynamic_cast<T*>(component.get())) return found;
  }
  return {};
}

template <class T>
List<Ref<T>> Object::FindAll() const {
  List<Ref<T>> all;
  for (const auto& component : _components) {
    if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
  }
  return all;
}

template <class T>
Ref<T> Object::FindAbove() const {
  const Ref<T> found = Find<T>();
  return found || !_parent ? found : _parent->FindAbove<T>();
}

template <class T>
List<Ref<T>> Object::FindAllBelow() {
  List<Ref<T>> all;
  Visit([&](Object& object) {
    for (const Ref<T>& found : object.FindAll<T>()) all.push_back(found);
  });
  return all;
}

// Shows or hides an object that may be missing or gone.
inline void Show(const Ref<Object>& object, bool show) {
  if (object) object->SetActive(show);
}

}  // namespace squeeze
