#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

// The saved state of the island game, "save0.sav". Every record lists its fields once, in the order of the
// file; the keys are the field names, which the server reads too, so neither may change. A new record is
// all zero and empty: the values of a new game are GameDataManager::InitGameData's.
namespace squeeze {

enum class E_QUEST_STATE {
  _0_RESET = 0,
  _1_ACCOMPLISH = 1,
  _2_NOT_OBTAIN = 2,
  _3_COMPLETE = 3,
  _4_PROCEEDING = 4,
  _5_ACTIVATION = 5,
  _6_OBTAIN = 6,
  _7_FINISH = 7,
  _8_NONE = 8,
};

enum class E_ENDING { MAYOR = 0, FRANCHISE_KING = 1, SHERMAN = 2, EXPLORER = 3, NORMAL = 4 };

// The player. Day, experience and HP are masked: use GameDataManager's Get and Set.
struct UserInfoData {
  std::string _strUserName;
  std::string _strFranchiseName;
  int _iDay = 0;
  int _iXp = 0;
  int _iHp = 0;
  bool _bHpUpgradeDay = false;
  int _iHpUpgrade = 0;
  int _iHospitalUse = 0;
  bool _bShip = false;
  int _iShipHp = 0;
  int _iShipUpgrade = 0;
  bool _bHelicopter = false;
  int _iDayCustomer = 0;
  int _iPlayerStatJuicePrice = 0;
  int _iPlayerStatWafflePrice = 0;
  int _iPlayerStatIngredientDiscountRate = 0;
  int _iPlayerStatItemDiscountRate = 0;
  int _iPlayerStatDayCustomer = 0;
  int _iPlayerStatPopularityBonusRate = 0;

  template <class Io>
  void Fields(Io& io) {
    io("_strUserName", _strUserName);
    io("_strFranchiseName", _strFranchiseName);
    io("_iDay", _iDay);
    io("_iXp", _iXp);
    io("_iHp", _iHp);
    io("_bHpUpgradeDay", _bHpUpgradeDay);
    io("_iHpUpgrade", _iHpUpgrade);
    io("_iHospitalUse", _iHospitalUse);
    io("_bShip", _bShip);
    io("_iShipHp", _iShipHp);
    io("_iShipUpgrade", _iShipUpgrade);
    io("_bHelicopter", _bHelicopter);
    io("_iDayCustomer", _iDayCustomer);
    io("_iPlayerStatJuicePrice", _iPlayerStatJuicePrice);
    io("_iPlayerStatWafflePrice", _iPlayerStatWafflePrice);
    io("_iPlayerStatIngredientDiscountRate", _iPlayerStatIngredientDiscountRate);
    io("_iPlayerStatItemDiscountRate", _iPlayerStatItemDiscountRate);
    io("_iPlayerStatDayCustomer", _iPlayerStatDayCustomer);
    io("_iPlayerStatPopularityBonusRate", _iPlayerStatPopularityBonusRate);
  }
};

// One entry of the bag or of the item shop. Ids from 117002001 up are ingredients, which may hold 0.
struct InventoryData {
  int _iItemID = 0;
  int _iCount = 0;
  bool _bUse = false;
  int _iUseDay = 0;
  int _iLimitUseDay = 0;  // 0 or less: never expires
  int _iShopOrder = 0;

  InventoryData() = default;
  InventoryData(int iItemID, int iCount, int iDay, int iShopOrder)
      : _iItemID(iItemID), _iCount(iCount), _iLimitUseDay(iDay), _iShopOrder(iShopOrder) {}

  void InventoryUse(bool bUse) { _bUse = bUse; }
  // Counts a day of use. True when the item has now run out.
  bool InventoryUseDay();

  template <class Io>
  void Fields(Io& io) {
    io("_iItemID", _iItemID);
    io("_iCount", _iCount);
    io("_bUse", _bUse);
    io("_iUseDay", _iUseDay);
    io("_iLimitUseDay", _iLimitUseDay);
    io("_iShopOrder", _iShopOrder);
  }
};

struct QuestData {
  int _iSequence = 0;  // never used, but in every file
  int _iQuestIndex = 0;
  E_QUEST_STATE _eQuestState = E_QUEST_STATE::_0_RESET;
  std::string _strQuestTitle;  // finds the quest's row
  int _iCreateDay = 0;
  int _iQuestSort = 0;  // seconds since the quest base time, at creation or the last change
  int _iQuestValue = 0;

  QuestData() = default;
  // Takes the title from the quest's keyword and stamps the sort key with the local time now.
  QuestData(int iQuestIndex, E_QUEST_STATE eQuestState, int iCreateDay);

  void QuestUpdate(E_QUEST_STATE eQuestState);
  // Whole seconds from the first moment of 2018, local time, to now.
  static int SortStamp();

  template <class Io>
  void Fields(Io& io) {
    io("_iSequence", _iSequence);
    io("_iQuestIndex", _iQuestIndex);
    io("_eQuestState", _eQuestState);
    io("_strQuestTitle", _strQuestTitle);
    io("_iCreateDay", _iCreateDay);
    io("_iQuestSort", _iQuestSort);
    io("_iQuestValue", _iQuestValue);
  }
};

struct MapDataCharacter {
  int _iIndex = 0;             // 55 is the avatar
  bool _bActiiveSelf = false;  // spelled so in every file
  Vec3 _vecPosition{};
  Vec3 _vecAngle{};

  template <class Io>
  void Fields(Io& io) {
    io("_iIndex", _iIndex);
    io("_bActiiveSelf", _bActiiveSelf);
    io("_vecPosition", _vecPosition);
    io("_vecAngle", _vecAngle);
  }
};

struct MapSellPoint {
  int _iSellPointIndex = 0;
  int _iSellPointNumber = 0;  // unique over all islands; see GameSaveDataPatchManager
  bool _bEnableSell = false;
  int _iCustomerCountMax = 0;
  int _iCustomerCount = 0;
  bool _bChainStore = false;
  int _iRoyalti = 0;        // 0 not a franchise, 1 without a manager, 5 managed
  int _iZavizodoStore = 0;  // 0 ordinary; special store 1 not offered, 2 offered, 3 taken over
  std::string _strManagerName;

  template <class Io>
  void Fields(Io& io) {
    io("_iSellPointIndex", _iSellPointIndex);
    io("_iSellPointNumber", _iSellPointNumber);
    io("_bEnableSell", _bEnableSell);
    io("_iCustomerCountMax", _iCustomerCountMax);
    io("_iCustomerCount", _iCustomerCount);
    io("_bChainStore", _bChainStore);
    io("_iRoyalti", _iRoyalti);
    io("_iZavizodoStore", _iZavizodoStore);
    io("_strManagerName", _strManagerName);
  }
};

struct MapData {
  int _iMapIndex = 0;
  bool _bIsFirst = false;
  int _iPopularityLevel = 0;
  int _iPopularityXp = 0;
  std::vector<MapDataCharacter> _listCharacter;
  std::vector<MapSellPoint> _listSellPoint;
  std::vector<int> _listMapOption;

  template <class Io>
  void Fields(Io& io) {
    io("_iMapIndex", _iMapIndex);
    io("_bIsFirst", _bIsFirst);
    io("_iPopularityLevel", _iPopularityLevel);
    io("_iPopularityXp", _iPopularityXp);
    io("_listCharacter", _listCharacter);
    io("_listSellPoint", _listSellPoint);
    io("_listMapOption", _listMapOption);
  }
};

// Best values. They only rise, except where a quest resets one.
struct CumulativeData {
  int _iCoolCount = 0;
  int _iBadCount = 0;
  int _iComboJuice = 0;
  int _iComboWaffle = 0;
  int _iClassifyFruit = 0;
  int _iSalesJuice = 0;
  int _iSalesWaffle = 0;
  int _iSalesDelivery = 0;
  int _iGold = 0;
  int _iCp = 0;
  int _iRoyalti = 0;

  template <class Io>
  void Fields(Io& io) {
    io("_iCoolCount", _iCoolCount);
    io("_iBadCount", _iBadCount);
    io("_iComboJuice", _iComboJuice);
    io("_iComboWaffle", _iComboWaffle);
    io("_iClassifyFruit", _iClassifyFruit);
    io("_iSalesJuice", _iSalesJuice);
    io("_iSalesWaffle", _iSalesWaffle);
    io("_iSalesDelivery", _iSalesDelivery);
    io("_iGold", _iGold);
    io("_iCp", _iCp);
    io("_iRoyalti", _iRoyalti);
  }
};

struct LibraryData {
  int _iIndex = 0;
  int _iState = 0;  // 0 locked, 1 unread, 2 read

  template <class Io>
  void Fields(Io& io) {
    io("_iIndex", _iIndex);
    io("_iState", _iState);
  }
};

struct EndingData {
  int _iCompleteQuestCount = 0;
  int _iSumPopularityCount = 0;
  int _iOpenedBoxCount = 0;
  int _iRemovedPirateShipCount = 0;
  int _iClearDay = 0;
  std::vector<E_ENDING> _listClearEnding;

  template <class Io>
  void Fields(Io& io) {
    io("_iCompleteQuestCount", _iCompleteQuestCount);
    io("_iSumPopularityCount", _iSumPopularityCount);
    io("_iOpenedBoxCount", _iOpenedBoxCount);
    io("_iRemovedPirateShipCount", _iRemovedPirateShipCount);
    io("_iClearDay", _iClearDay);
    io("_listClearEnding", _listClearEnding);
  }
};

struct GameData {
  int _iAreaIndex = 0;  // 0..8 the islands; 10 inside the old ship, which a file never holds
  Vec3 _vecAreaViewport{};
  int _iGold = 0;  // masked
  int _iCp = 0;    // masked
  int _iIngredient = 0;
  std::vector<int> _listOcean;
  bool _bOceanFirst = false;
  bool _bPirateFirst = false;
  bool _bHpFirst = false;
  bool _bBranchOpen = false;
  int _iWaffle = 0;
  int _iBrokenPirateshipCount = 0;
  std::string _strAdCompanyEndTime;
  float _fAdBoxTime = 0;
  bool _bAdBox = false;
  bool _bCharge = false;
  bool _bPirateIsland = false;
  bool _bResetData = false;
  bool _bDestroyShip = false;
  int _iAdWatchCountToGameOverPopup = 0;
  UserInfoData _UserInfoData;
  std::vector<InventoryData> _listInventoryData;
  std::vector<InventoryData> _listItemShopInventoryData;
  std::vector<QuestData> _listQuestData;
  std::vector<MapData> _listMapData;
  CumulativeData _CumulativeData;
  std::vector<LibraryData> _listLibrary;
  std::vector<int> _listUseMapBox;
  std::vector<int> _listStampAcquire;
  std::vector<int> _listPirateShip;
  EndingData _EndingData;
  std::vector<int> _listPirateShipCount;

  template <class Io>
  void Fields(Io& io) {
    io("_iAreaIndex", _iAreaIndex);
    io("_vecAreaViewport", _vecAreaViewport);
    io("_iGold", _iGold);
    io("_iCp", _iCp);
    io("_iIngredient", _iIngredient);
    io("_listOcean", _listOcean);
    io("_bOceanFirst", _bOceanFirst);
    io("_bPirateFirst", _bPirateFirst);
    io("_bHpFirst", _bHpFirst);
    io("_bBranchOpen", _bBranchOpen);
    io("_iWaffle", _iWaffle);
    io("_iBrokenPirateshipCount", _iBrokenPirateshipCount);
    io("_strAdCompanyEndTime", _strAdCompanyEndTime);
    io("_fAdBoxTime", _fAdBoxTime);
    io("_bAdBox", _bAdBox);
    io("_bCharge", _bCharge);
    io("_bPirateIsland", _bPirateIsland);
    io("_bResetData", _bResetData);
    io("_bDestroyShip", _bDestroyShip);
    io("_iAdWatchCountToGameOverPopup", _iAdWatchCountToGameOverPopup);
    io("_UserInfoData", _UserInfoData);
    io("_listInventoryData", _listInventoryData);
    io("_listItemShopInventoryData", _listItemShopInventoryData);
    io("_listQuestData", _listQuestData);
    io("_listMapData", _listMapData);
    io("_CumulativeData", _CumulativeData);
    io("_listLibrary", _listLibrary);
    io("_listUseMapBox", _listUseMapBox);
    io("_listStampAcquire", _listStampAcquire);
    io("_listPirateShip", _listPirateShip);
    io("_EndingData", _EndingData);
    io("_listPirateShipCount", _listPirateShipCount);
  }
};

// ---- Small records that other parts of the game fill and hold; none is in a save.

// One character's place on an island, from a line of its placement file: "x*3*7*15*32*0*1*4*1".
struct MapInfoCharacter {
  int _iCharacterIndex = 0;
  int _iCharacterImageIndex = 0;
  int _iPositionX = 0;
  int _iPositionY = 0;
  int _iDirection = 0;
  bool _bMove = false;
  int _iMoveRange = 0;
  bool _bEnable = false;

  MapInfoCharacter() = default;
  // A short line or a piece that is no number leaves the fields it would fill at 0.
  explicit MapInfoCharacter(std::string_view line);
};

struct EventTalkLog {
  int _iWindowAlign = 0;  // 180, 90, 270 or 0
  std::string _strCharacterName;
  std::string _strCharacterText;
};

struct Mail {
  int _iMsgNo = 0;
  int _iMsgType = 0;
  bool _bMsgNew = false;
  std::string _strFromID;
  std::string _strFromName;
  int _iBranchNo = 0;
  int _iGiftType = 0;
  int _iGiftObj = 0;
  int _iGiftQty = 0;
  std::string _strMsgData;
  std::string _strDataTime;
};

struct NotifyData {
  std::string _strNotifyNo;
  std::string _strNotifyUrl;
  std::string _strNotifyDay;

  template <class Io>
  void Fields(Io& io) {
    io("_strNotifyNo", _strNotifyNo);
    io("_strNotifyUrl", _strNotifyUrl);
    io("_strNotifyDay", _strNotifyDay);
  }
};

struct PushData {
  int _iKey = 0;
  int64_t _longSeconds = 0;
  std::string _strContentTitle;
  std::string _strContentText;
};

}  // namespace squeeze
