/*
 * Keeps one progress record for each of five mini-games and gives the rest of the program mutable
 * access to them. Each record lists its saved fields in a Fields template, and those with a level
 * also have a Clamp that pulls a loaded level back into range. The records sit in optionals, where
 * empty means not loaded or made yet; InitData, run at start and after a load, fills the empty
 * ones. Getters return references into the manager, so a change through them is a change to what
 * SaveData writes.
 */
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/platform/files.h"
#include "engine/scene/component.h"

namespace squeeze {

// The progress of the five mini-games, each in a file of its own.
class MinigameDataManager : public Component {
 public:
  // The values run without gaps from 0 because loading and deleting count through them; END is the
  // exclusive bound.
  enum GAMETYPE { JUICE = 0, BASEBALL = 1, DELIVERY = 2, POUNGAME = 3, SPHINXGAME = 4, END = 5 };

  struct JuicePourGame {
    static constexpr int _iMaxLevel = 8;
    int _iLevel = 1;
    std::array<bool, 8> _bFirst{true, true, true, true, true, true, true, true};  // first-win reward to come
    bool _bTutorial = false;
    // Best result of each round, at index level minus 1.
    std::array<int, 8> _iRecord{};
    std::array<bool, 8> _bPerfectBonus{};

    // The loader looks for a method of this name at compile time; a record without it is taken as
    // read.
    int Clamp() { return _iLevel = std::clamp(_iLevel, 1, _iMaxLevel); }

    // Passes each saved field by name and by mutable reference, so a field left out here is not
    // offered to Io.
    template <class Io>
    void Fields(Io& io) {
      io("_iLevel", _iLevel);
      io("_bFirst", _bFirst);
      io("_bTutorial", _bTutorial);
      io("_iRecord", _iRecord);
      io("_bPerfectBonus", _bPerfectBonus);
    }
  };
  struct BaseballGame {
    static constexpr int _iMaxLevel = 6;
    int _iLevel = 1;
    int _iMaxRecord = 0;
    bool _bTutorial = false;
    bool _bFantasticFruit = false;

    int Clamp() { return _iLevel = std::clamp(_iLevel, 1, _iMaxLevel); }

    template <class Io>
    void Fields(Io& io) {
      io("_iLevel", _iLevel);
      io("_iMaxRecord", _iMaxRecord);
      io("_bTutorial", _bTutorial);
      io("_bFantasticFruit", _bFantasticFruit);
    }
  };
  struct DeliveryGame {
    static constexpr int _iMaxLevel = 9;
    int _iLevel = 1;
    bool _bTutorial = false;

    int Clamp() { return _iLevel = std::clamp(_iLevel, 1, _iMaxLevel); }

    template <class Io>
    void Fields(Io& io) {
      io("_iLevel", _iLevel);
      io("_bTutorial", _bTutorial);
    }
  };
  struct PounGame {
    bool _bTutorial = false;
    bool _bResult = false;
    // Pattern numbers already solved; a pattern found here is handed back to be drawn again
    // instead of counting twice.
    std::vector<int> _listFinishedNum;
    // Goes with _bResult: both are written together when the Poun game exits.
    int _iScriptIndex = 0;

    template <class Io>
    void Fields(Io& io) {
      io("_bTutorial", _bTutorial);
      io("_bResult", _bResult);
      io("_listFinishedNum", _listFinishedNum);
      io("_iScriptIndex", _iScriptIndex);
    }
  };
  struct SphinxGame {
    static constexpr int _iMaxLevel = 6;
    // Starts at 0, not 1 as in the other levelled games, so Clamp allows 0 to 6.
    int _iLevel = 0;
    bool _bTutorial = false;
    bool _bResult = false;

    int Clamp() { return _iLevel = std::clamp(_iLevel, 0, _iMaxLevel); }

    template <class Io>
    void Fields(Io& io) {
      io("_iLevel", _iLevel);
      io("_bTutorial", _bTutorial);
      io("_bResult", _bResult);
    }
  };

  static inline Ref<MinigameDataManager> _this;
  static std::string_view FileName(GAMETYPE eGameType);

  // ---- The files
  // Makes the records that are missing, with their defaults.
  void InitData();
  // Every record anew.
  void InitDataCheck();
  void LoadSaveData();
  void LoadSaveLevelData(GAMETYPE eGameType);
  bool SaveData();
  // Gives the text of all five files together, which SaveData hands over in a single write.
  std::vector<FileText> SaveTexts();
  void DeleteSaveFile();

  JuicePourGame& GetJuicePourData();
  BaseballGame& GetBaseballData();
  DeliveryGame& GetDeliveryData();
  PounGame& GetPounData();
  SphinxGame& GetSphinxData();

  // ---- Progress, held at each game's top level
  void DeliveryLvUp();
  void SphinxLvUp();
  void BaseballLvUp(int iMaxRecord);
  // After a win in the newest round.
  void JuicePourLvUp(int iRecord);
  bool JuicePourPerfectCheck(int iLevel);
  // Once won, a perfect bonus stays won.
  void SetJuicePourPerfect(int iLevel, bool bPerfect);

 private:
  void OnCreated() override { _this = this; }
  // Lets a scene without any load still start with default records; one loaded earlier is kept.
  void OnStart() override { InitData(); }

  std::optional<JuicePourGame> _juiceData;
  std::optional<BaseballGame> _baseballData;
  std::optional<DeliveryGame> _deliveryData;
  std::optional<PounGame> _pounData;
  std::optional<SphinxGame> _sphinxData;
};

}  // namespace squeeze
