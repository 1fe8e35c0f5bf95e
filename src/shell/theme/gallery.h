#pragma once

#include "engine/scene/object.h"

namespace squeeze {

// A page of every part of the theme, with text in all five languages, for judging the look.
void BuildThemeGallery(Object& root);

}  // namespace squeeze
