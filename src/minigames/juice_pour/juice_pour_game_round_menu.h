#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class JuicePourGameRound;

// Bella's contest menu over the island: eight rounds, each against a rival with its prizes and its cup. An
// open round starts its contest; leaving without playing gives the entry back.
class JuicePourGameRoundMenu : public Component {
 public:
  // One round of the contest table, as the menu and the round's scene read it.
  struct PourGame {
    int _iRound = 0;
    std::string _strChampionshipName;
    float _fLimitTime = 0;  // seconds
    float _fCupCreateTime = 0;
    float _fCupMoveSpeed = 0;
    float _fMixJuicePercent = 0;
    int _iNormalPrize = 0;
    int _iOnePrize = 0;
    int _iFirstWinReward = 0;
    std::string _strPlayerName;
    std::string _strNPCName;
    std::string _strNPCImage;
    int _iNPCRecord = 0;
    bool _bFirstChallenge = true;
    int _iPerfectBonus = 0;
    int _iUnockQuest = 0;
    std::vector<std::string> _listUnlockDesc;
  };

  static inline Ref<JuicePourGameRoundMenu> _this;
  // The name a round's player goes by when there is no profile to name them.
  static constexpr const char* kNoProfileName = "다래솔";
  // The entry that leaving gives back, by the item's name.
  static constexpr const char* kTicketName = "대회초대장";
  static constexpr int kEntryCp = 100;

  // The contest table in the current language, a record per row; empty when it cannot be read.
  static std::vector<PourGame> LoadTable();
  // The contest's level as the cards read it: 1 to 8, or 0 without a record.
  static int Level();
  // A round as its card and the game's banner name it: "ROUND 3" in English.
  static std::string RoundName(int iRound);

  // The button of one round, made for each card.
  Template _goRoundTemplate;
  Ref<Object> _goGrid;
  std::vector<PourGame> _listPourGame;
  std::vector<Ref<JuicePourGameRound>> _listJuicePourGameRound;
  int _iRound = 0;
  bool _bEnableSlotClick = false;

  // The chosen round's record, or none before a round is chosen.
  const PourGame* GetData() const;
  void StartGame(int iRound);
  // The close button and the back key: the entry comes back and the field with it.
  void ClickExit();

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;
  void EnableSlotClick();
  void DestroyRounds();
  // The island as it was before the contest: camera, islanders, HUD, joystick, marks and Bella's turn.
  static void RestoreField();
};

// One card of the menu.
class JuicePourGameRound : public Component {
 public:
  static constexpr std::array<float, 3> kUnlockDescHeight = {46.77f, 58.45f, 71.8f};
  // A line already met, and one still open.
  static constexpr Color kUnlockDesc{1, 244 / 255.f, 213 / 255.f, 123 / 255.f};
  static constexpr Color kLockDesc{1, 244 / 255.f, 213 / 255.f, 1};

  Ref<ui::Label> _labelRound;
  Ref<ui::Label> _labelChampionship;
  Ref<ui::Sprite> _sprNPC;
  Ref<ui::Label> _labelNPCName;
  Ref<ui::Label> _labelNormalPrize;
  Ref<ui::Label> _labelOnePrize;
  Ref<ui::Label> _labelRecord;
  Ref<ui::Label> _labelPerfectBonus;
  Ref<ui::Sprite> _sprCup;
  Ref<ui::Label> _labelCupName;
  Ref<Object> _goLock;
  Ref<Object> _goLockChild;
  std::vector<Ref<ui::Label>> _listLabelUnlockDesc;
  std::vector<Ref<Object>> _listClearLine;
  Ref<Object> _goPerfectBonusClear;
  std::array<float, 3> _listUnlockDescHeight = kUnlockDescHeight;
  Color _colUnlockDesc = kUnlockDesc;
  Color _colLockDesc = kLockDesc;
  int _iRound = 0;

  void SetRound(const JuicePourGameRoundMenu::PourGame& data, int iLevel);
  void Click();
  bool IsLocked() const;
};

// The menu, as the game scene's template of the contest.
void BuildJuicePourGameRoundMenu(Object& root);

}  // namespace squeeze
