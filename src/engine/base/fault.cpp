#include "engine/base/fault.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/base/log.h"

namespace squeeze {
namespace {

constexpr size_t kMostFaultsKept = 200;

std::mutex faultsMutex;
std::vector<std::string> faults;

}  // namespace

void ReportFault(const std::string& what) {
  const std::lock_guard lock(faultsMutex);
  // A fault in an update comes back sixty times a second, and once is enough.
  if (std::ranges::find(faults, what) != faults.end()) return;
  if (faults.size() == kMostFaultsKept) faults.erase(faults.begin());
  faults.push_back(what);
  LogError("fault: {}", what);
}

std::vector<std::string> TakeFaults() {
  const std::lock_guard lock(faultsMutex);
  return std::exchange(faults, {});
}

}  // namespace squeeze
