#pragma once

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/math.h"

struct SDL_Window;
union SDL_Event;

namespace squeeze {

struct Image;

// The game's picture on the desktop, which the content compiler draws at each size that a desktop asks for,
// largest last; the window shows the largest, and an install puts each in the icon theme.
inline constexpr const char* kIconName = "squeeze-and-sail";
inline constexpr std::array kIconSizes = {16, 32, 48, 64, 128, 256};
// "Icons/hicolor/<size>x<size>/apps/squeeze-and-sail", a PNG, where an icon theme keeps it.
std::string IconResource(int size);

// This computer lacks something that the game cannot do without. The text is one line for the player.
struct MissingPlatformFeature : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where the 9:16 picture lies in the window, in device pixels from the bottom left.
struct Viewport {
  Pixels origin;
  Pixels size;

  // The largest picture that fits, centred.
  static Viewport Fit(Pixels window);
};

// The window and its OpenGL ES 3 context. It turns what happens to it into Input and Application events.
class Window {
  struct Passkey {};

 public:
  // As large as fits the desktop.
  static std::unique_ptr<Window> Open(const char* title);
  // Needs no display: for screenshots and benchmarks.
  static std::unique_ptr<Window> OpenOffscreen(Pixels size);
  // A shown window of exactly that size on the display, as a player's is: for screenshots that must be what
  // a player sees, since the offscreen driver does not always draw as a real window does.
  static std::unique_ptr<Window> OpenShown(Pixels size);
  Window(Passkey, const char* title, Pixels size, unsigned flags);
  Window(const Window&) = delete;
  ~Window();

  // The picture that the desktop shows for the window, in its title bar and task list.
  void ShowIcon(const Image& picture);
  // Full screen, or back to the window as it was. The picture keeps to 9:16 either way, with bars beside it.
  void ToggleFullScreen();
  bool IsFullScreen() const;

  void PumpEvents();
  Viewport Picture() const;
  bool IsVisible() const;
  void Present();

 private:
  void Close();
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void HandleKeyPress(const SDL_Event& event);
  void FollowTypingArea();
  Vec2 ToScreen(Vec2 windowPoint) const;
  // In the desktop's units, which on a dense display are larger than pixels.
  Vec2 Size() const;
  float Zoom() const;

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  std::optional<Rect> _typingArea;
};

}  // namespace squeeze
