#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace squeeze {

class PopupTween;
struct ItemInfo;

// What the ingredient shop, the item shop and its quantity panel share: sounds, texts, currency pictures,
// the sums of discounted prices and the little burst of stars that greets a purchase.
namespace shop {

inline constexpr const char* kGoldIcon = "item/icon_main_top_gold_00";
inline constexpr const char* kCpIcon = "item/icon_main_top_cp_00";

void MenuSelect();
std::string Text(const std::string& key);
// A game text with its "{0}", "{1}" filled.
std::string Format(const std::string& key, const std::string& first, const std::string& second = "");
// The item's name as the player reads it on the shops' light panels and in the toasts.
std::string Name(const ItemInfo& item);
std::string N0(long long value);

// The ingredient shop rounds half away from zero: the unit price, and the price of n units rounded once.
int IngredientUnitPrice(int iPrice, int iRate);
int IngredientPrice(int iPrice, int iCount, int iRate);
// The item shop truncates: the unit price a row shows, and the charge for n units truncated once, which may
// be more than n times the unit price.
int ItemUnitPrice(int iPrice, int iRate);
int ItemCharge(int iPrice, int iCount, int iRate);

// How an item is paid for in the item shop.
enum class PriceKind { None, Gold, Cp, GoldAndCp };
PriceKind KindOf(const ItemInfo& item);

// Open popups of the game scene's modal popup, when there is one.
void PopupOk(const std::string& title, const std::string& text);

// The root of a shop's screen, hidden: its own canvas over the HUD and its menu, under the popups.
Object& AddRoot(Object& parent, const std::string& name);
// A layer of a shop with a veil and a card that pops in when its tween shows it; hidden.
struct CardLayer {
  Object& layer;
  Object& card;
  PopupTween& tween;
};
CardLayer AddCardLayer(Object& parent, const std::string& name, int iLayer, Vec2 size, Vec2 at = {});

}  // namespace shop

// A burst of stars over a slot or a shop that has just sold something.
class ShopSparkle : public Component {
 public:
  static constexpr int kStars = 6;
  static constexpr float kSeconds = 0.6f;

  void Play();
  void Stop();
  bool IsPlaying() const { return IsCallPending(&ShopSparkle::Stop); }
};

// Builds a sparkle of the given reach under `parent`, hidden.
ShopSparkle& AddShopSparkle(Object& parent, const std::string& name, Vec2 at, float reach);

}  // namespace squeeze
