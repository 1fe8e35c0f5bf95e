/*
 * Turns a typed server address into a base URL and a data folder of its own, and escapes values
 * for query strings.
 */
#include "server/services/server_address.h"

#include <cctype>

#include "server/services/server_errors.h"

namespace squeeze {

std::optional<ServerAddress> NamedServer(const std::string& url, const Path& dataFolder) {
  if (!IsWebAddress(url)) return {};
  const size_t start = url.find("://") + 3;
  const std::string rest = url.substr(start);
  if (rest.empty() || rest.front() == '/') return {};
  // Letters, digits, dots and dashes only: the scheme and address, nothing that could climb out.
  std::string name = url.substr(0, start - 3) + "_";
  for (const char c : rest)
    name += std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' ? c : '_';
  while (!name.empty() && name.back() == '_') name.pop_back();
  // After http, "a.b:80" and "a.b:80/" both give the folder "http_a.b_80", because trailing
  // underscores are trimmed.
  return ServerAddress{url.back() == '/' ? url : url + "/", dataFolder / "servers" / name};
}

std::string PercentEncode(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const unsigned char c : value) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      // The byte has to be unsigned for these indexes: 0xE9 gives 14 and 9, hence "%E9", where a
      // negative char would index outside the table.
      encoded += kHex[c >> 4];
      encoded += kHex[c & 15];
    }
  }
  return encoded;
}

}  // namespace squeeze
