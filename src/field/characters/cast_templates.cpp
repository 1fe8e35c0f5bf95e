#include "field/characters/cast_templates.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/model_view.h"
#include "field/characters/character_npc.h"
#include "field/characters/character_parrot.h"
#include "field/characters/character_player.h"

namespace squeeze {
namespace {

constexpr int kCastSize = 79;
constexpr int kParrot = 39;
constexpr int kPlayer = 55;
// How near the avatar comes before an islander notices: the reach of its trigger.
constexpr float kMeetingRadius = 1.6f;

void BuildIslander(Object& object, int iCharacterIndex) {
  Object& model = object.AddChild("model");
  ModelView::AddTo(model, fmt::format("cast/{:02}", iCharacterIndex));
  Object& meeting = object.AddChild("trigger");
  meeting.Add<SphereCollider>(kMeetingRadius, Vec3(0, 1, 0)).SetTrigger(true);
  object.Add<CapsuleCollider>(0.4f, 2.5f, Vec3(0, 1.25f, 0));
  object.Add<NavAgent>().radius = 0.4f;
  object.Add<NavObstacle>(Vec3(0.8f, 2.5f, 0.8f), Vec3(0, 1.25f, 0));
  CharacterNpc& npc = object.Add<CharacterNpc>();
  npc._animator = model.Find<Animator>();
  npc._scrCharacterAnimator = &model.Add<CharacterAnimator>();
}

// The avatar's capsule is its own object's, named as every island's triggers expect.
void BuildAvatar(Object& object) {
  Object& model = object.AddChild("model");
  ModelView::AddTo(model, fmt::format("cast/{:02}", kPlayer));
  object.Add<CapsuleCollider>(0.4f, 2.5f, Vec3(0, 1.25f, 0));
  object.Add<NavAgent>().radius = 0.4f;
  CharacterPlayer& player = object.Add<CharacterPlayer>();
  player._animator = model.Find<Animator>();
  player._scrCharacterAnimator = &model.Add<CharacterAnimator>();
}

// The parrot flies and perches on its own model, and lands by a second controller.
void BuildParrot(Object& object) {
  Object& model = object.AddChild("model");
  ModelView::AddTo(model, "parrot");
  Object& meeting = object.AddChild("trigger");
  meeting.Add<SphereCollider>(kMeetingRadius, Vec3(0, 0.5f, 0)).SetTrigger(true);
  object.Add<NavObstacle>(Vec3(0.6f, 1, 0.6f), Vec3(0, 0.5f, 0));
  CharacterParrot& parrot = object.Add<CharacterParrot>();
  parrot._animator = model.Find<Animator>();
  parrot._animatorLanding = &model.Add<Animator>().AddClips("parrot_flight");
  parrot._scrCharacterAnimator = &model.Add<CharacterAnimator>();
}

}  // namespace

std::string CastObjectName(int iCharacterIndex) {
  if (iCharacterIndex == kPlayer) return "55.PlayerCharacter";
  if (iCharacterIndex == kParrot) return "39.Parrot";
  return fmt::format("{:02}.Islander", iCharacterIndex);
}

std::vector<CharacterTemplate> CastTemplates() {
  std::vector<CharacterTemplate> templates(kCastSize);
  for (int index = 0; index < kCastSize; ++index) {
    Template build = [index](Object& object) { BuildIslander(object, index); };
    if (index == kPlayer) build = BuildAvatar;
    if (index == kParrot) build = BuildParrot;
    templates[index] = {CastObjectName(index), std::move(build)};
  }
  return templates;
}

}  // namespace squeeze
