/*
 * Wraps JSON text for the wire and unwraps it again, for requests and for replies. Both readers
 * compare the announced size with the length of the data before decoding, so a text cut short
 * gives nothing instead of half a JSON. A request must also pass the strict encoding test, while a
 * reply is decoded without it.
 */
#include "protocol/reply.h"

#include <charconv>
#include <vector>

#include "protocol/encoding.h"

namespace squeeze::protocol {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  // Ends only after adding the rest of the text, so the result is never empty: "" gives one empty
  // part, and a trailing separator gives an empty last one.
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// A decimal count, all of the text and nothing else.
std::optional<size_t> ReadCount(std::string_view text) {
  size_t count = 0;
  // A "+", a leading space or an overflow is an error, and "12a" stops short of the end, so each
  // of them is refused.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return count;
}

// What follows the first "=" of a part; a part without one has no value.
std::optional<std::string_view> ValueOf(std::string_view part) {
  // Only the first "=" cuts, so "data=SGk=" keeps the pad in its value.
  const size_t equals = part.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return part.substr(equals + 1);
}

}  // namespace

std::optional<std::string> ReadRequest(std::string_view data, std::string_view size) {
  const auto count = ReadCount(size);
  if (!count || *count != data.size() || !IsEncoding(data)) return std::nullopt;
  return Decode(data);
}

std::string FrameReply(std::string_view json) {
  // The size counts the encoded characters, not the JSON's bytes: "Hi" would go out as
  // "ret=1,size=4,data=SGk=".
  const std::string data = Encode(json);
  return "ret=1,size=" + std::to_string(data.size()) + ",data=" + data;
}

std::string RefusalReply() { return "ret=0"; }

std::optional<std::string> ReadReply(std::string_view body) {
  const auto parts = Split(body, ',');
  size_t ret = 0;
  while (ret < parts.size() && parts[ret].find("ret=") == std::string_view::npos) ++ret;
  // The last test keeps the two lookups below within the parts.
  if (ret == parts.size() || !parts[ret].ends_with('1') || ret + 2 >= parts.size()) return std::nullopt;
  const auto size = ValueOf(parts[ret + 1]);
  const auto data = ValueOf(parts[ret + 2]);
  if (!size || !data) return std::nullopt;
  const auto count = ReadCount(*size);
  if (!count || *count != data->size()) return std::nullopt;
  return Decode(*data);
}

}  // namespace squeeze::protocol
