#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/platform/files.h"
#include "engine/scene/component.h"

namespace squeeze {

// What the stands remember between stand games, "save_maingame_data.sav".
class MainGameDataManager : public Component {
 public:
  struct MainGameData {
    int _iJuicePopularity = 0;
    int _iWafflePopularity = 0;
    std::array<int, 3> _iJuiceRefrigerator{};
    std::vector<int> _listWaffleCase;
    std::array<bool, 6> _bArrSpecialCustomer{};  // by customer attribute - 1
    bool _bCompanySupportTuto = false;
    bool _bAutoFruitSortTuto = false;
    bool _bCustomerRecruitTuto = false;
    bool _bWaffleGameFruitTuto = false;
    bool _bWaffleGameShapeChangeTuto = false;
    bool _bIngredientShortageTuto = false;
    bool _bBlenderTuto = false;
    // The day each rare drop was last won; -1 lets it drop on day 0 too.
    std::array<int, 5> _iGetItemDay{-1, -1, -1, -1, -1};
    bool _bBlender = false;
    bool _bWaffleShapeChange = false;
    bool _bWaffleFruit = false;
    int _iAdCp = 0;
    int _iAdGold = 0;
    int _iAdCount = 0;

    template <class Io>
    void Fields(Io& io) {
      io("_iJuicePopularity", _iJuicePopularity);
      io("_iWafflePopularity", _iWafflePopularity);
      io("_iJuiceRefrigerator", _iJuiceRefrigerator);
      io("_listWaffleCase", _listWaffleCase);
      io("_bArrSpecialCustomer", _bArrSpecialCustomer);
      io("_bCompanySupportTuto", _bCompanySupportTuto);
      io("_bAutoFruitSortTuto", _bAutoFruitSortTuto);
      io("_bCustomerRecruitTuto", _bCustomerRecruitTuto);
      io("_bWaffleGameFruitTuto", _bWaffleGameFruitTuto);
      io("_bWaffleGameShapeChangeTuto", _bWaffleGameShapeChangeTuto);
      io("_bIngredientShortageTuto", _bIngredientShortageTuto);
      io("_bBlenderTuto", _bBlenderTuto);
      io("_iGetItemDay", _iGetItemDay);
      io("_bBlender", _bBlender);
      io("_bWaffleShapeChange", _bWaffleShapeChange);
      io("_bWaffleFruit", _bWaffleFruit);
      io("_iAdCp", _iAdCp);
      io("_iAdGold", _iAdGold);
      io("_iAdCount", _iAdCount);
    }
  };

  static constexpr std::string_view kFile = "save_maingame_data";
  static inline Ref<MainGameDataManager> _this;

  // ---- The file
  void InitData() { _mainGameData.emplace(); }
  // A missing or unreadable file gives a new record; an unreadable one is reported and kept.
  void LoadSaveData();
  bool SaveData();
  FileText SaveText();
  void DeleteSaveFile();
  MainGameData& GetMainGameData();

  // ---- Changes the stands make
  void SetJuice(int iJuiceType, int iAmount);
  void SetWaffle(const std::vector<int>& listWaffle) { GetMainGameData()._listWaffleCase = listWaffle; }
  // Only the five rare drops have a day: the others change nothing.
  void SetItemDay(int iItemNum);
  void ClickJuicePopularityUp() { GetMainGameData()._iJuicePopularity += 5; }
  void ClickWafflePopularityUp() { GetMainGameData()._iWafflePopularity += 5; }
  void ClickJuicePopularityDown();
  void ClickWafflePopularityDown();

  void SetSellPointIndex(int index) { _iSellPointIndex = index; }
  int GetSellPointIndex() const { return _iSellPointIndex; }

  std::optional<MainGameData> _mainGameData;

 private:
  void OnCreated() override { _this = this; }
  void OnStart() override {
    if (!_mainGameData) InitData();
  }

  int _iSellPointIndex = -1;
};

}  // namespace squeeze
