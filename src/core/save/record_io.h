#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/math.h"

// A saved record lists its fields once, in order, as `template <class Io> void Fields(Io& io)` calling
// `io("_iGold", _iGold)` for each. RecordWriter walks that list to write the record's JSON, RecordReader to
// read it back, so the keys and their order cannot drift apart between the two.
namespace squeeze {

class RecordWriter;

template <class T>
concept Record = requires(T& record, RecordWriter& io) {
  record.Fields(io);
};

template <class T>
concept Sequence = requires(T& sequence) {
  sequence.begin();
  sequence.size();
  typename T::value_type;
}
&&!std::same_as<T, std::string>;

class RecordWriter {
 public:
  // Fills `object`; a writer made with `inList` appends its values to an array instead.
  explicit RecordWriter(Json& object, bool inList = false) : _target(&object), _inList(inList) {}

  void operator()(std::string_view key, int value);
  void operator()(std::string_view key, bool value);
  void operator()(std::string_view key, float value);
  void operator()(std::string_view key, const std::string& value);
  void operator()(std::string_view key, const Vec3& value);
  template <class E>
  requires std::is_enum_v<E>
  void operator()(std::string_view key, E value) { (*this)(key, static_cast<int>(value)); }
  template <Record R>
  void operator()(std::string_view key, const R& record) {
    RecordWriter fields(Object(key));
    const_cast<R&>(record).Fields(fields);
  }
  template <Sequence S>
  void operator()(std::string_view key, const S& sequence) {
    RecordWriter items(Array(key), true);
    for (const auto& item : sequence) items({}, static_cast<const typename S::value_type&>(item));
  }

 private:
  Json& Slot(std::string_view key);
  Json& Object(std::string_view key);
  Json& Array(std::string_view key);

  Json* _target;
  bool _inList;
};

// Reads what a file holds and leaves a field as it was for a key that is missing, so an older file loads with
// the defaults of what it lacks. A value of the wrong kind is a fault of the whole file: the first one is
// kept, with its path of keys.
class RecordReader {
 public:
  RecordReader(const Json& object, std::string& fault, std::string path = {}, int index = -1)
      : _source(&object), _fault(&fault), _path(std::move(path)), _index(index) {}

  void operator()(std::string_view key, int& value);
  void operator()(std::string_view key, bool& value);
  void operator()(std::string_view key, float& value);
  void operator()(std::string_view key, std::string& value);
  void operator()(std::string_view key, Vec3& value);
  template <class E>
  requires std::is_enum_v<E>
  void operator()(std::string_view key, E& value) {
    int number = static_cast<int>(value);
    (*this)(key, number);
    value = static_cast<E>(number);
  }
  template <Record R>
  void operator()(std::string_view key, R& record) {
    if (const Json* slot = Find(key, Kind::Object)) {
      RecordReader fields(*slot, *_fault, PathTo(key));
      record.Fields(fields);
    }
  }
  template <class T>
  void operator()(std::string_view key, std::vector<T>& list) {
    const Json* slot = Find(key, Kind::Array);
    if (!slot) return;
    list.clear();
    list.resize(Size(*slot));
    for (size_t i = 0; i < list.size(); ++i) Item(*slot, key, i, list[i]);
  }
  // An array that is short keeps the defaults of its missing entries; entries beyond its size are ignored.
  template <class T, size_t N>
  void operator()(std::string_view key, std::array<T, N>& array) {
    const Json* slot = Find(key, Kind::Array);
    if (!slot) return;
    for (size_t i = 0; i < N && i < Size(*slot); ++i) Item(*slot, key, i, array[i]);
  }

 private:
  enum class Kind { Integer, Boolean, Number, Text, Object, Array };

  template <class T>
  void Item(const Json& array, std::string_view key, size_t i, T& value) {
    RecordReader item(array, *_fault, PathTo(key), static_cast<int>(i));
    item({}, value);
  }
  // Empty for a missing key, and for a value of another kind, which is a fault.
  const Json* Find(std::string_view key, Kind kind);
  static size_t Size(const Json& array);
  std::string PathTo(std::string_view key) const;

  const Json* _source;
  std::string* _fault;
  std::string _path;
  int _index;
};

// ---- A record as JSON, and back.
void WriteRecordJson(Json& into, const std::function<void(RecordWriter&)>& fields);
std::string WriteRecordText(const std::function<void(RecordWriter&)>& fields);
// The fault, or empty when the JSON was read whole.
std::optional<std::string> ReadRecordJson(const Json& from, const std::function<void(RecordReader&)>& fields);

template <Record R>
std::string RecordText(const R& record) {
  return WriteRecordText([&](RecordWriter& io) { const_cast<R&>(record).Fields(io); });
}
template <Record R>
void RecordToJson(const R& record, Json& into) {
  WriteRecordJson(into, [&](RecordWriter& io) { const_cast<R&>(record).Fields(io); });
}
// A new record from the JSON, or the fault. Defaults come from the record's own constructor.
template <Record R>
std::optional<std::string> RecordFromJson(const Json& from, R& record) {
  R read;
  auto fault = ReadRecordJson(from, [&](RecordReader& io) { read.Fields(io); });
  if (!fault) record = std::move(read);
  return fault;
}

}  // namespace squeeze
