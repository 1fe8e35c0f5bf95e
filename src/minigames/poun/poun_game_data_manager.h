#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace squeeze {

// The temple's patterns and the judgement of a drawn figure: a pattern of a running quest (or one that
// always counts) not solved before is a success; one solved before is drawn again; anything else ends the
// reading as a failure.
class PounGameDataManager : public Component {
 public:
  struct PounData {
    int _iPatternNum = 0;
    // The grid's points in drawing order.
    std::vector<int> _listPoint;
    int _iQuest = 0;
    int _iSuccessScript = 0;
  };

  // A pattern with this quest counts whatever the quests are.
  static constexpr int kAlways = 1000;
  static constexpr const char* kResource = "Json/MiniGame/Poun/PounData";

  static inline Ref<PounGameDataManager> _this;

  // The pattern table, as its text; read from the resource when left empty.
  std::string _jsonPounData;
  std::vector<PounData> _listPounData;
  // Outside the game, the first pattern alone.
  PounData _pounData;
  bool _bResult = false;
  int _iScriptIndex = 0;

  static std::vector<PounData> ReadPounData(std::string_view json);
  // The drawn points trace the row's, from either end.
  static bool CheckPoint(const std::vector<int>& pointData, const std::vector<int>& point);

  void InitGame(int iIndex);
  // The first pattern that the figure traces, or none.
  const PounData* CheckPointList(const std::vector<int>& point) const;
  // -1 no pattern, 1 a pattern solved before, 0 one not solved yet.
  int OverlapCheck(const std::vector<int>& point) const;
  // Judges a pattern not solved yet: a success is written into the record's solved list.
  void CheckResult(const std::vector<int>& point);
  // The game's result into the record.
  void ExitGame();

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
};

}  // namespace squeeze
