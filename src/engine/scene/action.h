#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/scene/ref.h"

namespace squeeze {

// Identifies a method, whatever its class and signature. A lambda has the empty id.
class MethodId {
 public:
  MethodId() = default;
  template <class Callable>
  explicit MethodId(const Callable& callable) {
    if constexpr (std::is_member_function_pointer_v<Callable>) {
      static_assert(sizeof callable <= sizeof _bits);
      std::memcpy(_bits.data(), &callable, sizeof callable);
    }
  }

  bool IsEmpty() const { return *this == MethodId(); }
  bool operator==(const MethodId&) const = default;

 private:
  std::array<uintptr_t, 2> _bits{};
};

// A callback bound to its owner. Calling it does nothing while it is empty, or once the owner is gone.
//
//   Action<int> answer = {this, &Shop::Buy};
//   Action<> third = {this, &Shop::SelectTab, 2};
//   Action<> hide = {this, [this] { _goPanel->SetActive(false); }};
template <class... Args>
class Action {
 public:
  Action() = default;
  Action(std::nullptr_t) {}

  // The `bound` values go before the caller's arguments.
  template <std::derived_from<Referable> Owner, class Callable, class... Bound>
  Action(Owner* owner, Callable callable, Bound... bound) {
    if (!owner) return;
    _owner = owner->GetLifeline();
    if constexpr (sizeof...(Bound) == 0) _method = MethodId(callable);
    _function = std::make_shared<Function>([=](Args... args) mutable {
      if constexpr (std::is_member_function_pointer_v<Callable>) {
        (owner->*callable)(bound..., std::forward<Args>(args)...);
      } else {
        callable(bound..., std::forward<Args>(args)...);
      }
    });
  }
  template <std::derived_from<Referable> Owner, class Callable, class... Bound>
  Action(Owner& owner, Callable callable, Bound... bound) : Action(&owner, callable, bound...) {}
  template <class Owner, class Callable, class... Bound>
  Action(Ref<Owner> owner, Callable callable, Bound... bound) : Action(owner.Get(), callable, bound...) {}

  explicit operator bool() const { return _owner.IsAlive(); }

  void operator()(Args... args) const {
    if (!*this) return;
    // The callback may replace the very action that is running.
    const auto function = _function;
    (*function)(std::forward<Args>(args)...);
  }

  // Equal by owner and method. A lambda, or a method with bound values, equals only its own copies.
  bool operator==(const Action& other) const {
    if (!*this || !other) return !*this && !other;
    return _function == other._function ||
           (_owner == other._owner && _method == other._method && !_method.IsEmpty());
  }

 private:
  using Function = std::function<void(Args...)>;

  Lifeline _owner;
  MethodId _method;
  std::shared_ptr<Function> _function;
};

}  // namespace squeeze
