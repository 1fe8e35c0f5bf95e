/*
 * Puts each item of the table on the shop and bag screens that name it, once per language, and
 * lays out the labels so that a text too wide or too tall is reported. The data is filled in
 * directly and the screens are then opened one after another, with their panels and popups. The
 * checks on counts only make sure that labels were really there to be laid out.
 */
#include "core/rules/inventory_manager.h"
#include "core/rules/user_info_manager.h"
#include "core/save/save_test.h"
#include "core/tables/excel_data_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/text.h"
#include "shell/inventory/inven_00.h"
#include "shell/shops/ingrediantshop_00.h"
#include "shell/shops/itemshop_00.h"
#include "shell/shops/itemshop_pop_00.h"
#include "shell/shops/shop_parts.h"

namespace squeeze {
namespace {

// Every item of the table, in every language, on every screen that names it: nothing overflows its label.
class ShopTextsTest : public SaveTest, public testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    // The language of the labels and that of both tables come from the same parameter, or texts
    // would be measured in the wrong script.
    ui::Text::SetLanguage(CodeOf(GetParam()));
    texts.emplace(GetParam());
    items.reset();
    items.emplace(GetParam());
    data->InitGameData();
    Object& managers = Root().AddChild("managers");
    managers.Add<UserInfoManager>();
    bag = &managers.Add<InventoryManager>();
    managers.Add<ItemShopInventoryManager>();
    Step();
  }
  // Lays out every label shown under the object, which reports any text that does not fit.
  static int LayOut(Object& object) {
    // An inactive object hides all below it, so the walk stops here; a popup has to be open to be
    // measured.
    if (!object.IsActiveInScene()) return 0;
    int count = 0;
    if (const Ref<ui::Label> label = object.Find<ui::Label>(); label && !label->Text().empty()) {
      label->Layout();
      ++count;
    }
    for (int i = 0; i < object.ChildCount(); ++i) count += LayOut(object.Child(i));
    return count;
  }

  std::optional<ExcelDataManager> texts;
  InventoryManager* bag = nullptr;
};

TEST_P(ShopTextsTest, EveryItemFitsTheShopsAndTheBag) {
  for (const ItemInfo& item : items->ItemList()) {
    // Ingredients are left to their own shop further down.
    if (item._iItemID >= InventoryManager::kFirstIngredient) continue;
    if (shop::KindOf(item) != shop::PriceKind::None)
      data->GetItemShopInventoryData().emplace_back(item._iItemID, 1, 0, item._iShopOrder);
    // What a new game already owns is not added a second time.
    if (!bag->IsItemID(item._iItemID)) bag->Insert(item._iItemID, 1);
  }
  // The sell list passes over items in use, so without this their names would not be tried there.
  for (InventoryData& entry : bag->Inventory()) entry._bUse = false;

  // From here on this name hides the fixture's item table, which must therefore be read before.
  itemshop_00& items = AddItemShop(Root());
  items.Self().SetActive(true);
  for (const int mode : {itemshop_00::kBuy, itemshop_00::kSell}) {
    items.SetOption(mode);
    Wait(0.1f);
    ASSERT_FALSE(items._listInventory.empty());
    // More labels than rows must turn up, so an empty or hidden list cannot pass unnoticed.
    EXPECT_GT(LayOut(items.Self()), static_cast<int>(items._listInventory.size()));
    for (const InventoryData& entry : items._listInventory) {
      items._scritemshop_pop_00->SetItem(mode, InventoryData(entry._iItemID, 0, 0, 0));
      LayOut(items.Self());
      // Hidden again so that the next item opens the panel afresh.
      items._scritemshop_pop_00->Hide();
    }
  }

  Object& card = Root().AddChild("card");
  inven_00& bagScreen = AddInventoryScreen(card);
  bagScreen.Self().SetActive(true);
  Wait(0.1f);
  LayOut(bagScreen.Self());
  for (const Ref<Object>& row : bagScreen._listInstantiate) {
    for (const auto& entry : row->Get<inven_scroll>()._inventory) {
      // A row of the bag may have places with no item in them.
      if (!entry) continue;
      bagScreen.ButtonSelectItem(entry, row);
      EXPECT_GT(LayOut(*bagScreen._goPopupInven), 0);
    }
  }

  // Unlocks the waffle ingredients before the shop opens, so that the names of all seven slots can
  // be chosen and measured.
  data->GetGameData()._iIngredient = 1;
  ingrediantshop_00& ingredients = AddIngredientShop(Root());
  ingredients.Self().SetActive(true);
  ingredients.SetOption(1);
  for (const Ref<ingrediantshop_item_00>& slot : ingredients._listIngrediantItem) {
    slot->ButtonCheck();
    LayOut(ingredients.Self());
  }
  ingredients.ButtonRecipe();
  Wait(0.1f);
  LayOut(ingredients.Self());
}

// GoogleTest allows only letters, digits and underscores in these names, so the hyphens of the two
// Chinese codes have to be replaced.
INSTANTIATE_TEST_SUITE_P(Languages, ShopTextsTest, testing::ValuesIn(kLanguages), [](const auto& info) {
  return std::string(CodeOf(info.param) == "zh-hans"   ? "zh_hans"
                     : CodeOf(info.param) == "zh-hant" ? "zh_hant"
                                                       : CodeOf(info.param));
});

}  // namespace
}  // namespace squeeze
