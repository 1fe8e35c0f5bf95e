/*
 * Turns table text into rows and hands them one by one to a caller's callback. The resource
 * readers check that the resource exists and pass its bytes to the matching text reader, which
 * holds the loop and the catch. Field parsers and row classes report trouble by throwing a
 * TableError without knowing where they are; the loop adds the table's name and the row's place,
 * logs it and returns false. Rows handed over earlier stay with the caller, so false can go with a
 * partly filled list.
 */
#include "core/tables/table_reader.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/resources.h"

namespace squeeze {
namespace {

int ParseIntField(const std::string& text) {
  const std::optional<int> value = ParseInt(text);
  if (!value) throw TableError(fmt::format("\"{}\" is not a whole number", text));
  return *value;
}

float ParseFloatField(const std::string& text) {
  const std::optional<float> value = ParseFloat(text);
  if (!value) throw TableError(fmt::format("\"{}\" is not a number", text));
  return *value;
}

}  // namespace

StarRow::StarRow(std::string_view text, char separator) : _fields(Split(text, separator)) {}

// The reference points into this row's own fields. In ReadStarTable the row dies after each
// callback, so a text that is to be kept must be copied.
const std::string& StarRow::Text(int column) const {
  if (!_fields.HasIndex(column)) throw TableError(fmt::format("there is no field {}", column));
  return _fields[column];
}

int StarRow::Int(int column) const { return ParseIntField(Text(column)); }

float StarRow::Float(int column) const { return ParseFloatField(Text(column)); }

void StarRow::Expect(int leastFields) const {
  if (Count() < leastFields)
    throw TableError(fmt::format("{} fields, not at least {}", Count(), leastFields));
}

bool ReadTableText(std::string_view text, const std::string& name,
                   const std::function<void(const std::string& line)>& read) {
  const List<std::string> lines = SplitLines(text);
  for (int i = 0; i < lines.Count(); ++i) {
    try {
      // Blank lines get no special treatment: one that SplitLines yields reaches `read` as an
      // empty string.
      read(std::string(Trim(lines[i])));
    } catch (const TableError& error) {
      // Lines are logged counting from 1, while ReadJsonText logs its rows from 0. An exception
      // other than a TableError is not caught and reaches the caller.
      LogError("{}:{}: {}; the rest of the table is not read", name, i + 1, error.what());
      return false;
    }
  }
  return true;
}

bool ReadTableLines(const std::string& resource, const std::function<void(const std::string& line)>& read) {
  if (!Resources::Exists(resource)) {
    LogError("the table {} is missing", resource);
    return false;
  }
  return ReadTableText(Resources::Bytes(resource), resource, read);
}

bool ReadStarTable(const std::string& resource, int leastFields,
                   const std::function<void(const StarRow&)>& read) {
  return ReadTableLines(resource, [&](const std::string& line) {
    const StarRow row(line);
    // Checked before `read`, so a short row fails before the callback has taken anything from it.
    // Extra fields pass.
    row.Expect(leastFields);
    read(row);
  });
}

std::string JsonRow::Text(const std::string& key) const {
  const auto member = _row.find(key);
  if (member == _row.end()) throw TableError(fmt::format("the row has no \"{}\"", key));
  return JsonText(*member);
}

int JsonRow::Int(const std::string& key) const { return ParseIntField(Text(key)); }

float JsonRow::Float(const std::string& key) const { return ParseFloatField(Text(key)); }

bool JsonRow::Bool(const std::string& key) const {
  std::string text = Text(key);
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // a plain char may hold.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (text == "true") return true;
  if (text == "false") return false;
  throw TableError(fmt::format("\"{}\" is neither true nor false", text));
}

bool ReadJsonText(std::string_view text, const std::string& name, const std::string& arrayKey,
                  const std::function<void(const JsonRow&)>& read) {
  const std::optional<Json> tree = ReadJson(WithoutBom(text));
  // The order matters: `contains` guards the lookup after it, since a const Json must not be
  // indexed with a key it lacks.
  if (!tree || !tree->is_object() || !tree->contains(arrayKey) || !(*tree)[arrayKey].is_array()) {
    LogError("{} is not a table with rows under \"{}\"", name, arrayKey);
    return false;
  }
  const Json& rows = (*tree)[arrayKey];
  for (size_t i = 0; i < rows.size(); ++i) {
    try {
      if (!rows[i].is_object()) throw TableError("the row is not an object");
      // The JsonRow refers into `tree`, so a callback must not keep it after returning. An empty
      // array makes no calls and counts as success.
      read(JsonRow(rows[i]));
    } catch (const TableError& error) {
      LogError("{}: row {}: {}; the rest of the table is not read", name, i, error.what());
      return false;
    }
  }
  return true;
}

bool ReadJsonTable(const std::string& resource, const std::string& arrayKey,
                   const std::function<void(const JsonRow&)>& read) {
  if (!Resources::Exists(resource)) {
    LogError("the table {} is missing", resource);
    return false;
  }
  return ReadJsonText(Resources::Bytes(resource), resource, arrayKey, read);
}

}  // namespace squeeze
