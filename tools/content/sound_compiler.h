#pragma once

#include "content/build.h"

namespace squeeze::content {

// Each song of content/sound/music/*.song and each effect of content/sound/effects/*.sfx becomes
// "Sound/<name>.ogg".
void AddSoundJobs(Build& build);

}  // namespace squeeze::content
