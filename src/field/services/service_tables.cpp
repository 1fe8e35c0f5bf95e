/*
 * Holds the fixed tables of refills and keepers' rows, and finds entries in them by a plain search
 * from the front. The rows' spans point at the button arrays here, and the results point into the
 * tables; all of it is constant and lives as long as the program, so callers may keep the
 * pointers.
 */
#include "field/services/service_tables.h"

#include <algorithm>
#include <array>

namespace squeeze {
namespace {

constexpr std::array<IngredientRefill, 7> kRefills = {{
    {service::kFruit, 117002001, "1", 100, 2},
    {service::kIce, 117002002, "2", 50, 3},
    {service::kSugar, 117002003, "3", 50, 4},
    {service::kCup, 117002004, "4", 50, 5},
    {service::kDough, 117002005, "5", 250, 6},
    {service::kCream, 117002006, "6", 50, 7},
    {service::kChocolate, 117002007, "7", 50, 8},
}};

// "26" closes every row.
constexpr ServiceButton kHospital[] = {{"27", 1}, {"28", 2}, {"26", 3}};
// The number is what a tap sends, and here it is the place plus 1. Other rows count differently:
// "26" sends 3 at the hospital, 4 here, 0 at the item shop and 1 at a refill.
constexpr ServiceButton kPort[] = {{"21", 1}, {"22", 2}, {"23", 3}, {"26", 4}};
constexpr ServiceButton kItemShop[] = {{"17", 1}, {"18", 2}, {"26", 0}};
// These arrays share names with the service numbers, so kRows has to write service:: for the
// number; a bare kFruit is the array.
constexpr ServiceButton kFruit[] = {{"30", 0}, {"26", 1}};
constexpr ServiceButton kSugar[] = {{"31", 0}, {"26", 1}};
constexpr ServiceButton kIce[] = {{"32", 0}, {"26", 1}};
constexpr ServiceButton kDough[] = {{"33", 0}, {"26", 1}};
constexpr ServiceButton kChocolate[] = {{"34", 0}, {"26", 1}};
constexpr ServiceButton kCup[] = {{"35", 0}, {"26", 1}};
constexpr ServiceButton kCream[] = {{"36", 0}, {"26", 1}};
// The librarian opens her book list at a touch of her name, and the grocer her ingredient shop at a touch of
// hers.
constexpr ServiceButton kLibrary[] = {{"26", 0}};
constexpr ServiceButton kIngredientShop[] = {{"26", 0}};

// Several keepers may share a service, as 38 and 73 do, but a character may appear only once,
// since the first match is taken.
constexpr ServiceRow kRows[] = {
    {0, service::kHospital, kHospital},  {1, service::kPort, kPort},
    {38, service::kItemShop, kItemShop}, {73, service::kItemShop, kItemShop},
    {25, service::kFruit, kFruit},       {56, service::kFruit, kFruit},
    {36, service::kSugar, kSugar},       {40, service::kIce, kIce},
    {46, service::kDough, kDough},       {57, service::kChocolate, kChocolate},
    {59, service::kCup, kCup},           {60, service::kCream, kCream},
    {7, service::kSlot1, kLibrary},      {8, service::kSlot2, kIngredientShop},
};

}  // namespace

const IngredientRefill* FindIngredientRefill(int iService) {
  const auto* found = std::ranges::find(kRefills, iService, &IngredientRefill::iService);
  return found == kRefills.end() ? nullptr : found;
}

const ServiceRow* FindServiceRow(int iCharacterIndex) {
  const auto* found = std::ranges::find(kRows, iCharacterIndex, &ServiceRow::iCharacterIndex);
  return found == std::end(kRows) ? nullptr : found;
}

int ServiceButtonCount(int iCharacterIndex) {
  const ServiceRow* row = FindServiceRow(iCharacterIndex);
  // The 1 matches the single name tag that AddServiceButtons builds for a character without a row:
  // the port's keeper gives 4, character 41 gives 1.
  return row ? static_cast<int>(row->buttons.size()) : 1;
}

}  // namespace squeeze
