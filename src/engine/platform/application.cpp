#include "engine/platform/application.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace squeeze {

std::string Application::UserName() {
  if (const passwd* user = getpwuid(getuid())) {
    // The full name is the first of the comma-separated fields that the system keeps beside it.
    const std::string fields = user->pw_gecos ? user->pw_gecos : "";
    const std::string full = fields.substr(0, fields.find(','));
    if (!full.empty()) return full;
    if (user->pw_name && *user->pw_name) return user->pw_name;
  }
  const char* login = std::getenv("USER");
  return login ? login : "";
}

}  // namespace squeeze
