#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace squeeze {

// Tells whether something is still alive, without keeping it so. Main thread only.
class Lifeline {
 public:
  bool IsAlive() const { return _generation != 0 && _generations[_slot] == _generation; }
  bool operator==(const Lifeline&) const = default;

 private:
  friend class Referable;

  static inline std::vector<uint32_t> _generations;
  static inline std::vector<uint32_t> _freeSlots;

  uint32_t _slot = 0;
  uint32_t _generation = 0;
};

// Anything that a Ref can point to and an Action can be bound to.
class Referable {
 public:
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

  bool IsAlive() const { return _lifeline.IsAlive(); }
  Lifeline GetLifeline() const { return _lifeline; }

 protected:
  Referable();
  ~Referable() { Retire(); }

  // Empties every reference to this, ahead of the freeing of its memory.
  void Retire();

 private:
  Lifeline _lifeline;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

// A weak reference to an object or a component. It tests empty as soon as its target is destroyed, and using
// it then is a fault. T may be only declared where a Ref<T> is stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target), _lifeline(target ? target->GetLifeline() : Lifeline()) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  // Null when empty.
  T* Get() const { return _lifeline.IsAlive() ? _target : nullptr; }
  explicit operator bool() const { return _lifeline.IsAlive(); }

  T& operator*() const {
    if (!_lifeline.IsAlive()) ThrowEmptyRef(typeid(T*));
    return *_target;
  }
  T* operator->() const { return &**this; }

  // Empty unless the target is a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  // All empty references are equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* _target = nullptr;
  Lifeline _lifeline;
};

}  // namespace squeeze
