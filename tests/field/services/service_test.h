#pragma once

#include <string>

#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/save/save_test.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/island_service_tables.h"
#include "core/tables/my_localization_manager.h"
#include "core/tables/ship_data_manager.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "field/characters/cast_templates.h"
#include "field/characters/character_npc.h"
#include "field/characters/character_player.h"
#include "field/control/player_control.h"
#include "field/services/building_function_manager.h"
#include "field/services/services_scene.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/scene/game_field_manager.h"

namespace squeeze {

// A new game on the field: the profile, the bag, the popup, the back key, the avatar with its touch control,
// the field manager and the dispatcher of services with all its screens, and the real tables.
class ServiceTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    data->InitGameData();
    Root().AddChild("back").Add<BackManager>();
    popups = &AddPopupManager(Root());
    Object& managers = Root().AddChild("managers");
    profile = &managers.Add<UserInfoManager>();
    bag = &managers.Add<InventoryManager>();
    avatar = &Root().AddChild("55.PlayerCharacter").Add<CharacterPlayer>();
    control = &Root().AddChild("control").Add<PlayerControl>(MaskOf(kGroundLayer), avatar, nullptr);
    field = &Root().AddChild("field").Add<GameFieldManager>(avatar, control);
    services = &AddBuildingFunctionManager(managers, Root());
    Step();
  }

  // A keeper with its name tag and its row, as the cast builds them, a little way from the avatar.
  CharacterNpc& Keeper(int index) {
    Object& object =
        Root().Spawn(CastObjectName(index),
                     [index](Object& built) {
                       built.AddChild("trigger").Add<SphereCollider>(1.6f, Vec3(0, 1, 0)).SetTrigger(true);
                       Object& overhead = built.AddChild("ui");
                       overhead.Add<ui::Canvas>(ui::Canvas::Space::World);
                       AddServiceButtons(overhead, built.Add<CharacterNpc>(), index);
                     },
                     {2, 0, 0});
    Step();
    return object.Get<CharacterNpc>();
  }

  bool PopupShown() const { return popups->IsEnable(); }
  std::string PopupTitle() const { return PopupShown() ? popups->_card._labelTitle->Text() : ""; }
  std::string PopupText() const { return PopupShown() ? popups->_card._labelText->Text() : ""; }
  void Answer(bool yes) {
    yes ? popups->ButtonPopupYes() : popups->ButtonPopupNo();
    Step();
  }
  void Ok() {
    popups->ButtonPopupOk();
    Step();
  }
  std::string Text(const std::string& key) const { return texts.GetGameText(key); }
  // The service is over and the field is the player's again.
  void ExpectClosed() {
    EXPECT_FALSE(PopupShown()) << PopupText();
    EXPECT_FALSE(services->IsEnable());
    EXPECT_TRUE(field->JoystickActive());
  }

  ExcelDataManager texts{Language::English};
  MyLocalizationManager names;
  HospitalInfoManager hospital;
  ShipDataManager ships{Language::English};
  PopupManager* popups = nullptr;
  UserInfoManager* profile = nullptr;
  InventoryManager* bag = nullptr;
  CharacterPlayer* avatar = nullptr;
  PlayerControl* control = nullptr;
  GameFieldManager* field = nullptr;
  BuildingFunctionManager* services = nullptr;
};

}  // namespace squeeze
