#pragma once

#include <string>
#include <vector>

namespace squeeze::content {

// Brings the resources up to date. Prints the mistakes, and is false, if there are any.
bool CompileContent();

struct DrawRequest {
  std::string kind;
  std::vector<std::string> names;
  std::string file;
  int level = 2;  // the graphics level: 0 no shadows, 1 shadows, 2 shadows and smoothed edges
  // A clip to hold models and characters in, at that second; without one they idle.
  std::string pose;
  float poseAt = 0;
  // The spot of an island to frame, instead of the player's.
  std::string spot = "player";
};

std::vector<std::string> DrawableKinds();
void Draw(const DrawRequest& request);

struct ListenRequest {
  std::vector<std::string> names;  // all when empty
  std::string wavFolder;
  bool parts = false;
};

// Prints what each compiled sound measures, and copies it as WAV if asked.
void Listen(const ListenRequest& request);

}  // namespace squeeze::content
