/*
 * Shows the days-left picture for one day after another and checks that just that day's page and
 * background appear, then that the end of the clip reports once and hides the picture.
 */
#include "story/effects/effect_dday.h"

#include "core/tables/excel_data_manager.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

class DaysLeftTest : public EngineTest {
 protected:
  void SetUp() override {
    picture = &AddEffectDday(Root());
    Step();
  }
  ExcelDataManager texts{Language::English};
  EffectDday* picture = nullptr;
};

TEST_F(DaysLeftTest, OnlyTheDaysPageShowsAndTheClipsEndFinishesOnceAndHidesIt) {
  // The first page, one in between and the last. The picture hid itself after the previous day, so
  // SetDay must also bring it back.
  for (const int day : {0, 7, EffectDday::kPages - 1}) {
    int finished = 0;
    picture->SetDay(day, {picture, [&finished] { ++finished; }});
    Step();
    ASSERT_TRUE(picture->Self().IsActive());
    for (int page = 0; page < EffectDday::kPages; ++page) {
      EXPECT_EQ(picture->_listPageNumber[page]->IsActive(), page == day) << day << " " << page;
      EXPECT_EQ(picture->_listBgNumber[page]->IsActive(), page == day) << day << " " << page;
    }
    Wait(4);
    EXPECT_EQ(finished, 1) << day;
    EXPECT_FALSE(picture->Self().IsActive()) << day;
  }
}

}  // namespace
}  // namespace squeeze
