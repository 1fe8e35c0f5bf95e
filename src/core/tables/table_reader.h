#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "engine/base/list.h"

// The two shapes of the game's read-only tables: star-separated lines, and JSON arrays of rows. Both stop at
// the first bad row, keep the rows before it and log where it was; a missing table reads as empty.
namespace squeeze {

// A row that cannot be read: too few fields, a missing key or a number that does not parse.
struct TableError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One piece of a line split at a separator. Empty fields count, and none is trimmed.
class StarRow {
 public:
  explicit StarRow(std::string_view text, char separator = '*');

  int Count() const { return _fields.Count(); }
  // These throw a TableError for a column that the row does not have.
  const std::string& Text(int column) const;
  int Int(int column) const;
  float Float(int column) const;

  // Throws unless the row has at least that many fields.
  void Expect(int leastFields) const;

 private:
  List<std::string> _fields;
};

// Calls `read` with each line of the resource, trimmed, until one throws a TableError. True when every line
// was read.
bool ReadTableLines(const std::string& resource, const std::function<void(const std::string& line)>& read);
// The same over text, for tables that do not come from the resources.
bool ReadTableText(std::string_view text, const std::string& name,
                   const std::function<void(const std::string& line)>& read);

// Each line split at "*", with at least `leastFields` fields.
bool ReadStarTable(const std::string& resource, int leastFields,
                   const std::function<void(const StarRow&)>& read);

// One object of a JSON table. Every member is read as its text, so a number may also be written as a string.
class JsonRow {
 public:
  explicit JsonRow(const Json& row) : _row(row) {}

  // These throw a TableError for a missing key or a value that does not parse.
  std::string Text(const std::string& key) const;
  int Int(const std::string& key) const;
  float Float(const std::string& key) const;
  // "True" or "False" in any case, or a JSON boolean.
  bool Bool(const std::string& key) const;

 private:
  const Json& _row;
};

// Calls `read` with each element of the array under `arrayKey`.
bool ReadJsonTable(const std::string& resource, const std::string& arrayKey,
                   const std::function<void(const JsonRow&)>& read);
bool ReadJsonText(std::string_view text, const std::string& name, const std::string& arrayKey,
                  const std::function<void(const JsonRow&)>& read);

}  // namespace squeeze
