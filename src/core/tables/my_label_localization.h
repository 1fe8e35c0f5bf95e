#pragma once

#include <string>

#include "engine/scene/component.h"

namespace squeeze {

// Gives the label on its object its fixed interface text in the current language, once, when it starts. The
// label's own text is the key; a key that the table does not know leaves the label as it is. Fonts need no
// swapping: the text system picks each language's faces itself.
class MyLabelLocalization : public Component {
 public:
  const std::string& Key() const { return _strKey; }

 private:
  void OnStart() override;

  std::string _strKey;
};

}  // namespace squeeze
