/*
 * Assembles the first island's object tree in one pass. The land comes first, because the
 * islanders, the avatar and the parrot are placed at spots read from it. The avatar follows, since
 * the parrot, the camera, the touch control and the field manager are each handed it. The HUD, the
 * rules and the popup and toast managers are added last, before the music starts.
 */
#include "field/first_scene.h"

#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/tables/excel_data_manager.h"
#include "engine/animation/motion.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/island_view.h"
#include "engine/render/model_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "field/characters/character_player.h"
#include "field/control/camera_follow_manager.h"
#include "field/control/field_view.h"
#include "field/control/player_control.h"
#include "field/walker.h"
#include "shell/audio/audio_manager.h"
#include "shell/hud/main_00.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/toast_manager.h"
#include "shell/scene/game_field_manager.h"
#include "shell/theme/theme.h"
#include "shell/title/title_managers.h"

namespace squeeze {
namespace {

constexpr const char* kIsland = "first";

// Who is out and about: each stands at the island's spot of that name, and strays this far from it.
struct Islander {
  // One name serves three lookups: the spot on the island, the child object and the model. A new
  // islander needs all three under the same name.
  const char* name;
  float range;
};
constexpr Islander kIslanders[] = {{"mina", 2.5f}, {"kai", 3}, {"poppy", 2}, {"bo", 2.5f}, {"sunny", 3}};

// The ground collider's layer and the touch control's mask both come from this number; if they
// differed, taps would miss the ground.
constexpr int kLayerGround = 15;

Object& AddCharacter(Object& parent, const std::string& name, const Vec3& at, float heading) {
  Object& character = parent.AddChild(name, at);
  character.SetHeading(heading);
  ModelView::AddTo(character, name);
  character.Add<NavAgent>();
  character.Add<Walker>();
  return character;
}

void AddFieldHud(Object& root) {
  Object& hud = squeeze::AddHud(root).Self();
  const ExcelDataManager& texts = ExcelDataManager::Get();
  ui::Sprite& talk =
      theme::TalkBox(hud, "talk", texts.GetGameText("guide_name"), texts.GetGameText("field_welcome"));
  // A click only hides the box; it stays in the tree under the HUD.
  talk.OnClick(talk, [&talk] { talk.Self().SetActive(false); });
}

}  // namespace

void BuildFirstScene(Object& root) {
  // Opened straight from the launch, the scene makes what the title would have made.
  AddPersistentManagers();
  Object& land = root.AddChild("island");
  const IslandView& island = IslandView::AddTo(land, kIsland);
  // For the island "first" the path becomes Islands/first/navmesh.
  land.Add<NavSurface>(fmt::format("Islands/{}/navmesh", kIsland));
  Object& ground = land.AddChild("ground");
  ground.SetLayer(kLayerGround);
  // The collider gets a shared mesh object of its own, made from the layout's ground.
  ground.Add<MeshCollider>(std::make_shared<const Mesh>(island.Layout().ground));

  Object& people = root.AddChild("people");
  for (const Islander& islander : kIslanders) {
    const IslandLayout::Spot spot = island.Spot(islander.name);
    AddCharacter(people, islander.name, spot.position, spot.heading).Add<Stroller>(islander.range);
  }
  const IslandLayout::Spot start = island.Spot("player");
  // The avatar goes where it is sent by its own rules, not a stroller's.
  Object& player = people.AddChild("55.PlayerCharacter", start.position);
  player.SetHeading(start.heading);
  ModelView::AddTo(player, "player");
  player.Add<NavAgent>();
  CharacterPlayer& avatar = player.Add<CharacterPlayer>();

  const IslandLayout::Spot perch = island.Spot("parrot");
  Object& parrot = people.AddChild("parrot", perch.position);
  parrot.SetHeading(perch.heading);
  ModelView::AddTo(parrot, "parrot");
  // Takes the avatar to accompany, so the parrot can only be built after it.
  parrot.Add<Companion>(player);

  AddFieldCamera(root, player);
  PlayerControl& control =
      root.AddChild("control").Add<PlayerControl>(MaskOf(kLayerGround), avatar, BuildWaypoint);
  // Needs both the avatar and the control, which fixes its place after them.
  root.AddChild("field").Add<GameFieldManager>(avatar, control);

  AddFieldHud(root);
  // After the HUD, which registers with them as it starts.
  Object& rules = root.AddChild("rules");
  rules.Add<UserInfoManager>();
  rules.Add<InventoryManager>();
  AddPopupManager(root);
  AddToastManager(root);
  AudioManager::This().PlayMusic(GameMusic::BGM_Island_0_Fruit);
}

}  // namespace squeeze
