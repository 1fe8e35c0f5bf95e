/*
 * Keeps the last text set in a process-wide string and passes it to SDL's clipboard only once
 * video is running. Reading returns the kept string.
 */
#include "engine/platform/clipboard.h"

#include <SDL.h>

namespace squeeze {
namespace {

std::string& Kept() {
  static std::string text;
  return text;
}

}  // namespace

bool Clipboard::SetText(const std::string& text) {
  Kept() = text;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return true;
  return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string Clipboard::Text() { return Kept(); }

}  // namespace squeeze
