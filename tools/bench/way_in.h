#pragma once

#include <chrono>
#include <filesystem>

namespace squeeze::bench {

// A new player's way in, as one launch of the game sees it: the splash and the title, a guest's sign-in, the
// home island and a juice stand with its line.
struct WayIn {
  // From launch to the first drawn frame of the title, less the splash's own wait.
  double titleMilliseconds = 0;
  // From the title's asking for the game to the first drawn frame of island 0, less the waits that the
  // loading screen and the scenes' loads take in steps; on a tour of the islands, the worst of that and of
  // each arrival on another island, which it names.
  double islandMilliseconds = 0;
  int worstIsland = 0;
  // On the tour, from the port's yes on its last island to the first drawn frame of the sea, less the same
  // waits.
  double oceanMilliseconds = 0;
  // The most memory resident at once, from launch to the end of the stand game, or of the tour.
  double peakMebibytes = 0;
};

// Plays the way in in this process, which must be a new one, launched at that moment: then the home island's
// juice stand, or with `islands` a tour of the other islands and a departure to sea from the last instead.
WayIn PlayWayIn(std::chrono::steady_clock::time_point launched, bool islands);

// Launches this program again to play the way in, and reads what it measured.
WayIn MeasureWayIn(bool islands);

// What a process of its own reports, into a file.
void WriteWayIn(const WayIn& figures, const std::filesystem::path& file);

}  // namespace squeeze::bench
