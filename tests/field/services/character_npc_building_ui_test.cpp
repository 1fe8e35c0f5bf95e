#include "field/services/building_function_base.h"
#include "field/services/character_building_ui.h"
#include "field/services/service_tables.h"
#include "field/services/service_test.h"
#include "shell/shops/itemshop_00.h"

namespace squeeze {
namespace {

constexpr int kNurse = 0;
constexpr int kShopkeeper = 38;
constexpr int kVillager = 12;

class NameTagTest : public ServiceTest {
 protected:
  static std::vector<bool> Shown(const CharacterNpc& npc) {
    std::vector<bool> shown;
    for (const Ref<Object>& button : npc._listBuildingUI) shown.push_back(button->IsActive());
    return shown;
  }
  // The item shop that a buy button opened: it is up, and its cross closes it.
  void CloseItemShop() {
    const Ref<BuildingFunctionBase> kind = services->_listBuildingFunction[service::kItemShop];
    const Ref<itemshop_00> shop = static_cast<BuildingFunctionItemShop&>(*kind)._scritemshop_00;
    ASSERT_TRUE(shop && shop->Self().IsActiveInScene());
    shop->ButtonClose();
    Step();
  }
};

TEST_F(NameTagTest, TheTagIsTheLastObjectAloneWithTheName) {
  CharacterNpc& nurse = Keeper(kNurse);
  CharacterNpc& villager = Keeper(kVillager);
  ASSERT_EQ(nurse._listBuildingUI.size(), 3u);
  ASSERT_EQ(villager._listBuildingUI.size(), 1u);
  EXPECT_EQ(Shown(nurse), std::vector<bool>({false, false, false}));

  nurse.EnableNameTag();
  EXPECT_TRUE(nurse.IsNameTag());
  EXPECT_EQ(Shown(nurse), std::vector<bool>({false, false, true}));
  EXPECT_EQ(nurse._listCharacterBuildingUI.back()->_textText->Text(),
            names.FindLocalizationData_CharacterName(Language::English, "0"));
  nurse.DisableNameTag();
  EXPECT_FALSE(nurse.IsNameTag());
  EXPECT_EQ(Shown(nurse), std::vector<bool>({false, false, false}));

  // While a service is up, nobody's tag shows.
  services->Enable();
  villager.EnableNameTag();
  EXPECT_FALSE(villager.IsNameTag());
  EXPECT_EQ(Shown(villager), std::vector<bool>({false}));
}

TEST_F(NameTagTest, TheAvatarShowsATagAsItComesNearAndDropsItAsItGoes) {
  avatar->_capsuleCollider = &avatar->Self().Add<CapsuleCollider>(0.4f, 2.5f, Vec3(0, 1.25f, 0));
  avatar->Self().SetPosition({30, 0, 0});
  CharacterNpc& nurse = Keeper(kNurse);
  CharacterNpc& villager = Keeper(kVillager);
  villager.Self().SetPosition({4, 0, 0});
  Step();
  EXPECT_FALSE(nurse.IsNameTag());

  avatar->Self().SetPosition(nurse.Self().Position() + Vec3(1.5f, 0, 0));
  Wait(0.1f);
  EXPECT_TRUE(nurse.IsNameTag());
  EXPECT_TRUE(villager.IsNameTag());
  avatar->Self().SetPosition({30, 0, 0});
  Wait(0.1f);
  EXPECT_FALSE(nurse.IsNameTag());
  EXPECT_FALSE(villager.IsNameTag());

  // Dropping them all at once, as a talk does; the avatar meets them again once its capsule is back.
  avatar->Self().SetPosition(nurse.Self().Position() + Vec3(1.5f, 0, 0));
  Wait(0.1f);
  avatar->TriggerOut();
  EXPECT_FALSE(nurse.IsNameTag());
  EXPECT_FALSE(villager.IsNameTag());
  avatar->TriggerEnter();
  Wait(0.5f);
  EXPECT_TRUE(nurse.IsNameTag());

  // Met behind a popup, the tag waits for it and then shows, with the avatar standing still.
  avatar->Self().SetPosition({30, 0, 0});
  Wait(0.1f);
  popups->PopupOk("Title", "Text", {});
  Step();
  avatar->Self().SetPosition(nurse.Self().Position() + Vec3(1.5f, 0, 0));
  Wait(0.1f);
  EXPECT_FALSE(nurse.IsNameTag());
  popups->ButtonPopupOk();
  Wait(0.5f);
  EXPECT_TRUE(nurse.IsNameTag());
}

TEST_F(NameTagTest, OnlyRowServicesShowTheRowAndTheBackKeyClosesItOnceItHasGrown) {
  data->SetDay(2);
  CharacterNpc& nurse = Keeper(kNurse);
  for (int none : {service::kNone, service::kCount, -1}) {
    nurse.EnableBuildingUI(none);
    Wait(1);
    EXPECT_EQ(Shown(nurse), std::vector<bool>({false, false, false})) << none;
    EXPECT_FALSE(services->IsEnable()) << none;
  }
  // A direct service opens at once, with no row.
  nurse.EnableBuildingUI(service::kInn);
  Step();
  EXPECT_EQ(PopupTitle(), Text("recovery_stamina_house_title_1"));
  EXPECT_EQ(Shown(nurse), std::vector<bool>({false, false, false}));
  Answer(false);
  ExpectClosed();

  // Her talk opens the row.
  field->EventCharacterNpc(&nurse);
  Step();
  EXPECT_TRUE(services->IsEnable());
  EXPECT_EQ(Shown(nurse), std::vector<bool>({true, true, true}));
  // The key is held while the buttons grow, one after another.
  EXPECT_TRUE(BackManager::_this->_bTouch);
  EXPECT_EQ(BackManager::_this->Count(), 0);
  Wait(0.75f);
  EXPECT_TRUE(BackManager::_this->_bTouch);
  Wait(0.1f);
  EXPECT_FALSE(BackManager::_this->_bTouch);
  ASSERT_EQ(BackManager::_this->Count(), 1);
  BackManager::_this->PlayAction();
  Step();
  EXPECT_EQ(Shown(nurse), std::vector<bool>({false, false, false}));
  ExpectClosed();
}

TEST_F(NameTagTest, AButtonTappedBeforeTheRowHasGrownGivesTheBackKeyBack) {
  CharacterNpc& shopkeeper = Keeper(kShopkeeper);
  field->EventCharacterNpc(&shopkeeper);
  Wait(0.3f);
  ASSERT_TRUE(BackManager::_this->_bTouch);
  shopkeeper.ButtonBillboardUI(1);
  Wait(1);
  // The shop holds the key now, and its own back action alone is on the stack.
  EXPECT_FALSE(BackManager::_this->_bTouch);
  EXPECT_EQ(BackManager::_this->Count(), 1);
  CloseItemShop();
  ExpectClosed();
  EXPECT_EQ(BackManager::_this->Count(), 0);
}

TEST_F(NameTagTest, TalkingToAKeeperOpensItsServiceAndToOthersNothing) {
  CharacterNpc& shopkeeper = Keeper(kShopkeeper);
  CharacterNpc& villager = Keeper(kVillager);
  EXPECT_FALSE(field->DisableBuildingUI());  // nobody talked to yet
  field->EventCharacterNpc(&villager);
  Wait(1);
  EXPECT_FALSE(services->IsEnable());
  EXPECT_TRUE(field->JoystickActive());

  field->EventCharacterNpc(&shopkeeper);
  Wait(1);
  EXPECT_EQ(Shown(shopkeeper), std::vector<bool>({true, true, true}));
  EXPECT_FALSE(field->JoystickActive());
  EXPECT_EQ(shopkeeper._listCharacterBuildingUI[0]->_textText->Text(),
            names.FindLocalizationData_GameFunc(Language::English, "17"));
  // Its buy button opens the shop, and the row goes whatever the shop does.
  shopkeeper.ButtonBillboardUI(1);
  Step();
  EXPECT_EQ(Shown(shopkeeper), std::vector<bool>({false, false, false}));
  EXPECT_TRUE(services->IsEnable());
  CloseItemShop();
  ExpectClosed();
}

}  // namespace
}  // namespace squeeze
