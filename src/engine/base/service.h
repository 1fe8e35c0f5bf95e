#pragma once

#include <typeinfo>

namespace squeeze {

[[noreturn]] void ThrowMissingService(const std::type_info& type);

// A part of the engine that exists once, for as long as its owner keeps it. Game code uses its static
// operations, which find the live instance through Get().
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static T& Get() {
    if (!_instance) ThrowMissingService(typeid(T));
    return static_cast<T&>(*_instance);
  }
  // Null while there is none, for the callers that can do without.
  static T* Find() { return static_cast<T*>(_instance); }

 protected:
  Service() { _instance = this; }
  ~Service() { _instance = nullptr; }

 private:
  static inline Service* _instance = nullptr;
};

}  // namespace squeeze
