#include "shell/title/title_managers.h"

#include <memory>

#include "core/game_data_manager.h"
#include "core/tables/game_tables.h"
#include "core/util/function_manager.h"
#include "engine/platform/settings.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "minigames/minigame_data_manager.h"
#include "server/server_managers.h"
#include "shell/audio/audio_manager.h"
#include "shell/cash_shop/cash_shop_manager.h"
#include "shell/popups/back_manager.h"
#include "stands/main_game_data_manager.h"
#include "story/tutorial/rth_manager.h"

namespace squeeze {
namespace {

// The read-only tables of the current language, for as long as the game data live: a change of language
// returns to the title, which reads them anew.
class GameDataTables : public Component {
 public:
  // In the language that the player chose, or the device's the first time, as the application data will
  // choose it too; made while the scene is built, for the texts of its screens. The text follows it, for its
  // faces of Han.
  GameDataTables() {
    const std::string chosen = Settings::GetString("SystemLanguage");
    FunctionManager::_gSystemLang = LanguageOfCode(chosen.empty() ? ui::Text::Language() : chosen);
    ui::Text::SetLanguage(std::string(CodeOf(FunctionManager::_gSystemLang)));
    _tables = std::make_unique<GameTables>(FunctionManager::_gSystemLang);
  }

 private:
  std::unique_ptr<GameTables> _tables;
};

template <class T>
void AddOnce(Object& parent, const char* name) {
  if (!T::_this) parent.AddChild(name).Add<T>();
}

}  // namespace

void AddPersistentManagers() {
  // The server client first: its application data choose the language of the tables.
  AddServerManagers();
  AddGameManagers();
}

void AddGameManagers() {
  Object& kept = Scenes::Kept();
  if (!GameDataManager::_this) {
    // The tables first: the game data read against them. All of these go together at the return to the title.
    Object& data = kept.AddChild("GameDataManager");
    data.Add<GameDataTables>();
    data.Add<GameDataManager>();
    data.Add<MainGameDataManager>();
    data.Add<MinigameDataManager>();
    data.Add<CashShopManager>();
  }
  AddOnce<BackManager>(kept, "BackManager");
  if (!RTHManager::_this) AddRTHManager(kept);
  AudioManager::This();
}

}  // namespace squeeze
