#include "shell/popups/toast_manager.h"

#include "core/tables/item_info_manager.h"
#include "engine/ui/label.h"
#include "shell/hud/user_ui_effect_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/shell_test.h"

namespace squeeze {
namespace {

class ToastTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    AddPopupManager(*screen);  // the game scene, where the back key answers
    toasts = &AddToastManager(*screen);
    Step();
  }

 public:
  void Closed() { ++closes; }
  // The one-line toast is up, clearly visible, with that text.
  bool Readable(const std::string& text) const {
    const toast_pop_00& toast = *toasts->_scr_toast_pop_00;
    return Shown(&toast.Self()) && toast._labelText->ShownAlpha() > 0.5f &&
           toast._labelText->Text().find(text) != std::string::npos;
  }

  ToastManager* toasts = nullptr;
  int closes = 0;
};

TEST_F(ToastTest, TemplatesTakeTheirArgumentsAndUnknownTypesShowNothing) {
  struct Case {
    int type;
    std::vector<std::string> args;
    std::string text;
  };
  const Case cases[] = {
      {0, {"Hello", "ignored"}, "Hello"},
      {2, {"Served", "3", "5"}, "<y>Served 3/5</y>"},
      {4, {}, "No room in your bag."},
      {7, {"Kiwi", "2"}, "Bought Kiwi x 2!"},
      {10, {}, "<r>You cannot land here.</r>"},
      // Every template speaks the player's language; a friend's name stands out.
      {5, {}, "<r>You can't carry any more of that.</r>"},
      {12, {"Mina"}, "Manager request sent to <y>Mina</y>."},
      {18, {"x"}, ""},
      {-1, {}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(toasts->Format(c.type, c.args), c.text) << c.type;
  // The tags become the game's marks, and those the toast's colours.
  EXPECT_EQ(ToastManager::CheckTextColor("a<y>b</y>c"), "<da<yb<><dc<>");
  toasts->Toast(2, {"Served", "3", "5"});
  Step();
  EXPECT_EQ(toasts->_scr_toast_pop_00->_labelText->Text(), "[ffeac9][ffe400]Served 3/5[-][ffeac9][-]");
}

TEST_F(ToastTest, ToastsComeOneAfterAnotherEachReadableAndWaitForAnOpenCard) {
  const toast_pop_00& toast = *toasts->_scr_toast_pop_00;
  // The second waits, once however often it is asked for, until the first has been read.
  toasts->Toast(0, {"First"});
  toasts->Toast(0, {"Second"});
  toasts->Toast(0, {"Second"});
  Wait(0.5f);
  EXPECT_TRUE(Readable("First"));
  Wait(toast_pop_00::kReadSeconds + 0.5f);  // the fade and the next one's rise
  EXPECT_TRUE(Readable("Second"));
  Wait(toast_pop_00::kSeconds);
  EXPECT_FALSE(Shown(&toast.Self()));

  // A count going up changes in place, the toast still up.
  toasts->Toast(2, {"Served", "1", "5"});
  Wait(1);
  toasts->Toast(2, {"Served", "2", "5"});
  Step();
  EXPECT_TRUE(Readable("Served 2/5"));
  Wait(1);
  EXPECT_TRUE(Readable("Served 2/5"));  // read again from the change
  Wait(toast_pop_00::kSeconds);
  EXPECT_FALSE(Shown(&toast.Self()));

  // The same toast again starts over.
  toasts->Toast(0, {"Again"});
  Wait(toast_pop_00::kSeconds - 0.5f);
  toasts->Toast(0, {"Again"});
  Wait(1);
  EXPECT_TRUE(Readable("Again"));
  Wait(toast_pop_00::kSeconds);
  EXPECT_FALSE(Shown(&toast.Self()));

  // Under an open popup it stays unseen, however long, and rises when the popup closes.
  PopupManager::_this->PopupOk("Title", "Text", {});
  Settle();
  toasts->Toast(9, {});
  Wait(toast_pop_00::kSeconds + 1);
  EXPECT_FALSE(Readable("Saved"));
  PopupManager::_this->ButtonPopupOk();
  Wait(1);
  EXPECT_TRUE(Readable("Saved"));
}

TEST_F(ToastTest, ALineThatComesDuringTheLevelUpWaitsForItsBanner) {
  UserUiEffectManager& effects = AddUserUiEffects(screen->AddChild("avatar"));
  Step();
  effects.Enable(UserUiEffectManager::kLevelUp);
  toasts->Toast(0, {"Older"});
  toasts->Toast(0, {"Saved"});
  Wait(1);
  EXPECT_FALSE(Readable("Older"));
  effects.Disable();
  Wait(0.5f);
  // Both are read, one after the other.
  EXPECT_TRUE(Readable("Older"));
  Wait(toast_pop_00::kSeconds);
  EXPECT_TRUE(Readable("Saved"));
}

TEST_F(ToastTest, ARewardClosesOnlyAfterItsAnimationAndRunsItsActionOnce) {
  const ItemInfo& item = *ItemInfoManager::Get().ItemID(107003001);
  struct Case {
    const char* kind;
    std::function<void()> open;
    std::function<void()> close;
  };
  const std::vector<Case> cases = {
      {"gold by touch",
       [&] {
         toasts->ToastGoldAndCp(0, 120, {this, &ToastTest::Closed});
       },
       [&] { toasts->TouchBlack(); }},
      {"item by the back key",
       [&] {
         toasts->ToastItem(item, 3, {this, &ToastTest::Closed});
       },
       [&] { PressBack(); }},
      {"unlock by touch",
       [&] {
         toasts->ToastItemUnlock(item, {this, &ToastTest::Closed});
       },
       [&] { toasts->TouchBlack(); }},
  };
  for (const Case& c : cases) {
    closes = 0;
    c.open();
    Step();
    c.close();
    EXPECT_TRUE(Shown(toasts->_goBlack)) << c.kind;
    EXPECT_TRUE(back->_bTouch) << c.kind;
    Wait(1);
    EXPECT_FALSE(back->_bTouch) << c.kind;
    c.close();
    c.close();
    Step();
    EXPECT_EQ(closes, 1) << c.kind;
    EXPECT_FALSE(Shown(toasts->_goBlack)) << c.kind;
    EXPECT_EQ(back->Count(), 0) << c.kind;
    Settle();
  }
  toasts->ToastItem(item, 3, {});
  EXPECT_THAT(toasts->_scr_toast_item->_labelItem->Text(), testing::EndsWith("[-] 3pcs"));
}

}  // namespace
}  // namespace squeeze
