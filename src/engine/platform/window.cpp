/*
 * Opens an SDL window with an OpenGL ES 3 context in one of three ways, which differ in hints,
 * size and flags but all go through StartVideo and the constructor; Close undoes both. PumpEvents
 * first brings SDL's text input in line with the typing area, then drains the event queue, and
 * Handle turns the events it knows into Input pushes or Application calls. Mouse and fingers end
 * up as the same touch events, in screen units from the centre with y up. Viewport::Fit gives both
 * that scale and the picture's place.
 */
#include "engine/platform/window.h"

#include <utility>

#include <SDL.h>

#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/render/image.h"

namespace squeeze {
namespace {

// Never a real finger's id, since HandleFinger masks those to zero or more.
constexpr int kMouseFinger = -1;
// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;
constexpr int kSmallestHeight = 320;

// Hints come before the subsystem starts, as its drivers may read them then. Touches must not be
// doubled as mouse events, because Handle would push each of them twice; and the click that brings
// the window to the front also reaches the game.
void StartVideo() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw MissingPlatformFeature(
        fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
  }
}

// With no display, SDL quietly falls back on a driver that shows nothing.
bool FellBackOnNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver that was asked for by name is no fallback, so a set hint lets it pass.
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

std::optional<Key> EditingKey(SDL_Keycode code) {
  constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
      {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace},
      {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
      {SDLK_HOME, Key::Home},     {SDLK_END, Key::End}};
  for (const auto& [known, key] : kKeys) {
    if (known == code) return key;
  }
  return {};
}

// Takes over a text that SDL has allocated.
std::string Adopt(char* text) {
  // The string is built before the owner frees the text; null becomes an empty string.
  const std::unique_ptr<char, void (*)(void*)> owner(text, SDL_free);
  return text ? text : "";
}

// F11, as on most desktops, or Alt+Enter, as in many games.
bool TogglesFullScreen(const SDL_Keysym& pressed) {
  const bool enter = pressed.sym == SDLK_RETURN || pressed.sym == SDLK_KP_ENTER;
  return pressed.sym == SDLK_F11 || (enter && (pressed.mod & KMOD_ALT));
}

}  // namespace

std::string IconResource(int size) { return fmt::format("Icons/hicolor/{0}x{0}/apps/{1}", size, kIconName); }

Viewport Viewport::Fit(Pixels window) {
  // The tighter side decides the scale: a 1600 by 900 window takes a picture of 506 by 900 at
  // (547, 0). At least 1 pixel each way keeps Zoom above zero for a window of no size.
  const Vec2 room = Vec2(window) / kScreenSize;
  const Pixels size = glm::max(Pixels(glm::round(kScreenSize * std::min(room.x, room.y))), 1);
  return {(window - size) / 2, size};
}

std::unique_ptr<Window> Window::Open(const char* title) {
  constexpr const char* kNoDisplay =
      "There is no display to open a window on: the game needs X11 or Wayland.";
  // Asked to look for a display that is not there, SDL's drivers fill the terminal with their complaints.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw MissingPlatformFeature(kNoDisplay);
  }
  StartVideo();
  if (FellBackOnNoDisplay()) {
    // No Window exists yet whose destructor would undo StartVideo.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw MissingPlatformFeature(kNoDisplay);
  }
  SDL_Rect desktop{0, 0, kScreenWidth, kScreenHeight};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const Pixels size = Viewport::Fit(Vec2(desktop.w, desktop.h * kShareOfDesktop)).size;
  return std::make_unique<Window>(Passkey(), title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

std::unique_ptr<Window> Window::OpenShown(Pixels size) {
  // SDL would otherwise turn SIGINT and SIGTERM into quit events, and Ctrl+C would wait for the
  // event loop.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  StartVideo();
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw MissingPlatformFeature("There is no display to open a window on: start one, such as Xvfb.");
  }
  return std::make_unique<Window>(Passkey(), "Squeeze & Sail", size, SDL_WINDOW_SHOWN);
}

std::unique_ptr<Window> Window::OpenOffscreen(Pixels size) {
  // Overrides even a driver named in the environment, to which a hint of normal priority would
  // yield.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  StartVideo();
  return std::make_unique<Window>(Passkey(), "", size, SDL_WINDOW_HIDDEN);
}

Window::Window(Passkey, const char* title, Pixels size, unsigned flags) {
  // SDL reads these when it creates the window and the context, so they must be set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  _window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             flags | SDL_WINDOW_OPENGL);
  if (_window) _context = SDL_GL_CreateContext(_window);
  if (!_context) {
    // Copied before Close, whose SDL calls may replace the message. Close is called by hand
    // because an object whose constructor throws gets no destructor call.
    const std::string reason = SDL_GetError();
    Close();
    throw MissingPlatformFeature(fmt::format("OpenGL ES 3 is not available ({}).", reason));
  }
  // Multiplied before dividing, as these are integers: a 9:16 screen gives 180 by 320.
  SDL_SetWindowMinimumSize(_window, kSmallestHeight * kScreenWidth / kScreenHeight, kSmallestHeight);
  SDL_GL_SetSwapInterval(1);
  // SDL may start with text input on; FollowTypingArea turns it on when there is somewhere to
  // type.
  SDL_StopTextInput();
}

Window::~Window() { Close(); }

void Window::Close() {
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::ShowIcon(const Image& picture) {
  // The surface borrows the picture's pixels without copying them; SDL_SetWindowIcon makes its own
  // copy, so the surface can go right after.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Rgba*>(picture.pixels.data()), picture.size.x, picture.size.y, 32,
      picture.size.x * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(_window, surface);
  SDL_FreeSurface(surface);
}

// The desktop's own full screen, at the desktop's size: no change of display mode, so switching is quick and
// the other windows stay as they were.
void Window::ToggleFullScreen() {
  SDL_SetWindowFullscreen(_window, IsFullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::IsFullScreen() const { return SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP; }

void Window::PumpEvents() {
  FollowTypingArea();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
  using Kind = TouchEvent::Kind;
  switch (event.type) {
    case SDL_QUIT:
      return Application::Quit();
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return Input::Push(TouchEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, kMouseFinger,
                                    ToScreen({event.button.x, event.button.y})});
    case SDL_MOUSEMOTION:
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
      return Input::Push(TouchEvent{Kind::Move, kMouseFinger, ToScreen({event.motion.x, event.motion.y})});
    case SDL_MOUSEWHEEL: {
      Pixels mouse;
      SDL_GetMouseState(&mouse.x, &mouse.y);
      return Input::Push(WheelEvent{event.wheel.preciseY, ToScreen(mouse)});
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event);
    case SDL_KEYDOWN:
      return HandleKeyPress(event);
    case SDL_KEYUP:
      // On release, because a held key repeats its presses and would go back several times.
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) Input::Push(Key::Back);
      return;
    case SDL_TEXTINPUT:
      return Input::Push(TextEvent{event.text.text});
    case SDL_TEXTEDITING:
      return Input::Push(TextEvent{event.edit.text, true});
    case SDL_TEXTEDITING_EXT:
      // SDL hands over the ownership of a long composition's text, hence Adopt; the plain event
      // above holds its text inside itself.
      return Input::Push(TextEvent{Adopt(event.editExt.text), true});
  }
}

void Window::HandleWindowEvent(const SDL_Event& event) {
  Application& application = Application::Get();
  Guarded([&] {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        return application.onFocus(true);
      case SDL_WINDOWEVENT_FOCUS_LOST:
        // The button's release may go to another window.
        Input::Push(TouchEvent{TouchEvent::Kind::Up, kMouseFinger, Input::Pointer()});
        return application.onFocus(false);
      case SDL_WINDOWEVENT_MINIMIZED:
        return application.SetPaused(true);
      case SDL_WINDOWEVENT_RESTORED:
        return application.SetPaused(false);
    }
  });
}

void Window::HandleFinger(const SDL_Event& event) {
  using Kind = TouchEvent::Kind;
  const SDL_TouchFingerEvent& finger = event.tfinger;
  // A touchpad reports fingers too, but those already move the mouse.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Down
                    : event.type == SDL_FINGERUP ? Kind::Up
                                                 : Kind::Move;
  const auto id = static_cast<int>(finger.fingerId & std::numeric_limits<int>::max());
  Input::Push(TouchEvent{kind, id, ToScreen(Vec2(finger.x, finger.y) * Size())});
}

void Window::HandleKeyPress(const SDL_Event& event) {
  const SDL_Keysym& pressed = event.key.keysym;
  // Tested first, so that Alt+Enter does not also type an Enter.
  if (TogglesFullScreen(pressed)) {
    // A held key repeats, and would flip the window back and forth.
    if (!event.key.repeat) ToggleFullScreen();
  } else if (const std::optional<Key> key = EditingKey(pressed.sym)) {
    Input::Push(*key);
  } else if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL) && _typingArea) {
    Input::Push(TextEvent{Adopt(SDL_GetClipboardText())});
  }
}

void Window::FollowTypingArea() {
  // Acts only on a change. An area that moves while typing goes on updates the rectangle but does
  // not start the input anew.
  if (Input::TypingArea() == _typingArea) return;
  const bool wasTyping = std::exchange(_typingArea, Input::TypingArea()).has_value();
  if (!_typingArea) return SDL_StopTextInput();

  // The area's top is its max.y, since y runs up there and down in the window. With a window of
  // 400 by 800 and a zoom of 0.5, a corner at (-100, 200) lands on (150, 300).
  const Pixels topLeft = Size() / 2.f + Vec2(_typingArea->min.x, -_typingArea->max.y) * Zoom();
  const Pixels size = _typingArea->Size() * Zoom();
  SDL_Rect area{topLeft.x, topLeft.y, size.x, size.y};
  if (!wasTyping) SDL_StartTextInput();
  SDL_SetTextInputRect(&area);
}

Vec2 Window::Size() const {
  Pixels size;
  SDL_GetWindowSize(_window, &size.x, &size.y);
  return size;
}

float Window::Zoom() const { return Viewport::Fit(Size()).size.y / kScreenSize.y; }

// Undoes the mapping of FollowTypingArea: (150, 300) in that window comes back as (-100, 200).
// Points in the bars fall outside the screen's range.
Vec2 Window::ToScreen(Vec2 windowPoint) const { return (windowPoint - Size() / 2.f) * Vec2(1, -1) / Zoom(); }

Viewport Window::Picture() const {
  Pixels size;
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  return Viewport::Fit(size);
}

bool Window::IsVisible() const {
  return !(SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void Window::Present() { SDL_GL_SwapWindow(_window); }

}  // namespace squeeze
