#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace squeeze {

// The stream of juice from a nozzle down to its cup, reaching as far as the rising juice.
class JuiceGameJuiceLine : public Component {
 public:
  void Open(int iJuiceType);
  void Close();
  void SetLineType(int iJuiceType);

  Ref<ui::Sprite> _uiSprJuiceLine;
  Ref<Object> _transLineUp;
  Ref<Object> _transLineDown;
  // The surface of the cup's juice.
  Ref<Object> _transCupTop;
  float _fDistance = 1;
  RoutineHandle _coFill;
  std::array<std::string, 7> _strJuiceLineName;

 private:
  void OnStart() override;
  Routine IE_Follow();
};

}  // namespace squeeze
