/*
 * Works out discounted prices, fetches game texts and builds the hidden canvases, card layers and
 * star bursts of the shops. The ingredient sums round while the item sums truncate, so one pair
 * cannot stand in for the other. Screen parts are built once and left inactive; a sparkle wakes
 * itself in Play and hides itself through a delayed Stop.
 */
#include "shell/shops/shop_parts.h"

#include <cmath>

#include "core/tables/excel_data_manager.h"
#include "core/tables/item_info_manager.h"
#include "core/util/function_manager.h"
#include "core/util/utility.h"
#include "engine/animation/motion.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/theme/pop_in.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace shop {

void MenuSelect() { AudioManager::This().PlaySound(GameSound::MenuSelect); }

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

std::string Format(const std::string& key, const std::string& first, const std::string& second) {
  return fmt::format(fmt::runtime(Text(key)), first, second);
}

std::string Name(const ItemInfo& item) { return Utility::ConvertTextMarkNone(item._strItemNameMark); }

std::string N0(long long value) { return FunctionManager::FormatN0(value); }

// The sums are made in single precision, as the prices were always reckoned.
int IngredientUnitPrice(int iPrice, int iRate) {
  return FunctionManager::MyRound(static_cast<float>(100 - iRate) * static_cast<float>(iPrice) / 100.0f);
}

int IngredientPrice(int iPrice, int iCount, int iRate) {
  // Widening the count first keeps the product in 64 bits, where an int could overflow. Three
  // units at 25 with a rate of 10 give 6750 / 100 = 67.5, rounded to 68, while three rounded unit
  // prices of 23 would make 69.
  const long long product = static_cast<long long>(iCount) * iPrice * (100 - iRate);
  return FunctionManager::MyRound(static_cast<float>(product) / 100.0f);
}

int ItemUnitPrice(int iPrice, int iRate) {
  return static_cast<int>(std::trunc(static_cast<float>(100 - iRate) * static_cast<float>(iPrice) / 100.0f));
}

int ItemCharge(int iPrice, int iCount, int iRate) {
  // The cut comes after the whole sum: three units at 25 with a rate of 10 cost 67, though three
  // unit prices of 22 make 66.
  const float whole = static_cast<float>(static_cast<long long>(iCount) * iPrice);
  return static_cast<int>(std::trunc(static_cast<float>(100 - iRate) * whole / 100.0f));
}

// The first slot counts only as 1 and the second only as 2, with -1 for a slot not used. Any other
// pair, such as -1 and -1, ends as None.
PriceKind KindOf(const ItemInfo& item) {
  if (item._iPriceType == 1 && item._iPriceType2 == -1) return PriceKind::Gold;
  if (item._iPriceType == -1 && item._iPriceType2 == 2) return PriceKind::Cp;
  if (item._iPriceType == 1 && item._iPriceType2 == 2) return PriceKind::GoldAndCp;
  return PriceKind::None;
}

void PopupOk(const std::string& title, const std::string& text) {
  // Without a popup manager the message is dropped silently.
  if (PopupManager::_this) PopupManager::_this->PopupOk(title, text, {});
}

Object& AddRoot(Object& parent, const std::string& name) {
  // Over the HUD and its menu, under the popups and toasts.
  constexpr int kShopCanvas = 10;
  Object& root = parent.AddChild(name);
  root.Add<ui::Canvas>().order = kShopCanvas;
  root.SetActive(false);
  return root;
}

CardLayer AddCardLayer(Object& parent, const std::string& name, int iLayer, Vec2 size, Vec2 at) {
  Object& layer = theme::Layer(parent, name, iLayer).Self();
  theme::Veil(layer, "veil");
  Object& card = theme::Card(layer, "card", size, at).Self();
  PopupTween& tween = layer.Add<PopupTween>();
  // This finds the PopIn that theme::Card puts on the card, so the card has to be built first.
  tween._tsPopup = card.Find<theme::PopIn>();
  layer.SetActive(false);
  return {layer, card, tween};
}

}  // namespace shop

void ShopSparkle::Play() {
  // This also cancels the hide still pending from an earlier burst, which would cut the new one
  // short.
  Stop();
  Object& burst = Self();
  burst.SetActive(true);
  for (int i = 0; i < kStars; ++i) {
    const Ref<Object> star = burst.FindChild(fmt::format("star{}", i));
    if (!star) continue;
    // Six stars stand 60 degrees apart, so star 1 flies to about (45, 78).
    const float angle = 6.2831853f * static_cast<float>(i) / kStars;
    star->SetLocalPosition({0, 0, 0});
    star->SetLocalScale(Vec3(0.4f));
    Motion::LocalMove(*star, {std::cos(angle) * 90, std::sin(angle) * 90, 0}, kSeconds, Ease::OutCubic);
    Motion::Scale(*star, 1, kSeconds * 0.5f, Ease::OutBack);
  }
  CallAfter(kSeconds, &ShopSparkle::Stop);
}

void ShopSparkle::Stop() {
  CancelCall(&ShopSparkle::Stop);
  for (int i = 0; i < kStars; ++i)
    if (const Ref<Object> star = Self().FindChild(fmt::format("star{}", i))) Motion::StopAll(*star);
  Self().SetActive(false);
}

ShopSparkle& AddShopSparkle(Object& parent, const std::string& name, Vec2 at, float reach) {
  Object& burst = parent.AddChild(name, {at.x, at.y, 0});
  // Play moves the stars 90 units in the burst's own space, so a reach of 135 needs a scale of
  // 1.5. The stars grow with it, from 34 to 51.
  burst.SetLocalScale({reach / 90, reach / 90, 1});
  for (int i = 0; i < ShopSparkle::kStars; ++i) {
    ui::Sprite& star = burst.AddChild(fmt::format("star{}", i)).Add<ui::Sprite>("ui/star");
    star.SetSize(Vec2(34));
    star.SetDepth(8);
  }
  ShopSparkle& sparkle = burst.Add<ShopSparkle>();
  burst.SetActive(false);
  return sparkle;
}

}  // namespace squeeze
