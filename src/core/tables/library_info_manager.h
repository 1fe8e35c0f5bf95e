#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace squeeze {

// One book of the library.
// TODO: the title, text and picture columns, once the library table is compiled.
struct LibraryInfo {
  int _iIndex = 0;
  std::string _strKey;  // the name part of the tip keyword that unlocks it
};

// The library table, loaded once when the manager is created.
class LibraryInfoManager : public Component {
 public:
  static inline Ref<LibraryInfoManager> _this;

  // The rows in table order. TODO: read from the library table when the manager is created; until then it
  // stays empty and answers as an empty table would.
  std::vector<LibraryInfo> _listLibraryInfo;

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
