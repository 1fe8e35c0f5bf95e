#pragma once

#include <array>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace squeeze {

class SellPlayer;

// The props around the seller while a stand game runs: the stand's sign or a branch's banner, the head
// office's support stall, and the best flower pot, speaker and carpet the player owns.
class GameEffectManager : public Component {
 public:
  static inline Ref<GameEffectManager> _this;
  // Stand types: 0 a stand of the player's own, 1 a juice branch, 2 a waffle branch.
  static constexpr int kJuiceFranchise = 1, kWaffleFranchise = 2;
  static constexpr int kTiers = 3;

  // The models of the props, by name.
  std::string _goJuiceCounter = "prop_counter";
  std::string _goFranchiseJuice = "prop_franchise_juice";
  std::string _goFranchiseWaffle = "prop_franchise_waffle";
  std::array<std::string, kTiers> _listFlowerPot{"prop_pot_1", "prop_pot_2", "prop_pot_3"};
  std::array<std::string, kTiers> _listSpeaker{"prop_speaker_1", "prop_speaker_2", "prop_speaker_3"};
  std::array<std::string, kTiers> _listCarpet{"prop_carpet_1", "prop_carpet_2", "prop_carpet_3"};
  std::string _goHQSupportJuice = "prop_hq_juice";
  std::string _goHQSupportWaffle = "prop_hq_waffle";

  Ref<Object> _goInstantiateSellPoint;
  Ref<Object> _goInstantiateFlowerPot;
  Ref<Object> _goInstantiateSpeaker;
  Ref<Object> _goInstantiateCarpet;
  Ref<Object> _goInstantiateHQSupport;

  // Game 0 juice, 1 waffle, -1 a lesson, which has no support stall.
  void Enable(int iStandType, int iGame);
  Routine IE_Effect(int iStandType, int iGame);
  void Disable();
  void UseHQSupport(bool bUse);

  // The placements: A at the seller, turned to the queue; B a step beside it; C the support stall behind,
  // hidden until the stand's skill shows it.
  Ref<Object> LoadEffect(const SellPlayer& seller, const std::string& strModel);
  Ref<Object> LoadEffect2(const SellPlayer& seller, const std::string& strModel);
  Ref<Object> LoadEffectHQSupport(const SellPlayer& seller, const std::string& strModel);

 private:
  void OnCreated() override { _this = this; }
  static void DestroyEffect(Ref<Object>& slot);
  Object& Make(const std::string& strModel, Vec3 at, float fTurn);
  // The best of a line of three items that the player owns: 2 for the third, -1 for none.
  static int BestOwned(int iFirstItemID);
};

GameEffectManager& AddGameEffectManager(Object& managers);

}  // namespace squeeze
