#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/dice.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "playtest/pace.h"
#include "playtest/script.h"

namespace squeeze::backend {
class Server;
}

namespace squeeze {
class GameDataManager;
}

namespace squeeze::playtest {

struct RunOptions {
  std::string language = "en";
  uint32_t seed = 1;
  Path dataFolder;  // empty: a fresh install in a temporary folder
  std::string scene;
  std::string server;  // empty: the game's own
  Path save;           // a combined save, as `export` writes it, or a snapshot of save0 alone, to start from
  // A new game whose islands have all been visited, saved on this island and opened in the game scene;
  // -1 for none.
  int island = -1;
  // Characters placed but hidden on that island whom the new game shows at their cells, as the story's
  // rewards do.
  std::vector<std::string> awake;
  // The HP that the new game starts with, as a day of selling leaves it; -1 keeps it full.
  int hp = -1;
  // The day the new game has reached; the first when 0.
  int day = 0;
  // The CP and gold the new game holds; -1 keeps a new game's.
  int cp = -1;
  int gold = -1;
  // The experience the new game has earned; -1 keeps a new game's.
  int xp = -1;
  // Quests of the new game put in a state, "QUEST:STATE" ("22:4" has quest 22 under way).
  std::vector<std::string> quests;
  // Changes to that new game before it starts, "/json/pointer=value" into its save as stored.
  std::vector<std::string> edits;
  // Each `checkpoint` of the script quits and starts the game again, as a player who stops there would.
  bool restarts = false;
  // Each `checkpoint` also leaves a copy of the whole install there, the game's files and its own server's
  // database, numbered in order (01, 02, ...), for --data-dir: a player who comes back there.
  Path checkpointInstalls;
  // Careful: each talk line stays up as long as a careful reader needs, and each screen is looked at before
  // it is touched; the run ends by saying where its time went.
  Pace pace = Pace::Quick;
  // Quits at this touch (a tap's or a drag's press, a back key, typed text), starts the game again, comes
  // back through the title and plays on from the last checkpoint before it; 0 never.
  long quitAt = 0;
  // Draws in a shown window on the display (SDL's X11 driver under Xvfb) instead of offscreen.
  bool shownWindow = false;
  // Each shot is also compared with the one of the same name in this folder, taken by another run, and
  // fails where they differ beyond a small tolerance.
  Path against;
  // Dies at once, with kKilledExit, as a game that is killed does, just before the Nth file of the save set
  // is put in place (renamed over its old one) in this run; 0 never. The run leaves what a kill leaves.
  long killAtRename = 0;
};

// The exit of a run that --kill-at-rename ended.
inline constexpr int kKilledExit = 9;

// Plays a script on the real game, on a virtual clock and as fast as it can, acting only as a player can.
class Runner {
 public:
  explicit Runner(RunOptions options);
  ~Runner();

  // Plays the script read from the file `name` and says how long it took the game; prints what went wrong,
  // with the script's line, and saves a screenshot. True when nothing did.
  bool Play(const std::vector<Command>& script, const std::string& name);

 private:
  using Handler = void (Runner::*)(const Command&);
  static const std::map<std::string, Handler, std::less<>> kHandlers;

  void Launch();
  // Makes and saves the new game that `island` asks for, with the managers that the title would make.
  void StartOnIsland(int island);
  // Makes the changes of hp, day, cp, gold, xp, quests and edits to the game loaded, and saves it.
  void ChangeGame(GameDataManager& data);
  // Names the game's server and signs the guest in there, as the title would have done.
  void SignIn();
  // Writes `edits` into the new game's save and reads it back.
  void EditNewGame(GameDataManager& data);
  // Puts the save's own records of the stands and the mini-games back after the sign-in, and edits them.
  void RestoreStandRecords(const std::string& saved);
  // Writes the edits to the stands' own record once more, and reads it back.
  void EditStandRecord();
  // Writes the edits that `which` picks into the save files as stored.
  void WriteEdits(const std::function<bool(const std::string&)>& which);
  // Steps until nothing has been on the wire for a while; `what` names the talk in the failure.
  void WaitForTheServer(std::string_view what);
  // One step of the game. Any fault that it reports fails the run.
  void Step();
  // While a request is on the wire: waits for its reply in real time, so that it arrives in the next step.
  void AwaitReplies();
  void StepFor(float seconds);
  // Steps until the target shows, or goes; fails after `seconds`.
  void StepUntil(const Target& target, bool gone, float seconds);
  Vec2 Where(const Target& target);
  void Touch(int kind, Vec2 point, int finger = 0);
  // Counts a touch of the player's, and quits there when `quitAt` says so.
  void CountTouch();
  Renderer& Draw();

  void Wait(const Command& command);
  void Tap(const Command& command);
  void Hold(const Command& command);
  void Drag(const Command& command);
  void Wheel(const Command& command);
  void Back(const Command& command);
  void Type(const Command& command);
  void Until(const Command& command);
  void Expect(const Command& command);
  // The save files as they are on disk, in the combined object, with masked counters read unmasked.
  void ExpectSave(const Command& command);
  // A quest's state in the save on disk, by the quest's number.
  void ExpectQuest(const Command& command);
  void Export(const Command& command);
  // A save file (save0), kept as it is now, and later checked to hold the same bytes.
  void Remember(const Command& command);
  void Unchanged(const Command& command);
  void Screen(const Command& command);
  void Shot(const Command& command);
  void Monkey(const Command& command);
  // Reads the event's talk to its end, touching the talk window as a player does, and checks that a line
  // holding the text was shown since the last talk.
  void Talk(const Command& command);
  void Read(const Command& command);
  // Plays a stand lesson as a player does; `clumsy` first touches something wrong at each of its steps, and
  // `skip` skips the talk with the talk window's skip button.
  void Lesson(const Command& command);
  // At the careful pace, keeps the talk line up until it has been read, before the touch that ends it.
  void ReadTheLine();
  // At the careful pace, looks at the screen and reads what is new there, before a touch.
  void LookBeforeTouching();
  // The talk lines shown since the last talk or read; fails without one, or without one holding TEXT.
  void CheckTalkShown(const Command& command);
  // Taps the ground below and ahead of the helicopter, as a player would, until it is over the named object.
  void Fly(const Command& command);
  // Where a thumb taps next on the way between two places of the field: a stride toward the second.
  static Vec2 StrideToward(const Vec3& from, const Vec3& to);
  // Where a walk's next tap goes after `misses` taps in a row that left the avatar where it stood.
  static Vec2 Beside(const Vec3& from, Vec2 point, int misses);
  // Taps the ground, as a player would, until the avatar stands by the named object.
  void Walk(const Command& command);
  // Fights the pirates at sea by touch for a while, and prints how it went.
  void Fight(const Command& command);
  void Deliver(const Command& command);
  // Plays the open round of the juice contest to its end, and prints how it went.
  void Pour(const Command& command);
  // Plays the fruit derby by touch to its finish panel, and prints how it went.
  void Bat(const Command& command);
  // Plays the Sphinx's riddles by touch to the result page, and prints how it went.
  void Quiz(const Command& command);
  // Draws a figure on the Poun temple's paper by touch, up to its question.
  void DrawOnPaper(const Command& command);
  // Taps the water toward the island until its port button shows; presses it and answers yes.
  void Sail(const Command& command);
  void Port(const Command& command);
  // Plays the open stand game or lesson to its end, by touch at a human pace.
  void Serve(const Command& command);
  // tired, unmet, asked and unasked: see kConditionVerbs.
  void PlayIf(const Command& command);
  // From wherever the game is to the island, as a guest, to the end of the chain of requests that follows.
  void Login(const Command& command);
  // Touches the way from the splash or the title to the island as a player does: the title's touch, the
  // terms and the guest button on a first start, the touch alone on a later one.
  void ReachTheIsland();
  void Restart(const Command& command);
  // With `restarts`, quits, starts the game again and comes back through the title; otherwise nothing.
  void Checkpoint(const Command& command);
  // Taps the target if it shows within the seconds given (2 by default); nothing otherwise.
  void Answer(const Command& command);
  // Right after the game started again at a checkpoint, walks to the one named and touches them, as a player
  // does who takes up again what was under way when they quit, and with "read" reads what they say to their
  // question; otherwise nothing.
  void ComeBack(const Command& command);
  void Network(const Command& command);
  // The pages requested since the last check, in order.
  void Requests(const Command& command);

  RunOptions _options;
  // Steps of the game played so far, across restarts.
  long _steps = 0;
  size_t _skip = 0;  // commands that the one just played passes over
  // Talk lines shown so far, and the step at which the last one showed.
  int _talkLines = 0;
  long _lineShownAt = 0;
  // The step at which the player last had something new to look at: the end of the last command that
  // played, other than a wait.
  long _sightStep = 0;
  Pacing _pacing;
  // How this player plays the stands, and what they have learnt there so far.
  StandSkill _standSkill;
  std::unique_ptr<TemporaryFolder> _freshInstall;
  // The game's own server, as ./play runs it, unless --server names another.
  std::unique_ptr<squeeze::backend::Server> _server;
  // A developer's scene: its own folder and no server.
  bool _developer = false;
  // The save, as combined save text, that the first launch starts from in the game scene, where the game's
  // options change it.
  std::optional<std::string> _savedGame;
  std::optional<Engine> _engine;
  Dice _monkey;
  std::vector<std::string> _sentPages;
  std::map<std::string, std::optional<std::string>> _remembered;
  // The talk lines shown since the last talk command.
  std::vector<std::string> _talkShown;
  int _checkpoints = 0;
  // The game has just started again and no command has met it yet but a checkpoint or a comeback.
  bool _cameBack = false;
  long _touches = 0;
  // Made on the first screenshot, so that a run that takes none needs no GL.
  std::unique_ptr<Window> _window;
  std::unique_ptr<Renderer> _renderer;
};

}  // namespace squeeze::playtest
