/*
 * Holds the fixed data of every area and answers lookups by area index, and works out the global
 * numbers of stands. The stand lists come first, and the area rows refer to them through spans
 * without copying. Lookups check the index and fall back to a default row or to island 0, so they
 * need no check by the caller. Stand numbers come from a formula, or from a list of their own on
 * islands whose numbering doesn't follow it.
 */
#include "islands/island_table.h"

#include <array>

namespace squeeze {
namespace {

constexpr IslandStand kStands0[] = {
    {{-24.02f, 7.96f}, 0, 40}, {{-49.12f, -9.36f}, 0, 40}, {{-10.78f, -19.2f}, 0, 40}};
constexpr IslandStand kStands1[] = {{{-33.28f, -2.2f}, 0, 50},
                                    {{8.68f, 17.24f}, 0, 50},
                                    {{9.28f, -6.15f}, 0, 50},
                                    {{40.01f, -29.54f}, 0, 75}};
constexpr IslandStand kStands2[] = {
    {{3, -18}, 1, 60}, {{-13, 10}, 1, 60}, {{-31, 20}, 1, 60}, {{29, 8}, 1, 60}};
constexpr IslandStand kStands3[] = {
    {{23, 17}, 0, 70}, {{-13, 7.5f}, 0, 105}, {{-31, -3.9f}, 1, 70}, {{17, -13.4f}, 1, 105}};
constexpr IslandStand kStands4[] = {{{-3.5f, -6.5f}, 1, 120},
                                    {{-39, -6.5f}, 1, 80},
                                    {{16.5f, -11.5f}, 1, 120},
                                    {{12, 9}, 1, 80},
                                    {{-16, 9.5f}, 1, 120}};
constexpr IslandStand kStands5[] = {{{-31.56f, 5.47f}, 1, 150},
                                    {{1.44f, 5.97f}, 1, 100},
                                    {{10.44f, 19.47f}, 0, 100},
                                    {{-14.17f, -20.74f}, 0, 150},
                                    {{15.33f, -20.74f}, 1, 100}};
constexpr IslandStand kStands6[] = {
    {{31, -13}, 0, 135}, {{-14, -15}, 0, 135}, {{5, -27}, 0, 90}, {{-21, -39}, 0, 135}};
constexpr IslandStand kStands8[] = {{{17.5f, 3.5f}, 0, 110},   {{-9, 3.5f}, 1, 110},
                                    {{-45, 5.5f}, 0, 165},     {{-43, -14.5f}, 1, 165},
                                    {{13.5f, -15.5f}, 0, 165}, {{5, -28.5f}, 1, 165}};

// The row's place is its area index, so the order must not change. Rows with {} have an empty
// span, and a loop over their stands does nothing.
const std::array<IslandInfo, IslandTable::kAreaCount> kAreas{{
    {"Scenes/Island_0Fruit", 5, {60, 0}, kStands0},
    {"Scenes/Island_1Price", 4, {-15, 0}, kStands1},
    {"Scenes/Island_2Waffle", 5.5f, {0, 5}, kStands2},
    {"Scenes/Island_3Factory", 5.5f, {-10, -60}, kStands3},
    {"Scenes/Island_4Poun", 5, {0, -20}, kStands4},
    {"Scenes/Island_5Sphinx", 5, {0, 0}, kStands5},
    {"Scenes/Island_6Rich", 4, {-12, 0}, kStands6},
    {"Scenes/Island_7Pirate", 5, {0, 0}, {}},
    {"Scenes/Island_8Zavizodo", 4, {-12, 15}, kStands8},
    {"Scenes/Scene_Ocean", 5, {60, 0}, {}},
    {"Scenes/Island_OldShip", 5, {60, 0}, {}},
}};

}  // namespace

const IslandInfo& IslandTable::Of(int iAreaIndex) {
  // Static because a reference to it is returned and must outlive the call.
  static const IslandInfo kNowhere{"", kAreas[0].mapScale, kAreas[0].mapOffset, {}};
  return iAreaIndex >= 0 && iAreaIndex < kAreaCount ? kAreas[iAreaIndex] : kNowhere;
}

std::string_view IslandTable::Scene(int iAreaIndex) { return Of(iAreaIndex).scene; }

int IslandTable::Island(int iAreaIndex) {
  return iAreaIndex >= 0 && iAreaIndex < kIslandCount ? iAreaIndex : 0;
}

int IslandTable::SellPointNumber(int iIsland, int iSellPointIndex) {
  // The index doubles as the place here, so on islands 4, 5 and 8 it must be the stand's place in
  // the list.
  return SellPointNumber(iIsland, iSellPointIndex, iSellPointIndex);
}

int IslandTable::SellPointNumber(int iIsland, int iPosition, int iSellPointIndex) {
  // The closing 0 fills the sixth place, as islands 4 and 5 have five stands; 0 means no number.
  static constexpr std::array<int, 6> kIsland4{203005004, 203005005, 203005003, 203005002, 203005001, 0};
  static constexpr std::array<int, 6> kIsland5{203006002, 203006001, 203006003, 203006004, 203006005, 0};
  static constexpr std::array<int, 6> kIsland8{203008003, 203008002, 203008001,
                                               203008004, 203008005, 203008006};
  auto byPosition = [&](const std::array<int, 6>& numbers) {
    return iPosition >= 0 && iPosition < 6 ? numbers[iPosition] : 0;
  };
  switch (iIsland) {
    case 4:
      return byPosition(kIsland4);
    case 5:
      return byPosition(kIsland5);
    case 7:
      return 0;
    case 8:
      return byPosition(kIsland8);
    default:
      // Island 3, index 2 gives 203001001 + 3000 + 2 = 203004003. Neither value is checked here,
      // so both must already be valid.
      return 203001001 + 1000 * iIsland + iSellPointIndex;
  }
}

}  // namespace squeeze
