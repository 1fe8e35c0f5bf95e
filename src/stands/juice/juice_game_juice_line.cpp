/*
 * Draws the juice line as a sprite whose fill reaches from the upper point down to the top of the
 * cup, set again at each step while open. Open starts the routine; Close stops it and empties the
 * line.
 */
#include "stands/juice/juice_game_juice_line.h"

#include <fmt/format.h>

#include "stands/juice/juice_kinds.h"

namespace squeeze {

void JuiceGameJuiceLine::OnStart() {
  if (_strJuiceLineName[0].empty()) {
    for (int k = 0; k < 7; ++k) {
      _strJuiceLineName[k] = juice::Picture(fmt::format("box_machine_impregnator_{}", juice::kKindWords[k]));
    }
  }
  _fDistance = _transLineUp->Position().y - _transLineDown->Position().y;
}

void JuiceGameJuiceLine::Open(int iJuiceType) {
  // Open can come before OnStart, and the names are needed at once.
  if (_strJuiceLineName[0].empty()) OnStart();
  _uiSprJuiceLine->SetFillAmount(0);
  SetLineType(iJuiceType);
  Self().SetActive(true);
  if (!_coFill) _coFill = Run(IE_Follow());
}

void JuiceGameJuiceLine::Close() {
  _uiSprJuiceLine->SetFillAmount(0);
  _coFill.Stop();
}

void JuiceGameJuiceLine::SetLineType(int iJuiceType) {
  if (iJuiceType >= 0 && iJuiceType < 7) _uiSprJuiceLine->SetPicture(_strJuiceLineName[iJuiceType]);
}

Routine JuiceGameJuiceLine::IE_Follow() {
  while (true) {
    if (_transCupTop && _fDistance > 0) {
      // With the line's ends at 500 and 300 and the cup's top at 400, the fill is 100 / 200, or
      // .5.
      _uiSprJuiceLine->SetFillAmount((_transLineUp->Position().y - _transCupTop->Position().y) / _fDistance);
    }
    co_await NextStep();
  }
}

}  // namespace squeeze
