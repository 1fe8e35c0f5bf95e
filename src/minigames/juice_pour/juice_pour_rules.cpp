/*
 * Stateless arithmetic for the contest: the same arguments give the same answer.
 */
#include "minigames/juice_pour/juice_pour_rules.h"

#include <algorithm>

namespace squeeze::juice_pour {

int PouredCode(const std::array<bool, kLevers>& poured) {
  // One bit a lever, so pouring twice changes nothing: red and blue give 1 | 4 = 5, and codes[5]
  // is purple.
  const int mask = (poured[kRed] ? 1 : 0) | (poured[kYellow] ? 2 : 0) | (poured[kBlue] ? 4 : 0);
  constexpr std::array<int, 8> codes = {kEmpty, kRed, kYellow, kOrange, kBlue, kPurple, kGreen, kRainbow};
  return codes[mask];
}

int TargetCode(float fMixJuicePercent, int iRoll, int iPick) {
  // At a chance of 30, a roll of 30 still mixes and 31 does not; pick 5 then gives 3 + 5 % 4 = 4,
  // purple.
  if (fMixJuicePercent >= static_cast<float>(iRoll)) return kOrange + iPick % 4;
  return kRed + iPick % 3;
}

int ClampLevel(int iSavedLevel) { return std::clamp(iSavedLevel, 1, kRounds); }

RoundLock Lock(int iRound, int iLevel, int iUnlockLines, bool bQuestTaken, bool bBlenderTuto) {
  RoundLock lock;
  lock.levelLow = iRound > iLevel;
  lock.questMet = bQuestTaken && (iRound != 3 || bBlenderTuto);
  lock.secondMet = iUnlockLines == 1 || lock.questMet;
  return lock;
}

bool BlenderReady(int iRound, bool bHasBlender, bool bBlenderTuto) {
  return iRound < 3 || bHasBlender || bBlenderTuto;
}

int SeasonRecord(int iNPCRecord, int iBest) { return std::max(iNPCRecord, iBest); }

Payout Pay(int iScore, int iNpcScore, int iNormalPrize, int iOnePrize) {
  Payout pay;
  pay.win = iScore > iNpcScore;
  // Negative on a loss, so read win first. Scores of 12 to 9 with prizes 100 and 10 pay 130.
  pay.totalOnePrize = (iScore - iNpcScore) * iOnePrize;
  pay.totalPrize = iNormalPrize + pay.totalOnePrize;
  return pay;
}

}  // namespace squeeze::juice_pour
