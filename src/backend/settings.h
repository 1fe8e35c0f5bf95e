#pragma once

#include <string>

namespace squeeze::backend {

// What the operator sets for a run of the server.
struct ServerSettings {
  // A notice shown at the title before anything else; "" for none.
  std::string noticeUrl;
  // The notice's one button quits the game when true, and lets the player go on (after the version
  // check) when false.
  bool noticeQuits = false;
  // Versions below this must update first; "" lets every version in.
  std::string minimumVersion;
  // Where the game sends a player who must update.
  std::string updateUrl;
};

// Compares dotted version numbers part by part as numbers: "1.10" is above "1.9". Below zero when a is
// older, zero when equal, above zero when newer. A part that is not a number counts as 0.
int CompareVersions(std::string_view a, std::string_view b);

}  // namespace squeeze::backend
