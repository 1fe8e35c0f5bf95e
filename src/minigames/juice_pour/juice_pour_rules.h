#pragma once

#include <array>
#include <string>
#include <vector>

// The contest's rules that need nothing but numbers: what a cup holds, what a new cup asks for, which rounds
// are open, and what a result pays.
namespace squeeze::juice_pour {

inline constexpr int kRounds = 8;
inline constexpr int kLevers = 3;
// Juice codes: the three levers' colours, their mixes, and an empty cup, which no sticker asks for.
inline constexpr int kRed = 0, kYellow = 1, kBlue = 2, kOrange = 3, kPurple = 4, kGreen = 5, kRainbow = 6,
                     kEmpty = 7;
inline constexpr std::array<const char*, 8> kColourWords = {"red",    "yellow", "blue",    "orange",
                                                            "purple", "green",  "rainbow", "none"};

// What a cup holds once these levers have poured into it, however often and in whatever order.
int PouredCode(const std::array<bool, kLevers>& poured);

// A new cup's sticker from a roll of 1 to 99 and a pick of 0 or more: a mix (3 to 6) when the round's mixing
// chance reaches the roll, otherwise a pure colour (0 to 2). The pick chooses evenly among them.
int TargetCode(float fMixJuicePercent, int iRoll, int iPick);

// The level as a round may be opened by: the saved level kept to 1 to 8, or 0 without a record, which locks
// every round.
int ClampLevel(int iSavedLevel);

// Whether a round's card is open, and which of its lines are met.
struct RoundLock {
  bool levelLow = false;   // the round lies beyond the contest's level
  bool questMet = false;   // its quest is taken (and, for round 3, the blender learnt)
  bool secondMet = false;  // one line only, or the quest met
  bool Locked() const { return levelLow || !secondMet; }
};
RoundLock Lock(int iRound, int iLevel, int iUnlockLines, bool bQuestTaken, bool bBlenderTuto);

// A round may start once its card is open: rounds 1 and 2 always, later ones with the blender owned or
// learnt.
bool BlenderReady(int iRound, bool bHasBlender, bool bBlenderTuto);

// The season record a card shows: the rival's score until the player's best beats it.
int SeasonRecord(int iNPCRecord, int iBest);

// What a finished round pays, before the first-win cup and the perfect bonus.
struct Payout {
  bool win = false;  // a tie is a loss
  int totalOnePrize = 0;
  int totalPrize = 0;
};
Payout Pay(int iScore, int iNpcScore, int iNormalPrize, int iOnePrize);

}  // namespace squeeze::juice_pour
