#include "field/characters/cast_templates.h"

#include <map>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/model_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "field/characters/character_npc.h"
#include "field/characters/character_order.h"
#include "field/characters/character_parrot.h"
#include "field/characters/character_player.h"
#include "field/control/player_effect.h"
#include "field/services/player_status_panel.h"
#include "field/services/services_scene.h"
#include "shell/hud/user_ui_effect_manager.h"
#include "shell/theme/theme.h"
#include "story/quests/quest_notification.h"
#include "story/stage/emoticon_00.h"

namespace squeeze {
namespace {

constexpr int kCastSize = 79;
constexpr int kParrot = 39;
constexpr int kPlayer = 55;
// How near the avatar comes before an islander notices, shows its name and can be talked to: the reach of its
// trigger. A few strides, so that a name is read before the avatar bumps into its islander.
constexpr float kMeetingRadius = 3.2f;
// Where the bubbles float, above a head.
constexpr float kOverheadHeight = 2.8f;
// Bubbles read at a glance on a phone: about twice a head across.
constexpr float kOverheadPixelsPerMetre = 55;

// The bubbles over a character: the speaker's dots, the emoticon and, for a customer, the order. All start
// hidden.
void BuildOverhead(Object& object, Character& character, CharacterNpc* npc) {
  Object& overhead = object.AddChild("ui", {0, kOverheadHeight, 0});
  overhead.Add<ui::Canvas>(ui::Canvas::Space::World).pixelsPerMetre = kOverheadPixelsPerMetre;

  Object& talk = overhead.AddChild("talk", {0, 40, 0});
  ui::Sprite& back = talk.Add<ui::Sprite>("ui/talk");
  back.SetSize({110, 76});
  CharacterTalk& bubble = talk.Add<CharacterTalk>();
  bubble._imageBackground = back;
  bubble._textTalk = theme::Heading(talk, "dots", {0, 6}, "", {90, 50});
  talk.SetActive(false);
  character._scrCharacterTalk = bubble;
  character._scrEmotiocon = &AddEmoticonBubble(overhead);
  character._scrQuestNotification = AddQuestNotification(overhead);
  if (!npc) return;

  CharacterOrder& order = overhead.Add<CharacterOrder>();
  Object& shown = overhead.AddChild("order");
  order._goOrder = shown;
  Object& background = shown.AddChild("background");
  order._imageOrderBackground = &background.Add<ui::Sprite>("order/bubble");
  order._imageOrderBackground->SetPivot({0.5f, 0});
  // The main picture low in the bubble, and the toppings stacked above it as the bubble grows.
  for (int slot = 0; slot < 6; ++slot) {
    const Vec3 at = slot == 0 ? Vec3(0, 68, 0) : Vec3(0, 120 + (slot - 1) * 30, 0);
    ui::Sprite& picture = shown.AddChild(fmt::format("picture{}", slot), at).Add<ui::Sprite>();
    picture.SetSize(slot == 0 ? Vec2(76) : Vec2(38));
    picture.SetDepth(1);
    order._imageOrder.push_back(picture);
  }
  ScaleTween& turn = order._imageOrder[0]->Self().Add<ScaleTween>(Vec3(1), Vec3(1.15f), 2, Ease::InOutCubic);
  turn.SetEnabled(false);
  order._tsESStudent = turn;
  Animator& patience = shown.Add<Animator>();
  patience.AddClips("order");
  order._animOrder = patience;
  shown.SetActive(false);
  npc->_scrCharacterOrder = order;

  ui::Sprite& result = overhead.AddChild("result", {0, 70, 0}).Add<ui::Sprite>();
  result.SetSize(Vec2(88));
  result.Self().SetActive(false);
  npc->_imageResult = result;
}

// Walkers keep their feet on the island's ground, over its ledges and up its slopes.
void AddWalker(Object& object) {
  NavAgent& walker = object.Add<NavAgent>();
  walker.radius = 0.4f;
  walker.ground = MaskOf(kGroundLayer);
}

void BuildIslander(Object& object, const std::string& strModel) {
  Object& model = object.AddChild("model");
  ModelView::AddTo(model, strModel);
  Object& meeting = object.AddChild("trigger");
  meeting.Add<SphereCollider>(kMeetingRadius, Vec3(0, 1, 0)).SetTrigger(true);
  object.Add<CapsuleCollider>(0.4f, 2.5f, Vec3(0, 1.25f, 0));
  AddWalker(object);
  object.Add<NavObstacle>(Vec3(0.8f, 2.5f, 0.8f), Vec3(0, 1.25f, 0));
  CharacterNpc& npc = object.Add<CharacterNpc>();
  npc._animator = model.Find<Animator>();
  npc._renderer = model.Find<ModelView>();
  npc._scrCharacterAnimator = &model.Add<CharacterAnimator>();
  BuildOverhead(object, npc, &npc);
  AddServiceButtons(*object.FindChild("ui"), npc, Character::CharacterIndexOfName(object.Name()));
}

// The avatar's capsule is its own object's, named as every island's triggers expect.
void BuildAvatar(Object& object) {
  Object& model = object.AddChild("model");
  ModelView::AddTo(model, fmt::format("cast/{:02}", kPlayer));
  object.Add<CapsuleCollider>(0.4f, 2.5f, Vec3(0, 1.25f, 0));
  AddWalker(object);
  CharacterPlayer& player = object.Add<CharacterPlayer>();
  player._animator = model.Find<Animator>();
  player._scrCharacterAnimator = &model.Add<CharacterAnimator>();
  BuildOverhead(object, player, nullptr);
  player._scrPlayerUI = AddPlayerUI(object);
  player._scrPlayerEffect = AddPlayerEffect(object);
  AddUserUiEffects(object);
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
  BuildOverhead(object, parrot, nullptr);
  AddNameTag(*object.FindChild("ui"), parrot);
}

// The script that talking to a character starts, the same on every island. The first chapter's people
// have their own; a stand's keeper talks by the islands' own 4012 (Anna), 4022 (Bruno), 4032 (Cleo), 4042
// (Dino) or 4052 (Elsa); everybody else by its island's own 4000 and its index, or 4080 and the tens of it
// for the five whose number a keeper has. An island without lines for someone yet leaves them to their
// service, or silent.
int TalkScript(int iCharacterIndex) {
  static const std::map<int, int> kOwn = {
      {0, 3581},  {1, 3591},  {2, 3021},  {4, 3941},  {5, 3951},  {7, 3901},  {8, 3081},  {10, 3961},
      {25, 3251}, {34, 3971}, {38, 3191}, {39, 3391}, {41, 3181}, {43, 3921}, {45, 3931}, {56, 3561},
      {58, 3911}, {62, 4012}, {63, 4022}, {64, 4032}, {65, 4042}, {66, 4052},
  };
  if (const auto own = kOwn.find(iCharacterIndex); own != kOwn.end()) return own->second;
  const int tens = iCharacterIndex / 10;
  if (iCharacterIndex % 10 == 2 && tens >= 1 && tens <= 5) return 4080 + tens;
  return 4000 + iCharacterIndex;
}

}  // namespace

std::string CastObjectName(int iCharacterIndex) {
  if (iCharacterIndex == kPlayer) return CharacterPlayer::kObjectName;
  if (iCharacterIndex == kParrot) return "39.Parrot";
  return fmt::format("{:02}.Islander", iCharacterIndex);
}

std::vector<CharacterTemplate> CastTemplates() {
  std::vector<CharacterTemplate> templates(kCastSize);
  for (int index = 0; index < kCastSize; ++index) {
    Template build = [index](Object& object) {
      if (index == kParrot)
        BuildParrot(object);
      else
        BuildIslander(object, fmt::format("cast/{:02}", index));
      object.Find<Character>()->_iScriptIndex = TalkScript(index);
    };
    if (index == kPlayer) build = BuildAvatar;
    templates[index] = {CastObjectName(index), std::move(build)};
  }
  return templates;
}

std::vector<CharacterTemplate> SpecialCustomerTemplates() {
  std::vector<CharacterTemplate> templates;
  for (int kind = 0; kind < kSpecialCustomerKinds; ++kind)
    templates.push_back({fmt::format("SpecialCustomer.{}", kind),
                         [kind](Object& object) { BuildIslander(object, fmt::format("special/{}", kind)); }});
  return templates;
}

EventCharacterManager& AddEventCharacterManager(Object& managers, Object& world) {
  Object& stage = managers.AddChild("EventCharacterManager");
  EventCharacterManager& cast = stage.Add<EventCharacterManager>();
  cast._listCharacter = CastTemplates();
  cast._listCharacterSpecialCustomer = SpecialCustomerTemplates();
  cast._layerMask = MaskOf(kGroundLayer);
  cast._transformTarget = &stage.AddChild("target");
  const CharacterTemplate& avatar = cast._listCharacter[kPlayer];
  cast._player = world.Spawn(avatar.name, avatar.build).Find<Character>();
  return cast;
}

}  // namespace squeeze
