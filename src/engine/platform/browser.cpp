#include "engine/platform/browser.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/base/log.h"

extern char** environ;

namespace squeeze {

bool Browser::IsOpenable(const std::string& url) {
  std::string scheme = url.substr(0, url.find(':'));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  if (scheme != "http" && scheme != "https") return false;
  if (url.compare(scheme.size(), 3, "://") != 0 || url.size() <= scheme.size() + 3) return false;
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

bool Browser::Open(const std::string& url) {
  if (!IsOpenable(url)) {
    LogError("not opened: the address is not a web page");
    return false;
  }
  // Openers that have finished since the last page are reaped here.
  static std::vector<pid_t> openers;
  std::erase_if(openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    LogError("the web browser could not be opened");
    return false;
  }
  openers.push_back(child);
  // The opener hands the page to the browser and ends; it is not waited for.
  return true;
}

}  // namespace squeeze
