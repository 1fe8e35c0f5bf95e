/*
 * Keeps the tree of objects, with its ownership, activity and transforms. A parent owns its
 * children, and the pointer back up is plain. A change of activity first settles the flags of the
 * whole subtree and only then goes to the world with the components affected. Transforms are
 * stored relative to the parent; setters mark the matrices below as stale, and Matrix composes
 * them again on demand. Destruction is handed to the world.
 */
#include "engine/scene/object.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace squeeze {
namespace {

// Divides axis by axis, and gives `fallback` along an axis that is scaled to nothing.
Vec3 Unscale(const Vec3& v, const Vec3& scale, const Vec3& fallback) {
  Vec3 result = fallback;
  for (int axis = 0; axis < 3; ++axis) {
    // MoveUnder falls back to the present local scale, ToLocal to zero.
    if (scale[axis] != 0) result[axis] = v[axis] / scale[axis];
  }
  return result;
}

}  // namespace

Object::Object(std::string name, Object* parent) : _name(std::move(name)), _parent(parent) {
  if (!parent) return;
  _layer = parent->_layer;
  _activeInScene = parent->_activeInScene;
  _doomed = parent->_doomed;
  // A handler may finish its work on an object that it has just destroyed.
  if (!parent->IsAlive()) Retire();
}

Object::~Object() = default;

std::string Object::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void Object::SetActive(bool active) {
  _active = active;
  RefreshActivity();
}

void Object::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  if (affected.empty()) return;
  // Everything collected has changed in the same direction as this object, so its own flag decides
  // for all.
  _activeInScene ? World::Activate(std::move(affected)) : World::Deactivate(std::move(affected));
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
  const bool activeInScene = _active && !_doomed && (!_parent || _parent->_activeInScene);
  // Objects below depend on what is above them only through this flag, so if it stays, nothing
  // below changes.
  if (activeInScene == _activeInScene) return;
  _activeInScene = activeInScene;
  for (const auto& component : _components) affected.push_back(component.get());
  for (const auto& child : _children) child->SpreadActivity(affected);
}

void Object::Destroy() { World::Get().Destroy({this}); }

void Object::DestroyAfter(float seconds) {
  // The action is bound to this object, so it does nothing if the object is gone before the time
  // is up.
  Scheduler::Get().Schedule(*this, {}, seconds, {this, &Object::Destroy});
}

void Object::DestroyChildren() { World::Get().Destroy(Children()); }

Object& Object::AddChild(std::string name, const Vec3& localPosition) {
  Object& child = *_children.emplace_back(std::make_unique<Object>(std::move(name), this));
  // Written directly, because a new object is already marked as moved and has no children to mark.
  child._position = localPosition;
  return child;
}

Object& Object::Spawn(std::string name, const Template& build, const Vec3& localPosition) {
  Object& child = AddChild(std::move(name), localPosition);
  World::Get().Build(child, build);
  return child;
}

void Object::SetParent(Object& parent) {
  if (_doomed) return;
  // A root has no parent to be detached from, and a parent from inside this subtree would close a
  // loop.
  if (!_parent || parent._doomed || parent.IsInside(*this)) {
    throw Fault("{} cannot become a child of {}", Path(), parent.Path());
  }
  // Detach looks in the old parent's list, so it must run before _parent changes. Under the same
  // parent, the object just moves to the end.
  parent._children.push_back(Detach());
  _parent = &parent;
  MarkMoved();
  RefreshActivity();
}

// The world transform is read through the old parent, so SetParent comes last; callbacks it sets
// off then find the final transform. A world scale of 6 under a parent scaled by 3 becomes a local
// 2.
void Object::MoveUnder(Object& parent) {
  const Vec3 position = parent.ToLocal(Position());
  SetLocalRotation(glm::inverse(parent.Rotation()) * Rotation());
  SetLocalScale(Unscale(Scale(), parent.Scale(), _scale));
  SetLocalPosition(position);
  SetParent(parent);
}

// The caller must store the result, or the object is deleted with all below it. _parent still
// names the old parent.
std::unique_ptr<Object> Object::Detach() {
  auto& siblings = _parent->_children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  return self;
}

List<Ref<Object>> Object::Children() const {
  List<Ref<Object>> children;
  for (const auto& child : _children) children.push_back(*child);
  return children;
}

void Object::SetSiblingIndex(int index) {
  if (!_parent || _doomed) return;
  index = std::clamp(index, 0, _parent->ChildCount() - 1);
  // The index counts places after the removal: in A B C D, moving A to 2 gives B C A D.
  _parent->_children.InsertAt(index, Detach());
}

Ref<Object> Object::FindChild(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_name == name) return *child;
  }
  // Direct children have all been tried by now, so one of them wins over a deeper namesake. From
  // here the search goes branch by branch.
  for (const auto& child : _children) {
    if (const Ref<Object> found = child->FindChild(name)) return found;
  }
  return {};
}

bool Object::IsInside(const Object& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

void Object::Visit(const std::function<void(Object&)>& visitor) {
  visitor(*this);
  for (const auto& child : _children) child->Visit(visitor);
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = *_components.emplace_back(std::move(component));
  // Set before Adopt, as callbacks that run inside it may call Self().
  attached._object = this;
  World::Get().Adopt(attached);
  return attached;
}

void Object::SetLocalPosition(const Vec3& position) {
  _position = position;
  MarkMoved();
}

void Object::SetLocalRotation(const Quat& rotation) {
  // ToLocal uses the conjugate as the inverse, which holds only for a unit quaternion.
  _rotation = glm::normalize(rotation);
  MarkMoved();
}

void Object::SetLocalScale(const Vec3& scale) {
  _scale = scale;
  MarkMoved();
}

void Object::SetPosition(const Vec3& position) {
  SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Quat Object::Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }

void Object::SetRotation(const Quat& rotation) {
  SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void Object::LookAt(const Vec3& point) {
  // A point at the object's own position gives no direction, so the rotation stays.
  if (point != Position()) SetRotation(LookRotation(point - Position()));
}

Vec3 Object::Scale() const { return _parent ? _parent->Scale() * _scale : _scale; }

const Mat4& Object::Matrix() const {
  if (_moved) {
    _matrix = Compose(_position, _rotation, _scale);
    // The parent brings its own matrix up to date first, so a fresh matrix implies fresh ones all
    // the way up.
    if (_parent) _matrix = _parent->Matrix() * _matrix;
    _moved = false;
  }
  return _matrix;
}

Vec3 Object::ToLocal(const Vec3& world) const {
  const Vec3 inParent = _parent ? _parent->ToLocal(world) : world;
  // Undoes position, rotation and scale in that order. Unrotated at (10, 0, 0) with scale 2 and no
  // parent, the world point (14, 0, 0) gives (2, 0, 0).
  return Unscale(glm::conjugate(_rotation) * (inParent - _position), _scale, {});
}

// An object already marked has everything below it marked too, so repeated moves between two reads
// walk the subtree only once.
void Object::MarkMoved() {
  // A child's matrix is never fresher than its parent's.
  if (std::exchange(_moved, true)) return;
  for (const auto& child : _children) child->MarkMoved();
}

}  // namespace squeeze
