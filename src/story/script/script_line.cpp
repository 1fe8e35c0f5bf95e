/*
 * Splits a script line once, on construction, so that handlers can read fields by number; a
 * missing field reads as empty text or the fallback number.
 */
#include "story/script/script_line.h"

#include "engine/base/text.h"

namespace squeeze {

ScriptLine::ScriptLine(std::string_view text) {
  for (const std::string& field : Split(text, '*')) _listField.push_back(field);
  if (IsInt(0)) _iCommand = Int(0);
}

const std::string& ScriptLine::Text(int iField) const {
  // Static because the returned reference has to outlive the call.
  static const std::string kNone;
  return Has(iField) ? _listField[iField] : kNone;
}

int ScriptLine::Int(int iField, int iFallback) const {
  const std::optional<int> value = Has(iField) ? ParseInt(Trim(_listField[iField])) : std::nullopt;
  return value.value_or(iFallback);
}

bool ScriptLine::IsInt(int iField) const {
  return Has(iField) && ParseInt(Trim(_listField[iField])).has_value();
}

}  // namespace squeeze
