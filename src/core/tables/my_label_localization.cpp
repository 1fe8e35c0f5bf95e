/*
 * Replaces a label's text with its translation, using the text it starts with as the key.
 */
#include "core/tables/my_label_localization.h"

#include "core/tables/my_localization_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace squeeze {

void MyLabelLocalization::OnStart() {
  const Ref<ui::Label> label = Self().Find<ui::Label>();
  if (!label || label->Text().empty()) return;
  // Kept before SetText overwrites the label, so Key() still gives the key afterwards.
  _strKey = label->Text();
  const std::string text =
      MyLocalizationManager::Get().FindLocalizationData_Text(LanguageOfCode(ui::Text::Language()), _strKey);
  if (!text.empty()) label->SetText(text);
}

}  // namespace squeeze
