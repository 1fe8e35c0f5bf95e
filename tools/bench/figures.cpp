#include "bench/figures.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "app/scene_list.h"
#include "backend/server.h"
#include "backend/store.h"
#include "bench/minigames.h"
#include "bench/stage.h"
#include "bench/stand_setup.h"
#include "bench/way_in.h"
#include "content/navigation_bake.h"
#include "core/game_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "engine/audio/mixer.h"
#include "engine/base/fault.h"
#include "engine/base/pack.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation_data.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "field/area/area_manager.h"
#include "field/characters/character_player.h"
#include "islands/island_table.h"
#include "ocean/ocean_manager.h"
#include "ocean/ocean_pirate_ship.h"
#include "ocean/ocean_pirate_ship_manager.h"
#include "ocean/ocean_player.h"
#include "ocean/ocean_scene.h"
#include "protocol/encoding.h"
#include "protocol/reply.h"
#include "shell/scene/game_loader.h"
#include "stands/juice/juice_game_cup_button.h"
#include "stands/juice/juice_game_ingredient_manager.h"
#include "stands/juice/juice_game_juice_machine_bottom_manager.h"
#include "stands/juice/juice_game_juice_machine_top_manager.h"
#include "stands/juice/juice_game_start_manager.h"
#include "stands/juice/juice_kinds.h"
#include "stands/sell/sell_customer_manager.h"

namespace squeeze::bench {
namespace {

void OpenHomeIsland(Stage& stage) {
  OpenIsland(stage, 0);
  if (!Scenes::Find("stand0")) throw Fault("the home island has no village stand");
}

// The busiest view at a graphics level, as a multiple of the floor measured in the same run: the worst
// island's, which it names.
double FrameOverFloor(int level) {
  const std::string name = level == Graphics::kLowest ? "frame_low" : "frame_high";
  double worst = 0;
  int worstIsland = 0;
  for (int island = 0; island < IslandTable::kIslandCount; ++island) {
    Stage stage(Stage::Server::Own);
    if (!Scenes::IsRegistered(std::string(IslandTable::Scene(island)))) continue;
    stage.SignIn();
    OpenIsland(stage, island);
    Graphics::SetLevel(level);
    const double ratio = stage.FrameOverFloor();
    stage.Keep(fmt::format("{}_island{}", name, island));
    if (ratio > worst) {
      worst = ratio;
      worstIsland = island;
    }
  }
  fmt::print("{}_island {}\n", name, worstIsland);
  return worst;
}

// The village juice stand of the home island open at the lowest graphics level, its board dealt and a cup
// pouring, with the queue in the island above it, as a multiple of the floor measured in the same run.
double StandFrameOverFloor() {
  Stage stage(Stage::Server::Own);
  stage.SignIn();
  OpenHomeIsland(stage);
  OpenBusyJuiceStand([&] { stage.Settle(); });
  JuiceGameJuiceMachineTopManager& top = *JuiceGameJuiceMachineTopManager::_this;
  top.AddJuice(juice::kRed, juice::kCupUnits);
  top.ClickContainer(juice::kRed);
  JuiceGameJuiceMachineBottomManager::_this->GetCupButton(1).Click();
  stage.Settle();
  Graphics::SetLevel(Graphics::kLowest);
  const double ratio = stage.FrameOverFloor();
  stage.Keep("frame_stand");
  return ratio;
}

// The sea at the lowest graphics level in the thick of a fight, as a multiple of the floor measured in the
// same run: a ship out of Price Island with a pirate of each of the first four levels about it at the reach
// of their guns, broadsides of both sides in flight, their smoke and splashes, and the minimap in its corner.
double OceanFrameOverFloor() {
  constexpr int kPirates = 4;
  constexpr float kRing = 16;
  constexpr int kStepsBetweenBroadsides = Time::kStepsPerSecond / 2;
  Stage stage(Stage::Server::Own);
  stage.SignIn();
  OpenIsland(stage, 1);
  GameData& game = GameDataManager::_this->GetGameData();
  game._listOcean = {0, 1, 2, 3, 4, 5, 6, 7};
  game._bOceanFirst = true;
  game._listPirateShip = {0, 1, 2, 3};
  game._listPirateShipCount = {1, 1, 1, 1};
  stage.Open(kOceanScene);
  OceanPlayer* ship = OceanPlayer::_this.Get();
  OceanPirateShipManager* fleet = OceanPirateShipManager::_this.Get();
  if (!ship || !fleet || fleet->_listInstantiate.size() != kPirates)
    throw Fault("the sea has no fight to stage");
  // Every ship outlasts the measure, however they aim.
  ship->_shipInfo._iHp = ship->_iHp = 1 << 20;
  const Vec3 centre = ship->Self().Position();
  for (int k = 0; k < kPirates; ++k) {
    const float turn = static_cast<float>(k) * 2 * kPi / kPirates + kPi / 4;
    const Vec3 at = centre + Vec3(std::sin(turn), 0, std::cos(turn)) * kRing;
    OceanPirateShip* pirate = fleet->_listInstantiate[k].Get();
    if (!pirate || !pirate->_navigation) continue;
    pirate->_navigation->Warp(at);
    pirate->_fHp = 1 << 20;
  }
  int step = 0;
  const auto fight = [&] {
    if (step++ % kStepsBetweenBroadsides == 0) {
      ship->Cannon();
      for (const Ref<OceanPirateShip>& pirate : fleet->_listInstantiate)
        if (pirate) pirate->Cannon();
    }
  };
  for (int i = 0; i < 2 * kStepsBetweenBroadsides; ++i) {
    fight();
    stage.Step();
  }
  Graphics::SetLevel(Graphics::kLowest);
  const double ratio = stage.FrameOverFloor(fight);
  stage.Keep("frame_ocean");
  if (!OceanManager::_this || ship->BrokenCheck()) throw Fault("the fight ended before it was measured");
  return ratio;
}

// An island of the usual size: a round beach 80 m across with a grass plateau on it, and props in a ring.
struct Island {
  Mesh ground;
  std::vector<content::Blocker> blockers;
};

Island MakeIsland() {
  constexpr int kCells = 100;
  constexpr float kShore = 40;
  constexpr float kGrass = 25;
  Island island;
  const auto height = [](float x, float z) {
    const float r = std::hypot(x, z);
    return (r < kGrass ? 0.4f : 0.f) + 0.05f * std::sin(x * 0.7f) * std::cos(z * 0.5f);
  };
  for (int i = 0; i < kCells; ++i) {
    for (int j = 0; j < kCells; ++j) {
      const float x = static_cast<float>(i - kCells / 2);
      const float z = static_cast<float>(j - kCells / 2);
      if (std::hypot(x + 0.5f, z + 0.5f) > kShore) continue;
      const auto first = static_cast<uint32_t>(island.ground.vertices.size());
      for (const Vec2& corner : {Vec2(x, z), Vec2(x, z + 1), Vec2(x + 1, z + 1), Vec2(x + 1, z)}) {
        island.ground.vertices.push_back({AtHeight(corner, height(corner.x, corner.y)), kUp});
      }
      for (const uint32_t k : {0, 1, 2, 0, 2, 3}) island.ground.indices.push_back(first + k);
    }
  }
  for (int k = 0; k < 40; ++k) {
    const float turn = static_cast<float>(k) * 2 * kPi / 40;
    const Vec3 at(std::sin(turn) * 31, 1, std::cos(turn) * 31);
    island.blockers.push_back({.centre = at, .size = {2, 2, 1.5f}, .heading = static_cast<float>(k) * 9});
  }
  return island;
}

template <class Work>
double Milliseconds(int repeats, Work work) {
  std::vector<double> times;
  for (int i = 0; i < repeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    times.push_back(spent.count());
  }
  std::ranges::nth_element(times, times.begin() + times.size() / 2);
  return times[times.size() / 2];
}

// Game seconds a wall second on the home island of a new game, stepping without drawing: its islanders about,
// the avatar walking back and forth by taps and the camera following.
double SimulationOverRealtime() {
  constexpr int kSteps = 20 * Time::kStepsPerSecond;
  constexpr int kStepsBetweenTaps = 2 * Time::kStepsPerSecond;
  const Vec2 kTaps[] = {{120, -200}, {-150, 150}};
  TemporaryFolder data;
  Engine engine(EngineOptions{.dataFolder = data.Get()});
  RegisterScenes();
  Scenes::Load(kGameScene);
  for (int i = 0; i < 2 * Time::kStepsPerSecond; ++i) engine.Step();
  const double spent = Milliseconds(1, [&] {
    for (int i = 0; i < kSteps; ++i) {
      if (i % kStepsBetweenTaps == 0) {
        const Vec2 tap = kTaps[(i / kStepsBetweenTaps) % 2];
        Input::Push(TouchEvent{TouchEvent::Kind::Down, 0, tap});
        Input::Push(TouchEvent{TouchEvent::Kind::Up, 0, tap});
      }
      engine.Step();
    }
  });
  return (static_cast<double>(kSteps) / Time::kStepsPerSecond) / (spent / 1000);
}

double NavigationBake() {
  const Island island = MakeIsland();
  return Milliseconds(5, [&] { content::BakeNavigation(island.ground, island.blockers, {}, {"bench", 1}); });
}

// One step of 60 walkers with colliders crossing the island, past a few triggers.
double WalkersStep() {
  const Island island = MakeIsland();
  const auto data = std::make_shared<const NavigationData>(
      Unpack<NavigationData>(content::BakeNavigation(island.ground, island.blockers, {}, {"bench", 1})));
  TemporaryFolder folder;
  Engine engine(EngineOptions{.dataFolder = folder.Get()});
  Object& root = Scenes::Main();
  root.AddChild("island").Add<NavSurface>(data);
  root.AddChild("ground").Add<MeshCollider>(std::make_shared<const Mesh>(island.ground));
  for (int k = 0; k < 8; ++k) {
    Object& zone = root.AddChild("zone", {k * 6.f - 21, 0, 0});
    zone.Add<BoxCollider>(Vec3(3, 2, 3)).SetTrigger(true);
  }
  for (int k = 0; k < 60; ++k) {
    const float turn = static_cast<float>(k) * 2 * kPi / 60;
    Object& walker = root.AddChild("walker", {std::sin(turn) * 35, 0, std::cos(turn) * 35});
    walker.Add<CapsuleCollider>(0.3f, 1.6f, Vec3(0, 0.8f, 0));
    NavAgent& agent = walker.Add<NavAgent>();
    agent.SetDestination(-walker.Position());
  }
  engine.Step();
  return Milliseconds(120, [&] { engine.Step(); });
}

// The device's thread mixing one second of a track and a dozen effects at once, in milliseconds of a core.
double SoundMix() {
  Mixer mixer;
  auto track = std::make_shared<SoundSamples>();
  track->values.resize(2 * 10 * Mixer::kRate, 0.1f);
  auto effect = std::make_shared<SoundSamples>();
  effect->values.resize(2 * Mixer::kRate / 2, 0.1f);
  std::vector<VoiceState> voices = {{.id = 1, .samples = track, .loop = true, .gain = 0.8f}};
  for (uint64_t k = 2; k < 14; ++k)
    voices.push_back({.id = k, .samples = effect, .loop = true, .gain = 0.5f});
  mixer.Follow(voices, false);
  constexpr int kBuffer = 1024;
  std::vector<float> out(2 * kBuffer);
  return Milliseconds(9, [&] {
    for (int done = 0; done < Mixer::kRate; done += kBuffer) mixer.Mix(out.data(), kBuffer);
  });
}

// A save set of about 200 KB, shaped like the game's: many small records of numbers and names.
std::string SaveOf200Kb(int seed) {
  nlohmann::ordered_json stands = nlohmann::ordered_json::array();
  for (size_t i = 0, size = 0; size < (200 << 10); ++i) {
    stands.push_back({{"_iIndex", i},
                      {"_strName", fmt::format("stand {} of {}", i, seed)},
                      {"_fSales", i * 1.25},
                      {"_listStock", {i % 7, i % 11, i % 13, seed}}});
    size += stands.back().dump().size() + 1;
  }
  return nlohmann::ordered_json{{"save0", {{"_listStand", stands}}}}.dump();
}

constexpr int kUploadClients = 64;
constexpr int kUploadsEach = 8;
constexpr int kRounds = 3;

// Saves a second that one thread commits straight to a fresh database, with the server's own settings.
double CommitsPerSecond(const std::string& save) {
  TemporaryFolder folder;
  backend::Store store(folder.Get() / "direct.db");
  const int64_t account = store.SignUp("1", "bench", "device");
  constexpr int kCommits = kUploadClients * kUploadsEach / 4;
  const double spent = Milliseconds(1, [&] {
    for (int i = 0; i < kCommits; ++i)
      store.WriteSave(account, {.data = save, .deviceHash = "device", .userName = "n", .franchiseName = "f"});
  });
  return kCommits / (spent / 1000);
}

std::string FormOf(const std::string& json) {
  const std::string data = protocol::Encode(json);
  return httplib::detail::params_to_query_str({{"data", data}, {"size", std::to_string(data.size())}});
}

// The upload form of each of 64 new players, on a fresh server.
std::vector<std::string> UploadsOfNewPlayers(const backend::Server& server, const std::string& save) {
  httplib::Client client("127.0.0.1", server.Port());
  std::vector<std::string> uploads;
  for (int i = 0; i < kUploadClients; ++i) {
    const std::string device = fmt::format("device-{}", i);
    const nlohmann::ordered_json signUp = {{"platform_type", "1"}, {"platform_id", device}};
    const auto result =
        client.Post("/2_signup.php", FormOf(signUp.dump()), "application/x-www-form-urlencoded");
    const auto reply = result ? protocol::ReadReply(result->body) : std::nullopt;
    if (!reply) throw std::runtime_error("the server did not sign up a player");
    const std::string id = nlohmann::ordered_json::parse(*reply).value("user_id", "");
    std::string upload =
        nlohmann::ordered_json{{"user_id", id},        {"device_id", device}, {"type", "0"},
                               {"game_data", nullptr}, {"user_name", "n"},    {"user_xp", "1"},
                               {"frn_name", "f"}}
            .dump();
    upload.replace(upload.find("null"), 4, save);
    uploads.push_back(FormOf(upload));
  }
  return uploads;
}

// Acknowledged uploads a second, from 64 clients at once, each uploading one after another.
double UploadsPerSecond(const backend::Server& server, const std::vector<std::string>& uploads) {
  std::atomic<int> acknowledged = 0;
  const double spent = Milliseconds(1, [&] {
    std::vector<std::thread> clients;
    for (int i = 0; i < kUploadClients; ++i)
      clients.emplace_back([&, i] {
        httplib::Client client("127.0.0.1", server.Port());
        client.set_read_timeout(60);
        client.set_write_timeout(60);
        for (int k = 0; k < kUploadsEach; ++k) {
          const auto result =
              client.Post("/5_set_gamedata.php", uploads[i], "application/x-www-form-urlencoded");
          const auto reply = result ? protocol::ReadReply(result->body) : std::nullopt;
          if (reply && reply->starts_with(R"({"result":"1")")) ++acknowledged;
        }
      });
    for (std::thread& client : clients) client.join();
  });
  if (acknowledged != kUploadClients * kUploadsEach)
    throw std::runtime_error("uploads failed during the measure");
  return acknowledged / (spent / 1000);
}

double Median(std::vector<double> values) {
  std::ranges::nth_element(values, values.begin() + values.size() / 2);
  return values[values.size() / 2];
}

// Durable uploads a second of a 200 KB save through the server, over the rate at which one thread commits
// the same saves straight to the database with the same settings. The two alternate, as the disk's own
// speed wanders, and each gives its median.
double UploadOverSqlite() {
  const std::string save = SaveOf200Kb(1);
  TemporaryFolder folder;
  const backend::Server server({.dataFolder = folder.Get(), .log = [](std::string_view) {}});
  const std::vector<std::string> uploads = UploadsOfNewPlayers(server, save);
  std::vector<double> served, direct;
  for (int round = 0; round < kRounds; ++round) {
    direct.push_back(CommitsPerSecond(save));
    served.push_back(UploadsPerSecond(server, uploads));
  }
  fmt::print("upload_per_second {:.3g}\nsqlite_commit_per_second {:.3g}\n", Median(served), Median(direct));
  return Median(served) / Median(direct);
}

// The way in is played once a run with the stand game and once with the tour of the islands, each in a
// process of its own, for all their figures.
const WayIn& WayInOnce() {
  static const WayIn figures = MeasureWayIn(false);
  return figures;
}

const WayIn& TourOnce() {
  static const WayIn figures = MeasureWayIn(true);
  return figures;
}

const std::map<std::string, std::function<double()>>& Figures() {
  static const std::map<std::string, std::function<double()>> figures = {
      {"frame_low_x_floor", [] { return FrameOverFloor(Graphics::kLowest); }},
      {"frame_high_x_floor", [] { return FrameOverFloor(Graphics::kHighest); }},
      {"frame_stand_x_floor", StandFrameOverFloor},
      {"frame_ocean_x_floor", OceanFrameOverFloor},
      {"navigation_bake_ms", NavigationBake},
      {"walkers_step_ms", WalkersStep},
      {"sound_mix_ms_per_second", SoundMix},
      {"upload_x_sqlite", UploadOverSqlite},
      {"sim_x_realtime", SimulationOverRealtime},
      {"title_ms", [] { return WayInOnce().titleMilliseconds; }},
      {"island_ms",
       [] {
         fmt::print("island_ms_island {}\n", TourOnce().worstIsland);
         return TourOnce().islandMilliseconds;
       }},
      {"ocean_ms", [] { return TourOnce().oceanMilliseconds; }},
      {"frame_minigame_x_floor",
       [] {
         fmt::print("frame_minigame_game {}\n", MinigamesOnce().frame.game);
         return MinigamesOnce().frame.value;
       }},
      {"minigame_in_ms",
       [] {
         fmt::print("minigame_in_game {}\n", MinigamesOnce().in.game);
         return MinigamesOnce().in.value;
       }},
      {"minigame_out_ms",
       [] {
         fmt::print("minigame_out_game {}\n", MinigamesOnce().out.game);
         return MinigamesOnce().out.value;
       }},
      {"peak_mib",
       [] {
         fmt::print("peak_tour_mib {:.3g}\n", TourOnce().peakMebibytes);
         return WayInOnce().peakMebibytes;
       }},
  };
  return figures;
}

}  // namespace

std::vector<std::string> FigureNames() {
  std::vector<std::string> names;
  for (const auto& [name, measure] : Figures()) names.push_back(name);
  return names;
}

double Measure(const std::string& name) { return Figures().at(name)(); }

namespace {
std::filesystem::path pictureFolder;
}

void KeepPicturesIn(const std::filesystem::path& folder) { pictureFolder = folder; }

const std::filesystem::path& PictureFolder() { return pictureFolder; }

}  // namespace squeeze::bench
