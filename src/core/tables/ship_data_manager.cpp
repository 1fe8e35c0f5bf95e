/*
 * Loads the player and pirate ship tables of one language and finds a ship's row by level. Both
 * tables share the columns read by ReadStats and add their own after them.
 */
#include "core/tables/ship_data_manager.h"

#include "core/tables/table_reader.h"

namespace squeeze {
namespace {

// The level is a position in the list, not the Level column. With 10 rows, -1 gives row 0 and 12
// gives row 9. The empty check must come first, as clamp needs an upper bound not below the lower.
template <class Row>
const Row* AtOrLast(const List<Row>& rows, int level) {
  if (rows.empty()) return nullptr;
  return &rows[std::clamp(level, 0, rows.Count() - 1)];
}

ShipStats ReadStats(const JsonRow& row) {
  return {row.Int("Level"),       row.Text("Name"),          row.Int("HP"),
          row.Int("Attack"),      row.Float("Move Speed"),   row.Float("Rotation Speed"),
          row.Float("Cool Time"), row.Float("Cannon Speed"), row.Float("Attack Range")};
}

}  // namespace

ShipDataManager::ShipDataManager(Language language) {
  const std::string suffix(JsonSuffix(language));
  const bool player = ReadJsonTable("Json/PlayerShipData" + suffix, "PlayerShip", [&](const JsonRow& row) {
    _listPlayerShipData.push_back({ReadStats(row), row.Int("Upgrade Cost"), row.Int("Repair Cost"),
                                   row.Int("Cannon Cost"), row.Int("Sink CP Cost")});
  });
  // When the player table fails, the pirate table is not read, so FindPirateShipData returns null.
  if (!player) return;
  ReadJsonTable("Json/PirateShipData" + suffix, "PirateShip", [&](const JsonRow& row) {
    _listPirateShipData.push_back({ReadStats(row), row.Int("Regen Time"), row.Int("Regen Limit Count"),
                                   row.Bool("Enable"), row.Float("Patrol Range"), row.Int("Gold Reward"),
                                   row.Int("CP Reward")});
  });
}

const ShipInfo* ShipDataManager::FindPlayerShipData(int iLevel) const {
  return AtOrLast(_listPlayerShipData, iLevel);
}

const PirateInfo* ShipDataManager::FindPirateShipData(int iLevel) const {
  return AtOrLast(_listPirateShipData, iLevel);
}

}  // namespace squeeze
