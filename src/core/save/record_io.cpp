/*
 * Carries a record's field list into JSON and back. The writer makes one slot for each field call,
 * and the reader sends each lookup through Find, which checks the kind before a value is taken.
 * Nested readers share one fault string, so a fault deep inside a list reaches ReadRecordJson.
 */
#include "core/save/record_io.h"

#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace squeeze {

// In a list the key is ignored and each call appends. Another append to the same list may move its
// items, so the returned reference must be used up before then; a nested writer finishes before
// the next item starts.
Json& RecordWriter::Slot(std::string_view key) {
  if (_inList) return _target->emplace_back();
  return (*_target)[std::string(key)];
}

Json& RecordWriter::Object(std::string_view key) { return Slot(key) = Json::object(); }
// The empty array is set before any item, so an empty list is written as [] and not as null.
Json& RecordWriter::Array(std::string_view key) { return Slot(key) = Json::array(); }

void RecordWriter::operator()(std::string_view key, int value) { Slot(key) = value; }
void RecordWriter::operator()(std::string_view key, bool value) { Slot(key) = value; }
void RecordWriter::operator()(std::string_view key, float value) { Slot(key) = JsonFloat(value); }
void RecordWriter::operator()(std::string_view key, const std::string& value) { Slot(key) = value; }
void RecordWriter::operator()(std::string_view key, const Vec3& value) {
  Json& vector = Object(key);
  vector["x"] = JsonFloat(value.x);
  vector["y"] = JsonFloat(value.y);
  vector["z"] = JsonFloat(value.z);
}

const Json* RecordReader::Find(std::string_view key, Kind kind) {
  const Json* value = nullptr;
  // An index means the source is the list itself. Item's callers keep the index below the list's
  // size, so it is not checked here.
  if (_index >= 0) {
    value = &(*_source)[static_cast<size_t>(_index)];
  } else {
    const auto found = _source->find(key);
    if (found == _source->end()) return nullptr;
    value = &*found;
  }
  bool fits = false;
  switch (kind) {
    case Kind::Integer:
      // The last test is for huge unsigned values: 18446744073709551615 turns into -1 as int64_t
      // and would pass the two range tests. A number written as 5.0 is not an integer here.
      fits = value->is_number_integer() && value->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
             value->get<int64_t>() <= std::numeric_limits<int32_t>::max() &&
             !(value->is_number_unsigned() && value->get<uint64_t>() > std::numeric_limits<int32_t>::max());
      break;
    case Kind::Boolean:
      fits = value->is_boolean();
      break;
    case Kind::Number:
      fits = value->is_number();
      break;
    case Kind::Text:
      fits = value->is_string();
      break;
    case Kind::Object:
      fits = value->is_object();
      break;
    case Kind::Array:
      fits = value->is_array();
      break;
  }
  if (fits) return value;
  if (_fault->empty()) {
    // Indexed by the value of Kind, so the names must stay in the order of that enum.
    constexpr const char* kNames[] = {"an integer", "true or false", "a number",
                                      "a text",     "an object",     "a list"};
    *_fault = fmt::format("{} should be {}", PathTo(key), kNames[static_cast<int>(kind)]);
  }
  return nullptr;
}

size_t RecordReader::Size(const Json& array) { return array.size(); }

std::string RecordReader::PathTo(std::string_view key) const {
  // Each nested reader starts from its parent's path, which gives paths such as
  // "/_listMapData/2/_iMapIndex".
  return _index >= 0 ? fmt::format("{}/{}", _path, _index) : fmt::format("{}/{}", _path, key);
}

void RecordReader::operator()(std::string_view key, int& value) {
  if (const Json* slot = Find(key, Kind::Integer)) value = slot->get<int>();
}
void RecordReader::operator()(std::string_view key, bool& value) {
  if (const Json* slot = Find(key, Kind::Boolean)) value = slot->get<bool>();
}
void RecordReader::operator()(std::string_view key, float& value) {
  if (const Json* slot = Find(key, Kind::Number)) value = slot->get<float>();
}
void RecordReader::operator()(std::string_view key, std::string& value) {
  if (const Json* slot = Find(key, Kind::Text)) value = slot->get<std::string>();
}
void RecordReader::operator()(std::string_view key, Vec3& value) {
  if (const Json* slot = Find(key, Kind::Object)) {
    // The axes are read like a small record: one that is missing keeps its value, and a wrong one
    // is reported with the vector's path before it.
    RecordReader axes(*slot, *_fault, PathTo(key));
    axes("x", value.x);
    axes("y", value.y);
    axes("z", value.z);
  }
}

void WriteRecordJson(Json& into, const std::function<void(RecordWriter&)>& fields) {
  into = Json::object();
  RecordWriter writer(into);
  fields(writer);
}

std::string WriteRecordText(const std::function<void(RecordWriter&)>& fields) {
  Json tree;
  WriteRecordJson(tree, fields);
  return WriteJson(tree);
}

std::optional<std::string> ReadRecordJson(const Json& from,
                                          const std::function<void(RecordReader&)>& fields) {
  // Looking up a key in a list or a plain value finds nothing, so without this test such a file
  // would pass as a record full of defaults.
  if (!from.is_object()) return "the file should hold one record";
  std::string fault;
  RecordReader reader(from, fault);
  // Reading goes on after a fault, so the fields may be partly filled when one is returned.
  // RecordFromJson reads into a fresh record and hands it over only without a fault.
  fields(reader);
  if (fault.empty()) return {};
  return fault;
}

}  // namespace squeeze
