#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace squeeze {
namespace {

// A player's log stays small: past this size it moves aside once, and the oldest goes.
constexpr size_t kLogFileBytes = 1 << 20;
constexpr size_t kOldLogFiles = 1;

spdlog::logger& Logger() {
  static const auto logger = [] {
    auto made = spdlog::stderr_color_mt("game");
    made->set_pattern("%T %^%l%$ %v");
    return made;
  }();
  return *logger;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  Logger().log(level == LogLevel::Error ? spdlog::level::err : spdlog::level::info, line);
}

bool KeepLogIn(const std::string& file) {
  try {
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, kLogFileBytes, kOldLogFiles);
    sink->set_pattern("%Y-%m-%d %T %l %v");
    Logger().sinks().push_back(std::move(sink));
    // Each line is on the disk at once, so that the last lines before a crash are there to read.
    Logger().flush_on(spdlog::level::info);
    return true;
  } catch (const spdlog::spdlog_ex&) {
    return false;
  }
}

}  // namespace squeeze
