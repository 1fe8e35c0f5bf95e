#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/game_data.h"
#include "engine/scene/object.h"
#include "field/characters/character.h"

namespace squeeze {

// One slot of the cast: the object name a live character gets (beginning with its two-digit index) and the
// template that builds it.
struct CharacterTemplate {
  std::string name;
  Template build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

// The cast of the loaded island. It reads the island's placement file, makes a live character for every
// placed one from the templates, registers each under its index (55 is the avatar, who is moved rather than
// copied) and lays the saved state over them. Everything else finds characters through it, and the story's
// character commands run here.
class EventCharacterManager : public Component {
 public:
  static inline Ref<EventCharacterManager> _this;

  // ---- Island load and saved state
  // Reads "Script/<name>" into the placement list, unless a lock keeps the present list for this load.
  void LoadMapInfoCharacter(const std::string& strFileName);
  // Makes the placement list a copy of the given one; a lock type other than 0 keeps it over the next load.
  void LoadMapInfoCharacterLockType(std::vector<MapInfoCharacter> list, int iLockType);
  // On the pirates' island, once their quest is done, the pirates stay away.
  void CharacterDisableByQuest(std::string_view strFileName);
  // Places the island's characters from the placement list; the first step is done when this returns, and
  // the actions run in order once all of it is.
  void SetMapInfoCharacter(bool bSmooth, std::vector<Action<>> listAction = {});
  void MappingGameData(Action<> action);
  void MappingGameDataForScript();
  void SetEnableCharacterIndex();
  const std::vector<int>& GetEnableCharacterIndex() const { return _listCharacterIndex; }
  // Hides every enabled character and remembers them, or shows the remembered ones again.
  void CharacterHide(bool bHide);
  void CharacterNpcReenable();
  void DisableCharacter();
  void ClearCharacter();

  // ---- Lookups
  Character* GetCharacter(int iIndex) const;
  Character* GetCharacter(std::string_view strCharacter) const {
    return GetCharacter(CharacterIndex(strCharacter));
  }
  const std::map<int, Ref<Character>>& GetCharacterList() const { return _dicCharacter; }
  const std::vector<MapInfoCharacter>& GetMapInfoCharacter() const { return _listMapInfoCharacter; }
  const MapInfoCharacter* GetMapInfoCharacter(int iIndex) const;
  MapInfoCharacter* GetMapInfoCharacter(int iIndex);
  // A new copy of a template, not registered: a passer-by or a customer.
  Character* GetCharacterInstantiate(int iIndex);
  Character* GetCharacterInstantiate(int iIndex, int iAttribute);
  LayerMask GetLayerMask() const { return _layerMask; }
  // "label+12" names character 12; a text without "+" names nobody (-1).
  static int CharacterIndex(std::string_view strCharacter);

  // ---- The story's character commands. A field that names nobody does nothing, and a completion then
  // runs at once.
  void CharacterAction(std::string_view strCharacter, int iAction, Action<> action);
  Character* CharacterEnable(std::string_view strCharacter);
  void CharacterEnable(int iIndex, bool bEnable);
  void CharacterReset(std::string_view strCharacter);
  void CharacterDriection(std::string_view strCharacter, int iDirection);
  void CharacterDriection(int iIndex, int iDirection);
  Character* CharacterDisable(std::string_view strCharacter);
  void CharacterHide(std::string_view strCharacter);
  void CharacterPosition(std::string_view strCharacter, int x, int y, int iDirection);
  void CharacterMoveSet(std::string_view strCharacter, int x, int y, int iDirection);
  // Starts every queued walk; the completion runs once, when the last of them has arrived, or at once
  // when nothing is queued.
  void CharacterMove(Action<> action);
  void CharacterMove(int iIndex, int x, int y, int iHeading);
  void CharacterEmoticonTalk(std::string_view strCharacter);
  void CharacterEmoticonTalkClear();
  void CharacterEmoticonIn(std::string_view strCharacter, int iEmoticon, Action<> action);
  void CharacterEmoticonOut(std::string_view strCharacter, Action<> action);

  // Set in the scene.
  LayerMask _layerMask = 0;
  std::vector<CharacterTemplate> _listCharacter;
  std::vector<CharacterTemplate> _listCharacterSpecialCustomer;
  Ref<Object> _transformTarget;
  // The avatar, which the scene makes and every island places.
  Ref<Character> _player;

 private:
  void OnCreated() override { _this = this; }

  Routine PlaceCharacters(std::vector<Action<>> listAction);
  Routine MapAfterFade(Action<> action);
  Character* Instantiate(const CharacterTemplate& slot);
  void CharacterMoveEnd(Character& character);
  static void Show(Character& character, bool bShow);
  // The ground point of a cell of the loaded island.
  static Vec2 CellPosition(int x, int y);

  std::vector<MapInfoCharacter> _listMapInfoCharacter;
  std::map<int, Ref<Character>> _dicCharacter;
  std::vector<int> _listCharacterIndex;
  std::vector<Ref<Character>> _listMoveSet;
  Action<> _action;
  std::vector<Ref<Character>> _listHideCharacter;
  Ref<Character> _scrCharacterTalk;
  int _iLoadMapInfoCharacterLockType = 0;
};

}  // namespace squeeze
