/*
 * Tests the avatar's celebration effects and the status panel that hangs over it at the hospital
 * and the port. The first test wires groups into a PlayerEffect by hand and switches between
 * actions to see which groups are active. PlayerUITest wires a PlayerUI in the same way, with
 * labels and sprites under two panel groups. Its tests write the save data, call EnablePlayerUI
 * and read the widgets back, so each change to the data is followed by a fresh call before its
 * figures are checked.
 */
#include "field/control/player_effect.h"

#include "core/rules/user_info_manager.h"
#include "core/save/save_test.h"
#include "core/tables/ship_data_manager.h"
#include "core/util/function_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace squeeze {
namespace {

TEST_F(EngineTest, EachCelebrationShowsItsOwnGroupsAndHoldsThePapersInTheHands) {
  Object& avatar = Root().AddChild("avatar");
  PlayerEffect& effect = avatar.Add<PlayerEffect>();
  const auto group = [&](const char* name, Vec3 at = {}) -> Ref<Object> { return avatar.AddChild(name, at); };
  effect._goLevelup = group("levelup");
  effect._goLevelupFireWork = group("firework");
  effect._goLevelupPaper1 = group("paper1");
  effect._goLevelupPaper2 = group("paper2");
  effect._goLevelupPaper3 = group("paper3");
  // The papers above start with no offset and the hands stand 0.4 to either side, so the papers
  // match the hands' positions only if the effect moves them there.
  effect._goLevelupHandLeft = group("left", {-0.4f, 1, 0});
  effect._goLevelupHandRight = group("right", {0.4f, 1, 0});
  effect._goWakeup = group("wakeup");
  effect._goWakeupHeal = group("heal");
  const std::vector<Ref<Object>> levelUp = {effect._goLevelup, effect._goLevelupFireWork,
                                            effect._goLevelupPaper1, effect._goLevelupPaper2,
                                            effect._goLevelupPaper3};
  const std::vector<Ref<Object>> wakeUp = {effect._goWakeup, effect._goWakeupHeal};

  struct Case {
    int action;
    bool levelUp, wakeUp;
  };
  // Each pass starts from what the last one left, so a call must also hide the groups of the
  // action before it. Action 4 follows the wake-up and is neither of the two named actions, so
  // both sets must be off.
  for (const Case& c : {Case{PlayerEffect::kLevelUp, true, false}, Case{PlayerEffect::kWakeUp, false, true},
                        Case{4, false, false}}) {
    effect.Enable(c.action);
    for (const Ref<Object>& shown : levelUp) EXPECT_EQ(shown->IsActive(), c.levelUp) << c.action;
    for (const Ref<Object>& shown : wakeUp) EXPECT_EQ(shown->IsActive(), c.wakeUp) << c.action;
    EXPECT_TRUE(effect._goLevelupHandLeft->IsActive());
  }
  // Action 4 left the level-up groups off, so they are shown once more before the papers are
  // measured.
  effect.Enable(PlayerEffect::kLevelUp);
  EXPECT_THAT(effect._goLevelupPaper1->Position(), IsNear(effect._goLevelupHandLeft->Position()));
  EXPECT_THAT(effect._goLevelupPaper2->Position(), IsNear(effect._goLevelupHandRight->Position()));
  effect.Disable();
  for (const Ref<Object>& shown : levelUp) EXPECT_FALSE(shown->IsActive());
}

// A new game's avatar with its status panel over it.
class PlayerUITest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    data->InitGameData();
    user = &Root().AddChild("user").Add<UserInfoManager>();
    Object& avatar = Root().AddChild("avatar");
    avatar.Add<ui::Canvas>(ui::Canvas::Space::World);
    panel = &avatar.Add<PlayerUI>();
    panel->_goHospital = avatar.AddChild("hospital");
    panel->_textHospitalLevel = panel->_goHospital->AddChild("level").Add<ui::Label>();
    panel->_textHospitalName = panel->_goHospital->AddChild("name").Add<ui::Label>();
    panel->_textHospitalUpgrade = panel->_goHospital->AddChild("upgrade").Add<ui::Label>();
    panel->_imageHospitalHp = panel->_goHospital->AddChild("hp").Add<ui::Sprite>("field/marker");
    panel->_goPort = avatar.AddChild("port");
    panel->_imagePortIcon = panel->_goPort->AddChild("icon").Add<ui::Sprite>("field/marker");
    panel->_listPortIcon = {"item/item_107002001", "item/item_107002002", "item/item_107002003"};
    panel->_textPortLevel = panel->_goPort->AddChild("level").Add<ui::Label>();
    panel->_textPortName = panel->_goPort->AddChild("name").Add<ui::Label>();
    panel->_textPortRepairPrice = panel->_goPort->AddChild("price").Add<ui::Label>();
    panel->_imagePortHp = panel->_goPort->AddChild("hp").Add<ui::Sprite>("field/marker");
    panel->DisablePlayerUI();
    Step();
  }

  // Packs width and local x together, so one comparison also catches a bar of the right length in
  // the wrong place.
  static Vec2 Bar(const Ref<ui::Sprite>& bar) { return {bar->Size().x, bar->Self().LocalPosition().x}; }

  ShipDataManager ships{Language::English};
  UserInfoManager* user = nullptr;
  PlayerUI* panel = nullptr;
};

TEST_F(PlayerUITest, TheHospitalPanelShowsThePlayerAndALeftAlignedHpBar) {
  const int most = user->GetHpMax();
  data->GetUserInfoData()._strUserName = "Mina";
  struct Case {
    int hp;
    Vec2 bar;  // width and x
  };
  // With an even maximum, half health gives a width of 167.5 and an x of -(335 - 167.5) / 2 =
  // -83.75. For a sprite placed by its centre, that keeps the left edge at -167.5, where the full
  // bar has it.
  for (const Case& c : {Case{most, {335, 0}}, Case{most / 2, {335 * (most / 2) / float(most), 0}}}) {
    data->SetHp(c.hp);
    panel->EnablePlayerUI(PlayerUI::kHospital);
    const float width = c.bar.x;
    EXPECT_THAT(Bar(panel->_imageHospitalHp), IsNear(Vec2(width, -(335 - width) / 2)));
  }
  EXPECT_TRUE(panel->_goHospital->IsActive());
  EXPECT_FALSE(panel->_goPort->IsActive());
  EXPECT_EQ(panel->_textHospitalName->Text(), "Mina");
  EXPECT_EQ(panel->_textHospitalLevel->Text(), std::to_string(user->GetLevel()));
  // No frame has passed since the last EnablePlayerUI, so the panel is still at scale zero and has
  // yet to grow.
  EXPECT_EQ(panel->_goHospital->LocalScale(), Vec3(0));
  Wait(0.5f);
  EXPECT_THAT(panel->_goHospital->LocalScale(), IsNear(Vec3(0.015f, 0.015f, 1)));
}

TEST_F(PlayerUITest, ThePortPanelPricesTheMissingHullAndHidesTheHospital) {
  // The hospital is opened first so that the later check on it shows the port panel closing it,
  // not a group that was never open.
  panel->EnablePlayerUI(PlayerUI::kHospital);
  UserInfoData& info = data->GetUserInfoData();
  info._iShipUpgrade = 1;
  const ShipInfo& ship = *ships.FindPlayerShipData(1);
  // The price follows the missing hull: nothing missing costs 0, and 3 missing cost three times
  // _iPriceRepair.
  for (const int missing : {0, 3}) {
    info._iShipHp = ship._iHp - missing;
    panel->EnablePlayerUI(PlayerUI::kPort);
    EXPECT_EQ(panel->_textPortRepairPrice->Text(), FunctionManager::FormatN0(ship._iPriceRepair * missing));
  }
  info._iShipHp = ship._iHp;
  panel->EnablePlayerUI(PlayerUI::kPort);
  EXPECT_THAT(Bar(panel->_imagePortHp), IsNear(Vec2(235, 0)));
  // The upgrade counts from 0 and the label from 1, so upgrade 1 reads as level 2. The icon list
  // takes the raw value, which picks its second entry.
  EXPECT_EQ(panel->_textPortLevel->Text(), "2");
  EXPECT_EQ(panel->_textPortName->Text(), ship._strName);
  EXPECT_EQ(panel->_imagePortIcon->Picture(), panel->_listPortIcon[1]);
  EXPECT_FALSE(panel->_goHospital->IsActive());

  panel->EnablePlayerUI(8);  // other services show nothing new
  EXPECT_TRUE(panel->_goPort->IsActive());
  panel->DisablePlayerUI();
  EXPECT_FALSE(panel->_goPort->IsActive());
}

}  // namespace
}  // namespace squeeze
