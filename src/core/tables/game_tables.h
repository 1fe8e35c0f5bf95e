#pragma once

#include "core/tables/cash_shop_catalog.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/island_service_tables.h"
#include "core/tables/item_info_manager.h"
#include "core/tables/language.h"
#include "core/tables/my_localization_manager.h"
#include "core/tables/quest_info_manager.h"
#include "core/tables/ship_data_manager.h"

namespace squeeze {

// Every read-only table of one language, each reachable through its manager's Get() for as long as this
// lives. A change of language goes back to the title, which makes a new one.
class GameTables {
 public:
  explicit GameTables(Language language)
      : _texts(language),
        _items(language),
        _quests(language, _items),
        _boards(language),
        _library(language),
        _ships(language),
        _shop(language) {}

 private:
  // In the order that they need each other: quests name items, and a save is read against the ships.
  ExcelDataManager _texts;
  ItemInfoManager _items;
  QuestInfoManager _quests;
  HospitalInfoManager _hospital;
  InformationBoardInfoManager _boards;
  LibraryInfoManager _library;
  MapBoxInfoManager _boxes;
  ShipDataManager _ships;
  MyLocalizationManager _names;
  CashShopCatalog _shop;
};

}  // namespace squeeze
