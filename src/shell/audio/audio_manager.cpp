#include "shell/audio/audio_manager.h"

#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace squeeze {

AudioManager& AudioManager::This() {
  if (!__this) __this = &Scenes::Kept().AddChild("AudioManager").Add<AudioManager>();
  return *__this;
}

}  // namespace squeeze
