/*
 * Drives the port's upgrade panel and the separate repair effect in a running scene. Open writes
 * the ship level and the CP into the save, opens the port and hands back the panel. The tests then
 * press its buttons, step so that popups can come up, answer them, and compare labels, bag and
 * save with the ship table. A sale is booked at the yes, and the panel catches up after its
 * animation, so several checks depend on when they are made.
 */
#include "ocean/ship_upgrade_00.h"

#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "field/services/building_function_base.h"
#include "field/services/service_tables.h"
#include "field/services/service_test.h"
#include "ocean/ship_repair.h"

namespace squeeze {
namespace {

class ShipUpgradeTest : public ServiceTest {
 protected:
  // The list holds building functions by their base class, so the cast is what gives access to the
  // port's own panel.
  ship_upgrade_00& Panel() {
    auto* port = dynamic_cast<BuildingFunctionPort*>(services->_listBuildingFunction[service::kPort].Get());
    return *port->_scr_ship_upgrade_00;
  }
  // The port's row has chosen the upgrade.
  ship_upgrade_00& Open(int iShipUpgrade, int iCp) {
    // Ship and CP are written before the port opens, so the panel is filled from them. Level 0
    // stands for having no ship, which is why _bShip is false for it.
    UserInfoData& user = data->GetUserInfoData();
    user._bShip = iShipUpgrade > 0;
    user._iShipUpgrade = iShipUpgrade;
    bag->SetCp(iCp);
    services->EnableBuildingFunction(service::kPort, 3);
    Wait(1);
    return Panel();
  }
  // The row is dereferenced unchecked, so the level must be in the table. The tests here ask for 1
  // to 4.
  const ShipInfo& Row(int level) const { return *ships.FindPlayerShipData(level); }
};

TEST_F(ShipUpgradeTest, TheYardSellsTheNextShipUpToTheThirdAndShowsTheLockAfterIt) {
  struct Case {
    int level;
    const char* nextPicture;
    const char* price;  // "-" where the lock stands instead of the button
  };
  for (const Case& c : {Case{0, "ui/icon_ship_01", "60"}, Case{1, "ui/icon_ship_02", "150"},
                        Case{2, "ui/icon_ship_03", "300"}, Case{3, "ui/icon_ship_05", "-"}}) {
    // The bag is empty in each round, yet levels 0 to 2 show the button, so it is the level and
    // not the purse that brings the lock.
    ship_upgrade_00& panel = Open(c.level, 0);
    EXPECT_EQ(panel._1._spr_Icon->Picture(), ShipRepair::ShipPicture(c.level)) << c.level;
    // At level 3 the picture is number 05, while name and stamina still come from row 4.
    EXPECT_EQ(panel._2._spr_Icon->Picture(), c.nextPicture) << c.level;
    EXPECT_EQ(panel._2._label_Name->Text(), Row(c.level + 1)._strName);
    EXPECT_EQ(panel._2._label_Stamina->Text(), std::to_string(Row(c.level + 1)._iHp));
    EXPECT_EQ(panel._labelUpgrade->Text(), c.price) << c.level;
    const bool locked = std::string(c.price) == "-";
    EXPECT_EQ(panel._goUpgradeButton->IsActive(), !locked) << c.level;
    EXPECT_EQ(panel._goLockUpgrade->IsActive(), locked) << c.level;
    panel.ButtonClose();
    Step();
    ExpectClosed();
  }
  // Above the second ship the button, were it pressed, only puts the comparison away.
  ship_upgrade_00& panel = Open(3, 1000);
  // 1000 CP is more than the highest price in the cases above, 300, so a shortage cannot be what
  // keeps the question away.
  panel.ButtonUpgrade();
  Step();
  EXPECT_FALSE(panel._goUpgrade->IsActive());
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(bag->GetCp(), 1000);
}

TEST_F(ShipUpgradeTest, ThePriceExactlyBuysTheShipAndAPressWhileItIsShownChargesNothing) {
  const int price = Row(2)._iPriceUpgrade;
  const int after = Row(3)._iPriceUpgrade;
  // With the prices 150 and 300 the bag starts at 450, falls to 300 after the first sale and ends
  // at exactly 0, so CP equal to the price is enough.
  ship_upgrade_00& panel = Open(1, price + after);
  panel.ButtonUpgrade();
  Step();
  // The question names the ship and its price.
  EXPECT_EQ(PopupTitle(), Text("upgrade_title"));
  EXPECT_NE(PopupText().find(Row(2)._strName), std::string::npos) << PopupText();
  EXPECT_NE(PopupText().find(std::to_string(price)), std::string::npos) << PopupText();
  Answer(true);
  const UserInfoData& user = data->GetUserInfoData();
  // Level, full HP and payment are in the save right after the yes, before the animation has run.
  EXPECT_EQ(user._iShipUpgrade, 2);
  EXPECT_EQ(user._iShipHp, Row(2)._iHp);
  EXPECT_TRUE(user._bShip);
  EXPECT_EQ(bag->GetCp(), after);
  // While the old ship turns into the new one, the panel still shows the old price: it sells nothing.
  Wait(0.5f);
  EXPECT_TRUE(panel.IsUpgrading());
  panel.ButtonUpgrade();
  Step();
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(bag->GetCp(), after);
  EXPECT_EQ(user._iShipUpgrade, 2);
  // A second popup under the same title marks the end of the change. By then the flag is down and
  // the labels show the new ship and the next price.
  StepUntil([&] { return PopupShown(); });
  EXPECT_EQ(PopupTitle(), Text("upgrade_title"));
  EXPECT_FALSE(panel.IsUpgrading());
  EXPECT_EQ(panel._1._label_Name->Text(), Row(2)._strName);
  EXPECT_EQ(panel._labelUpgrade->Text(), std::to_string(after));
  Ok();
  // The next one, for the rest of the CP.
  panel.ButtonUpgrade();
  Step();
  Answer(true);
  EXPECT_EQ(user._iShipUpgrade, 3);
  EXPECT_EQ(bag->GetCp(), 0);
}

TEST_F(ShipUpgradeTest, ShortOfCpThePanelSaysSoAndChangesNothing) {
  // One CP under the price is the nearest miss: 59 against the 60 shown at level 0.
  ship_upgrade_00& panel = Open(0, Row(1)._iPriceUpgrade - 1);
  panel.ButtonUpgrade();
  Step();
  EXPECT_EQ(PopupTitle(), Text("cp_shortage_title"));
  Ok();
  EXPECT_EQ(data->GetUserInfoData()._iShipUpgrade, 0);
  EXPECT_EQ(bag->GetCp(), Row(1)._iPriceUpgrade - 1);
}

TEST_F(ShipUpgradeTest, TheRepairShowsTheShipOfItsLevelMendedThroughAWindowThatOpensAcrossIt) {
  Object& effect = BuildShipRepairEffect(Root());
  ShipRepair& repair = effect.Get<ShipRepair>();
  Step();
  repair.SetShipIconIndex(2);
  EXPECT_EQ(repair._sprShip->Picture(), "ui/icon_ship_02");
  EXPECT_EQ(repair._sprShip2->Picture(), "ui/icon_ship_02");
  // The window opens evenly, so half the time gives half the width, with a leeway of 4 for where
  // the steps land. After one and a half times the reveal it must stand at exactly the full size.
  Wait(ShipRepair::kRevealSeconds / 2);
  EXPECT_NEAR(repair._mask->Size().x, ShipRepair::kPictureSize / 2, 4);
  Wait(ShipRepair::kRevealSeconds);
  EXPECT_FLOAT_EQ(repair._mask->Size().x, ShipRepair::kPictureSize);
  // A level beyond the yard's shows its last ship.
  repair.SetShipIconIndex(9);
  EXPECT_EQ(repair._sprShip->Picture(), ShipRepair::ShipIcon(ShipRepair::kShipLevels - 1));
}

}  // namespace
}  // namespace squeeze
