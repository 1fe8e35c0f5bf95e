#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace squeeze {

void WriteLog(LogLevel level, std::string_view line) {
  static const auto logger = [] {
    auto made = spdlog::stderr_color_mt("game");
    made->set_pattern("%T %^%l%$ %v");
    return made;
  }();
  logger->log(level == LogLevel::Error ? spdlog::level::err : spdlog::level::info, line);
}

}  // namespace squeeze
