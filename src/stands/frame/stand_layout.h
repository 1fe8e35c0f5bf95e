#pragma once

#include "stands/frame/main_game_ui_manager.h"

namespace squeeze {

class MainGameExitManager;
class MainGameItemManager;
class MainGameTrashCan;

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
};

// Builds on a new stand object what both stands share: the managers of the frame, the counter that the
// equipment stands on, and the HUD (guest counter, end-game button, menu, skills and judgement pop-ups).
StandFrame BuildStandFrame(Object& stand, MainGameUIManager::GAMETYPE eGameType);

}  // namespace squeeze
