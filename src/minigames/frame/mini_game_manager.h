#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "minigames/minigame_data_manager.h"

namespace squeeze {

enum class GameMusic;

// The switch between the island and the five mini-games: the juice delivery, the juice-pour contest, the
// Sphinx quiz, the fruit baseball derby and the Poun pattern game. A script names a game by its index; the
// manager hides the island, loads the game's scene (or makes its object from a template), and on the way back
// restores the island and hands the game's result to the story.
class MiniGameManager : public Component {
 public:
  enum Game { kDelivery = 0, kJuicePour = 1, kSphinx = 2, kBaseball = 3, kPoun = 4, kGameCount = 5 };

  // What tells the games apart at their start and end.
  struct GameInfo {
    // The scene's name under "Scenes/", or empty for a game made from a template.
    const char* scene;
    int firstPlayScript;
    int firstPlayScene;
    GameMusic music;
    MinigameDataManager::GAMETYPE record;
  };
  static const GameInfo& Info(int iMiniGameIndex);
  // The first-play flag of the game's record, or none without the records.
  static bool* TutorialFlag(int iMiniGameIndex);

  static constexpr const char* kJuicePourScene = "Minigame_JuicePourGame";
  static constexpr const char* kBaseballScene = "Minigame_BaseBall";
  // The island whose bridge the derby mends, and the option that mends it.
  static constexpr int kBridgeIsland = 0;
  static constexpr int kBridgeObject = 2;
  static constexpr int kBridgeMended = 2;
  static constexpr int kDeliveryHost = 33;
  static constexpr int kJuicePourHost = 54;
  static constexpr int kDerbyQuest = 42;

  static inline Ref<MiniGameManager> _this;

  // The contest's round menu and the whole Poun game, set with the game scene.
  Template _goTemplate1;
  Template _goTemplate4;
  Ref<Object> _goMiniGame;
  bool _bEnable = false;
  int _iMiniGameIndex = 0;
  // How the juice-pour contest's entry was paid: 1 its invitation, 2 100 CP, 0 not yet.
  int _iUseItemType = 0;
  std::string _strAreaSceneName;
  std::string _strMiniGameSceneName;

  // A mini-game runs: the field refuses its input meanwhile.
  static bool IsEnable() { return _this && _this->_bEnable; }
  // Enters a game. An index without a game, or a game whose scene is not part of this build, starts nothing.
  void Enable(int iMiniGameIndex);
  // The scene form of the entry, also the contest's start of a round over the island.
  void LoadMiniGame(const std::string& strMiniGameSceneName);
  // The template form: the game is one object over the island.
  void LoadMiniGame(const Template& go);
  // The contest's round menu is left without playing.
  void DestroyMiniGame();
  // Leaves the running game, and in the end hands its result to the story.
  void Disable();
  void UnloadMiniGame();
  void UnloadMiniGame(Object& go);
  void MiniGameResult();
  void SetUseItemType(int iType) { _iUseItemType = iType; }
  int GetUseItemType() const { return _iUseItemType; }

  static SceneLoad LoadScene(const std::string& str) { return Scenes::LoadAdditive(str); }
  static SceneLoad UnloadScene(const std::string& str) { return Scenes::Unload(str); }

  // The contest's round menu is up over the island.
  bool IsRoundMenu() const { return _goMiniGame && _iMiniGameIndex == kJuicePour; }
  // The island is being swapped for a game or back.
  bool IsSwapping() const { return _bSwapping; }

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;

  Routine IE_LoadMiniGame();
  Routine IE_UnloadMiniGame();
  // Hides the field for a game, or shows it again.
  static void HideField();
  static void RestoreField();
  static void RestartAreaMusic();
  void MendBridge();
  // The result NPC of the delivery or the contest looks at the player, and the results are saved.
  static void HostTurns(int iCharacterIndex);

  bool _bSwapping = false;
};

}  // namespace squeeze
