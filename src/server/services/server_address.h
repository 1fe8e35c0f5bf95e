#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/files.h"

namespace squeeze {

// A server that the player named: its address ends in "/", and its files live apart from those of every
// other server, in a folder of the data folder named after it. The embedded server keeps the top level.
struct ServerAddress {
  std::string url;
  Path dataFolder;
};

// Empty for anything but a plain http or https address.
std::optional<ServerAddress> NamedServer(const std::string& url, const Path& dataFolder);

// A value for a query string: every byte but letters, digits and "-._~" as %XX.
std::string PercentEncode(std::string_view value);

}  // namespace squeeze
