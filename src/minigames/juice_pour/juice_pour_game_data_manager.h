#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "minigames/frame/minigame_pool.h"
#include "minigames/juice_pour/juice_pour_game_round_menu.h"

namespace squeeze {

namespace ui {
class Label;
}  // namespace ui
class toast_item;

// The round that is being played: its record, the two scores and the cups that went wrong.
class JuicePourGameDataManager : public Component {
 public:
  struct GameInfo {
    int _iScore = 0;
    int _iNpcScore = 0;
    int _iTotalOnePrize = 0;
    int _iNormalPrize = 0;
    int _iFirstWinReward = 0;
    int _iTotalPrize = 0;
    std::string _strPlayerName;
    std::string _strNpcName;
    std::string _strItemName;
    bool _bFirstPlay = false;
    bool _bOutcome = false;
    int _iPerfectBonus = 0;
    int _iUnockQuest = 0;
    std::vector<std::string> _listUnlockDesc;
  };

  static inline Ref<JuicePourGameDataManager> _this;

  std::optional<JuicePourGameRoundMenu::PourGame> _clPourGame;
  GameInfo _clGameInfo;
  int _iBadCount = 0;

  void InitGame(const JuicePourGameRoundMenu::PourGame& data);
  // The result of the round so far, filled from its record; none before a round was given.
  const GameInfo* GetGameInfoResult();

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
};

// The result popup at the end of a round: the win (with or without the perfect bonus) or the loss, then
// the first win's cup, the payout and the way back to the island.
class JuicePourGameResultManager : public Component {
 public:
  static inline Ref<JuicePourGameResultManager> _this;

  Ref<Object> _goResultPopup;
  Ref<Object> _goWin;
  Ref<Object> _goNormalWin;
  Ref<Object> _goPerfectWin;
  Ref<Object> _goLose;
  Ref<ui::Label> _labelWinPlayerScore;
  Ref<ui::Label> _labelWinNpcScore;
  Ref<ui::Label> _labelLosePlayerScore;
  Ref<ui::Label> _labelLoseNpcScore;
  Ref<ui::Label> _labelNormalPrize;
  Ref<ui::Label> _labelPerfectPrize;
  Ref<ui::Label> _labelPerfectBonus;
  Ref<toast_item> _scr_toast_item;
  bool _bPerfect = false;

  void OpenResult();
  void ClickResult();
  void ClickBlack();
  void ExitGame(bool bFirst, bool bResult);
  void ExitGame();

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
  void OnEnabled() override { OpenResult(); }
  void EnableBack();

  MinigameOnce _confirmed;
  MinigameOnce _paid;
};

}  // namespace squeeze
