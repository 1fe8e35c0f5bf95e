#include "field/stand/area_sell_point.h"

#include "field/area/island_test.h"

namespace squeeze {
namespace {

class SellPointTest : public IslandTest {
 protected:
  void SetUp() override {
    IslandTest::SetUp();
    Object& object = Root().AddChild("stand");
    stand = &object.Add<AreaSellPoint>();
    stand->_iSellPointIndex = 2;
    stand->_iSellPointNumber = 203001003;
    for (Ref<Object>* look : {&stand->_goLocation, &stand->_goChainStore, &stand->_goManaged,
                              &stand->_goZavizodoStore, &stand->_goFocus})
      *look = &object.AddChild("look");
    Step();
  }

  MapSellPoint& Record() { return data->GetMapData(0)._listSellPoint[2]; }
  void Bind() { stand->MappingGameData(0, Record()); }

  AreaSellPoint* stand = nullptr;
};

TEST_F(SellPointTest, AnUnboundStandChangesNothing) {
  const MapSellPoint before = Record();
  stand->SetSellPointEnable(true);
  stand->SetSellPointCustomerCount(1);
  EXPECT_FALSE(stand->IsSellPointEnable());
  EXPECT_EQ(stand->GetCustomerCountMax(), 0);
  EXPECT_EQ(Record()._bEnableSell, before._bEnableSell);
  EXPECT_EQ(Record()._iCustomerCount, before._iCustomerCount);
}

TEST_F(SellPointTest, OpeningAClosedStandFillsItAndReopeningAnOpenOneKeepsItsCounts) {
  Record()._iCustomerCountMax = 10;
  Record()._iCustomerCount = 0;
  Bind();
  EXPECT_EQ(Record()._iSellPointNumber, 203001003);
  stand->SetSellPointEnable(true);
  EXPECT_EQ(stand->GetCustomerCount(), AreaSellPoint::kFirstCustomers);
  EXPECT_EQ(stand->GetCustomerCountMax(), AreaSellPoint::kFirstCustomers);

  stand->SetCustomerCountMax(10);
  stand->SetSellPointCustomerCount(8);
  stand->SetSellPointEnable(true);
  EXPECT_EQ(stand->GetCustomerCount(), 8);
  EXPECT_EQ(stand->GetCustomerCountMax(), 10);

  // Closing keeps the counts; the next opening is a first one again.
  stand->SetSellPointEnable(false);
  EXPECT_FALSE(Record()._bEnableSell);
  EXPECT_EQ(stand->GetCustomerCount(), 8);
  stand->SetSellPointEnable(true);
  EXPECT_EQ(stand->GetCustomerCount(), AreaSellPoint::kFirstCustomers);
}

TEST_F(SellPointTest, WaitingCustomersNeverPassTheCap) {
  Bind();
  stand->SetSellPointEnable(true);
  stand->SetCustomerCountMax(10);
  stand->SetSellPointCustomerCount(12);
  EXPECT_EQ(stand->GetCustomerCount(), 10);

  const int day = profile->GetPlayerStatDayCustomer();
  ASSERT_GT(day, 0);
  struct Case {
    int waiting, cap, after;
  } cases[] = {{0, 10, std::min(10, day)}, {10 - day + 1, 10, 10}, {3, 2, 2}};
  for (const auto& [waiting, cap, after] : cases) {
    Record()._iCustomerCount = waiting;
    stand->SetCustomerCountMax(cap);  // the waiting count is left as it is
    EXPECT_EQ(stand->GetCustomerCount(), waiting);
    stand->InitCustomerCount();
    EXPECT_EQ(stand->GetCustomerCount(), after) << waiting << " of " << cap;
  }
  stand->MaxCustomerCount();
  EXPECT_EQ(stand->GetCustomerCount(), 2);
}

TEST_F(SellPointTest, TheLookFollowsTheRecord) {
  struct Case {
    bool chain;
    int royalti, special;
    bool plain, chainLook, managed, specialLook;
  } cases[] = {
      {false, 0, 0, true, false, false, false}, {true, 1, 0, false, true, false, false},
      {true, 5, 0, false, true, true, false},   {false, 0, 1, false, false, false, true},
      {true, 5, 2, false, false, false, true},  {true, 1, 3, false, true, false, false},
  };
  for (const Case& c : cases) {
    Record()._bChainStore = c.chain;
    Record()._iRoyalti = c.royalti;
    Record()._iZavizodoStore = c.special;
    Bind();
    EXPECT_EQ(stand->_goLocation->IsActive(), c.plain) << c.royalti << c.special;
    EXPECT_EQ(stand->_goChainStore->IsActive(), c.chainLook) << c.royalti << c.special;
    EXPECT_EQ(stand->_goManaged->IsActive(), c.managed) << c.royalti << c.special;
    EXPECT_EQ(stand->_goZavizodoStore->IsActive(), c.specialLook) << c.royalti << c.special;
    EXPECT_EQ(stand->IsZavizodoStore(), c.special == 2);
  }
}

TEST_F(SellPointTest, TheFocusBlinksEveryHalfSecondStartingDark) {
  stand->Focus(true);
  std::vector<bool> phases;
  for (int i = 0; i < 4; ++i) {
    Wait(0.25f);
    phases.push_back(stand->_goFocus->IsActive());
    Wait(0.25f);
  }
  EXPECT_EQ(phases, std::vector<bool>({false, true, false, true}));
  stand->Focus(false);
  Wait(1);
  EXPECT_FALSE(stand->_goFocus->IsActive());
}

}  // namespace
}  // namespace squeeze
