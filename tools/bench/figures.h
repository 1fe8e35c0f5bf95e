#pragma once

#include <string>
#include <vector>

namespace squeeze::bench {

std::vector<std::string> FigureNames();
// Ratios are dimensionless, times in milliseconds, memory in MiB: the name says which.
double Measure(const std::string& name);

}  // namespace squeeze::bench
