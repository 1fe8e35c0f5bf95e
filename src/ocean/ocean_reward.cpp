/*
 * Pays out what a sunk pirate is worth and decides which item it drops. SetReward stores a reward
 * and credits it at once, while BuildGainGold lays out the digit labels that SetRewardGainGold
 * fills in afterwards. The two load methods filter the drop tables by the player's quests, so they
 * have to run before DropItem can find candidates. DropItem tries the quest list first and turns
 * to the rare roll when that list has nothing for this pirate. Bag, quests and day are read from
 * GameDataManager, and the helpers treat a missing manager as an empty game.
 */
#include "ocean/ocean_reward.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_data_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/table_reader.h"
#include "core/util/function_manager.h"
#include "engine/animation/tween.h"
#include "engine/platform/random.h"
#include "engine/ui/label.h"
#include "ocean/ocean_manager.h"
#include "ocean/voyage_00.h"
#include "shell/popups/toast_manager.h"
#include "shell/theme/theme.h"
#include "stands/main_game_data_manager.h"

namespace squeeze {
namespace {

GameDataManager* Data() { return GameDataManager::_this.Get(); }

// Appends the file name suffix of the current system language, so each language reads its own
// table.
std::string TableName(const std::string& table) {
  return table + FunctionManager::GetLocalizationFileName(FunctionManager::_gSystemLang);
}

// The count held, or 0 for an item not in the bag.
int Held(int iItemNum) {
  GameDataManager* data = Data();
  const InventoryData* entry = data ? data->GetInventoryData(iItemNum) : nullptr;
  return entry ? entry->_iCount : 0;
}

// Tests for the entry itself, not its count, so an entry with a count of 0 is held here although
// Held returns 0 for it.
bool IsHeld(int iItemNum) {
  GameDataManager* data = Data();
  return data && data->GetInventoryData(iItemNum) != nullptr;
}

bool HasRoom() {
  const GameDataManager* data = Data();
  return data && data->GetInventoryCount() < data->GetInventoryMaxCount();
}

std::vector<int> QuestsIn(std::initializer_list<E_QUEST_STATE> states) {
  std::vector<int> indices;
  GameDataManager* data = Data();
  if (!data) return indices;
  for (const QuestData& quest : data->GetQuestData())
    if (std::ranges::find(states, quest._eQuestState) != states.end()) indices.push_back(quest._iQuestIndex);
  return indices;
}

bool Contains(const std::vector<int>& list, int value) {
  return std::ranges::find(list, value) != list.end();
}

// The figure climbs a little and fades while the ship goes down under it.
constexpr float kDigitWidth = 42;
constexpr float kRise = 90;
constexpr float kRiseSeconds = 2.4f;

}  // namespace

// ---- The gold figure

int OceanReward::Digits(int iValue) {
  // Divides by ten until nothing is left: 1234 leaves 123, 12 and 1, which makes 4. Zero and
  // negative values give 1.
  int digits = 1;
  for (int64_t rest = std::max(iValue, 0) / 10; rest > 0; rest /= 10) ++digits;
  return digits;
}

// Credits again on every call, so one reward must reach it once. The sums are widened to 64 bits
// before adding, so a large balance can't overflow an int here. The HUD is given the balance read
// back from the data, not the sum worked out here.
void OceanReward::GetReward() {
  GameDataManager* data = Data();
  if (!data) return;
  switch (_iType) {
    case kGold:
      data->SetGold(int64_t{data->GetGold()} + _iValue);
      if (voyage_00::_this) voyage_00::_this->SetGold(data->GetGold());
      break;
    case kCp:
      // OceanManager gets the amount of this reward alone, while the HUD below gets the new total.
      if (OceanManager::_this) OceanManager::_this->SetAcquireCp(_iValue);
      data->SetCp(int64_t{data->GetCp()} + _iValue);
      if (voyage_00::_this) voyage_00::_this->SetCp(data->GetCp());
      break;
    case kItem:
      // An item number of -1 means no item. Room in the bag is not checked on this path.
      if (_iItemNum != -1) data->InventoryInsert(_iItemNum, 1, 0);
      break;
    default:
      break;
  }
}

void OceanReward::SetReward(int iType, int iValue, int iItemNum) {
  _iType = iType;
  _iValue = iValue;
  _iItemNum = iItemNum;
  GetReward();
}

void OceanReward::SetRewardGainGold(int iGold) {
  // Three labels and 45 gold read 0, 4, 5. With fewer labels than digits the highest digits are
  // dropped, so the figure should be built with Digits of the same amount.
  for (auto label = _listTextGainGold.rbegin(); label != _listTextGainGold.rend(); ++label) {
    if (*label) (*label)->SetText(std::to_string(iGold % 10));
    // Outside the test above, so a label that is gone still uses up its digit and the others keep
    // their places.
    iGold /= 10;
  }
}

void BuildGainGold(Object& figure, int iDigits) {
  figure.SetLocalPosition({0, 70, 0});
  OceanReward& reward = figure.Add<OceanReward>();
  // One step more than the digits, for the coin. Three digits give 168: the coin stands at -84 and
  // the digits at -42, 0 and 42.
  const float width = kDigitWidth * static_cast<float>(iDigits + 1);
  ui::Sprite& coin = figure.AddChild("coin", {-width / 2, 0, 0}).Add<ui::Sprite>("ui/coin");
  coin.SetSize(Vec2(58));
  for (int digit = 0; digit < iDigits; ++digit) {
    const float x = -width / 2 + kDigitWidth * static_cast<float>(digit + 1);
    ui::Label& label =
        theme::Caption(figure, fmt::format("digit{}", digit), {x, 0}, {kDigitWidth + 8, 70}, "0", 60);
    label.SetTint(Color::Hex(0xffd54a));
    label.SetDepth(1);
    // Added from left to right, the order SetRewardGainGold relies on when it fills from the back.
    reward._listTextGainGold.push_back(label);
  }
  figure.Add<PositionTween>(Vec3(0, 70, 0), Vec3(0, 70 + kRise, 0), kRiseSeconds, Ease::OutCubic);
}

// ---- Drops

void OceanQuestItemManager::NormalItemDrop::NormalItemDropInit(int iQuestName, int iItemNum,
                                                               std::string strItemName) {
  _iQuestIndex = iQuestName;
  _iItemNum = iItemNum;
  _strItemName = std::move(strItemName);
}

void OceanQuestItemManager::LoadJsonNormalItemDrop() {
  _listNormalItem.clear();
  std::vector<NormalItemDrop> table;
  // The whole table is read before filtering, because a row's position in it is also its index
  // into the stands' list of days.
  ReadJsonTable(TableName("Json/NormalItemDrop"), "NormalItemDrop", [&](const JsonRow& row) {
    NormalItemDrop drop;
    drop.NormalItemDropInit(row.Int("QuestName"), row.Int("ItemNum"), row.Text("ItemName"));
    table.push_back(std::move(drop));
  });
  // Rare items stay available after their quest is accomplished or complete, unlike the pirate
  // drops, which need it in progress.
  const std::vector<int> taken =
      QuestsIn({E_QUEST_STATE::_4_PROCEEDING, E_QUEST_STATE::_1_ACCOMPLISH, E_QUEST_STATE::_3_COMPLETE});
  const int today = Data() ? Data()->GetDay() : 0;
  MainGameDataManager* stands = MainGameDataManager::_this.Get();
  for (size_t i = 0; i < table.size(); ++i) {
    // The stand game keeps a day for each rare item: one dropped there today is not dropped at sea.
    const int dropped = stands && i < stands->GetMainGameData()._iGetItemDay.size()
                            ? stands->GetMainGameData()._iGetItemDay[i]
                            : -1;
    // With no day on record -1 stands in, which is below day 0, so the item can drop from the
    // first day.
    if (Contains(taken, table[i]._iQuestIndex) && dropped < today) _listNormalItem.push_back(table[i]);
  }
}

void OceanQuestItemManager::LoadJsonItemDrop() {
  _listItemDrop.clear();
  _listQuestItem.reset();
  ReadJsonTable(TableName("Json/ItemDropPirate"), "ItemDropPirate", [&](const JsonRow& row) {
    _listItemDrop.push_back({row.Int("QuestName"), row.Int("PirateNum"), row.Int("ItemNum"), row.Int("Max"),
                             row.Text("ItemName")});
  });
  // With no quest running the list stays absent. Otherwise it exists but may be empty, and
  // DropItem treats both alike.
  const std::vector<int> running = QuestsIn({E_QUEST_STATE::_4_PROCEEDING});
  if (running.empty()) return;
  _listQuestItem.emplace();
  for (const ItemDrop& row : _listItemDrop)
    if (Contains(running, row._iQuestName) && Held(row._iItemNum) < row._iMax) _listQuestItem->push_back(row);
}

// Adds without checking for room, so callers check first.
OceanQuestItemManager::Item OceanQuestItemManager::Give(int iItemNum, const std::string& strName) {
  if (GameDataManager* data = Data()) data->InventoryInsert(iItemNum, 1, 0);
  if (ToastManager* toast = ToastManager::_this.Get())
    toast->Toast(0, {strName + ExcelDataManager::GameText("get_item")});
  return {iItemNum, strName};
}

// Leaves the bag as it is but still returns the item, so a caller can't tell a lost drop from a
// given one by the result.
OceanQuestItemManager::Item OceanQuestItemManager::Shortage(int iItemNum, const std::string& strName) {
  if (ToastManager* toast = ToastManager::_this.Get())
    toast->Toast(0, {fmt::format("{}, <y>{}</y>", ExcelDataManager::GameText("toast_item_inventory_shortage"),
                                 strName)});
  return {iItemNum, strName};
}

void OceanQuestItemManager::InvenCheck(const Item& item) {
  if (!HasRoom() && !IsHeld(item._iItemNum))
    Shortage(item._iItemNum, item._strItemName);
  else
    Give(item._iItemNum, item._strItemName);
}

// Picks at random among the rows for this pirate's level or for every pirate. An item already at
// its limit passes to the rare roll if the bag has room, and otherwise nothing drops.
std::optional<OceanQuestItemManager::Item> OceanQuestItemManager::DropItem(int iPirate) {
  if (!_listQuestItem || _listQuestItem->empty()) return DropNormalItemCheck();
  std::vector<size_t> candidates;
  for (size_t i = 0; i < _listQuestItem->size(); ++i)
    if ((*_listQuestItem)[i]._iPirateNum == iPirate || (*_listQuestItem)[i]._iPirateNum == -1)
      candidates.push_back(i);
  if (candidates.empty()) return DropNormalItemCheck();
  const size_t at = candidates.size() == 1
                        ? candidates[0]
                        : candidates[Random::Range(0, static_cast<int>(candidates.size()))];
  const ItemDrop pick = (*_listQuestItem)[at];
  const bool held = IsHeld(pick._iItemNum);
  const bool room = HasRoom();
  // Two quests that want the same item: the player needs enough for both. A lone candidate has its own.
  int limit = pick._iMax;
  // If two quests ask for 3 and 2 of the same held item, the limit becomes 5.
  if (candidates.size() > 1 && held)
    for (const size_t other : candidates)
      if (other != at && (*_listQuestItem)[other]._iItemNum == pick._iItemNum &&
          (*_listQuestItem)[other]._iQuestName != pick._iQuestName)
        limit += (*_listQuestItem)[other]._iMax;
  if (!held) {
    if (!room) return Shortage(pick._iItemNum, pick._strItemName);
  } else if (Held(pick._iItemNum) >= limit) {
    if (room) return DropNormalItemCheck();
    return std::nullopt;
  }
  const Item given = Give(pick._iItemNum, pick._strItemName);
  // Counted again after the gift, so a row that has just reached its limit leaves the draw for the
  // rest of the voyage.
  if (Held(pick._iItemNum) >= limit) _listQuestItem->erase(_listQuestItem->begin() + static_cast<long>(at));
  return given;
}

std::optional<OceanQuestItemManager::Item> OceanQuestItemManager::DropNormalItemCheck() {
  if (Random::Range(0, kNormalRollMost + 1) <= kNormalDropAtMost) return DropNormalItem();
  return std::nullopt;
}

// A rare item already in the bag is not given again, so the roll can succeed and still yield
// nothing.
std::optional<OceanQuestItemManager::Item> OceanQuestItemManager::DropNormalItem() {
  if (_listNormalItem.empty()) return std::nullopt;
  const NormalItemDrop row = _listNormalItem[Random::Range(0, static_cast<int>(_listNormalItem.size()))];
  if (IsHeld(row._iItemNum)) return std::nullopt;
  if (!HasRoom()) return Shortage(row._iItemNum, row._strItemName);
  return Give(row._iItemNum, row._strItemName);
}

}  // namespace squeeze
