#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/tables/excel_data_manager.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class GameDataManager;
namespace ui {
class Label;
class ScrollView;
class Sprite;
}  // namespace ui

// What a stamp counts: each is earned once a saved count reaches the stamp's goal. The numbers are the
// table's condition column, in the order of the words that the stamp table names them by.
enum class StampCounter {
  Level = 1,
  Day,
  Quests,
  Boxes,
  Pirates,
  JuiceSales,
  WaffleSales,
  JuiceCombo,
  WaffleCombo,
  Branches,
};

// The saved count that a stamp of that condition reads; -1, which no goal is below, for a condition the game
// does not know.
int StampCount(GameDataManager& data, int iAcquireConditionType);
// The stamps of the current language, in the table's order.
List<StampInfo> StampTable();
// Adds every stamp whose goal is reached to the save's earned ones; returns how many were new.
int RecordEarnedStamps(GameDataManager& data, const List<StampInfo>& stamps);

// One row of the book: four slots, each a stamp or empty.
class menu_stamp_00_scroll : public Component {
 public:
  static constexpr int kSlots = 4;
  // The tap on a slot: its stamp, the row, and the slot's x in the row.
  using SlotAction = Action<const StampInfo*, Ref<Object>, float>;

  std::array<Ref<Object>, kSlots> _listSlot;
  std::array<Ref<ui::Sprite>, kSlots> _listSlotSlot;
  std::array<Ref<ui::Sprite>, kSlots> _listSlotIcon;
  std::array<Ref<Object>, kSlots> _listSlotAttainment;
  std::array<Ref<Object>, kSlots> _listNameBox;
  std::array<Ref<ui::Label>, kSlots> _listName;
  Ref<Object> _goLine;

  void Enable();
  void SetStamp(int iSlot, const StampInfo* stamp, SlotAction action);
  void EnableLine(bool bEnable);
  void Button(int iSlot);

  // The picture of a stamp: its number with at least two digits.
  static std::string Picture(int iIndex);

 private:
  std::array<std::optional<StampInfo>, kSlots> _stamp;
  std::array<SlotAction, kSlots> _action;
};

// The stamp book: rows of four stamps, the earned ones stamped and the others greyed with their names; a tap
// shows how a stamp is earned. It only shows; the player's information records what is earned.
class menu_stamp_00 : public Component {
 public:
  static constexpr float kRowHeight = 170;

  Ref<Object> _goPopup;
  Ref<ui::ScrollView> _panelScrollView;
  Ref<Object> _goPopupStamp;
  Ref<Object> _goPopupStampArrow;
  Ref<ui::Label> _goPopupStampName;
  Ref<ui::Label> _goPopupStampNameCondition;
  Ref<ui::Label> _goPopupStampText;
  List<StampInfo> _listStamp;
  std::vector<Ref<Object>> _listInstantiate;
  float fValue = 0;

  void Enable();
  void MakeStampList();
  void ButtonClose();
  void Disable();
  bool IsOpen() const;
  void ButtonSelectItem(const StampInfo* stamp, Ref<Object> row, float fSlotX);

 private:
  void OnLateUpdate() override;
  void EnableEnd();
  void DestroyRows();
};

// Builds the book, hidden, on its own layer under `parent`.
menu_stamp_00& AddStampBook(Object& parent);

}  // namespace squeeze
