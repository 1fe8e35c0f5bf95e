#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace squeeze::bench {

std::vector<std::string> FigureNames();
// Ratios are dimensionless, times in milliseconds, memory in MiB: the name says which.
double Measure(const std::string& name);
// Each figure that draws leaves the picture it measured in this folder, named after it, for comparing.
void KeepPicturesIn(const std::filesystem::path& folder);
// Where pictures go, or empty when none are kept.
const std::filesystem::path& PictureFolder();

}  // namespace squeeze::bench
