#include "field/first_scene.h"

#include "core/tables/excel_data_manager.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/camera.h"
#include "engine/render/island_view.h"
#include "engine/render/model_view.h"
#include "engine/ui/canvas.h"
#include "field/walker.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/toast_manager.h"
#include "shell/theme/theme.h"
#include "shell/title/title_managers.h"

namespace squeeze {
namespace {

constexpr const char* kIsland = "first";

// Who is out and about: each stands at the island's spot of that name, and strays this far from it.
struct Islander {
  const char* name;
  float range;
};
constexpr Islander kIslanders[] = {{"mina", 2.5f}, {"kai", 3}, {"poppy", 2}, {"bo", 2.5f}, {"sunny", 3}};

Object& AddCharacter(Object& parent, const std::string& name, const Vec3& at, float heading) {
  Object& character = parent.AddChild(name, at);
  character.SetHeading(heading);
  ModelView::AddTo(character, name);
  character.Add<NavAgent>();
  character.Add<Walker>();
  return character;
}

void AddHud(Object& root) {
  Object& hud = root.AddChild("hud");
  hud.Add<ui::Canvas>();
  theme::TopBar(hud, "top");
  const ExcelDataManager& texts = ExcelDataManager::Get();
  ui::Sprite& talk =
      theme::TalkBox(hud, "talk", texts.GetGameText("guide_name"), texts.GetGameText("field_welcome"));
  talk.OnClick(talk, [&talk] { talk.Self().SetActive(false); });
}

}  // namespace

void BuildFirstScene(Object& root) {
  // Opened straight from the launch, the scene makes what the title would have made.
  AddPersistentManagers();
  Object& land = root.AddChild("island");
  const IslandView& island = IslandView::AddTo(land, kIsland);
  land.Add<NavSurface>(fmt::format("Islands/{}/navmesh", kIsland));

  Object& people = root.AddChild("people");
  for (const Islander& islander : kIslanders) {
    const IslandLayout::Spot spot = island.Spot(islander.name);
    AddCharacter(people, islander.name, spot.position, spot.heading).Add<Stroller>(islander.range);
  }
  const IslandLayout::Spot start = island.Spot("player");
  Object& player = AddCharacter(people, "player", start.position, start.heading);
  player.Add<TapToWalk>();

  const IslandLayout::Spot perch = island.Spot("parrot");
  Object& parrot = people.AddChild("parrot", perch.position);
  parrot.SetHeading(perch.heading);
  ModelView::AddTo(parrot, "parrot");
  parrot.Add<Companion>(player);

  Object& camera = root.AddChild("camera");
  camera.Add<Camera>();
  camera.Add<FollowCamera>(player);

  AddHud(root);
  AddPopupManager(root);
  AddToastManager(root);
  AudioManager::This().PlayMusic(GameMusic::BGM_Island_0_Fruit);
}

}  // namespace squeeze
