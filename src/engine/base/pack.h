#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/fault.h"

// The binary form of baked resources. They are made and read by one build, so plain data is stored as it
// lies in memory. Any other record lists its fields once, for both directions:
//
//   void Fields(auto& field) { field(name, vertices, indices); }
namespace squeeze {

template <bool kReading>
class Packer {
 public:
  Packer() = default;
  explicit Packer(std::string_view bytes) : _unread(bytes) {}

  void operator()(auto&... values) { (Transfer(values), ...); }
  std::string TakeBytes() { return std::move(_written); }

 private:
  template <class T>
  static constexpr bool kHasFields = requires(T& record, Packer& packer) {
    record.Fields(packer);
  };

  // Not "trivially copyable": glm's vectors spell out their copying.
  template <class T>
  static constexpr bool kIsPlain = std::is_trivially_destructible_v<T> && !kHasFields<T>;

  template <class T>
  void Transfer(T& value) {
    if constexpr (kHasFields<T>) {
      value.Fields(*this);
    } else if constexpr (kIsPlain<T>) {
      TransferBytes(&value, sizeof value);
    } else {
      TransferItems(value);
    }
  }

  template <class Sequence, class Item = typename Sequence::value_type>
  void TransferItems(Sequence& items) {
    auto count = static_cast<uint32_t>(items.size());
    Transfer(count);
    if constexpr (kReading) {
      Need(count);
      items.resize(count);
    }
    if constexpr (kIsPlain<Item>) {
      TransferBytes(items.data(), count * sizeof(Item));
    } else {
      for (Item& item : items) Transfer(item);
    }
  }

  void TransferBytes(void* data, size_t size) {
    if (size == 0) return;
    if constexpr (kReading) {
      Need(size);
      std::memcpy(data, _unread.data(), size);
      _unread.remove_prefix(size);
    } else {
      _written.append(static_cast<const char*>(data), size);
    }
  }

  void Need(size_t size) const {
    if (size > _unread.size()) throw Fault("a baked resource is cut short");
  }

  std::string _written;
  std::string_view _unread;
};

template <class T>
std::string Pack(const T& value) {
  Packer<false> packer;
  packer(const_cast<T&>(value));  // Fields() serves both directions, so it cannot be const.
  return packer.TakeBytes();
}

template <class T>
T Unpack(std::string_view bytes) {
  T value;
  Packer<true> packer(bytes);
  packer(value);
  return value;
}

}  // namespace squeeze
