#include "playtest/runner.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <set>

#include <nlohmann/json.hpp>

#include "app/options.h"
#include "app/scene_list.h"
#include "backend/server.h"
#include "core/game_data_manager.h"
#include "core/save/combined_save.h"
#include "core/save/save_files.h"
#include "engine/base/fault.h"
#include "engine/base/text.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/input.h"
#include "engine/platform/resources.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_router.h"
#include "field/characters/character_player.h"
#include "islands/island_grid.h"
#include "islands/script_commands.h"
#include "minigames/minigame_data_manager.h"
#include "ocean/ocean_manager.h"
#include "playtest/bat.h"
#include "playtest/deliver.h"
#include "playtest/draw.h"
#include "playtest/fight.h"
#include "playtest/fumble.h"
#include "playtest/lexicon.h"
#include "playtest/pour.h"
#include "playtest/quiz.h"
#include "playtest/serve_juice.h"
#include "playtest/serve_waffle.h"
#include "playtest/view.h"
#include "server/account/login_manager.h"
#include "server/services/server_address.h"
#include "server/services/torvane_define.h"
#include "server/services/torvane_manager.h"
#include "server/transport/www_manager.h"
#include "shell/cash_shop/cash_shop_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_quest_manager.h"
#include "shell/scene/game_loader.h"
#include "shell/title/title_03.h"
#include "shell/title/title_managers.h"
#include "stands/customers/main_game_info_manager.h"
#include "stands/juice/juice_game_start_manager.h"
#include "stands/juice/juice_game_tutorial_manager.h"
#include "stands/main_game_data_manager.h"
#include "story/quests/quest_manager.h"
#include "story/quests/quest_screens.h"
#include "story/script/game_event_manager.h"
#include "story/stage/event_talk_manager.h"
#include "story/tutorial/tutorial_manager.h"

namespace squeeze::playtest {
namespace {

constexpr float kDefaultPatience = 30;
// A finger stays down this long in a tap, as a person's does.
constexpr float kTapSeconds = 0.1f;
constexpr const char* kFailureShot = "playtest-failure.png";
constexpr const char* kFailureSave = "playtest-failure-save.json";
// The island's top bar: the game scene is up.
const Target kIsland{.kind = Target::Kind::Name, .text = "hud/top"};
// A walk ends this near the object, in world units: about a character's height.
constexpr float kWalkReach = 2.5f;
// What the player flies over an island.
constexpr const char* kHelicopter = "Helicopter";
// The yes of the question a lost lesson asks: another try now?
const Target kTryAgain{.kind = Target::Kind::Name, .text = "popup/card/yes"};
// Real seconds that a reply of the game's own server is awaited before the game steps on without it.
constexpr float kReplyWait = 10;
constexpr float kWalkPatience = 60;
// How long an event's talk may take to read to its end.
constexpr float kTalkPatience = 60;
// How long answer waits for its question, and the moment it takes before touching it.
constexpr float kAnswerPatience = 2;
constexpr float kAnswerPause = 0.5f;
// How long an event goes without a talk line before read takes it to wait for something else.
constexpr float kReadQuiet = 4;
// How long a stand game may take to play to its end.
constexpr float kServePatience = 900;
// Each tap of a walk goes at most this far from the avatar on the screen, and keeps clear of the screen's
// edges and of the top bar, in pixels.
constexpr float kWalkStride = 360;
constexpr float kWalkMargin = 60;
// A fight at sea lasts this long unless the script says.
constexpr float kFightSeconds = 60;
constexpr float kWalkTopBar = 200;
// After a tap the avatar walks this long before the next, unless it stops sooner.
constexpr float kWalkLeg = 1.5f;
// A tap after which the avatar moved less than this, in world units, missed the ground; the next turns this
// far aside, in radians.
constexpr float kWalkMiss = 0.05f;
constexpr float kWalkDetour = 0.6f;
// A shot matches another when no more than this share of its pixels differ by more than this in a channel.
// Two runs of one script differ a little wherever the server's real time has moved the clock on (the water,
// a bobbing head); a black box where a portrait belongs is a quarter of the screen.
constexpr int kShotChannelSlack = 24;
constexpr double kShotPixelSlack = 0.03;
// How long the way from the splash to the island may take, past the title, the terms and the loading screen.
constexpr float kWayInPatience = 60;
// The moment a player takes before touching what has just come up on the title.
constexpr float kTitlePause = 0.5f;

// The edits to the stands' own record, which lives in a file of its own, begin so.
constexpr std::string_view kStandRecord = "/save_maingame_data/";
// And those to the mini-games' records, each in a file of its own.
constexpr std::array<std::string_view, 5> kMinigameRecords = {
    "/save_juice/", "/save_monkey/", "/save_delivery/", "/save_poun/", "/save_sphinx/"};

// A developer's snapshot is the game's own save alone, as the start menu loads it; `export` writes the
// combined one.
std::optional<Json> AsCombinedSave(const std::string& text) {
  std::optional<Json> read = ReadJson(text);
  if (!read || !read->is_object() || read->contains("save0") || !read->contains("_listMapData")) return read;
  return Json{{"save0", std::move(*read)}};
}

bool EditsStandRecord(const std::string& edit) {
  return edit.starts_with(kStandRecord) ||
         std::ranges::any_of(kMinigameRecords,
                             [&](std::string_view record) { return edit.starts_with(record); });
}

// What ends a run: an unmet expectation, a fault, a script that asks for the impossible.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The player quits at this touch. No failure, so that nothing on the way catches it.
struct QuitHere {};

int StepsIn(float seconds) {
  return std::max(1, static_cast<int>(std::lround(seconds * Time::kStepsPerSecond)));
}

}  // namespace

const std::map<std::string, Runner::Handler, std::less<>> Runner::kHandlers = {
    {"wait", &Runner::Wait},         {"tap", &Runner::Tap},           {"hold", &Runner::Hold},
    {"drag", &Runner::Drag},         {"wheel", &Runner::Wheel},       {"back", &Runner::Back},
    {"type", &Runner::Type},         {"until", &Runner::Until},       {"expect", &Runner::Expect},
    {"screen", &Runner::Screen},     {"shot", &Runner::Shot},         {"monkey", &Runner::Monkey},
    {"export", &Runner::Export},     {"remember", &Runner::Remember}, {"unchanged", &Runner::Unchanged},
    {"login", &Runner::Login},       {"restart", &Runner::Restart},   {"network", &Runner::Network},
    {"requests", &Runner::Requests}, {"walk", &Runner::Walk},         {"talk", &Runner::Talk},
    {"read", &Runner::Read},         {"lesson", &Runner::Lesson},     {"serve", &Runner::Serve},
    {"tired", &Runner::PlayIf},      {"unmet", &Runner::PlayIf},      {"checkpoint", &Runner::Checkpoint},
    {"asked", &Runner::PlayIf},      {"unasked", &Runner::PlayIf},    {"waiting", &Runner::PlayIf},
    {"answer", &Runner::Answer},     {"comeback", &Runner::ComeBack}, {"fight", &Runner::Fight},
    {"pour", &Runner::Pour},         {"sail", &Runner::Sail},         {"port", &Runner::Port},
    {"fly", &Runner::Fly},           {"deliver", &Runner::Deliver},   {"bat", &Runner::Bat},
    {"quiz", &Runner::Quiz},         {"draw", &Runner::DrawOnPaper},
};

Runner::Runner(RunOptions options)
    : _options(std::move(options)),
      _pacing(_options.pace, _options.language),
      _standSkill(_pacing.Stand(static_cast<unsigned>(_options.seed))),
      _monkey(_options.seed) {
  if (_options.dataFolder.empty()) {
    _freshInstall = std::make_unique<TemporaryFolder>();
    _options.dataFolder = _freshInstall->Get();
  }
  // Where ./play starts, unless the game is made on an island or comes from a save, which open on the island
  // with its guest signed in.
  if (_options.scene.empty())
    _options.scene = _options.island >= 0 || !_options.save.empty() ? kGameScene : kSplashScene;
  // A developer's scene plays as ./play opens it: on a folder of its own, with no server.
  _developer = IsDeveloperScene(_options.scene);
  if (_developer) {
    _options.dataFolder /= kDeveloperFolder;
  } else if (_options.server.empty()) {
    _server = std::make_unique<squeeze::backend::Server>(squeeze::backend::ServerOptions{
        .dataFolder = _options.dataFolder / "server",
        .threads = 2,
        .settings = squeeze::backend::OwnServerSettings(EngineOptions().resourceFolder.string()),
        .log = [](std::string_view) {}});
    TorvaneDefine::SetServer(_server->Address());
  } else {
    const std::optional<ServerAddress> server = NamedServer(_options.server, _options.dataFolder);
    if (!server) throw std::runtime_error(fmt::format("{} is no http or https address", _options.server));
    SetGameServerAddress(server->url);
    _options.dataFolder = server->dataFolder;
  }
  WWWManager::onPost = [this](const std::string& page) { _sentPages.push_back(page); };
  GameEventManager::onTalkLine = [this](const std::string& text) {
    _talkShown.push_back(text);
    ++_talkLines;
    _lineShownAt = _steps;
  };
  if (_options.killAtRename > 0) {
    SetWriteFaultForTests(
        [renames = 0L, last = _options.killAtRename](const Path& file, WriteStep step) mutable {
          const bool gameFile =
              std::ranges::find(SaveFiles::kGameFiles, file.stem().string()) != SaveFiles::kGameFiles.end();
          if (step != WriteStep::Rename || !gameFile || ++renames < last) return false;
          fmt::print("killed before {} was put in place\n", file.filename().string());
          std::fflush(stdout);
          std::_Exit(kKilledExit);
        });
  }
}

Runner::~Runner() {
  if (_options.killAtRename > 0) SetWriteFaultForTests(nullptr);
  WWWManager::onPost = nullptr;
  GameEventManager::onTalkLine = nullptr;
  _server.reset();
  _renderer.reset();
  _engine.reset();
  _window.reset();
}

void Runner::Launch() {
  _engine.emplace(EngineOptions{.dataFolder = _options.dataFolder, .seed = _options.seed});
  // The server inside the game is always within reach; a developer's scene asks no network.
  if (_server || _developer) Http::SetReachable(true);
  ui::Text::SetLanguage(_options.language);
  lexicon::Use(_options.language);
  if (!_options.save.empty()) {
    // Only the first launch starts from it; a restart finds what the game made of it.
    const std::optional<std::string> text = ReadFile(_options.save);
    if (!text) throw Failure(fmt::format("cannot read {}", _options.save.string()));
    std::optional<Json> saved = AsCombinedSave(*text);
    if (!saved) throw Failure(fmt::format("{} is no save: it is not JSON", _options.save.string()));
    if (const std::optional<std::string> fault = CombinedSave::GameDataSave(*saved)) {
      throw Failure(fmt::format("{} is no save: {}", _options.save.string(), *fault));
    }
    _options.save.clear();
    if (_options.scene == kGameScene) _savedGame = saved->dump();
  }
  RegisterScenes();
  if (_options.island >= 0) {
    // Only the first launch makes the game; a restart plays what it saved.
    StartOnIsland(_options.island);
    _options.island = -1;
  } else if (_options.scene == kGameScene) {
    // Straight back into the island, past the title, with its guest signed in, so that its saves go up.
    AddPersistentManagers();
    Step();
    if (!GameDataManager::_this->LoadData())
      throw Failure("the saved game could not be read after the restart");
    const std::optional<std::string> saved = std::exchange(_savedGame, std::nullopt);
    if (saved) ChangeGame(*GameDataManager::_this);
    SignIn();
    if (saved) RestoreStandRecords(*saved);
  }
  Scenes::Load(_options.scene);
  Step();
}

namespace {

// Saves the character as shown at its cell of the island's placement file.
void Awaken(MapData& map, int island, int index) {
  const std::string file = fmt::format("Script/m{}s", island);
  if (Resources::Exists(file))
    for (const std::string& line : Resources::Lines(file)) {
      const MapInfoCharacter placed(line);
      if (placed._iCharacterIndex != index || Trim(line).empty()) continue;
      const Vec2 ground = IslandGrid::Position(island, placed._iPositionX, placed._iPositionY);
      MapDataCharacter record;
      record._iIndex = index;
      record._bActiiveSelf = true;
      record._vecPosition = {ground.x, 0, ground.y};
      record._vecAngle = {0, 180, 0};
      // A new game keeps a hidden record of each; the shown one takes its place, so that only one is read.
      const auto saved = std::ranges::find(map._listCharacter, index, &MapDataCharacter::_iIndex);
      if (saved != map._listCharacter.end())
        *saved = record;
      else
        map._listCharacter.push_back(record);
      return;
    }
  throw Failure(fmt::format("character {} is not placed on island {}", index, island));
}

}  // namespace

void Runner::StartOnIsland(int island) {
  AddPersistentManagers();
  Step();
  GameDataManager& data = *GameDataManager::_this;
  for (int i = 0; i < GameDataManager::kIslandCount; ++i) data.GetMapData(i)._bIsFirst = false;
  data.SetAreaIndex(island);
  for (const std::string& awake : _options.awake) {
    int on = island, index = 0;
    if (std::sscanf(awake.c_str(), "%d:%d", &on, &index) != 2) on = island, index = std::atoi(awake.c_str());
    if (on < 0 || on >= GameDataManager::kIslandCount)
      throw Failure(fmt::format("{} names no island as ISLAND:INDEX", awake));
    Awaken(data.GetMapData(on), on, index);
  }
  ChangeGame(data);
  SignIn();
  // A guest's first sign-in starts the stands' and the mini-games' own records afresh, so the edits to them
  // are made once more.
  if (std::ranges::any_of(_options.edits, EditsStandRecord)) EditStandRecord();
}

void Runner::ChangeGame(GameDataManager& data) {
  if (_options.hp >= 0) data.SetHp(_options.hp);
  if (_options.day > 0) data.SetDay(_options.day);
  if (_options.cp >= 0) data.SetCp(_options.cp);
  if (_options.gold >= 0) data.SetGold(_options.gold);
  if (_options.xp >= 0) data.SetXp(_options.xp);
  // A quest that a new game does not list yet is met as the story would meet it, on the game's day.
  for (const std::string& quest : _options.quests) {
    int number = 0, state = 0;
    if (std::sscanf(quest.c_str(), "%d:%d", &number, &state) != 2 || number < 0 ||
        number >= static_cast<int>(kScriptQuests.size()))
      throw Failure(fmt::format("{} names no quest as QUEST:STATE", quest));
    if (QuestData* record = data.GetQuestData(number))
      record->_eQuestState = static_cast<E_QUEST_STATE>(state);
    else
      data.GetGameData()._listQuestData.emplace_back(number, static_cast<E_QUEST_STATE>(state),
                                                     data.GetDay());
  }
  if (!data.WriteSaveSet()) throw Failure("the game could not be saved");
  if (!_options.edits.empty()) EditNewGame(data);
}

// A guest of the game's server, as the title would have made it, so that the island's saves go up: the
// server first names the game server, then the guest signs in there.
void Runner::SignIn() {
  if (!TorvaneManager::_this) throw Failure("there is no server client here");
  TorvaneManager::_this->Send(TorvaneManager::SERVER_STATE::ISSUE);
  WaitForTheServer("the server's greeting");
  LoginManager::_this->GuestLogin();
  WaitForTheServer("the login");
}

void Runner::EditNewGame(GameDataManager& data) {
  WriteEdits([](const std::string&) { return true; });
  if (!data.LoadData()) throw Failure("the edited game could not be read back");
  if (CashShopManager::_this) CashShopManager::_this->LoadCashData();
  // The mini-games' records, such as "/save_delivery/_iLevel", live in files of their own.
  if (MinigameDataManager::_this) MinigameDataManager::_this->LoadSaveData();
}

void Runner::RestoreStandRecords(const std::string& saved) {
  // The guest's first sign-in started them afresh: they are put back as the save had them, then edited.
  Json records = CombinedSave::GetGameDataToJson();
  const Json own = ReadJson(saved).value_or(Json::object());
  for (const auto& [name, record] : own.items())
    if (name != "save0") records[name] = record;
  if (const std::optional<std::string> fault = CombinedSave::GameDataSave(records))
    throw Failure(fmt::format("the save's own records could not be put back: {}", *fault));
  if (MainGameDataManager::_this) MainGameDataManager::_this->LoadSaveData();
  if (MinigameDataManager::_this) MinigameDataManager::_this->LoadSaveData();
  if (std::ranges::any_of(_options.edits, EditsStandRecord)) EditStandRecord();
}

void Runner::EditStandRecord() {
  WriteEdits(EditsStandRecord);
  if (MainGameDataManager::_this) MainGameDataManager::_this->LoadSaveData();
  if (MinigameDataManager::_this) MinigameDataManager::_this->LoadSaveData();
}

void Runner::WriteEdits(const std::function<bool(const std::string&)>& which) {
  Json saved = CombinedSave::GetGameDataToJson();
  for (const std::string& edit : _options.edits) {
    if (!which(edit)) continue;
    const size_t equals = edit.find('=');
    if (equals == std::string::npos) throw Failure(fmt::format("{} is no /json/pointer=value", edit));
    const std::string value = edit.substr(equals + 1);
    try {
      saved[Json::json_pointer(edit.substr(0, equals))] = ReadJson(value).value_or(Json(value));
    } catch (const Json::exception& mistake) {
      throw Failure(fmt::format("{}: {}", edit, mistake.what()));
    }
  }
  if (const std::optional<std::string> fault = CombinedSave::GameDataSave(saved))
    throw Failure(fmt::format("the edited game is no save: {}", *fault));
}

bool Runner::Play(const std::vector<Command>& script, const std::string& name) {
  const Command* current = nullptr;
  try {
    Launch();
    // Where a player who quits comes back to: after the last checkpoint, or, before the first, after the way
    // in to the island.
    std::optional<size_t> comeBack;
    for (size_t i = 0; i < script.size();) {
      // A script that starts on the island, or goes to sea at once, comes back before its first command.
      if (!comeBack && Locate(kIsland)) comeBack = i;
      const Command& command = script[i++];
      current = &command;
      const long steps = _steps, paced = _pacing.Reading() + _pacing.Looking();
      try {
        (this->*kHandlers.at(command.verb))(command);
      } catch (const QuitHere&) {
        fmt::print("Quit at touch {} ({}:{}), and started again.\n", _touches, command.file, command.line);
        Restart(command);
        // Before the island, the script's own way in is played again.
        if (comeBack) {
          ReachTheIsland();
          StepFor(1);
        }
        i = comeBack.value_or(0);
        continue;
      }
      i += std::exchange(_skip, 0);
      _pacing.Count(command.file, command.verb, _steps - steps,
                    _pacing.Reading() + _pacing.Looking() - paced);
      if (command.verb != "wait" && _steps != steps) _sightStep = _steps;
      // One at sea is not a place to come back to: the game starts again on the island the ship left.
      if ((command.verb == "checkpoint" && !OceanManager::_this) || (!comeBack && Locate(kIsland)))
        comeBack = i;
      // A game started again is met as it comes back only by the commands right after the checkpoint.
      if (command.verb != "checkpoint" && command.verb != "comeback") _cameBack = false;
    }
    // How long the run took the game, restarts and all, and how much it read: a player at the script's pace
    // needs as long, and one who reads each line needs a few seconds more a line.
    fmt::print("{}: {:.1f} minutes of play, {} lines of talk, {} touches\n", name,
               _steps / static_cast<double>(Time::kStepsPerSecond) / 60.0, _talkLines, _touches);
    if (_pacing.Careful())
      fmt::print("At the {} pace, in minutes: {}\n",
                 _options.pace == Pace::Newcomer ? "newcomer's" : "careful",
                 _pacing.Summary(Time::kStepsPerSecond));
    return true;
  } catch (const std::exception& failure) {
    const std::string where = current ? fmt::format("{}:{}: ", current->file, current->line) : "";
    fmt::print(stderr, "{}{}\n", where, failure.what());
    try {
      if (_engine && WriteFileSafely(kFailureShot, Draw().Capture().ToPng())) {
        fmt::print(stderr, "The screen at that moment is in {}.\n", kFailureShot);
      }
      if (_engine && _options.quitAt > 0 &&
          WriteFileSafely(kFailureSave, WriteJson(CombinedSave::GetGameDataToJson())))
        fmt::print(stderr, "The save at that moment is in {}.\n", kFailureSave);
    } catch (const std::exception& noPicture) {
      fmt::print(stderr, "No screenshot: {}\n", noPicture.what());
    }
    return false;
  }
}

void Runner::CountTouch() {
  if (++_touches == _options.quitAt) throw QuitHere{};
}

void Runner::Step() {
  // The server answers in real time and the game's clock is virtual: each reply is awaited before the game
  // steps on, so that a request takes the same game time however busy the machine is, and a seed repeats.
  AwaitReplies();
  _engine->Step();
  ++_steps;
  AwaitReplies();
  const std::vector<std::string> faults = TakeFaults();
  if (!faults.empty()) throw Failure(fmt::format("the game reported a fault: {}", fmt::join(faults, "; ")));
}

void Runner::AwaitReplies() {
  if (WWWManager::_this && WWWManager::_this->IsRequesting()) Http::AwaitReplies(kReplyWait);
}

void Runner::StepFor(float seconds) {
  for (int i = StepsIn(seconds); i > 0; --i) Step();
}

void Runner::StepUntil(const Target& target, bool gone, float seconds) {
  for (int i = StepsIn(seconds); Locate(target).has_value() == gone; --i) {
    if (i == 0) {
      throw Failure(fmt::format("{} {} after {} s", target.Describe(), gone ? "still shows" : "does not show",
                                seconds));
    }
    Step();
  }
}

Vec2 Runner::Where(const Target& target) {
  const std::optional<Vec2> point = Locate(target);
  if (!point) throw Failure(fmt::format("{} does not show", target.Describe()));
  return *point;
}

void Runner::Touch(int kind, Vec2 point, int finger) {
  Input::Push(TouchEvent{static_cast<TouchEvent::Kind>(kind), finger, point});
  Step();
  if (kind == static_cast<int>(TouchEvent::Kind::Down) && finger == 0) CountTouch();
}

Renderer& Runner::Draw() {
  if (!_renderer) {
    _window = _options.shownWindow ? Window::OpenShown(Pixels(kScreenWidth, kScreenHeight))
                                   : Window::OpenOffscreen(Pixels(kScreenWidth, kScreenHeight));
    _renderer = std::make_unique<Renderer>(*_window);
  }
  return *_renderer;
}

void Runner::Wait(const Command& command) { StepFor(command.Number(0, 0)); }

void Runner::Tap(const Command& command) {
  Where(command.targets[0]);
  LookBeforeTouching();
  const Vec2 point = Where(command.targets[0]);
  Touch(static_cast<int>(TouchEvent::Kind::Down), point);
  StepFor(kTapSeconds);
  Touch(static_cast<int>(TouchEvent::Kind::Up), point);
}

void Runner::Hold(const Command& command) {
  const Vec2 point = Where(command.targets[0]);
  Touch(static_cast<int>(TouchEvent::Kind::Down), point);
  StepFor(command.Number(0, 1));
  Touch(static_cast<int>(TouchEvent::Kind::Up), point);
}

void Runner::Drag(const Command& command) {
  const Vec2 from = Where(command.targets[0]);
  const Vec2 to = Where(command.targets[1]);
  const int steps = StepsIn(command.Number(0, 0.5f));
  Touch(static_cast<int>(TouchEvent::Kind::Down), from);
  for (int i = 1; i <= steps; ++i) {
    Touch(static_cast<int>(TouchEvent::Kind::Move), Mix(from, to, static_cast<float>(i) / steps));
  }
  Touch(static_cast<int>(TouchEvent::Kind::Up), to);
}

void Runner::Wheel(const Command& command) {
  Input::Push(WheelEvent{command.Number(0, 0), Input::Pointer()});
  Step();
}

void Runner::Back(const Command&) {
  LookBeforeTouching();
  Input::Push(Key::Back);
  Step();
  CountTouch();
}

void Runner::Type(const Command& command) {
  Input::Push(TextEvent{command.words[0]});
  Step();
  CountTouch();
}

void Runner::Answer(const Command& command) {
  // A question that comes only some of the time, such as a popularity level reached after a stand game.
  for (int steps = StepsIn(command.Number(0, kAnswerPatience)); steps > 0; --steps) {
    if (Locate(command.targets[0])) {
      StepFor(kAnswerPause);
      Tap(command);
      return;
    }
    Step();
  }
}

void Runner::Until(const Command& command) {
  StepUntil(command.targets[0], command.negated, command.Number(0, kDefaultPatience));
}

void Runner::Expect(const Command& command) {
  if (command.targets.empty())
    return command.words[0] == "quest" ? ExpectQuest(command) : ExpectSave(command);
  const bool shows = Locate(command.targets[0]).has_value();
  if (shows == command.negated) {
    throw Failure(
        fmt::format("expected {} {}", command.targets[0].Describe(), shows ? "to be gone" : "to show"));
  }
}

void Runner::ExpectSave(const Command& command) {
  const std::string& pointer = command.words[0];
  Json saved = CombinedSave::Unmasked(CombinedSave::GetGameDataToJson());
  // The device's own file is no part of the combined save, and is checked beside it.
  if (const std::optional<std::string> device = ReadFile(SaveFiles::PathOf(SaveFiles::kAppFile)))
    if (std::optional<Json> read = ReadJson(*device))
      saved[std::string(SaveFiles::kAppFile)] = std::move(*read);
  Json::json_pointer where;
  try {
    where = Json::json_pointer(pointer);
  } catch (const Json::exception&) {
    throw Failure(fmt::format("{} is not a /json/pointer", pointer));
  }
  if (command.negated) {
    if (saved.contains(where)) throw Failure(fmt::format("the save still has {}", pointer));
    return;
  }
  if (!saved.contains(where)) throw Failure(fmt::format("the save has no {}", pointer));
  const std::string& op = command.words[1];
  const Json expected = ReadJson(command.words[2]).value_or(Json(command.words[2]));
  const Json& actual = saved[where];
  const std::map<std::string, bool, std::less<>> outcomes = {
      {"==", actual == expected}, {"!=", actual != expected}, {"<", actual < expected},
      {"<=", actual <= expected}, {">", actual > expected},   {">=", actual >= expected}};
  const auto outcome = outcomes.find(op);
  if (outcome == outcomes.end()) throw Failure(fmt::format("there is no operator {}", op));
  if (!outcome->second) {
    throw Failure(fmt::format("expected save {} {} {}, but it is {}", pointer, op, WriteJson(expected),
                              WriteJson(actual)));
  }
}

void Runner::ExpectQuest(const Command& command) {
  const std::optional<int> quest = ParseInt(command.words[1]);
  const std::optional<int> state = command.negated ? std::optional(0) : ParseInt(command.words[2]);
  if (!quest || !state) throw Failure("a quest and its state are numbers, as in expect quest 101 3");
  const Json saved = CombinedSave::GetGameDataToJson();
  const Json::json_pointer list("/save0/_listQuestData");
  if (!saved.contains(list) || !saved.at(list).is_array()) throw Failure("the save has no quests");
  const Json* found = nullptr;
  for (const Json& entry : saved.at(list))
    if (entry.is_object() && entry.value("_iQuestIndex", -1) == *quest) found = &entry;
  const std::string now = found ? found->value("_eQuestState", Json()).dump() : "";
  if (command.negated) {
    if (found) throw Failure(fmt::format("the save has quest {}, in state {}", *quest, now));
    return;
  }
  if (!found) throw Failure(fmt::format("the save has no quest {}", *quest));
  if (found->value("_eQuestState", -1) != *state)
    throw Failure(fmt::format("quest {} is in state {}, not {}", *quest, now, *state));
}

void Runner::Export(const Command& command) {
  if (!WriteFileSafely(command.words[0], WriteJson(CombinedSave::GetGameDataToJson()))) {
    throw Failure(fmt::format("cannot write {}", command.words[0]));
  }
}

void Runner::Remember(const Command& command) {
  const std::string& name = command.words[0];
  _remembered[name] = ReadFile(SaveFiles::PathOf(name));
}

void Runner::Unchanged(const Command& command) {
  const std::string& name = command.words[0];
  const auto kept = _remembered.find(name);
  if (kept == _remembered.end()) throw Failure(fmt::format("{} was not remembered", name));
  const std::optional<std::string> now = ReadFile(SaveFiles::PathOf(name));
  if (now != kept->second)
    throw Failure(fmt::format("{} has changed ({} bytes, {} before)", name, now ? now->size() : 0,
                              kept->second ? kept->second->size() : 0));
}

void Runner::Screen(const Command&) {
  for (const std::string& line : DescribeScreen()) fmt::print("{}\n", line);
}

void Runner::Shot(const Command& command) {
  const Image shot = Draw().Capture();
  if (!WriteFileSafely(command.words[0], shot.ToPng())) {
    throw Failure(fmt::format("cannot write {}", command.words[0]));
  }
  if (_options.against.empty()) return;
  const Path reference = _options.against / command.words[0];
  const std::optional<std::string> png = ReadFile(reference);
  if (!png) throw Failure(fmt::format("there is no {} to compare the shot with", reference.string()));
  const Image other = Image::FromPng(*png);
  if (other.size != shot.size)
    throw Failure(fmt::format("{} is {} x {}, the shot {} x {}", reference.string(), other.size.x,
                              other.size.y, shot.size.x, shot.size.y));
  // Two drivers may round a pixel differently, or a glyph's edge; a box of a wrong colour is many pixels.
  const auto differs = [](Rgba a, Rgba b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kShotChannelSlack;
  };
  long different = 0;
  for (size_t i = 0; i < shot.pixels.size(); ++i) different += differs(shot.pixels[i], other.pixels[i]);
  const double share = static_cast<double>(different) / static_cast<double>(shot.pixels.size());
  if (share > kShotPixelSlack)
    throw Failure(fmt::format("{} differs from {} in {:.1f}% of its pixels", command.words[0],
                              reference.string(), share * 100));
}

void Runner::Monkey(const Command& command) {
  using Kind = TouchEvent::Kind;
  const auto anywhere = [&] {
    return FromPixels({_monkey.Range(0.f, kScreenWidth - 1.f), _monkey.Range(0.f, kScreenHeight - 1.f)});
  };
  for (int steps = StepsIn(command.Number(0, 10)); steps > 0;) {
    const int roll = _monkey.Range(0, 20);
    const Vec2 from = anywhere();
    if (roll == 0) {
      Input::Push(Key::Back);
    } else if (roll < 4) {
      // A drag, which may end outside the window.
      Input::Push(TouchEvent{Kind::Down, 0, from});
      Input::Push(
          TouchEvent{Kind::Move, 0, from + Vec2(_monkey.Range(-400.f, 400.f), _monkey.Range(-400.f, 400.f))});
      Input::Push(
          TouchEvent{Kind::Up, 0, from + Vec2(_monkey.Range(-900.f, 900.f), _monkey.Range(-900.f, 900.f))});
    } else {
      Input::Push(TouchEvent{Kind::Down, 0, from});
      Input::Push(TouchEvent{Kind::Up, 0, from});
    }
    // About three touches a second, like a restless child.
    for (int pause = _monkey.Range(10, 30); pause > 0 && steps > 0; --pause, --steps) Step();
  }
}

namespace {

// A quest's window or the popup stands open, waiting for a touch of its own.
bool AsksSomething() {
  const PopupQuestManager* quests = PopupQuestManager::_this.Get();
  if (quests && quests->_scrQuestPop00 && quests->_scrQuestPop00->Self().IsActiveInScene()) return true;
  return PopupManager::_this && PopupManager::_this->IsEnable();
}

}  // namespace

void Runner::Talk(const Command& command) {
  // The talk window lies across the bottom of the screen; a touch anywhere on it goes on.
  const Vec2 window = FromPixels({kScreenWidth / 2.f, kScreenHeight - kScreenHeight / 8.f});
  // A talk that waits at its question already has nothing more to say, unless the script expects a line.
  if (command.words.empty() && GameEventManager::Running() && AsksSomething()) return;
  for (int steps = 0; GameEventManager::Running(); ++steps) {
    if (steps > StepsIn(kTalkPatience))
      throw Failure(fmt::format("the event still runs after {} s of talk", kTalkPatience));
    // A question in the middle of the talk is the player's to answer: the talk stops there.
    if (AsksSomething()) break;
    if (EventTalkManager::_this && EventTalkManager::_this->IsEnableTalk()) {
      ReadTheLine();
      Touch(static_cast<int>(TouchEvent::Kind::Down), window);
      StepFor(kTapSeconds);
      Touch(static_cast<int>(TouchEvent::Kind::Up), window);
    } else {
      Step();
    }
  }
  CheckTalkShown(command);
}

void Runner::Read(const Command& command) {
  // As talk, but it stops where the event waits for something else than a line: a question, a name, a stand.
  const Vec2 window = FromPixels({kScreenWidth / 2.f, kScreenHeight - kScreenHeight / 8.f});
  for (int steps = 0, quiet = 0; GameEventManager::Running() && quiet < StepsIn(kReadQuiet); ++steps) {
    if (steps > StepsIn(kTalkPatience))
      throw Failure(fmt::format("the event still talks after {} s", kTalkPatience));
    if (EventTalkManager::_this && EventTalkManager::_this->IsEnableTalk()) {
      quiet = 0;
      ReadTheLine();
      Touch(static_cast<int>(TouchEvent::Kind::Down), window);
      StepFor(kTapSeconds);
      Touch(static_cast<int>(TouchEvent::Kind::Up), window);
    } else {
      ++quiet;
      Step();
    }
  }
  CheckTalkShown(command);
}

void Runner::ReadTheLine() {
  if (!_pacing.Careful()) return;
  const EventTalkManager& talk = *EventTalkManager::_this;
  // The words are read as they type out, and no sooner than they show.
  const long start = _steps;
  const long due = _lineShownAt + StepsIn(_pacing.LineSeconds(talk.GetText()));
  for (long patience = StepsIn(kTalkPatience);
       talk.IsEnableTalk() && (_steps < due || talk.ShownText() != talk.GetText()) && patience > 0;
       --patience)
    Step();
  _pacing.Saw(talk.GetText());
  _pacing.CountReading(_steps - start);
}

void Runner::LookBeforeTouching() {
  if (!_pacing.Careful()) return;
  // What lies on the screen: a name tag over the world may stand beyond its edge.
  std::vector<std::string> texts;
  for (const ui::ShownWidget& widget : ui::ShownWidgets())
    if (!widget.text.empty() && !widget.rect.Overlap(Rect::Around({}, kScreenSize)).IsEmpty())
      texts.push_back(widget.text);
  // The script's own wait since the screen last changed is part of the look.
  const long start = _steps;
  const long due = _sightStep + StepsIn(_pacing.LookSeconds(texts));
  while (_steps < due) Step();
  _pacing.CountLooking(_steps - start);
}

void Runner::CheckTalkShown(const Command& command) {
  std::vector<std::string> shown;
  std::swap(shown, _talkShown);
  if (shown.empty()) throw Failure("no talk line was shown");
  if (command.words.empty()) return;
  const std::string& expected = command.words[0];
  if (std::ranges::none_of(shown, [&](const std::string& text) { return lexicon::Says(text, expected); }))
    throw Failure(fmt::format("no talk line held \"{}\"; shown: {}", expected, fmt::join(shown, " / ")));
}

void Runner::Serve(const Command& command) {
  Hand hand([this](int kind, Vec2 point, int finger) { Touch(kind, point, finger); },
            [this](float seconds) { StepFor(seconds); }, &_standSkill);
  const StandHands hands{[this](TouchEvent::Kind kind, Vec2 point) { Touch(static_cast<int>(kind), point); },
                         [this](float seconds) { StepFor(seconds); }};
  const int mistakes = static_cast<int>(command.Number(0, 0));
  if (JuiceGameStartManager::_this)
    ServeJuice(hand, command.Number(0, 60));
  else if (!ServeWaffle(hands, mistakes, kServePatience))
    throw Failure("no stand game is open");
  // Once the stand is over, how it went: what tuning the stands reads.
  if (!JuiceStandPlays() && !WaffleStandPlays() && MainGameInfoManager::_this && GameDataManager::_this) {
    const MainGameInfoManager::ResultUIInfo result = MainGameInfoManager::_this->GetResultInfo();
    fmt::print("{}:{}: served {} of {}, {} HP left\n", command.file, command.line, result._iCool,
               result._iCool + result._iBad, GameDataManager::_this->GetHp());
  }
}

// The file after a condition plays only when the game is so: a player low on HP goes to bed before the next
// game, a game that fell short of its quest is tried again, and a road that a quit may have taken further
// than the last checkpoint goes on from where the save left it. A quest whose target the saved figures meet
// has not fallen short, though a quit right after its game kept it under way: the next talk finds it done.
// A stand whose customers a game before a quit spent has none waiting until the next morning.
void Runner::PlayIf(const Command& command) {
  if (!GameDataManager::_this) throw Failure(fmt::format("{} wants the game on an island", command.verb));
  GameDataManager& data = *GameDataManager::_this;
  const QuestData* record = data.GetQuestData(static_cast<int>(command.Number(0, -1)));
  const auto questIn = [&](std::initializer_list<E_QUEST_STATE> states) {
    return record && std::ranges::find(states, record->_eQuestState) != states.end();
  };
  const auto met = [&] {
    const QuestInfo* info = record ? QuestManager::Info(*record) : nullptr;
    return info && QuestManager::AllTargetsMet(*info, record->_iQuestValue);
  };
  bool plays = false;
  if (command.verb == "waiting") {
    const std::vector<MapSellPoint>& stands = data.GetMapData(data.CurrentIsland())._listSellPoint;
    const auto stand = static_cast<size_t>(command.Number(0, 0));
    plays = stand < stands.size() && stands[stand]._iCustomerCount > 0;
  } else if (command.verb == "tired")
    plays = data.GetHp() < command.Number(0, 0);
  else if (command.verb == "unmet")
    plays = questIn({E_QUEST_STATE::_4_PROCEEDING}) && !met();
  else
    plays = questIn({E_QUEST_STATE::_4_PROCEEDING, E_QUEST_STATE::_1_ACCOMPLISH,
                     E_QUEST_STATE::_3_COMPLETE}) == (command.verb == "asked");
  if (!plays) _skip = std::stoul(command.words[2]);
}

void Runner::Fight(const Command& command) {
  Hand hand([this](int kind, Vec2 point, int finger) { Touch(kind, point, finger); },
            [this](float seconds) { StepFor(seconds); }, &_standSkill);
  FightResult result;
  try {
    result = playtest::Fight(hand, command.Number(0, kFightSeconds), static_cast<int>(command.Number(1, 0)));
  } catch (const std::runtime_error& error) {
    throw Failure(error.what());
  }
  fmt::print("{}:{}: sunk {}, shots {}, hits {}, gold {:+}{}\n", command.file, command.line, result.sunk,
             result.shots, result.hits, result.goldGained,
             result.wrecked ? ", wrecked"
             : result.talk  ? ", stopped for talk"
                            : "");
  // With a count of pirates to sink, the fight is won or lost, unless the story broke in to talk.
  const int enough = static_cast<int>(command.Number(1, 0));
  if (enough > 0 && (result.wrecked || (result.sunk < enough && !result.talk)))
    throw Failure(fmt::format("{} of {} pirates sank{}", result.sunk, enough,
                              result.wrecked ? " before the wreck" : ""));
}

void Runner::Deliver(const Command& command) {
  // "deliver [N] [clumsy]": N wrong trucks on purpose, and a newcomer's stray touches.
  int mistakes = 0;
  bool clumsy = false;
  for (const std::string& word : command.words) {
    if (word == "clumsy")
      clumsy = true;
    else
      mistakes = static_cast<int>(std::stof(word));
  }
  Hand hand([this](int kind, Vec2 point, int finger) { Touch(kind, point, finger); },
            [this](float seconds) { StepFor(seconds); }, &_standSkill);
  DeliverResult result;
  try {
    result = playtest::Deliver(hand, mistakes, clumsy);
  } catch (const std::runtime_error& error) {
    throw Failure(error.what());
  }
  fmt::print("{}:{}: level {}, {} trucks, {} cool, best chain {}, gold {}{}\n", command.file, command.line,
             result.level, result.sent, result.cool, result.bestChain, result.gold,
             clumsy ? fmt::format(", {} stray touches", result.fumbles) : "");
}

void Runner::Pour(const Command& command) {
  Hand hand([this](int kind, Vec2 point, int finger) { Touch(kind, point, finger); },
            [this](float seconds) { StepFor(seconds); }, &_standSkill);
  int mistakes = 0;
  bool clumsy = false;
  for (size_t i = 0; i < command.words.size(); ++i) {
    if (command.words[i] == "clumsy")
      clumsy = true;
    else
      mistakes = static_cast<int>(command.Number(i, 0));
  }
  PourResult result;
  try {
    result = playtest::Pour(
        hand,
        [this] {
          Input::Push(Key::Back);
          Step();
          CountTouch();
        },
        mistakes, clumsy, _options.seed);
  } catch (const std::runtime_error& error) {
    throw Failure(error.what());
  }
  fmt::print("{}:{}: scored {} against {}, {} bad{}\n", command.file, command.line, result.score,
             result.rival, result.bad,
             clumsy ? fmt::format(", {} clumsy touches", result.clumsyTouches) : "");
}

void Runner::Bat(const Command& command) {
  bool clumsy = false;
  int mistakes = 0;
  for (const std::string& word : command.words) {
    if (word == "clumsy")
      clumsy = true;
    else if (const std::optional<int> count = ParseInt(word); count && *count >= 0)
      mistakes = *count;
    else
      throw Failure("bat takes a count of mistakes and clumsy");
  }
  Hand hand([this](int kind, Vec2 point, int finger) { Touch(kind, point, finger); },
            [this](float seconds) { StepFor(seconds); }, &_standSkill);
  BatResult result;
  try {
    result = playtest::Bat(hand, mistakes, clumsy, static_cast<uint32_t>(_options.seed));
  } catch (const std::runtime_error& error) {
    throw Failure(error.what());
  }
  fmt::print("{}:{}: {} home runs of {} pitches, {} fouls, {} strikes{}\n", command.file, command.line,
             result.homeRuns, result.pitches, result.fouls, result.strikes,
             clumsy ? fmt::format(", {} wrong touches", result.wrongTouches) : "");
}

void Runner::Quiz(const Command& command) {
  bool clumsy = false;
  int mistakes = 0;
  for (const std::string& word : command.words) {
    if (word == "clumsy") {
      clumsy = true;
    } else {
      try {
        mistakes = std::stoi(word);
      } catch (const std::exception&) {
        throw Failure(fmt::format("quiz takes a count of mistakes and clumsy, not \"{}\"", word));
      }
    }
  }
  Hand hand([this](int kind, Vec2 point, int finger) { Touch(kind, point, finger); },
            [this](float seconds) { StepFor(seconds); }, &_standSkill);
  // However the script plays, the riddles are read as a careful reader reads them.
  const Pacing reader(Pace::Careful, _options.language);
  QuizResult result;
  try {
    result = PlayQuiz(hand, reader, mistakes, clumsy, [this] {
      Input::Push(Key::Back);
      Step();
      CountTouch();
    });
  } catch (const std::runtime_error& error) {
    throw Failure(error.what());
  }
  fmt::print("{}:{}: {} answered, {} right, {} wrong, {} candles out{}, {}\n", command.file, command.line,
             result.answered, result.right, result.wrong, result.candlesOut,
             clumsy ? fmt::format(", {} clumsy touches", result.clumsyTouches) : "",
             result.won ? "won" : "lost");
}

void Runner::DrawOnPaper(const Command& command) {
  const bool clumsy = command.words.size() == 2 && command.words[1] == "clumsy";
  if (command.words.size() == 2 && !clumsy) throw Failure("draw takes a figure, then clumsy");
  DrawResult result;
  try {
    result = DrawFigure([this](int kind, Vec2 point, int finger) { Touch(kind, point, finger); },
                        [this](float seconds) { StepFor(seconds); }, command.words[0], clumsy);
  } catch (const std::runtime_error& error) {
    throw Failure(error.what());
  }
  fmt::print("{}:{}: drew {}, {}{}\n", command.file, command.line, fmt::join(result.points, ","),
             result.pattern ? fmt::format("pattern {}", result.pattern) : "no pattern",
             clumsy ? fmt::format(", {} clumsy touches", result.clumsyTouches) : "");
}

void Runner::Lesson(const Command& command) {
  // "clumsy" and "skip" come first; what is left is the text a talk line must hold.
  LessonStyle style;
  bool once = false;
  Command said = command;
  said.words.clear();
  for (const std::string& word : command.words) {
    if (said.words.empty() && word == "clumsy")
      style.clumsy = true;
    else if (said.words.empty() && word == "skip")
      style.skipTalk = true;
    else if (said.words.empty() && word == "once")
      once = true;
    else
      said.words.push_back(word);
  }
  if (said.words.size() > 1) throw Failure("lesson takes clumsy, skip, once and one text");
  // A player reads the teacher and plays each stand the lesson opens, again when it asks for another try,
  // until it waits for something else or ends.
  Hand hand([this](int kind, Vec2 point, int finger) { Touch(kind, point, finger); },
            [this](float seconds) { StepFor(seconds); }, &_standSkill);
  Fumbler fumbler(hand, [this] { Back({}); });
  Fumbler* const fumbles = style.clumsy ? &fumbler : nullptr;
  const StandHands hands{[this](TouchEvent::Kind kind, Vec2 point) { Touch(static_cast<int>(kind), point); },
                         [this](float seconds) { StepFor(seconds); }};
  bool served = false;
  // The lesson boards opened, by their setting: one opened again is the teacher asking for another try.
  Ref<JuiceGameTutorialManager> board;
  std::set<int> settings;
  int tries = 0;
  // Patience counts the game's steps: a stand is played a second at a time.
  const long begun = _steps;
  for (int quiet = 0; quiet < StepsIn(kReadQuiet);) {
    if (_steps - begun > StepsIn(kServePatience))
      throw Failure(fmt::format("the lesson still runs after {} s", kServePatience));
    if (JuiceStandPlays()) {
      if (JuiceGameTutorialManager::_this != board && TutorialManager::_this) {
        board = JuiceGameTutorialManager::_this;
        if (!settings.insert(TutorialManager::_this->_iSettingIndex).second) {
          ++tries;
          if (once) throw Failure("the lesson asked for another try");
        }
      }
      ServeJuice(hand, 1, style, fumbles);
      served = true;
      quiet = 0;
    } else if (WaffleStandPlays()) {
      ServeWaffle(hands, 0, kServePatience, style, fumbles);
      served = true;
      quiet = 0;
    } else if (const std::optional<Vec2> talk = TalkTouch(style)) {
      ReadTheLine();
      Touch(static_cast<int>(TouchEvent::Kind::Down), *talk);
      StepFor(kTapSeconds);
      Touch(static_cast<int>(TouchEvent::Kind::Up), *talk);
      quiet = 0;
    } else if (const std::optional<Vec2> again = served ? Locate(kTryAgain) : std::nullopt) {
      // A lost trade asks whether to try again now: a player who came to learn says yes.
      // The stand it opens again counts the try.
      if (once) throw Failure("the lesson asked for another try");
      LookBeforeTouching();
      Touch(static_cast<int>(TouchEvent::Kind::Down), *again);
      StepFor(kTapSeconds);
      Touch(static_cast<int>(TouchEvent::Kind::Up), *again);
      quiet = 0;
    } else if (!GameEventManager::Running() && !GameLoader::Loaded()) {
      break;
    } else {
      ++quiet;
      Step();
    }
  }
  if (!served) throw Failure("no lesson's stand was open");
  if (style.clumsy) fmt::print("{}:{}: {} wrong touches\n", command.file, command.line, fumbler.Count());
  if (tries > 0) fmt::print("{}:{}: {} more tries\n", command.file, command.line, tries);
  CheckTalkShown(said);
}

Vec2 Runner::StrideToward(const Vec3& from3, const Vec3& to3) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) throw Failure("there is no camera");
  // Toward the object on the screen, a stride at a time, inside the part of the screen a thumb reaches.
  const Vec2 from = ToPixels(Vec2(camera->ToScreen(from3)));
  const Vec2 to = ToPixels(Vec2(camera->ToScreen(to3)));
  const Vec2 way = to - from;
  Vec2 point = glm::length(way) > kWalkStride ? from + Normalized(way) * kWalkStride : to;
  point = glm::clamp(point, Vec2(kWalkMargin, kWalkTopBar),
                     Vec2(kScreenWidth - kWalkMargin, kScreenHeight - kWalkMargin));
  // A thumb taps beside the HUD, not on it: a shorter step, or one a little to the side.
  for (const float share : {1.f, 0.6f, 0.3f}) {
    if (!ui::TouchRouter::IsOverWidget(FromPixels(point))) break;
    const Vec2 nearer = from + (point - from) * share;
    const Vec2 aside = from + Vec2(-(point - from).y, (point - from).x) * 0.4f * share;
    point = ui::TouchRouter::IsOverWidget(FromPixels(nearer))
                ? glm::clamp(aside, Vec2(kWalkMargin, kWalkTopBar),
                             Vec2(kScreenWidth - kWalkMargin, kScreenHeight - kWalkMargin))
                : nearer;
  }
  return point;
}

Vec2 Runner::Beside(const Vec3& from3, Vec2 point, int misses) {
  // A tap that moved nobody fell on something that is no ground, such as a treetop or a roof: the next goes
  // nearer, then a little to either side, as a player taps again beside it.
  const Ref<Camera> camera = Camera::Main();
  if (!camera || misses % 4 == 0) return point;
  const Vec2 from = ToPixels(Vec2(camera->ToScreen(from3)));
  const Vec2 way = point - from;
  const float turn = misses % 4 == 1 ? 0.f : misses % 4 == 2 ? kWalkDetour : -kWalkDetour;
  const float share = misses % 4 == 1 ? 0.6f : 1.f;
  const Vec2 turned(way.x * std::cos(turn) - way.y * std::sin(turn),
                    way.x * std::sin(turn) + way.y * std::cos(turn));
  const Vec2 beside = glm::clamp(from + turned * share, Vec2(kWalkMargin, kWalkTopBar),
                                 Vec2(kScreenWidth - kWalkMargin, kScreenHeight - kWalkMargin));
  return ui::TouchRouter::IsOverWidget(FromPixels(beside)) ? point : beside;
}

void Runner::Fly(const Command& command) {
  const Target& target = command.targets[0];
  if (target.kind != Target::Kind::Name) throw Failure("fly takes an @object of the field");
  const auto find = [&] {
    Ref<Object> helicopter, goal;
    Scenes::VisitActive([&](Object& object) {
      if (!helicopter && PathEndsWith(object.Path(), kHelicopter)) helicopter = object;
      if (!goal && PathEndsWith(object.Path(), target.text)) goal = object;
    });
    if (!helicopter) throw Failure("there is no helicopter in the air");
    if (!goal) throw Failure(fmt::format("{} is not on the field", target.Describe()));
    return std::pair{helicopter, goal};
  };
  const float patience = command.Number(0, kWalkPatience);
  for (int steps = 0;; ++steps) {
    const auto [helicopter, goal] = find();
    const Vec3 at = helicopter->Position();
    if (glm::distance(XZ(at), XZ(goal->Position())) <= kWalkReach) return;
    if (steps > StepsIn(patience))
      throw Failure(
          fmt::format("the helicopter did not reach {} in {} s: it flies over {:.1f}, {:.1f}, the "
                      "object stands at {:.1f}, {:.1f}",
                      target.Describe(), patience, at.x, at.z, goal->Position().x, goal->Position().z));
    // The ground below the helicopter, not the helicopter itself, is where a thumb measures the way from.
    const Vec2 point = StrideToward(Vec3(at.x, goal->Position().y, at.z), goal->Position());
    Touch(static_cast<int>(TouchEvent::Kind::Down), FromPixels(point));
    StepFor(kTapSeconds);
    Touch(static_cast<int>(TouchEvent::Kind::Up), FromPixels(point));
    steps += StepsIn(kTapSeconds) + 1;
    // It flies until it stands still in the air.
    Vec3 last = at;
    for (int leg = StepsIn(kWalkLeg); leg > 0; --leg, ++steps) {
      Step();
      if (!helicopter || (leg < StepsIn(kWalkLeg) && helicopter->Position() == last)) break;
      last = helicopter->Position();
    }
  }
}

void Runner::Walk(const Command& command) {
  const Target& target = command.targets[0];
  if (target.kind != Target::Kind::Name) throw Failure("walk takes an @object of the field");
  const auto find = [&] {
    Ref<Object> avatar, goal;
    Scenes::VisitActive([&](Object& object) {
      if (!avatar && object.Find<CharacterPlayer>()) avatar = object;
      if (!goal && PathEndsWith(object.Path(), target.text)) goal = object;
    });
    if (!avatar) throw Failure("there is no avatar here");
    if (!goal) throw Failure(fmt::format("{} is not on the field", target.Describe()));
    return std::pair{avatar, goal};
  };
  const float patience = command.Number(0, kWalkPatience);
  int misses = 0;
  for (int steps = 0;; ++steps) {
    const auto [avatar, goal] = find();
    if (glm::distance(XZ(avatar->Position()), XZ(goal->Position())) <= kWalkReach) return;
    if (steps > StepsIn(patience))
      throw Failure(
          fmt::format("the avatar did not reach {} in {} s: it stands at {:.1f}, {:.1f}, the object at "
                      "{:.1f}, {:.1f}",
                      target.Describe(), patience, avatar->Position().x, avatar->Position().z,
                      goal->Position().x, goal->Position().z));
    const Vec3 at = avatar->Position();
    const Vec2 point = Beside(at, StrideToward(at, goal->Position()), misses);
    Touch(static_cast<int>(TouchEvent::Kind::Down), FromPixels(point));
    StepFor(kTapSeconds);
    Touch(static_cast<int>(TouchEvent::Kind::Up), FromPixels(point));
    steps += StepsIn(kTapSeconds) + 1;
    const Ref<CharacterPlayer> walker = avatar->Find<CharacterPlayer>();
    for (int leg = StepsIn(kWalkLeg); leg > 0; --leg, ++steps) {
      Step();
      if (!walker || walker->GetState() == E_CHARACTER_STATE::IDLE) break;
    }
    misses = avatar && glm::distance(XZ(avatar->Position()), XZ(at)) < kWalkMiss ? misses + 1 : 0;
  }
}

void Runner::Login(const Command&) {
  ReachTheIsland();
  WaitForTheServer("the login");
}

void Runner::ReachTheIsland() {
  const auto named = [](std::string path) {
    return Target{.kind = Target::Kind::Name, .text = std::move(path)};
  };
  const Target start = named("touch/start"), guest = named("login/card/guest");
  const auto touch = [this](const Target& target) {
    StepFor(kTitlePause);
    Tap(Command{.verb = "tap", .targets = {target}});
  };
  for (int i = StepsIn(kWayInPatience); !Locate(kIsland); --i) {
    if (i <= 0) throw Failure(fmt::format("the game did not reach the island after {} s", kWayInPatience));
    if (Locate(guest)) {
      // A first start asks for both terms first; a box already ticked stays so.
      for (const char* terms : {"login/card/terms1", "login/card/terms2"})
        if (!Locate(named(fmt::format("{}/box/check", terms)))) touch(named(terms));
      touch(guest);
      StepUntil(guest, true, kDefaultPatience);
    } else if (Locate(start)) {
      touch(start);
    }
    Step();
  }
}

void Runner::WaitForTheServer(std::string_view what) {
  // Every reply starts the next request, so the chain is over once nothing has been on the wire for a while.
  const int patience = StepsIn(kDefaultPatience);
  for (int quiet = 0, steps = 0; quiet < StepsIn(0.5f); ++steps) {
    if (steps > patience)
      throw Failure(fmt::format("{} still talks to the server after {} s", what, kDefaultPatience));
    const bool busy =
        WWWManager::_this && (WWWManager::_this->IsRequesting() || WWWManager::_this->Waiting());
    quiet = busy ? 0 : quiet + 1;
    Step();
  }
}

void Runner::Restart(const Command&) {
  _renderer.reset();
  _window.reset();
  _engine.reset();
  Launch();
  _cameBack = true;
}

void Runner::ComeBack(const Command& command) {
  if (!_cameBack) return;
  // A player who left in the middle of an errand goes back to whoever gave it, and talks to them again.
  Walk(Command{.file = command.file, .line = command.line, .verb = "walk", .targets = command.targets});
  const Target button{.kind = Target::Kind::Name, .text = command.targets[0].text + "/ui/services/button0"};
  StepUntil(button, false, kDefaultPatience);
  StepFor(kAnswerPause);
  Tap(Command{.file = command.file, .line = command.line, .verb = "tap", .targets = {button}});
  // "read": what they say first, up to their question, as a player reads it.
  if (!command.words.empty()) {
    if (command.words[0] != "read") throw Failure("comeback takes an object and, after it, read");
    Read(Command{.file = command.file, .line = command.line, .verb = "read"});
  }
}

void Runner::Checkpoint(const Command& command) {
  ++_checkpoints;
  if (!_options.checkpointInstalls.empty()) {
    // Once the save has gone up, the server's database holds it too.
    WaitForTheServer("the checkpoint's save");
    const Path copy = _options.checkpointInstalls / fmt::format("{:02}", _checkpoints);
    std::error_code failed;
    std::filesystem::remove_all(copy, failed);
    std::filesystem::create_directories(copy.parent_path(), failed);
    std::filesystem::copy(_options.dataFolder, copy, std::filesystem::copy_options::recursive, failed);
    if (failed)
      throw Failure(fmt::format("cannot copy the install to {}: {}", copy.string(), failed.message()));
  }
  if (!_options.restarts) return;
  // The sea keeps no save of its own: a player who stops there comes back on the island the ship left,
  // which the checkpoint before the departure plays. The voyage goes on.
  if (OceanManager::_this) return;
  Restart(command);
  // Back through the title, if the run began there, as a player who comes back would: the island opens
  // where the game was saved.
  ReachTheIsland();
  StepFor(1);
}

void Runner::Network(const Command& command) {
  const std::string& state = command.words[0];
  if (state != "on" && state != "off") throw Failure("network takes on or off");
  Http::SetReachable(state == "on");
}

void Runner::Requests(const Command& command) {
  std::vector<std::string> sent = std::exchange(_sentPages, {});
  if (sent != command.words) {
    throw Failure(fmt::format("expected the requests {}, but the game sent {}", fmt::join(command.words, " "),
                              sent.empty() ? std::string("none") : fmt::format("{}", fmt::join(sent, " "))));
  }
}

}  // namespace squeeze::playtest
