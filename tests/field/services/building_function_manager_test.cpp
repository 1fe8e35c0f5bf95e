/*
 * Runs the services of island keepers from the tap on a button to the final payment: healing and
 * HP upgrades, a night at the inn, ingredient refills, ship repair, and what closing does to the
 * music. A test sets the player's CP, gold and counters, opens the keeper's row or question
 * through EventCharacterNpc, presses an option and answers the popup. Prices come from the same
 * tables the services use, so table changes do not break the tests. ExpectClosed after a service
 * checks that nothing stays open for the next row.
 */
#include "field/services/building_function_manager.h"

#include "core/util/function_manager.h"
#include "engine/ui/sprite.h"
#include "field/control/player_effect.h"
#include "field/maps/menu_advertisement_map_00.h"
#include "field/services/character_building_ui.h"
#include "field/services/hospital_effects.h"
#include "field/services/player_status_panel.h"
#include "field/services/service_tables.h"
#include "field/services/service_test.h"
#include "ocean/ship_repair.h"
#include "shell/audio/audio_manager.h"
#include "shell/cash_shop/cash_shop.h"

namespace squeeze {
namespace {

constexpr int kNurse = 0;
constexpr int kFruitSeller = 25;
constexpr int kHarbourMaster = 1;

class HospitalTest : public ServiceTest {
 protected:
  // The nurse's row is up, as her talk leaves it, and the player taps the button with that option.
  void Press(int iOption) {
    CharacterNpc& nurse = Keeper(kNurse);
    field->EventCharacterNpc(&nurse);
    Wait(1);
    ASSERT_TRUE(nurse._bBuildingUI);
    nurse.ButtonBillboardUI(iOption);
    Step();
  }
  // One point left is below the maximum, so healing has something to do, and the low value also
  // shows later that an upgrade does not heal.
  void Hurt() { data->SetHp(1); }
};

TEST_F(HospitalTest, AHealCostsTheNextRowsCpAndFillsHp) {
  struct Case {
    bool hurt;
    int uses;
    int cpShort;  // CP below the price
    const char* answer;
    bool healed;
  } cases[] = {
      {false, 0, 0, "recovery_text_1", false},
      {true, 3, 1, "cp_shortage_text", false},
      {true, 0, 0, "recovery_text_3", true},
      // From the fiftieth heal on, every heal costs what the fiftieth did.
      {true, 70, 0, "recovery_text_3", true},
  };
  for (const Case& c : cases) {
    UserInfoData& user = data->GetUserInfoData();
    user._iHospitalUse = c.uses;
    // The price is that of the heal about to happen, one row past the heals already used, capped
    // at 50. No heals so far reads row 1, three read row 4, and seventy read row 50 instead of 71.
    const int price = hospital.GetHospitalHealInfo(std::min(c.uses + 1, 50))->_iHospitalPrice;
    // Sets CP to the price exactly, or one below it. The exact price must be enough and leave 0.
    data->SetCp(price - c.cpShort);
    c.hurt ? Hurt() : data->SetHp(profile->GetHpMax());
    const int hp = data->GetHp();
    Press(1);
    // A heal that can go ahead asks for confirmation first, while a refusal shows its message
    // straight away with nothing to answer.
    if (c.healed) {
      ASSERT_EQ(PopupTitle(), Text("recovery_title"));
      Answer(true);
      // The cure plays before anything is paid.
      EXPECT_EQ(data->GetCp(), price - c.cpShort);
      Wait(HospitalEffect::kSeconds + 0.1f);
    }
    EXPECT_EQ(PopupText(), Text(c.answer)) << c.uses;
    Ok();
    ExpectClosed();
    EXPECT_EQ(data->GetHp(), c.healed ? profile->GetHpMax() : hp);
    EXPECT_EQ(data->GetCp(), price - c.cpShort - (c.healed ? price : 0));
    EXPECT_EQ(user._iHospitalUse, c.uses + (c.healed ? 1 : 0));
  }
}

TEST_F(HospitalTest, UpgradesStopAtTheLimitAndAtOneADay) {
  UserInfoData& user = data->GetUserInfoData();
  data->SetCp(100000);
  // True means that today's upgrade is still to be had, so with ample CP the refusal here can only
  // come from the limit.
  user._bHpUpgradeDay = true;
  user._iHpUpgrade = BuildingFunctionManager::kHpUpgradeMax;
  Press(2);
  EXPECT_EQ(PopupText(), Text("reinforce_text_3"));
  Ok();
  ExpectClosed();

  user._iHpUpgrade = 2;
  const HospitalUpgradeInfo& next = *hospital.GetHospitalUpgradeInfo(3);
  data->SetCp(next._iHospitalPrice);
  // HP is lowered so that the end can tell the two values apart: the maximum rises by the row's
  // amount while HP stays at 1.
  Hurt();
  const int max = profile->GetHpMax();
  Press(2);
  Answer(true);
  Wait(HospitalEffect::kSeconds + 0.1f);
  EXPECT_EQ(PopupText(), Text("reinforce_text_1"));
  Ok();
  EXPECT_EQ(user._iHpUpgrade, 3);
  EXPECT_EQ(profile->GetHpMax(), max + next._iHospitalHPIncreaseValue);
  EXPECT_EQ(data->GetCp(), 0);
  EXPECT_EQ(data->GetHp(), 1);
  EXPECT_FALSE(user._bHpUpgradeDay);

  // The same day, enough CP or not, the answer is to come back tomorrow.
  data->SetCp(100000);
  // The CP is plenty and the limit is not reached, so the spent day is what refuses this press.
  Press(2);
  EXPECT_EQ(PopupText(), Text("reinforce_text_4"));
  Ok();
  ExpectClosed();
}

TEST_F(HospitalTest, TheRowShowsThePricesOfTheNextHealAndUpgrade) {
  UserInfoData& user = data->GetUserInfoData();
  user._iHospitalUse = 4;
  CharacterNpc& nurse = Keeper(kNurse);
  // Returns a button's label with its price, or an empty price when the price tag is hidden, so a
  // stale number in a hidden tag is not mistaken for an offer.
  auto shown = [&](int place) {
    const CharacterBuildingUI& button = *nurse._listCharacterBuildingUI[place];
    return std::pair(button._textText->Text(), button._goPrice->IsActive() ? button._textPrice->Text() : "");
  };
  nurse.EnableBuildingUI(service::kHospital);
  // Four heals used means that the fifth row is offered, the same rule as the payment in the heal
  // test.
  EXPECT_EQ(shown(0).second, std::to_string(hospital.GetHospitalHealInfo(5)->_iHospitalPrice));
  EXPECT_EQ(shown(1).second, std::to_string(hospital.GetHospitalUpgradeInfo(1)->_iHospitalPrice));
  EXPECT_EQ(shown(2).first, names.FindLocalizationData_GameFunc(Language::English, "26"));
  nurse.DisableBuildingUI();

  // Past the table's last upgrade there is no price, and no falling back on the last row.
  user._iHpUpgrade = hospital.UpgradeRows().back()._iHospitalIndex;
  nurse.EnableBuildingUI(service::kHospital);
  EXPECT_EQ(shown(1), std::pair(names.FindLocalizationData_GameFunc(Language::English, "29"), std::string()));
}

class InnTest : public ServiceTest {};

// At home, area 0, a night is free, but on day 1 the inn opens only once its quest is complete.
// Elsewhere it costs kInnPrice: with 500 gold the player sleeps and keeps 500 less the price, and
// with one gold too few the question still appears but the yes is refused.
TEST_F(InnTest, ASleepIsFreeAtHomeAndPaidInGoldElsewhereFromTheSecondDay) {
  struct Case {
    int area, day;
    bool questDone;
    int gold;
    bool opens, sleeps;
    int paid;
  } cases[] = {
      {0, 1, false, 500, false, false, 0},
      {0, 1, true, 0, true, true, 0},
      {0, 4, false, 0, true, true, 0},
      {2, 4, false, 500, true, true, BuildingFunctionManager::kInnPrice},
      {2, 4, false, BuildingFunctionManager::kInnPrice - 1, true, false, 0},
  };
  CharacterNpc& keeper = Keeper(kInnKeeper);
  for (const Case& c : cases) {
    data->SetAreaIndex(c.area);
    data->SetDay(c.day);
    data->GetQuestData().clear();
    if (c.questDone) {
      QuestData quest;
      quest._iQuestIndex = BuildingFunctionManager::kInnQuest;
      quest._eQuestState = E_QUEST_STATE::_3_COMPLETE;
      data->GetQuestData().push_back(quest);
    }
    data->SetGold(c.gold);
    field->EventCharacterNpc(&keeper);
    Step();
    ASSERT_EQ(PopupShown(), c.opens) << c.area << " day " << c.day;
    if (c.opens) {
      EXPECT_EQ(PopupTitle(),
                Text(c.area == 0 ? "recovery_stamina_house_title_1" : "recovery_stamina_house_title_2"));
      Answer(true);
      if (!c.sleeps) {
        EXPECT_EQ(PopupText(), Text("gold_shortage_text"));
        Ok();
      }
    }
    // The night passes and the avatar wakes up.
    Wait(4);
    // Checked after the same wait in all rows, so a night that began without permission would show
    // as an extra day.
    EXPECT_EQ(data->GetDay(), c.day + (c.sleeps ? 1 : 0));
    EXPECT_EQ(data->GetGold(), c.gold - c.paid);
    ExpectClosed();
  }
}

TEST_F(InnTest, NoMeansNoNight) {
  data->SetDay(3);
  CharacterNpc& keeper = Keeper(kInnKeeper);
  field->EventCharacterNpc(&keeper);
  Step();
  Answer(false);
  // As long as the wait that lets a night pass in the test above, so a night started in spite of
  // the no would have changed the day by now.
  Wait(4);
  EXPECT_EQ(data->GetDay(), 3);
  ExpectClosed();
}

class RefillTest : public ServiceTest {};

// The price does not depend on the amount: one missing unit costs the same as twenty-five. A full
// stock and a purse one gold short are both refused, and in both cases after the player has said
// yes.
TEST_F(RefillTest, AFlatPriceFillsTheIngredientToItsCap) {
  const IngredientRefill& fruit = *FindIngredientRefill(service::kFruit);
  struct Case {
    int gold;
    int missing;  // below the cap
    const char* refusal;
  } cases[] = {{fruit.iPrice - 1, 5, "gold_shortage_text"},
               {fruit.iPrice, 0, "already_ingredient_text"},
               {fruit.iPrice, 1, ""},
               {fruit.iPrice, 25, ""}};
  CharacterNpc& seller = Keeper(kFruitSeller);
  const int cap = bag->GetIngredientMaxCount();
  // The last row takes 25 from the cap, and this keeps the starting count above zero.
  ASSERT_GT(cap, 25);
  for (const Case& c : cases) {
    data->SetGold(c.gold);
    bag->Select(fruit.iItemID)->_iCount = cap - c.missing;
    field->EventCharacterNpc(&seller);
    Wait(1);
    seller.ButtonBillboardUI(0);
    Step();
    EXPECT_EQ(PopupTitle(), Text("buy_ingredient_title"));
    Answer(true);
    // An empty refusal marks a purchase that goes through, and its first character is then the
    // terminating zero.
    const bool refused = *c.refusal != 0;
    if (refused) {
      const std::string name = names.FindLocalizationData_IngredientName(Language::English, fruit.strNameKey);
      // The message is a pattern read from the text table at run time, so it needs fmt::runtime.
      // The ingredient's name fills its placeholder.
      EXPECT_EQ(PopupText(), fmt::format(fmt::runtime(Text(c.refusal)), name)) << c.gold;
      Ok();
    } else {
      EXPECT_FALSE(PopupShown());
      // A successful purchase ends in a cut-in instead of a popup, and the service stays open
      // until that has played.
      EXPECT_TRUE(services->IsEnable());
      Wait(BuildingFunctionManager::kCutInSeconds + 0.1f);
    }
    ExpectClosed();
    EXPECT_EQ(bag->CountItemID(fruit.iItemID), refused ? cap - c.missing : cap);
    EXPECT_EQ(data->GetGold(), refused ? c.gold : 0);
  }
}

class PortTest : public ServiceTest {};

TEST_F(PortTest, TheAvatarShowsItsShipWhileTheHarbourMasterServesIt) {
  // The panel is added by hand and tied to the avatar, which gives the port something to switch
  // on.
  avatar->_scrPlayerUI = AddPlayerUI(avatar->Self());
  const PlayerUI& panel = *avatar->_scrPlayerUI;
  CharacterNpc& master = Keeper(kHarbourMaster);
  field->EventCharacterNpc(&master);
  Wait(1);
  ASSERT_TRUE(master._bBuildingUI);
  EXPECT_TRUE(panel._goPort->IsActive());
  EXPECT_FALSE(panel._goHospital->IsActive());
  // The row's closing button puts the panel away with the row.
  master.ButtonBillboardUI(4);
  Step();
  EXPECT_FALSE(panel._goPort->IsActive());
  ExpectClosed();
}

TEST_F(PortTest, AWreckedShipIsPricedInFullWithItsCpAndRepairedToItsHull) {
  UserInfoData& user = data->GetUserInfoData();
  user._bShip = true;
  user._iShipUpgrade = 1;
  // Below zero on purpose: opening the row must raise it to 0 first. The price is then the full
  // hull times the price per point, without three extra points for the -3.
  user._iShipHp = -3;
  const ShipInfo& ship = *ships.FindPlayerShipData(1);
  const int gold = ship._iHp * ship._iPriceRepair;
  CharacterNpc& master = Keeper(kHarbourMaster);
  field->EventCharacterNpc(&master);
  Wait(1);
  EXPECT_EQ(user._iShipHp, 0);
  // Places in the row count from 0, so the repair button stands at place 1 although its option
  // number is 2.
  const CharacterBuildingUI& repair = *master._listCharacterBuildingUI[1];
  EXPECT_EQ(repair._textPrice->Text(), FunctionManager::FormatN0(gold));
  ASSERT_TRUE(repair._goPrice_2->IsActive());
  EXPECT_EQ(repair._textPrice_2->Text(), FunctionManager::FormatN0(ship._iPriceRepairCp));

  // Gold enough but CP short: refused.
  data->SetGold(gold);
  data->SetCp(ship._iPriceRepairCp - 1);
  master.ButtonBillboardUI(2);
  Step();
  EXPECT_EQ(PopupText(), Text("ship_repair_cost_shortage_text"));
  Ok();
  ExpectClosed();

  data->SetCp(ship._iPriceRepairCp);
  field->EventCharacterNpc(&master);
  Wait(1);
  master.ButtonBillboardUI(2);
  Step();
  Answer(true);
  // Both prices are taken at the yes, before the yard starts. This differs from the heal, which is
  // paid after its effect has played.
  EXPECT_EQ(data->GetGold(), 0);
  EXPECT_EQ(data->GetCp(), 0);
  // The yard works on the ship as it is at its level.
  Wait(BuildingFunctionManager::kRepairDelay + 0.1f);
  const List<Ref<ShipRepair>> effects = services->Self().FindAllBelow<ShipRepair>();
  // The delay has just passed, so exactly one repair effect must be running under the services'
  // object.
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0]->_sprShip->Picture(), "ui/icon_ship_01");
  Wait(BuildingFunctionManager::kRepairSeconds);
  EXPECT_TRUE(services->Self().FindAllBelow<ShipRepair>().empty());
  EXPECT_EQ(PopupText(), Text("repair_text_2"));
  Ok();
  // The hull is full again, and the next visit relies on this to get the answer that nothing needs
  // repair.
  EXPECT_EQ(user._iShipHp, ship._iHp);
  ExpectClosed();

  // A sound ship has nothing to repair.
  field->EventCharacterNpc(&master);
  Wait(1);
  master.ButtonBillboardUI(2);
  Step();
  EXPECT_EQ(PopupText(), Text("repair_text_3"));
  Ok();
  ExpectClosed();
}

}  // namespace
}  // namespace squeeze

namespace squeeze {
namespace {

class ClosingTest : public ServiceTest {};

TEST_F(ClosingTest, ClosingPlaysTheIslandsMusicUnlessThePlayerSetsSail) {
  AudioManager& audio = AudioManager::This();
  data->SetAreaIndex(2);
  // Another track, as a cut-in or a stand leaves it; a change of track fades out first.
  auto play = [&](GameMusic music) {
    audio.PlayMusic(music);
    Wait(3);
    ASSERT_EQ(audio.lastMusicId(), music);
  };
  play(GameMusic::BGM_Trade);
  services->Disable();
  Wait(3);
  EXPECT_EQ(audio.lastMusicId(), GameMusic::BGM_Island_2_Waffle);

  play(GameMusic::BGM_Trade);
  // The flag makes the next Disable keep the current track. Disable also clears it, so it holds
  // for one closing and must be set anew for another.
  services->_bSound = true;
  services->Disable();
  Wait(3);
  EXPECT_EQ(audio.lastMusicId(), GameMusic::BGM_Trade);
  EXPECT_FALSE(services->_bSound);
}

TEST_F(ClosingTest, ServicesOpenedFromTheHudNeedNoKeeper) {
  // The cash shop's buttons and the advertising skill dispatch without a character.
  for (const auto& [service, option] :
       {std::pair(service::kCashShop, 1), std::pair(service::kAdCompany, 0)}) {
    // With no character given, the services must neither need one nor remember one from before.
    services->ButtonBuildingUI(service, option, nullptr);
    Step();
    EXPECT_FALSE(services->GetCharacter());
    // The advertising map and the cash shop stay until their crosses close them.
    if (service == service::kAdCompany) menu_advertisement_map_00::_this->ButtonClose();
    if (service == service::kCashShop) CashShop::_this->ButtonClose();
    ExpectClosed();
  }
}

}  // namespace
}  // namespace squeeze
