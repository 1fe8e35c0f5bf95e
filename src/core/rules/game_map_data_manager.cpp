#include "core/rules/game_map_data_manager.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "core/game_data_manager.h"
#include "engine/scene/object.h"
#include "islands/island_grid.h"
#include "story/stage/event_character_manager.h"

namespace squeeze {
namespace {

constexpr Vec3 kFacing90{0, 90, 0}, kFacing180{0, 180, 0}, kFacing270{0, 270, 0};

GameDataManager& Data() { return *GameDataManager::_this; }

// Every saved record of that character on that island.
template <class Edit>
void ForEachSaved(int iIsland, int iIndex, Edit edit) {
  for (MapDataCharacter& record : Data().GetMapData(iIsland)._listCharacter)
    if (record._iIndex == iIndex) edit(record);
}

void SetActive(int iIsland, int iIndex, bool bActive) {
  ForEachSaved(iIsland, iIndex, [&](MapDataCharacter& record) { record._bActiiveSelf = bActive; });
}

// Shows the character at a cell of the island's grid, facing so; the saved height stays.
void Place(int iIsland, int iIndex, Vec2 cell, const Vec3& angle) {
  const Vec2 ground = IslandGrid::Position(iIsland, cell.x, cell.y);
  ForEachSaved(iIsland, iIndex, [&](MapDataCharacter& record) {
    record._bActiiveSelf = true;
    record._vecPosition.x = ground.x;
    record._vecPosition.z = ground.y;
    record._vecAngle = angle;
  });
}

bool IsSellPointOpen(int iIsland, int iSellPointIndex) {
  for (const MapSellPoint& point : Data().GetMapData(iIsland)._listSellPoint)
    if (point._iSellPointIndex == iSellPointIndex) return point._bEnableSell;
  return false;
}

// The live character of the loaded island, when there is one.
Character* LiveCharacter(int iIndex) {
  EventCharacterManager* characters = EventCharacterManager::_this.Get();
  return characters ? characters->GetCharacter(iIndex) : nullptr;
}

void Show(Character& character, bool bShow) {
  character.Self().SetActive(bShow);
  character.Enable(bShow);
}

// Someone the story brings to the home island. The next save copies the loaded island's cast back over the
// records, so at home the live character shows too.
void BringHome(int iIndex) {
  SetActive(0, iIndex, true);
  if (Data().GetAreaIndex() != 0) return;
  if (Character* character = LiveCharacter(iIndex)) Show(*character, true);
}

// By island: (position in the island's sell-point list, index of the keeper who runs that stand until it
// opens).
using Keeper = std::pair<int, int>;
constexpr std::array<Keeper, 2> kKeepers0{{{1, 63}, {2, 64}}};
constexpr std::array<Keeper, 3> kKeepers1{{{1, 62}, {0, 63}, {2, 64}}};
constexpr std::array<Keeper, 4> kKeepers2{{{2, 62}, {1, 63}, {3, 64}, {0, 65}}};
constexpr std::array<Keeper, 2> kKeepers3{{{0, 62}, {2, 64}}};
constexpr std::array<Keeper, 3> kKeepers4{{{4, 62}, {1, 64}, {2, 66}}};
constexpr std::array<Keeper, 3> kKeepers5{{{2, 62}, {1, 64}, {4, 66}}};
constexpr std::array<Keeper, 1> kKeepers6{{{2, 64}}};
constexpr std::array<Keeper, 2> kKeepers8{{{1, 63}, {0, 64}}};
constexpr std::array<std::span<const Keeper>, GameDataManager::kIslandCount> kKeepers{
    kKeepers0, kKeepers1, kKeepers2, kKeepers3, kKeepers4, kKeepers5, kKeepers6, {}, kKeepers8};

// The islet's bridge sends Ben, Rosa and Lola away from the home island, but never those whom the story
// has brought there: Rosa and Lola live on Fruits Island once quest 135 is done, whichever came first.
bool BroughtHome(int iIndex) {
  if (iIndex != 10 && iIndex != 34) return false;
  const QuestData* moved = Data().GetQuestData(135);
  return moved && moved->_eQuestState == E_QUEST_STATE::_3_COMPLETE;
}

}  // namespace

void GameMapDataManager::Set(int iIsland, int iEdit) {
  switch (iEdit) {
    case kLeaveIsland:
      PlacePlayer(iIsland);
      break;
    case kFirstVoyage:
      SetActive(0, 56, false);
      break;
    case kBridgeRepaired:
      Place(1, 48, {36, 11}, kFacing180);
      break;
    case kQuest56:
      Place(1, 3, {30, 42}, kFacing270);
      Quest39Or76();
      break;
    case kQuest39Or76:
      Quest39Or76();
      break;
    case kQuest2Reward:
      BringHome(0);
      break;
    case kQuest135Reward:
      Place(0, 10, {30, 19}, kFacing90);
      Place(0, 34, {28, 19}, kFacing180);
      break;
    case kQuest75Reward:
      BringHome(4);
      break;
    default:
      break;
  }
}

void GameMapDataManager::PlacePlayer(int iIsland) {
  auto& saved = Data().GetMapData(iIsland)._listCharacter;
  const auto record = std::ranges::find(saved, GameDataManager::kAvatar, &MapDataCharacter::_iIndex);
  if (record == saved.end()) return;
  EventCharacterManager* characters = EventCharacterManager::_this.Get();
  const MapInfoCharacter* placed =
      characters ? characters->GetMapInfoCharacter(GameDataManager::kAvatar) : nullptr;
  if (!placed) return;
  // The arrival spot is a cell of the island the save is on now; only the record moves, not the avatar.
  const Vec2 ground = IslandGrid::Position(Data().GetAreaIndex(), static_cast<float>(placed->_iPositionX),
                                           static_cast<float>(placed->_iPositionY));
  record->_vecPosition.x = ground.x;
  record->_vecPosition.z = ground.y;
  record->_vecAngle = kFacing180;
}

void GameMapDataManager::Quest39Or76() {
  for (const int index : {5, 10, 34})
    if (!BroughtHome(index)) SetActive(0, index, false);
  SetActive(0, 43, true);
  SetActive(0, 63, !IsSellPointOpen(0, 1));
  SetActive(0, 64, !IsSellPointOpen(0, 2));

  // The same on the loaded island, for those of them who are there.
  if (Character* character = LiveCharacter(1))
    ForEachSaved(0, 1, [&](const MapDataCharacter& record) {
      character->Self().SetLocalPosition(record._vecPosition);
    });
  for (const int index : {5, 10, 34})
    if (Character* character = LiveCharacter(index); character && !BroughtHome(index))
      Show(*character, false);
  if (Character* character = LiveCharacter(43)) Show(*character, true);
  for (const int index : {63, 64})
    if (Character* character = LiveCharacter(index))
      ForEachSaved(0, index, [&](const MapDataCharacter& record) { Show(*character, record._bActiiveSelf); });
}

void GameMapDataManager::SellPointManager(int iIsland) {
  if (iIsland < 0 || iIsland >= GameDataManager::kIslandCount) return;
  const auto& points = Data().GetMapData(iIsland)._listSellPoint;
  for (const auto& [position, keeper] : kKeepers[iIsland]) {
    if (position >= static_cast<int>(points.size()) || !points[position]._bEnableSell) continue;
    if (Character* character = LiveCharacter(keeper)) Show(*character, false);
  }
}

}  // namespace squeeze
