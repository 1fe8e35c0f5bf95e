#include "server/ads/ad_x_manager.h"

#include "core/tables/excel_data_manager.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

// The clip on its own, with the three outcomes counted.
class AdClipTest : public EngineTest {
 public:
  void Rewarded() { ++rewarded; }
  void Failed(std::string) { ++failed; }
  void Closed() { ++closed; }

 protected:
  void SetUp() override {
    wrapper = &AdXManager::_this();
    wrapper->SetAction({this, &AdClipTest::Rewarded}, {this, &AdClipTest::Failed},
                       {this, &AdClipTest::Closed});
  }

  ExcelDataManager texts{Language::English};
  AdXManager* wrapper = nullptr;
  int rewarded = 0, failed = 0, closed = 0;
};

TEST_F(AdClipTest, EachShowEndsInExactlyOneOutcome) {
  // Before its first step nothing is ready: the answer comes at once.
  wrapper->ShowRV();
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(wrapper->IsShowing());
  Step();

  // Closed before its end.
  wrapper->ShowRV();
  EXPECT_TRUE(wrapper->IsShowing());
  Wait(AdXManager::kClipSeconds / 2);
  wrapper->ButtonClose();
  Step();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(rewarded, 0);

  // Watched to its end: the reward alone, once, and the next clip is ready.
  wrapper->ShowRV();
  wrapper->ShowRV();
  Wait(AdXManager::kClipSeconds + 0.5f);
  EXPECT_FALSE(wrapper->IsShowing());
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(failed, 2) << "a second show while one plays is answered as failed";
  wrapper->ShowRV();
  EXPECT_TRUE(wrapper->IsShowing());
}

}  // namespace
}  // namespace squeeze
