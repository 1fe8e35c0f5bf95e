#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "engine/scene/component.h"

namespace squeeze {

// One offer that was opened for the player. A closed one stays, so that an offer opens only once.
struct LimitTime {
  int _iProductNum = 0;
  int _iCategory = 0;
  int _iCategoryIndex = 0;
  std::string _strStartTime;  // on the game clock
  std::string _strEndTime;
  bool _bEnable = false;  // never used, but in every file
  bool _bPurchase = false;

  template <class Io>
  void Fields(Io& io) {
    io("_iProductNum", _iProductNum);
    io("_iCategory", _iCategory);
    io("_iCategoryIndex", _iCategoryIndex);
    io("_strStartTime", _strStartTime);
    io("_strEndTime", _strEndTime);
    io("_bEnable", _bEnable);
    io("_bPurchase", _bPurchase);
  }
};

// The player's side of the cash shop, "save_cash_data.sav".
struct CashData {
  std::vector<int> _listPurchaseCashItem;  // owned for good, in the order bought
  std::vector<LimitTime> _listLimitTime;   // newest last

  template <class Io>
  void Fields(Io& io) {
    io("_listPurchaseCashItem", _listPurchaseCashItem);
    io("_listLimitTime", _listLimitTime);
  }
};

// The cash shop's state and catalogue.
// TODO: the catalogue and banner tables, offers and purchases; this holds the player's record and its file.
class CashShopManager : public Component {
 public:
  static constexpr std::string_view kFile = "save_cash_data";
  static inline Ref<CashShopManager> _this;

  // ---- The file
  // Forgets the state and reads the file; a missing or unreadable one gives an empty record, and an
  // unreadable one is reported and kept.
  void LoadCashData();
  bool SaveCashData();
  FileText SaveText();
  // Makes the record if there is none.
  void InitCashData();
  void ClearCashData();
  void ClearCashData_ListLimitTime();
  // Starts the limited-time offer of the product, from now for its hours.
  void CashDataInsert(int /*iProductNum*/) {}
  // TODO: closes the limited-time offer of the item that was just bought in the item shop, if one is open.
  void Delete_CashShopList(int /*iItemID*/) {}
  CashData* GetCashData() { return _CashData ? &*_CashData : nullptr; }

  std::optional<CashData> _CashData;

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
