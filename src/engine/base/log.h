#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace squeeze {

enum class LogLevel { Info, Error };

// Writes one line to standard error. Any thread may call it.
void WriteLog(LogLevel level, std::string_view line);
// From now on, each line goes to this file too, making its folder if need be. Call it before the first line,
// once. False when the file cannot be written; standard error still has every line.
bool KeepLogIn(const std::string& file);

template <class... Args>
void LogInfo(fmt::format_string<Args...> text, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> text, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(text, std::forward<Args>(args)...));
}

}  // namespace squeeze
