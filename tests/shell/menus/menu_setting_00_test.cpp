/*
 * Presses the buttons of the settings and language screens and checks what reaches the device
 * record, the graphics level and the stored settings. A press changes the record in memory;
 * closing the settings, or agreeing to another language, puts it in the file. Choices that are
 * refused or need a yes go through the modal popup, so its state tells whether a press was taken
 * at once.
 */
#include "shell/menus/menu_setting_00.h"

#include "core/tables/excel_data_manager.h"
#include "core/util/function_manager.h"
#include "engine/platform/clock.h"
#include "engine/platform/settings.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "shell/popups/new_game_screen_test.h"

namespace squeeze {
namespace {

// A new game, its device record, the modal popup and both screens.
class SettingTest : public NewGameScreenTest {
 protected:
  void SetUp() override {
    NewGameScreenTest::SetUp();
    setting = &AddSettings(*screen);
    Step();
  }

  void TearDown() override {
    // This value is static and outlives the fixture, so a test that sets it would otherwise change
    // the device size for the tests after it.
    menu_setting_00::_iDeviceMegabytesForTests = 0;
    SaveTest::TearDown();
  }

  SavedAppData& Saved() { return app->GetSavedAppData(); }

  ExcelDataManager texts{Language::English};
  menu_setting_00* setting = nullptr;
};

// Each switch turns off from on and on from anything else, and its tick shows any value but 0.
TEST_F(SettingTest, ASwitchTurnsOnFromAnyValueButOne) {
  const struct {
    int SavedAppData::*field;
    void (*press)(menu_setting_00&);
    Ref<ui::Sprite> menu_setting_00Parts::*tick;
  } cases[] = {{&SavedAppData::_iEffectSound, [](menu_setting_00& s) { s.ButtonEffectSound(); },
                &menu_setting_00Parts::_sprEFSoundCheck},
               {&SavedAppData::_iBackgroundSound, [](menu_setting_00& s) { s.ButtonBackgroundSound(); },
                &menu_setting_00Parts::_sprBGSoundCheck},
               {&SavedAppData::_iPushGame, [](menu_setting_00& s) { s.ButtonGameNotice(); },
                &menu_setting_00Parts::_sprGameNoticeCheck},
               {&SavedAppData::_iPushMarketing, [](menu_setting_00& s) { s.ButtonAdvertisingNotice(); },
                &menu_setting_00Parts::_sprAdNoticeCheck}};
  for (const auto& c : cases) {
    // 2 is neither on nor off: the tick shows, the first press makes it 1 and the second makes it
    // 0.
    Saved().*c.field = 2;
    // Brings the ticks in line with the record, which was changed behind the screen's back. The
    // presses below update the tick themselves.
    setting->Setting();
    EXPECT_TRUE((setting->*c.tick)->Self().IsActive());
    c.press(*setting);
    EXPECT_EQ(Saved().*c.field, 1);
    c.press(*setting);
    EXPECT_EQ(Saved().*c.field, 0);
    EXPECT_FALSE((setting->*c.tick)->Self().IsActive());
  }
}

TEST_F(SettingTest, ClosingWritesTheDeviceRecordOnce) {
  setting->Enable();
  Wait(0.6f);
  setting->ButtonEffectSound();
  // The press has changed the record in memory only; the file comes with the close.
  EXPECT_FALSE(SaveFiles::Exists(SaveFiles::kAppFile));
  Input::Push(Key::Back);
  Step();
  EXPECT_FALSE(setting->IsOpen());
  SavedAppData read;
  ASSERT_EQ(SaveFiles::Read(SaveFiles::kAppFile, read), SaveFiles::ReadResult::Read);
  EXPECT_EQ(read._iEffectSound, 0);
  EXPECT_EQ(back->Count(), 0);
}

TEST_F(SettingTest, TheHighestLevelNeedsADeviceWithRoomForIt) {
  // Exactly the limit is still too little: the level needs more than kHighGraphicsMegabytes, as
  // the second half shows with one megabyte more.
  menu_setting_00::_iDeviceMegabytesForTests = menu_setting_00::kHighGraphicsMegabytes;
  Saved()._iGraphicOption = Graphics::kLowest;
  setting->Setting();
  setting->ButtonGraphicOption_3();
  EXPECT_TRUE(popup->IsEnable());
  EXPECT_EQ(Saved()._iGraphicOption, Graphics::kLowest);
  EXPECT_EQ(Graphics::Level(), Graphics::kLowest);
  popup->ButtonPopupOk();

  menu_setting_00::_iDeviceMegabytesForTests = menu_setting_00::kHighGraphicsMegabytes + 1;
  // Shadows come with levels 1 and 2, post-processing with level 2 alone, so going down from 2
  // turns off one after the other.
  for (int level : {2, 1, 0}) {
    setting->SetGraphicOption(level);
    EXPECT_EQ(Saved()._iGraphicOption, level);
    EXPECT_EQ(Graphics::Shadows(), level >= 1);
    EXPECT_EQ(Graphics::PostProcessing(), level == 2);
  }
  EXPECT_FALSE(popup->IsEnable());
}

TEST_F(SettingTest, CouponsAreOpenWhileAPeriodOfTheirsHasNotEnded) {
  FunctionManager::TimerStart("2026-05-01 10:00:00");
  Clock::SetUnixTime(0);
  const struct {
    const char* type;
    const char* end;
    bool open;
  } cases[] = {{"21", "2026-05-01 10:00:01", true},
               {"21", "2026-04-30 10:00:00", false},
               {"11", "2027-01-01 00:00:00", false},
               {"21", "2027-01-01 00:00:00", true}};
  for (const auto& c : cases) {
    // Each case is judged by its own period; one left over from the case before could keep the
    // coupons open.
    app->GetAppData()._listAppDataConfig.clear();
    app->SetAppDataConfig(c.type, "", "", "2026-01-01 00:00:00", c.end);
    EXPECT_EQ(setting->CheckCouponTime(), c.open) << c.type << " " << c.end;
  }
}

TEST_F(SettingTest, OnlyAnotherLanguageAsksAndItIsKeptForTheNextStart) {
  // Makes English the current language, so ButtonEn picks what is already set and ButtonJp a
  // different one.
  FunctionManager::_gSystemLang = Language::English;
  menu_setting_language_00& languages = *menu_setting_language_00::_this;
  languages.Enable();
  Wait(0.6f);
  languages.ButtonEn();
  EXPECT_FALSE(popup->IsEnable());
  languages.ButtonJp();
  ASSERT_TRUE(popup->IsEnable());
  popup->ButtonPopupNo();
  // Only the refused value is ruled out, as nothing may have been stored under this key yet.
  EXPECT_NE(Settings::GetString("SystemLanguage"), "ja");
  languages.ButtonJp();
  popup->ButtonPopupYes();
  EXPECT_EQ(Settings::GetString("SystemLanguage"), "ja");
  EXPECT_TRUE(SaveFiles::Exists(SaveFiles::kAppFile));
}

}  // namespace
}  // namespace squeeze
