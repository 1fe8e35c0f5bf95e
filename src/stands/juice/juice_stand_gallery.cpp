/*
 * Puts a playable juice stand on a canvas of its own and adds two helper components around the
 * stand's normal builder. The text helper goes in first, because the builder reads game texts
 * while it lays out the ready panel. The stocking helper goes in last and acts on start, when the
 * managers it reaches through `_this` have been built.
 */
#include "stands/juice/juice_stand_gallery.h"

#include <memory>

#include "core/tables/excel_data_manager.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "stands/frame/main_game_ui_manager.h"
#include "stands/juice/juice_game_fruit_slot_manager.h"
#include "stands/juice/juice_game_ingredient_manager.h"
#include "stands/juice/juice_game_start_manager.h"
#include "stands/juice/main_game_juice.h"

namespace squeeze {
namespace {

// Stocks the stand as a well-supplied player would, and opens it.
class GalleryOpening : public Component {
 public:
  explicit GalleryOpening(MainGameJuice& stand) : _stand(stand) {}

 private:
  void OnStart() override {
    constexpr int kFruit = 400, kIce = 90, kSugar = 30, kCups = 30;
    // The flag is static, so a pause set by an earlier stand would carry over.
    MainGameUIManager::_bPause = false;
    _stand->Tutorial(false);
    JuiceGameIngredientManager::_this->SetIngredient(kFruit, kIce, kSugar, kCups);
    JuiceGameFruitSlotManager::_this->SetFruitCount(kFruit);
    JuiceGameFruitSlotManager::_this->FruitClearInSlot();
    JuiceGameFruitSlotManager::_this->CreateFruitFour();
  }

  Ref<MainGameJuice> _stand;
};

// The game texts, when the page opens with no title before it to load them.
class GalleryTexts : public Component {
 public:
  GalleryTexts() {
    // Tables that are already loaded stay in use; tables made here live as long as this component.
    if (!ExcelDataManager::Find()) _texts = std::make_unique<ExcelDataManager>(Language::English);
  }

 private:
  std::unique_ptr<ExcelDataManager> _texts;
};

}  // namespace

void BuildJuiceStandGallery(Object& root) {
  root.Add<GalleryTexts>();
  Object& screen = root.AddChild("gallery");
  screen.Add<ui::Canvas>();
  auto& sky = screen.AddChild("sky", {0, 0, 10}).Add<ui::Sprite>("ui/white");
  sky.SetSize(kScreenSize + 8.f);
  sky.SetSliced(false);
  sky.SetTint(Color::Hex(0x8FDDF0));
  Object& stand = screen.AddChild("juice_stand");
  BuildMainGameJuice(stand);
  stand.Add<GalleryOpening>(stand.Get<MainGameJuice>());
}

}  // namespace squeeze
