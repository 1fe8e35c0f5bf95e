#pragma once

#include <vector>

#include "engine/ui/sprite.h"

namespace squeeze::theme {

// The state of a tab strip: which tab stands forward.
class Tabs : public Component {
 public:
  int Chosen() const { return _chosen; }
  // Tells the choose action, as a tap does.
  void Choose(int index);

  template <class... Binding>
  Tabs& OnChoose(Binding&&... binding) {
    _onChoose = Action<int>(std::forward<Binding>(binding)...);
    return *this;
  }

  std::vector<Ref<ui::Sprite>> tabs;

 private:
  void Show();

  int _chosen = -1;
  Action<int> _onChoose;
};

}  // namespace squeeze::theme
