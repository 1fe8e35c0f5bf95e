#pragma once

#include <span>

namespace squeeze {

// The services that islanders and buildings offer, by their fixed numbers.
namespace service {
inline constexpr int kFruit = 0;
inline constexpr int kSlot1 = 1;  // a general slot: the library
inline constexpr int kSlot2 = 2;  // a general slot: the ingredient shop
inline constexpr int kNone = 3;
inline constexpr int kHospital = 4;
inline constexpr int kSugar = 5;
inline constexpr int kItemShop = 6;
inline constexpr int kIce = 7;
inline constexpr int kAdCompany = 8;
inline constexpr int kDough = 9;
inline constexpr int kInn = 10;
inline constexpr int kChocolate = 11;
inline constexpr int kCup = 12;
inline constexpr int kCream = 13;
inline constexpr int kPort = 14;
inline constexpr int kCashShop = 15;
inline constexpr int kCount = 16;

// Offered as a row of buttons over the keeper: the refills, the hospital, the item shop and the port.
constexpr bool IsRow(int n) { return n >= 0 && n < kCount && ((0x7AF1 >> n) & 1) != 0; }
// Opened at once: the general slots, the advertisement company, the inn and the cash shop.
constexpr bool IsDirect(int n) { return n >= 0 && n < kCount && ((0x8506 >> n) & 1) != 0; }
}  // namespace service

// One ingredient's refill: a flat price fills it to the cap, however much is missing.
struct IngredientRefill {
  int iService;
  int iItemID;
  const char* strNameKey;  // of the ingredient names
  int iPrice;              // gold
  int iCutIn;              // the picture shown while the stock is filled
};

// The refill of that service number, or null.
const IngredientRefill* FindIngredientRefill(int iService);

// One button of a keeper's row: its label (a function-name key) and the option it sends.
struct ServiceButton {
  const char* strLabelKey;
  int iOption;
};

// The row over a keeper, by character index: its service and its buttons, the last of which is also the
// keeper's name tag. Everyone else has the name tag alone.
struct ServiceRow {
  int iCharacterIndex;
  int iService;
  std::span<const ServiceButton> buttons;
};

// The row of that character, or null.
const ServiceRow* FindServiceRow(int iCharacterIndex);
// How many objects float over the character: its row's buttons, or the name tag alone.
int ServiceButtonCount(int iCharacterIndex);

// The keepers that open a service of their own when talked to: the inn and the advertisement company.
inline constexpr int kInnKeeper = 41;
inline constexpr int kAdvertisingKeeper = 45;
// The item shop's keepers; the shop's screen reaches the first that stands on the island.
inline constexpr int kItemShopKeepers[] = {38, 73};

}  // namespace squeeze
