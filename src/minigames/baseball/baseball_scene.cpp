/*
 * Assembles the fruit derby in code: managers, field, cast, ball and screen, all hung below one
 * root object. The builders run once, top down, and wire the parts together by storing references
 * in public fields of the components they add. What the game does afterwards lives in those
 * components, which are reached here through clip events such as the throw and the hit. Order
 * matters in a few places: the ball is made before the monkey that holds it, the camera before the
 * batter that shakes hands with its animator, and the start manager after the rest.
 */
#include "minigames/baseball/baseball_scene.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "core/game_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/platform/resources.h"
#include "engine/render/camera.h"
#include "engine/render/model_view.h"
#include "engine/render/sea_view.h"
#include "minigames/baseball/baseball_game_data_manager.h"
#include "minigames/baseball/baseball_game_item_manager.h"
#include "minigames/baseball/baseball_game_judgement_manager.h"
#include "minigames/baseball/baseball_game_pitch.h"
#include "minigames/baseball/baseball_game_scenery.h"
#include "minigames/baseball/baseball_game_start_manager.h"
#include "minigames/baseball/baseball_game_ui_manager.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/frame/minigame_start.h"
#include "minigames/frame/minigame_tutorial_manager.h"
#include "shell/title/title_managers.h"

namespace squeeze {
namespace {

// The field is laid out from home plate, at the origin, toward the mound along +z.
constexpr Vec3 kMound{0, 0, 12};
// Distance of the panels from home plate. Straight ahead the fence stands at z 34, so the tree at
// z 41 rises behind it.
constexpr float kFenceRadius = 34;
constexpr Vec3 kTree{0, 0, 41};

// The six fruits, one for each throw kind in its order.
constexpr const char* kFruits[BaseballGameDataManager::kThrowKinds] = {
    "derby_apple", "derby_orange", "derby_lemon", "derby_plum", "derby_peach", "derby_kiwi"};

// Gives the table's text, or an empty string when the resource doesn't exist, so a caller can't
// tell a missing table from an empty one.
std::string Table(const std::string& name) {
  const std::string path = "Json/MiniGame/BaseBall/" + name;
  return Resources::Exists(path) ? Resources::Bytes(path) : std::string();
}

Object& Marker(Object& parent, const std::string& name, const Vec3& at) { return parent.AddChild(name, at); }

// The model goes on the same object that carries the turn and the scale, so both apply to it. The
// turn is in degrees about the upright axis.
Object& Model(Object& parent, const std::string& name, const std::string& model, const Vec3& at = {},
              float turn = 0, float scale = 1) {
  Object& object = parent.AddChild(name, at);
  object.SetLocalAngles({0, turn, 0});
  object.SetLocalScale(scale);
  ModelView::AddTo(object, model);
  return object;
}

// Overrides playsWhenShown whatever the style says, so an effect stays quiet until some component
// plays it. The style is taken by value because it is changed here and then moved into the
// component.
Particles& Effect(Object& parent, const std::string& name, ParticleStyle style, const Vec3& at = {}) {
  Object& object = parent.AddChild(name, at);
  style.playsWhenShown = false;
  return object.Add<Particles>(std::move(style));
}

void BuildField(Object& root) {
  Object& field = root.AddChild("field");
  // The islet's own sea, round the lawn.
  SeaView& sea = field.AddChild("sea", {0, -0.2f, 20}).Add<SeaView>();
  sea.shallows.push_back({{0, 20}, {48, 48}});
  sea.shallowsReach = 18;
  Model(field, "ground", "derby_field");
  // The fence in an arc round the outfield, a panel a few degrees.
  Object& fence = field.AddChild("fence");
  // Spreads 23 panels over 110 degrees, which makes 22 gaps of 5 degrees, or about 2.97 units
  // between neighbours at radius 34. The division by kPanels - 1 needs at least two panels.
  constexpr int kPanels = 23;
  for (int i = 0; i < kPanels; ++i) {
    // Measured from +z, the way to the mound: panel 0 is at -55 degrees, panel 11 at 0 and panel
    // 22 at 55. The same angle turns the panel below, so each one follows the arc.
    const float degrees = -55.f + 110.f * static_cast<float>(i) / (kPanels - 1);
    const float radians = glm::radians(degrees);
    const Vec3 at{kFenceRadius * std::sin(radians), 0, kFenceRadius * std::cos(radians)};
    Model(fence, fmt::format("panel{}", i), "derby_fence", at, degrees);
  }
  Model(field, "backstop", "backstop", {0, 0, -12.5f}, 0, 1.2f);
  // The listed spots are pushed 20 units farther out, so (-14, 0, 24) stands at z 44, and all four
  // end up beyond the fence's radius. The x value also makes the name and the turn, so two palms
  // with the same x would share both.
  for (const Vec3& at : {Vec3(-14, 0, 24), Vec3(16, 0, 27), Vec3(-27, 0, 10), Vec3(27, 0, 12)})
    Model(field, fmt::format("palm{}", static_cast<int>(at.x)), "palm", at + Vec3(0, 0, 20), at.x * 7, 1.4f);
  Model(field, "bench_l", "bench", {-7, 0, -1.5f}, 60);
  Model(field, "bench_r", "bench", {7.5f, 0, -1.2f}, -60);
}

// Splits the tree into a still place and a shaking child. The hit point, the bursts and the fruit
// hang on the place, so shaking the tree doesn't carry them along.
void BuildTree(Object& root) {
  Object& place = root.AddChild("tree", kTree);
  // The shaking part stands at its place's origin, where the shake puts it back.
  Object& shaking = place.AddChild("shake");
  ModelView::AddTo(shaking, "derby_tree");
  BaseballGameTree& tree = shaking.Add<BaseballGameTree>();
  // Comes to (0, 6.5, 39.5) in the field, the same point as mid_poul_1 in BuildBall, where a hit
  // up the middle ends. Move both together, or the ball and the burst part ways.
  tree._transHitPos = place.AddChild("hit", {0, 6.5f, -1.5f});
  tree._effectHit = Effect(place, "burst",
                           {.sprite = "effects/spark",
                            .burst = 26,
                            .life = {0.5f, 0.9f},
                            .area = Vec3(1.2f),
                            .scatter = {7, 7, 4},
                            .gravity = {0, -6, 0},
                            .size = {0.5f, 0.9f},
                            .glows = true});
  tree._effectLeaf = Effect(place, "leaves",
                            {.sprite = "baseball/leaf",
                             .burst = 22,
                             .life = {1.4f, 2.2f},
                             .area = {6, 3, 2},
                             .velocity = {0, 1.5f, 0},
                             .scatter = {3, 2, 2},
                             .gravity = {0, -2.5f, 0},
                             .drag = 0.6f,
                             .size = {0.5f, 0.8f},
                             .spin = {-200, 200}},
                            {0, 7, -1});
  Object& fruit = place.AddChild("fruit", {0, 7.5f, -2});
  tree._transItemParent = fruit;
  // Apples and oranges fall alike, a few more apples than oranges.
  const struct {
    const char* name;
    const char* sprite;
    int burst;
  } kFalling[] = {{"apples", "baseball/fruit_apple", 4}, {"oranges", "baseball/fruit_orange", 3}};
  // The bound comes from the tree's own array, so kFalling needs an entry for each slot in it.
  for (size_t i = 0; i < tree._effectItem.size(); ++i)
    tree._effectItem[i] = Effect(fruit, kFalling[i].name,
                                 {.sprite = kFalling[i].sprite,
                                  .burst = kFalling[i].burst,
                                  .life = {1.4f, 1.8f},
                                  .area = {1.5f, 0.5f, 0.5f},
                                  .scatter = {1, 1, 1},
                                  .gravity = {0, -9, 0},
                                  .size = {0.9f, 1.1f},
                                  .spin = {-90, 90}});
}

void BuildClouds(Object& root) {
  // The clouds come in from the far sea toward the field along their row's z, rising along its y; the row is
  // squashed upright, so that they only climb a little over the horizon, and each cloud stands up again
  // inside it.
  constexpr float kRowRise = 0.12f;
  Object& row = root.AddChild("clouds", {0, 13, 45});
  row.SetLocalScale({1.6f, kRowRise, 1.6f});
  BaseballGameBackroundManager& sky = row.Add<BaseballGameBackroundManager>();
  constexpr int kClouds = 10;
  constexpr float kAcross[kClouds] = {-34, 18, -8, 40, -26, 6, 30, -42, 12, -16};
  for (int i = 0; i < kClouds; ++i) {
    // The height steps through 0, 8 and 16 in the row's units, which its squash turns into 0, 0.96
    // and 1.92 in the field. Along z the clouds begin 2 units past the recycling line and follow
    // one another at kSpacing.
    const Vec3 at{kAcross[i], (i % 3) * 8.f,
                  BaseballGameBackroundManager::kRecycleZ + 2 + i * BaseballGameBackroundManager::kSpacing};
    Object& cloud = row.AddChild(fmt::format("cloud{}", i), at);
    const float size = 0.3f + 0.06f * static_cast<float>(i % 3);
    // Dividing by the row's rise cancels the squash: a size of 0.3 gives 2.5 here, and 2.5 times
    // 0.12 is 0.3 again. Across, the row still widens it to 0.48.
    cloud.SetLocalScale({size, size / kRowRise, size});
    ModelView::AddTo(cloud, "ocean_cloud");
    cloud.Add<BaseballGameCloud>();
    // The sky is told which cloud ends the line, so this has to be the one with the highest index,
    // placed last along z.
    if (i == kClouds - 1) sky._lastCloud = cloud;
  }
}

// Puts the pitcher on the mound, turned round to face the plate, and gives the ball the hand it is
// thrown from.
void BuildMonkey(Object& root, BaseballGameCharacterManager& cast, BaseballGameBall& ball) {
  Object& monkey = root.AddChild("monkey", kMound + Vec3(0, 0.5f, 0));
  monkey.SetLocalAngles({0, 180, 0});
  ModelView::AddTo(monkey, "derby_monkey");
  BaseballGameMonkey& pitcher = monkey.Add<BaseballGameMonkey>();
  // Nothing in this function adds an animator itself, so the lookup can come back empty. The
  // events are hooked up only when there is one.
  Ref<Animator> clips = monkey.Find<Animator>();
  pitcher._animator = clips;
  if (clips) {
    // The clips drive the pitch through events: the ball leaves when the clip raises ThrowBall,
    // and PlayAnim brings the monkey back to IDLE. The names must match those in the clips.
    clips->On("ThrowBall", {&pitcher, &BaseballGameMonkey::ThrowBall});
    clips->On("PlayAnim", {&pitcher, &BaseballGameMonkey::PlayAnim, BaseballGameMonkey::IDLE});
  }
  // With an arm in the model, the hand hangs from it and follows its swing. Without one it is
  // fixed to the monkey's body at about the same side, so the ball still has a starting point.
  const Ref<Object> arm = monkey.FindChild("arm_r");
  ball._transMonkeyRight =
      (arm ? *arm : monkey).AddChild("hand", arm ? Vec3(0, -0.62f, 0) : Vec3(0.4f, 1, 0));
  cast._scrMonkey = pitcher;
}

void BuildBatter(Object& root, Object& camera, BaseballGameCharacterManager& cast) {
  Object& batter = root.AddChild("batter", {-0.95f, 0, -0.1f});
  batter.SetLocalAngles({0, 90, 0});
  Object& body = batter.AddChild("body");
  ModelView::AddTo(body, "cast/55");
  // Model and whoosh both hang below this object, so the sparks travel with the bat as it swings.
  Object& bat = batter.AddChild("bat", {0.08f, 0.62f, 0.18f});
  ModelView::AddTo(bat.AddChild("wood"), "derby_bat");
  Animator& clips = batter.Add<Animator>().AddClips("derby_batter");
  BaseballGamePlayer& player = batter.Add<BaseballGamePlayer>();
  player._animator = clips;
  // The moment of contact is set by the clip's HitTime event, not by a timer here.
  clips.On("HitTime", {&player, &BaseballGamePlayer::HitTime});
  clips.On("PlayAnim", {&player, &BaseballGamePlayer::PlayAnim, BaseballGamePlayer::IDLE});
  player._particleSwing = Effect(bat, "whoosh",
                                 {.sprite = "effects/spark",
                                  .burst = 10,
                                  .life = {0.2f, 0.35f},
                                  .area = {0.3f, 0.3f, 1},
                                  .scatter = {1, 1, 1},
                                  .size = {0.15f, 0.3f},
                                  .glows = true},
                                 {0, 0, 0.6f});
  // Looks the animator up at once, so BuildCamera must have added it before this runs.
  player._animatorCamera = camera.Find<Animator>();
  cast._scrPlayer = player;
}

BaseballGameBall& BuildBall(Object& root) {
  Object& object = root.AddChild("ball");
  BaseballGameBall& ball = object.Add<BaseballGameBall>();
  Object& fruit = object.AddChild("fruit");
  // Makes one model for each throw kind up front and stores it under the kind's number, so the
  // ball can change fruit without building anything in play.
  for (int kind = 0; kind < BaseballGameDataManager::kThrowKinds; ++kind)
    ball._goFruit[kind] = Model(fruit, kFruits[kind], kFruits[kind]);
  // Has to follow the loop above, since it marks just the views that exist by now.
  for (const Ref<ModelView>& view : fruit.FindAllBelow<ModelView>()) view->moves = true;
  ball._meshRenderer = fruit;
  // Hangs on the root and not on the ball, so a burst isn't dragged along when the ball flies off.
  ball._effectHit = Effect(root, "hit",
                           {.sprite = "effects/spark",
                            .burst = 16,
                            .life = {0.25f, 0.45f},
                            .area = Vec3(0.2f),
                            .scatter = {5, 5, 5},
                            .size = {0.2f, 0.4f},
                            .glows = true});
  // Where the pitches curve and end, and where the hits fly.
  Object& markers = root.AddChild("markers");
  // The three curve points lie at z 6, halfway from the mound to the plate, with the side ones 2.7
  // units off the middle.
  ball._transMid = Marker(markers, "mid", {0, 1.9f, 6});
  ball._transRight = Marker(markers, "right", {2.7f, 1.5f, 6});
  ball._transLeft = Marker(markers, "left", {-2.7f, 1.5f, 6});
  // Lies 1.4 units behind the plate's origin, so a pitch that isn't hit passes the batter before
  // it ends.
  ball._transEnd = Marker(markers, "end", {0.1f, 0.75f, -1.4f});
  // Each pair holds a high point first and then the end of the flight. A hit to the left climbs to
  // 8 and comes down to 0.3 above the ground, while the middle pair ends in the tree.
  ball._transLeftPoul = {Marker(markers, "left_poul_0", {-9, 8, 6}),
                         Marker(markers, "left_poul_1", {-24, 0.3f, 12})};
  ball._transMidPoul = {Marker(markers, "mid_poul_0", {0, 15, 20}),
                        Marker(markers, "mid_poul_1", kTree + Vec3(0, 6.5f, -1.5f))};
  ball._transRightPoul = {Marker(markers, "right_poul_0", {9, 8, 6}),
                          Marker(markers, "right_poul_1", {24, 0.3f, 12})};
  return ball;
}

// Stands at z -8.4, in front of the backstop at z -12.5, which therefore stays behind the view.
Object& BuildCamera(Object& root) {
  Object& camera = root.AddChild("camera", {-0.1f, 2.9f, -8.4f});
  camera.LookAt({0.4f, 1.7f, 12});
  Camera& lens = camera.Add<Camera>();
  lens.fieldOfView = 40;
  lens.nearest = 0.3f;
  lens.farthest = 400;
  camera.Add<Animator>().AddClips("derby_camera");
  return camera;
}

}  // namespace

void BuildBaseballScene(Object& root) {
  // Opened by itself, for looking at, the derby makes what the title would have made.
  if (!GameDataManager::_this) AddPersistentManagers();

  Object& managers = root.AddChild("managers");
  managers.AddChild("MinigameTutorialManager").Add<MinigameTutorialManager>();
  BaseballGameDataManager& data = managers.AddChild("BaseballGameDataManager").Add<BaseballGameDataManager>();
  // The tables are handed over as text, before the start manager is made at the end.
  data._jsonSwingTime = Table("SwingTime");
  data._jsonBaseballLv = Table("BaseballLv");
  data._jsonNormalReward = Table("NormalReward");
  data._jsonQuestReward = Table("QuestReward");
  managers.AddChild("BaseballGameJudgementManager").Add<BaseballGameJudgementManager>();
  managers.AddChild("BaseballGameItemManager").Add<BaseballGameItemManager>();
  BaseballGameCharacterManager& cast =
      managers.AddChild("BaseballGameCharacterManager").Add<BaseballGameCharacterManager>();

  // Stays at the root's origin, since the mound, the tree and the markers are given as positions
  // measured from home plate.
  Object& world = root.AddChild("world");
  Object& camera = BuildCamera(world);
  BuildField(world);
  BuildTree(world);
  BuildClouds(world);
  BaseballGameBall& ball = BuildBall(world);
  BuildMonkey(world, cast, ball);
  BuildBatter(world, camera, cast);

  BaseballGameUIManager& screen = root.AddChild("BaseballGameUIManager").Add<BaseballGameUIManager>();
  BuildBaseballScreen(root, screen);
  // Looks up by name an object that BuildBaseballScreen must have made just before; the result is
  // dereferenced without a check, so the name has to stay the same in both places.
  Object& banner = BuildStartBanner(*root.FindChild("BaseballUI"));

  // Last, so that everything it sets up has been made.
  BaseballGameStartManager& start = root.AddChild("BaseballGameStartManager").Add<BaseballGameStartManager>();
  start._goStart = banner;
}

}  // namespace squeeze
