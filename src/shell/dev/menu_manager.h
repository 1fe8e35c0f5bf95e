#pragma once

#include <string>
#include <vector>

#include "core/game_data_manager.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace squeeze {

// The developer's start menu: a new game, the saves of its own folder, or one of the packaged snapshots,
// each a row. No way through the game reaches it; `--scene Scenes/Scene_Menu` opens it.
inline constexpr const char* kMenuScene = GameDataManager::kMenuScene;

class MenuManager : public Component {
 public:
  // A row of the menu; −1 is a spacer that does nothing.
  struct MenuSelectItem {
    MenuSelectItem(int iIndex, std::string strText)
        : MenuSelectItem(iIndex, std::move(strText), {0.5f, 0.5f, 0.5f, 1}) {}
    MenuSelectItem(int iIndex, std::string strText, Color color)
        : _iIndex(iIndex), _strText(std::move(strText)), _color(color) {}
    int _iIndex;
    std::string _strText;
    Color _color;
  };

  // The snapshots' indices: "Save/save0_<index>".
  static constexpr int kFirstSnapshot = 101;
  static constexpr int kLastSnapshot = 112;
  static constexpr float kRowStep = 100;

  static inline Ref<MenuManager> _this;

  // The rows, in order.
  static std::vector<MenuSelectItem> Items();

  void ButtonSelect(int iButtonIndex);
  void test() {}

  Ref<Object> _goMenuSelect;
  Ref<Object> _goSceneLoading;
  Ref<ui::Sprite> _sprSceneLoading;
  Ref<ui::Label> _labelSceneLoading;
  Ref<ui::Label> _LabelTest;
  // Made once per row under the grid.
  Template _goButton;
  Ref<Object> _goGrid;
  std::vector<MenuSelectItem> _listMenuSelectItem;

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;
  void ShowMenu();
  void MakeButtons();
  // Shows the loading panel in place of the menu, so that a second row cannot start another load.
  void ShowLoading();
};

// One row's button: a tap hands its item's index to the action.
class MenuSelectButton : public Component {
 public:
  void SetButton(MenuManager::MenuSelectItem scr, Action<int> action);
  void Button();

  Ref<ui::Sprite> _sprBackground;
  Ref<ui::Label> _labelText;
  std::optional<MenuManager::MenuSelectItem> _scr;
  Action<int> _action;
};

void BuildMenuScene(Object& root);

}  // namespace squeeze
