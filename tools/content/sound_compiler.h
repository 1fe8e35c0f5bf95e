#pragma once

#include "content/build.h"

namespace squeeze::content {

// Each song of content/sound/music/*.song and each effect of content/sound/effects/*.sfx becomes
// "Sound/<name>.ogg".
void AddSoundJobs(Build& build);

// For each song (of those named, or all), how loud each part is beside the whole mix.
std::vector<std::string> DescribeMixes(const Build& build, const std::vector<std::string>& names);

}  // namespace squeeze::content
