#include "shell/dev/menu_manager.h"

#include <filesystem>

#include "core/game_data_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/game_data_define.h"
#include "engine/platform/application.h"
#include "engine/platform/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "minigames/minigame_data_manager.h"
#include "server/app_data_manager.h"
#include "shell/cash_shop/cash_shop_manager.h"
#include "shell/dev/dev_managers.h"
#include "shell/theme/theme.h"
#include "stands/main_game_data_manager.h"

namespace squeeze {
namespace {

constexpr float kStepSeconds = 0.1f;
constexpr Vec2 kButtonSize{560, 88};
constexpr Vec2 kScreen{720, 1280};
// Below the last row, so that it can be scrolled up past the bottom edge.
constexpr float kBottomMargin = 80;
// The message strip along the top, above the rows.
constexpr float kStrip = 100;

// A developer's marker file beside the game's resources.
constexpr const char* kTovrikFile = "Assets/tovrik93.ini";

Color Rgb(float r, float g, float b) { return {r, g, b, 1}; }

void BuildButton(Object& object) {
  ui::Sprite& background = object.Add<ui::Sprite>("ui/white");
  background.SetSize(kButtonSize);
  background.SetTouchable(true);
  MenuSelectButton& button = object.Add<MenuSelectButton>();
  button._sprBackground = &background;
  background.OnClick(button, &MenuSelectButton::Button);
  ui::Label& text = theme::Caption(object, "label", {0, 0}, kButtonSize - Vec2(24, 16), "", 34);
  text.Style().shrinks = true;
  text.SetDepth(1);
  button._labelText = &text;
}

GameDataManager* Data() { return GameDataManager::_this.Get(); }

}  // namespace

std::vector<MenuManager::MenuSelectItem> MenuManager::Items() {
  const Color snapshot = Rgb(0, 0.5f, 0);
  return {
      {0, "처음부터", Rgb(0, 0.5f, 1)},
      {-1, " "},
      {1, "불러오기", Rgb(1, 0.5f, 0)},
      {-1, " "},
      {101, "읽기전용_시작", snapshot},
      {102, "읽기전용_대선장", snapshot},
      {103, "읽기전용_낡은배", snapshot},
      {104, "읽기전용_프라이스섬", snapshot},
      {105, "읽기전용_주스대회", snapshot},
      {106, "읽기전용_와플와플섬", snapshot},
      {107, "읽기전용_팩토리섬", snapshot},
      {108, "읽기전용_리치섬", snapshot},
      {109, "읽기전용_포운섬", snapshot},
      {110, "읽기전용_클레오", snapshot},
      {111, "읽기전용_붉은이빨", snapshot},
      {112, "읽기전용_마천루섬", snapshot},
      {-1, " "},
  };
}

// The menu fills the screen, as on the phones it was made for; the picture keeps to 9:16 there.
void MenuManager::OnCreated() {
  _this = this;
  Application::AskFullScreen();
}

void MenuManager::OnStart() {
  if (std::filesystem::exists(kTovrikFile)) GameDataDefine::_g_tovrik93 = true;
  _listMenuSelectItem = Items();
  CallAfter(kStepSeconds, &MenuManager::ShowMenu);
}

void MenuManager::ShowMenu() {
  if (_goMenuSelect) _goMenuSelect->SetActive(true);
  if (_goSceneLoading) _goSceneLoading->SetActive(false);
  CallAfter(kStepSeconds, &MenuManager::MakeButtons);
}

void MenuManager::MakeButtons() {
  if (!_goGrid) return;
  for (size_t i = 0; i < _listMenuSelectItem.size(); ++i) {
    const MenuSelectItem& item = _listMenuSelectItem[i];
    Object& row = _goGrid->AddChild(
        fmt::format("row_{}", item._iIndex < 0 ? fmt::format("spacer_{}", i) : std::to_string(item._iIndex)),
        {0, 400 - kRowStep * static_cast<float>(i), 0});
    _goButton(row);
    row.SetLocalScale(Vec3(1));
    row.Find<MenuSelectButton>()->SetButton(item, {this, &MenuManager::ButtonSelect});
  }
}

void MenuManager::ShowLoading() {
  if (_goMenuSelect) _goMenuSelect->SetActive(false);
  if (_goSceneLoading) _goSceneLoading->SetActive(true);
}

void MenuManager::ButtonSelect(int iButtonIndex) {
  GameDataManager* data = Data();
  // A second row tapped while the first one loads would start the game twice.
  if (iButtonIndex < 0 || !data || data->IsSceneLoadAsked()) return;
  MainGameDataManager* stands = MainGameDataManager::_this.Get();
  MinigameDataManager* minigames = MinigameDataManager::_this.Get();
  if (iButtonIndex == 0) {
    if (data->GetGameData()._listMapData.empty()) data->InitGameData();
    if (stands) stands->InitData();
    if (minigames) minigames->InitDataCheck();
    if (AppDataManager::_this) AppDataManager::_this->LoadSaveData();
    if (CashShopManager::_this) CashShopManager::_this->InitCashData();
    ShowLoading();
    data->LoadScene();
    return;
  }
  if (iButtonIndex == 1) {
    // Without a "save0.sav" the other files are read and the menu stays.
    data->LoadDataAll();
    if (data->IsSceneLoadAsked()) ShowLoading();
    return;
  }
  if (!Resources::Exists(fmt::format("Save/save0_{}", iButtonIndex))) {
    if (_LabelTest)
      _LabelTest->SetText(
          fmt::format(fmt::runtime(ExcelDataManager::GameText("dev_menu_no_snapshot")), iButtonIndex));
    return;
  }
  // A snapshot holds the game alone: the stand and mini-game records stay as loaded, and are made fresh
  // when none was, or the first stand would find nothing.
  if (stands && !stands->_mainGameData) stands->InitData();
  if (minigames) minigames->InitData();
  if (!data->LoadData(iButtonIndex)) {
    if (_LabelTest)
      _LabelTest->SetText(
          fmt::format(fmt::runtime(ExcelDataManager::GameText("dev_menu_bad_snapshot")), iButtonIndex));
    return;
  }
  if (AppDataManager::_this) AppDataManager::_this->LoadSaveData();
  if (CashShopManager::_this) CashShopManager::_this->LoadCashData();
  ShowLoading();
}

void MenuManager::OnDestroyed() {
  StopRoutines();
  CancelCalls();
  _listMenuSelectItem.clear();
  Resources::FreeUnused();
  if (_this.Get() == this) _this = nullptr;
}

void MenuSelectButton::SetButton(MenuManager::MenuSelectItem scr, Action<int> action) {
  if (_sprBackground) _sprBackground->SetTint(scr._color);
  if (_labelText) _labelText->SetText(scr._strText);
  _scr = std::move(scr);
  _action = std::move(action);
}

void MenuSelectButton::Button() {
  if (_scr && _action) _action(_scr->_iIndex);
}

void BuildMenuScene(Object& root) {
  AddDeveloperManagers();
  Object& ui = root.AddChild("menu");
  ui.Add<ui::Canvas>();
  MenuManager& menu = ui.Add<MenuManager>();
  menu._goButton = BuildButton;

  ui::Sprite& back = ui.AddChild("background", {0, 0, 10}).Add<ui::Sprite>("ui/white");
  back.SetSize(kScreen + 80.f);
  back.SetSliced(false);
  back.SetTint(Color::Hex(0x2B2B33));

  Object& select = ui.AddChild("select");
  menu._goMenuSelect = &select;
  // The rows run far below the screen's edge: the page under the message strip scrolls under a finger or
  // the wheel.
  ui::ScrollView& view = select.AddChild("view", {0, -kStrip / 2, 0}).Add<ui::ScrollView>();
  const Vec2 viewSize{kScreen.x, kScreen.y - kStrip};
  view.SetSize(viewSize);
  view.SetTouchable(true);
  const float top = viewSize.y / 2 - kStrip / 2;
  const float lowest = 400 - MenuManager::kRowStep * static_cast<float>(MenuManager::Items().size() - 1);
  view.SetContentSize({kScreen.x, top - lowest + kButtonSize.y / 2 + kBottomMargin});
  // The content's origin is the view's top left corner; the grid sits at the screen's centre.
  Object& grid = view.Content().AddChild("grid", {kScreen.x / 2, -top, 0});
  menu._goGrid = &grid;
  ui::Sprite& strip =
      select.AddChild("strip", {0, kScreen.y / 2 - kStrip / 2, 0}).Add<ui::Sprite>("ui/white");
  strip.SetSize({kScreen.x, kStrip});
  strip.SetSliced(false);
  strip.SetTint(Color::Hex(0x1B1B22));
  ui::Label& test = theme::Caption(strip, "test", {0, 0}, {660, 60}, "", 28);
  test.Style().shrinks = true;
  test.SetDepth(1);
  menu._LabelTest = &test;
  select.SetActive(false);

  Object& loading = ui.AddChild("loading");
  menu._goSceneLoading = &loading;
  ui::Sprite& veil = loading.AddChild("veil").Add<ui::Sprite>("ui/white");
  veil.SetSize(kScreen + 80.f);
  veil.SetSliced(false);
  veil.SetTint(Color::Hex(0x101014));
  menu._sprSceneLoading = &veil;
  ui::Label& label =
      theme::Caption(loading, "label", {0, 0}, {600, 80}, ExcelDataManager::GameText("now_loading"));
  label.SetDepth(1);
  menu._labelSceneLoading = &label;
}

}  // namespace squeeze
