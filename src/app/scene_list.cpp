#include "app/scene_list.h"

#include "core/game_data_manager.h"
#include "engine/scene/scenes.h"
#include "field/area/island_scene.h"
#include "minigames/baseball/baseball_scene.h"
#include "minigames/delivery/delivery_scene.h"
#include "minigames/juice_pour/juice_pour_scene.h"
#include "minigames/poun/poun_game.h"
#include "minigames/sphinx/sphinx_scene.h"
#include "ocean/ocean_scene.h"
#include "ocean/voyage_00.h"
#include "shell/dev/menu_manager.h"
#include "shell/dev/test_scene_manager.h"
#include "shell/loading/loading_manager.h"
#include "shell/scene/game_scene.h"
#include "shell/theme/gallery.h"
#include "shell/title/title_03.h"
#include "stands/juice/juice_stand_gallery.h"
#include "story/stage/talk_gallery.h"

namespace squeeze {
namespace {

struct Entry {
  const char* name;
  Template build;
};

const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = {
      {kSplashScene, BuildSplashScene},
      {kTitleScene, BuildTitleScene},
      {kLoadingScene, BuildLoadingScene},
      {kGameScene, BuildGameScene},
      {kOceanScene, BuildOceanScene},
      // Every widget of the theme on one page, for looking at.
      {"Scenes/Scene_Theme", BuildThemeGallery},
      // Every portrait of the talk window, a line a touch.
      {"Scenes/Scene_Talk", BuildTalkGallery},
      // The juice stand alone, stocked and ready, for looking at and playing.
      {"Scenes/Scene_JuiceStand", BuildJuiceStandGallery},
      // The HUD at sea and its screens, over an empty sea.
      {"Scenes/Scene_Voyage", BuildVoyageGallery},
      // Rita's delivery run, entered from her talk on Waffle Waffle Island.
      {kDeliveryScene, BuildDeliveryScene},
      // The juice contest's stage, loaded over Price Island for a round; alone, it plays the first round.
      {kJuicePourScene, BuildJuicePourGame},
      // The fruit derby on the islet's ball field.
      {kBaseballScenePath, BuildBaseballScene},
      // The Sphinx's riddles by candlelight, mini-game 2.
      {kSphinxScene, BuildSphinxScene},
      // The Poun temple's paper alone, for looking at; in play it is the game scene's template.
      {kPounScene, BuildPounScene},
      // The developer's start menu, on a data folder of its own and with no server client.
      {kMenuScene, BuildMenuScene},
      // Each platform service driven by a button, on the developer's folder too.
      {kServiceTestScene, BuildServiceTestScene},
  };
  return entries;
}

}  // namespace

bool IsDeveloperScene(std::string_view scene) { return scene == kMenuScene || scene == kServiceTestScene; }

void RegisterScenes() {
  for (const Entry& entry : Entries()) Scenes::Register(entry.name, entry.build);
  RegisterIslandScenes();
}

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const Entry& entry : Entries()) names.push_back(entry.name);
  return names;
}

}  // namespace squeeze
