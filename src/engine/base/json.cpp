/*
 * Writes JSON trees as text and reads them back through nlohmann's library, reporting unreadable
 * text as an empty result instead of an exception.
 */
#include "engine/base/json.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace squeeze {
namespace {

// Deeper nesting than this is an attack or a mistake, and freeing it could exhaust the stack.
constexpr int kDeepestNesting = 64;

}  // namespace

std::string WriteJson(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> ReadJson(std::string_view text) {
  bool tooDeep = false;
  const Json::parser_callback_t watch = [&](int nesting, Json::parse_event_t event, Json&) {
    using Event = Json::parse_event_t;
    // The outermost array or object has nesting 0, so 64 levels pass and a 65th is refused.
    if (event == Event::object_start || event == Event::array_start) tooDeep |= nesting >= kDeepestNesting;
    return !tooDeep;
  };
  Json value = Json::parse(text.begin(), text.end(), watch, false);
  // Refusing an element makes the parser drop it and go on, not fail, so the flag has to be
  // checked as well.
  if (value.is_discarded() || tooDeep) return {};
  return value;
}

double JsonFloat(float value) {
  char digits[32];
  // The shortest digits that identify the float are read again as a double: 0.1f prints as "0.1"
  // and returns as the double nearest to 0.1.
  const auto written = std::to_chars(digits, digits + sizeof digits, value);
  double widened = value;
  std::from_chars(digits, written.ptr, widened);
  return widened;
}

std::string JsonText(const Json& value) {
  switch (value.type()) {
    case Json::value_t::string:
      return value.get<std::string>();
    case Json::value_t::null:
      return "";
    case Json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    default:
      return WriteJson(value);
  }
}

}  // namespace squeeze
