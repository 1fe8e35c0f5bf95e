/*
 * Assembles the object tree of the island game under one root: the rule managers under "managers",
 * the camera, player control and field beside them, and the screens and popups under "UIRoot". A
 * single function does it in a fixed order, because later steps take references that earlier ones
 * made. The avatar, for instance, comes out of the character manager and then goes to the camera,
 * the control and the field manager. Whether the scene was opened without the title is worked out
 * at the top and handed to the game manager at the end.
 */
#include "shell/scene/game_scene.h"

#include "core/game_data_manager.h"
#include "core/rules/game_map_data_manager.h"
#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "field//area/area_manager.h"
#include "field/characters/cast_templates.h"
#include "field/characters/character_player.h"
#include "field/characters/citizen_manager.h"
#include "field/control/field_view.h"
#include "field/control/player_control.h"
#include "field/maps/manager_take_on_00.h"
#include "field/maps/menu_island_map_00.h"
#include "field/old_ship/old_ship_scene.h"
#include "field/services/services_scene.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/juice_pour/juice_pour_game_round_menu.h"
#include "minigames/poun/poun_game.h"
#include "ocean/map_skill_manager.h"
#include "ocean/menu_voyage_map_00.h"
#include "server/ads/ad_manager.h"
#include "shell/dev/test_menu.h"
#include "shell/hud/main_00.h"
#include "shell/mail/menu_mailbox_00.h"
#include "shell/mail/notify_manager.h"
#include "shell/menus/game_menu_manager.h"
#include "shell/menus/menu_myinfo_00.h"
#include "shell/menus/menu_setting_00.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_quest_manager.h"
#include "shell/popups/special_popups.h"
#include "shell/popups/toast_manager.h"
#include "shell/scene/game_field_manager.h"
#include "shell/scene/game_loader.h"
#include "shell/scene/game_manager.h"
#include "shell/title/title_managers.h"
#include "shell/tutorial/tutorial_effect.h"
#include "stands/juice/main_game_juice.h"
#include "stands/sell/sell_customer_manager.h"
#include "stands/sell/sell_game_manager.h"
#include "stands/sell/sell_player_manager.h"
#include "stands/waffle/main_game_waffle.h"
#include "story/effects/cut_in_manager.h"
#include "story/effects/effect_dday.h"
#include "story/effects/effect_manager.h"
#include "story/effects/game_effect_manager.h"
#include "story/endings/ending_manager.h"
#include "story/quests/quest_manager.h"
#include "story/quests/quest_notification.h"
#include "story/script/game_event_manager.h"
#include "story/stage/event_stage.h"
#include "story/tutorial/tutorial_manager.h"

namespace squeeze {

void BuildGameScene(Object& root) {
  // Opened straight from the launch, the scene makes what the title would have made, and plays the game
  // saved on this computer, or a new one.
  const bool straight = !GameDataManager::_this;
  // The flag has to be taken before this call: once the persistent managers exist, testing
  // GameDataManager::_this could no longer tell the two ways in apart.
  if (straight) AddPersistentManagers();
  // Before the rules, which it hears from as it starts.
  AddHud(root);

  Object& managers = root.AddChild("managers");
  managers.AddChild("UserInfoManager").Add<UserInfoManager>();
  managers.AddChild("InventoryManager").Add<InventoryManager>();
  managers.AddChild("ItemShopInventoryManager").Add<ItemShopInventoryManager>();
  managers.AddChild("GameMapDataManager").Add<GameMapDataManager>();
  // Must come before the avatar is looked up below, since the player's object is taken from what
  // this returns.
  EventCharacterManager& cast = AddEventCharacterManager(managers, root);
  AreaManager& areas = managers.AddChild("AreaManager").Add<AreaManager>();
  areas._viewport = &root.AddChild("viewport");
  managers.AddChild("CitizenManager").Add<CitizenManager>();
  managers.AddChild("SellGameManager").Add<SellGameManager>();
  managers.AddChild("SellPlayerManager").Add<SellPlayerManager>();
  managers.AddChild("SellCustomerManager").Add<SellCustomerManager>();
  managers.AddChild("GameEventManager").Add<GameEventManager>();
  managers.AddChild("QuestManager").Add<QuestManager>();
  managers.AddChild("QuestNotificationManager").Add<QuestNotificationManager>();

  // Needs cast._player to be set by now and a CharacterPlayer to be found from its object, as
  // neither result is tested here.
  CharacterPlayer& avatar = *cast._player->Self().Find<CharacterPlayer>();
  AddFieldCamera(root, avatar.Self());
  // The mask joins the ground, building and water layers, so another layer the control should
  // react to has to be added here. BuildWaypoint is handed over as a function and is not called on
  // this line.
  PlayerControl& control = root.AddChild("control").Add<PlayerControl>(
      MaskOf(kGroundLayer, PlayerControl::kLayerBuilding, PlayerControl::kLayerWater), avatar, BuildWaypoint);
  root.AddChild("field").Add<GameFieldManager>(avatar, control);

  Object& interface = root.AddChild("UIRoot");
  // The canvas goes on the interface root before the screens are added beneath it.
  interface.Add<ui::Canvas>();
  AddGameMenus(interface);
  // The two stand games are passed as build functions rather than finished objects, so a further
  // stand game means another function in this list.
  AddGameLoader(interface, {BuildMainGameJuice, BuildMainGameWaffle});
  AddIslandMap(interface);
  AddVoyageMap(interface);
  AddPlayerInfo(interface);
  AddSettings(interface);
  AddManagerHiring(interface);
  AddFruitOldShipManager(managers, interface);
  AddPopupQuestManager(interface);
  // Both accept popups are made as arguments, so they exist before the mailbox that receives them.
  // C++ leaves open which of the two is built first, so neither may rely on the other.
  AddMailbox(interface, AddPopupGiftAccept(interface), AddPopupManagerAccept(interface));
  AddNotifyManager(interface);
  AddPopupItemManager(interface);
  AddPopupEtcManager(interface);
  AddEventStage(interface);
  AddPopupManager(interface);
  AddToastManager(interface);
  AddCutInManager(managers, interface);
  AddEffectManager(managers);
  AddGameEffectManager(managers);
  MiniGameManager& games = managers.AddChild("MiniGameManager").Add<MiniGameManager>();
  // As with the loader, these are the functions that build the games, not built games.
  games._goTemplate1 = BuildJuicePourGameRoundMenu;
  games._goTemplate4 = BuildPounGame;
  managers.AddChild("MapSkillManager").Add<MapSkillManager>();
  AddEffectDday(interface);
  AddTutorialEffect(interface);
  managers.AddChild("TutorialManager").Add<TutorialManager>();
  AddBuildingFunctionManager(managers, interface);
  AddAdManager(managers, interface);
  // The developer's cheat panel, hidden; nothing in the game opens it.
  BuildTestMenu(root);
  AddEndingManager(interface);

  // Last, so that it starts once everything else has.
  GameManager& game = root.AddChild("GameManager").Add<GameManager>();
  game._transUIRoot = &interface;
  // True only when no GameDataManager existed on entry; a scene entered with one already there
  // leaves the flag false.
  game._bReadSave = straight;
}

}  // namespace squeeze
