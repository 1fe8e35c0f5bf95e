/*
 * Shows that a label created with a key as its text gets the translated text once the engine has
 * stepped, while the localization component keeps the original key.
 */
#include "core/tables/my_label_localization.h"

#include "core/tables/my_localization_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

using MyLabelLocalizationTest = EngineTest;

TEST_F(MyLabelLocalizationTest, ALabelShowsItsKeysTextInTheLanguageAndKeepsAnUnknownKey) {
  const MyLocalizationManager names;
  struct Case {
    std::string language, key, shown;
  };
  // French shows the English word, an unknown key stays visible as it is, and an empty key stays
  // empty.
  const std::vector<Case> cases = {{"ja", "menu_quest", "クエスト"},
                                   {"fr", "menu_quest", "Quests"},
                                   {"ko", "no_such_key", "no_such_key"},
                                   {"zh-hant", "", ""}};
  Object& screen = Root().AddChild("screen");
  screen.Add<ui::Canvas>();
  for (const Case& check : cases) {
    // The language is set before the label is built, so the step below already translates into it.
    ui::Text::SetLanguage(check.language);
    Object& object = screen.AddChild("label");
    auto& label = object.Add<ui::Label>(check.key);
    label.SetSize({400, 60});
    const auto& localization = object.Add<MyLabelLocalization>();
    Step();
    EXPECT_EQ(label.Text(), check.shown) << check.language << " " << check.key;
    EXPECT_EQ(localization.Key(), check.key);
  }
}

}  // namespace
}  // namespace squeeze
