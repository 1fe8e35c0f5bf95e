#pragma once

#include "engine/scene/object.h"

namespace squeeze {

// Every portrait and expression of the talk window, one line a touch, with the log and the emoticons: for
// looking at in each language.
void BuildTalkGallery(Object& root);

}  // namespace squeeze
