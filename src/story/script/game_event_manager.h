#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/save/game_data.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "story/script/script_line.h"

namespace squeeze {

// Runs the story's event scripts: star-separated lines of numbered commands. A script is loaded, the field
// is prepared for it, its lines run one after another, and whenever a line has to wait for the player or an
// effect, the run returns and the waited-for thing resumes it through `Event`. The end line gives the field
// back, checks the quests and saves when the event asked for it. One lives in every scene that runs events.
class GameEventManager : public Component {
 public:
  static inline Ref<GameEventManager> _this;

  // Script 2110 opens a new game; 1170 follows the loss of the ship.
  static constexpr int kOpeningScript = 2110;
  static constexpr int kShipLossScript = 1170;
  static constexpr int kIslandScripts = 4000;

  // ---- Starting
  // The number rules, then the file from the top (scene -1) or after the scene's label. Starting the script
  // that is loaded already does nothing.
  void LoadScriptIndex(int iScriptIndex, int iSceneIndex);
  void LoadFileIndex(int iFileIndex, int iSceneIndex) { LoadScriptIndex(FileIndex(iFileIndex), iSceneIndex); }
  // -1 for an index that the table lacks.
  int FileIndex(int iFileIndex) const;
  // Whether the script is written for the loaded island: an island's own numbers exist only where its
  // story needs them.
  bool HasScript(int iScriptIndex) const;
  void EventLoad(const std::string& strFileName, int iSceneIndex);
  // Lines that the caller supplies, such as an information board's.
  void LoadEventString(const std::vector<std::string>& listLines);
  // A hint's script: the field is left as it is; scene -1 starts at the top.
  void EventLoad_Tutorial(int iScriptIndex, int iSceneIndex);

  // ---- The run
  void Event();
  void EventSearch(int iCommand, int iOption);
  void EventBranch();
  void EventBranchMulti();
  void EventBranchEnd();
  void EventJump(int iCount);
  void EventBranch(bool bBranch) { _bBranch = bBranch; }
  // The answer of a script's yes/no popup: 1 yes, 0 no.
  void EventResult(int iPopupIndex, int iResult);
  void QuestObtain1(int iQuestIndex);
  void QuestObtain2(int iQuestIndex);

  // ---- Ending
  void EventEnd(int iSceneIndex);
  void EventEndEnd() { EventEnd(-1); }
  void EventClear();
  void SetAutoSavePoint() { _bAutoSavePoint = true; }

  // ---- What others ask
  bool IsEvent() const { return !_listsEvent.empty(); }
  bool IsLog() const;
  bool IsSkip() const;
  // True while an event runs in this scene.
  static bool Running() { return _this && _this->IsEvent(); }
  int GetScriptIndex() const { return _iScriptIndex; }
  int GetSceneIndex() const { return _iSceneIndex; }
  const std::deque<std::string>& GetLines() const { return _listsEvent; }
  const std::vector<EventTalkLog>& GetTalkLog() const { return _listsEventTalkLog; }
  bool IsAutoSavePoint() const { return _bAutoSavePoint; }
  int GetEventPopupIndex() const { return _iEventPopupIndex; }
  int GetEventPopupResult() const { return _iEventPopupResult; }

  // ---- The talk window's buttons; the back key presses skip.
  void ButtonSkipPoint();
  void ButtonLog();

  bool _bEnding = false;
  bool _bMinigame = false;

  // For the playtests: the text of every talk line as it is shown.
  static inline std::function<void(const std::string&)> onTalkLine;

 private:
  // After an event over a stand game: the lesson may start the stand again, and the ready panel counts on.
  void RestartStandAfterEvent();
  // A handler runs one line. True: the run goes on with the next line; false: the line waits, redirected
  // the run or ended the event, and the loop returns.
  using Handler = bool (GameEventManager::*)(const ScriptLine&);

  void OnCreated() override;
  void OnStart() override;

  Action<> Resume() { return {this, &GameEventManager::Event}; }
  void ResetBranch();
  void Replace(const std::vector<std::string>& listLines, bool bTrim);
  // Drops lines until one of the commands, which stays; the event ends when there is none.
  void DropUntil(std::initializer_list<ScriptCommand> listStop);
  void LostTheWay(const std::string& strWhat);
  void PrepareField();
  void TalkLog(const ScriptLine& line);

  bool Cp(const ScriptLine& line);
  bool Pirate(const ScriptLine& line);
  bool Hint(const ScriptLine& line);
  bool Service(const ScriptLine& line);
  bool Delay(const ScriptLine& line);
  bool Talk(const ScriptLine& line);
  bool TalkClose(const ScriptLine& line);
  bool TalkKeep(const ScriptLine& line);
  bool Minigame(const ScriptLine& line);
  bool Test(const ScriptLine& line);
  bool BranchEnd(const ScriptLine& line);
  bool Sound(const ScriptLine& line);
  bool DayCustomer(const ScriptLine& line);
  bool Nothing(const ScriptLine& line);
  bool Else(const ScriptLine& line);
  bool QuestTest(const ScriptLine& line);
  bool Item(const ScriptLine& line);
  bool Input(const ScriptLine& line);
  bool Emoticon(const ScriptLine& line);
  bool Menu(const ScriptLine& line);
  bool GoTo(const ScriptLine& line);
  bool End(const ScriptLine& line);
  bool Vibrate(const ScriptLine& line);
  bool Quest(const ScriptLine& line);
  bool Tutorial(const ScriptLine& line);
  bool Tip(const ScriptLine& line);
  bool HandOver(const ScriptLine& line);
  bool Popup(const ScriptLine& line);
  bool Area(const ScriptLine& line);
  bool CastCommand(const ScriptLine& line);
  bool Effect(const ScriptLine& line);
  bool Offer(const ScriptLine& line);
  bool PirateCount(const ScriptLine& line);
  // Takes the gold named and goes on; from a purse that holds less it takes nothing and lands where a false
  // test does, on the refusal's road.
  bool Pay(const ScriptLine& line);

  bool TestAnswer();

  static const std::array<Handler, kScriptCommandCount> kHandlers;

  int _iScriptIndex = -1;
  int _iSceneIndex = -1;
  std::deque<std::string> _listsEvent;
  std::vector<EventTalkLog> _listsEventTalkLog;
  int _iEventPopupIndex = -1;
  int _iEventPopupResult = 0;
  int _iBranchCount = 0;
  bool _bBranch = false;
  bool _bBuildingUI = false;
  bool _bFileMove = false;
  bool _bPlayerMoveEventTrigger = false;
  bool _bAutoSavePoint = false;
  std::map<int, int> _dicFileIndex;
  bool _bDestroyShip = false;
  bool _bEventLoadRotation = false;
  bool _bEventLoad = false;
  bool _bSkip = false;
};

}  // namespace squeeze
