#pragma once

#include "stands/frame/main_game_ui_manager.h"

namespace squeeze {

class MainGameExitManager;
class MainGameItemManager;
class MainGameTrashCan;
class MainGameGameStart;

// What BuildStandFrame made, for the stand's own layout to hang its equipment on.
struct StandFrame {
  // The layer for the equipment, over the counter and under the HUD. Its touch areas go into the HUD's
  // `_listBoxCol`, so that pause and the ready panel switch them.
  Object* board = nullptr;
  MainGameUIManager* ui = nullptr;
  MainGameExitManager* exit = nullptr;
  MainGameItemManager* items = nullptr;
  // Shown while a cup or a waffle is dragged.
  MainGameTrashCan* trash = nullptr;
  // The ready panel, hidden, over the island and clear of the board: its start button (set the start
  // manager of the stand's kind on it) and its count, a looping clip.
  Object* ready = nullptr;
  MainGameGameStart* start = nullptr;
  Animator* count = nullptr;
};

// Builds on a new stand object what both stands share: the managers of the frame, the counter that the
// equipment stands on, and the HUD (guest counter, end-game button, menu, skills and judgement pop-ups).
StandFrame BuildStandFrame(Object& stand, MainGameUIManager::GAMETYPE eGameType);

}  // namespace squeeze
