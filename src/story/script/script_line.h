#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "islands/script_commands.h"

namespace squeeze {

// One line of an event script, split at its stars. Field 0 is the command.
class ScriptLine {
 public:
  explicit ScriptLine(std::string_view text);

  // -1 when field 0 is no command number.
  int Command() const { return _iCommand; }
  bool Is(ScriptCommand command) const { return _iCommand == static_cast<int>(command); }
  int Count() const { return static_cast<int>(_listField.size()); }
  bool Has(int iField) const { return iField < Count(); }
  // The field as it stands; empty when the line has no such field.
  const std::string& Text(int iField) const;
  // The field as a decimal number; the fallback when it is missing or no number.
  int Int(int iField, int iFallback = 0) const;
  bool IsInt(int iField) const;

 private:
  std::vector<std::string> _listField;
  int _iCommand = -1;
};

}  // namespace squeeze
