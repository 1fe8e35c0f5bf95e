#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace squeeze {

// A mistake in the game's own code or content: an empty reference, a bad index, a missing resource.
// Throwing one ends the callback that made it; the game goes on.
class Fault : public std::runtime_error {
 public:
  template <class... Args>
  explicit Fault(fmt::format_string<Args...> text, Args&&... args)
      : std::runtime_error(fmt::format(text, std::forward<Args>(args)...)) {}
};

// Logs a fault without ending the callback, for mistakes that can be stepped over.
void ReportFault(const std::string& what);

// The faults reported since the last call. Tests and playtests fail on any.
std::vector<std::string> TakeFaults();

// Runs one callback, and reports whatever it throws.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& fault) {
    ReportFault(fault.what());
  }
}

}  // namespace squeeze
