#pragma once

#include <array>
#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace squeeze {

// The grade stamped on the result paper, by the share of customers served well.
class Stamp : public Component {
 public:
  enum class GAMETYPE { NONE = 0, JUICE = 1, WAFFLE = 2 };

  static constexpr int kGrades = 5;
  // From the best down: the game texts of what the stamp says (PERFECT, GOOD, WELL DONE, TRY AGAIN, NO WAY),
  // and its ink.
  static inline const std::array<std::string, kGrades> _listStampText = {
      "result_stamp_perfect", "result_stamp_good", "result_stamp_well_done", "result_stamp_try_again",
      "result_stamp_no_way"};
  static inline const std::array<Color, kGrades> _listStampColor = {
      Color::Bytes(223, 93, 77, 155), Color::Bytes(233, 143, 46, 155), Color::Bytes(142, 195, 92, 155),
      Color::Bytes(106, 138, 182, 155), Color::Bytes(148, 152, 155, 155)};

  // 0 when every customer was served well, or there were none; 4 below half.
  static int Grade(int iCool, int iAllCustomers);

  void Enable();
  void GameType(GAMETYPE eGameType) { _eGameType = eGameType; }
  int ShownGrade() const { return _iGrade; }

  Ref<Object> _goStamp;
  Ref<ui::Label> _labelStamp;
  Ref<ui::Sprite> _sprDeco;
  GAMETYPE _eGameType = GAMETYPE::NONE;

 private:
  int _iGrade = -1;
};

}  // namespace squeeze
