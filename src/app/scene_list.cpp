#include "app/scene_list.h"

#include "engine/scene/scenes.h"

namespace squeeze {
namespace {

struct Entry {
  const char* name;
  Template build;
};

const std::vector<Entry>& Entries() {
  // TODO: the first scene grows into island 0; until then it is an empty shore.
  static const std::vector<Entry> entries = {
      {kFirstScene, [](Object&) {}},
  };
  return entries;
}

}  // namespace

void RegisterScenes() {
  for (const Entry& entry : Entries()) Scenes::Register(entry.name, entry.build);
}

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const Entry& entry : Entries()) names.push_back(entry.name);
  return names;
}

}  // namespace squeeze
