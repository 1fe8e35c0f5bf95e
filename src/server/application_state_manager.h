#pragma once

#include "engine/platform/application.h"

namespace squeeze {

// TODO: quits, and quits on the return from the store after an update.
class ApplicationStateManager {
 public:
  static void ApplicationQuit() { Application::Quit(); }
  static void AppUpdate() {}
};

}  // namespace squeeze
