#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/base/list.h"
#include "engine/base/pack.h"
#include "engine/base/service.h"
#include "engine/platform/files.h"

namespace squeeze {

// The compiled content, by path without extension: "Models/palm". Asking for one that is missing is a fault.
class Resources : public Service<Resources> {
 public:
  explicit Resources(const Path& folder);

  static bool Exists(const std::string& name) { return Get()._files.contains(name); }
  // The names that begin with the prefix, in order.
  static List<std::string> Under(const std::string& prefix);

  // For libraries that open files themselves.
  static const Path& File(const std::string& name);
  static std::string Bytes(const std::string& name);
  // Without a byte-order mark.
  static std::string Text(const std::string& name);
  static List<std::string> Lines(const std::string& name);

  // Read once and shared: by T::Load(name) if there is one, and otherwise as a packed T.
  template <class T>
  static std::shared_ptr<const T> Load(const std::string& name) {
    std::shared_ptr<const void>& cached = Get()._cache[{typeid(T), name}];
    if (!cached) {
      if constexpr (requires { T::Load(name); }) {
        cached = std::make_shared<const T>(T::Load(name));
      } else {
        cached = std::make_shared<const T>(Unpack<T>(Bytes(name)));
      }
    }
    return std::static_pointer_cast<const T>(cached);
  }

  // Frees what nobody holds any more. The engine does so after each scene that is loaded alone.
  static void FreeUnused();

 private:
  std::map<std::string, Path> _files;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> _cache;
};

}  // namespace squeeze
