/*
 * Reads who stands where on an island, puts those characters on the field and carries out the
 * story's orders to them. LoadMapInfoCharacter fills the records, SetMapInfoCharacter turns them
 * into the characters of _dicCharacter, and saved state is mapped over these afterwards; the order
 * matters, because lookups by index find only characters already placed. Animations and emoticons
 * take an action to run afterwards, and run it at once when the character is absent, so that a
 * waiting script goes on. Walks are queued first, then started together, and share one action that
 * runs after the last arrival.
 */
#include "story/stage/event_character_manager.h"

#include <algorithm>
#include <utility>

#include "core/game_data_manager.h"
#include "core/rules/game_map_data_manager.h"
#include "core/tables/game_script_define.h"
#include "engine/base/text.h"
#include "engine/platform/resources.h"
#include "field/area/area_manager.h"
#include "islands/island_grid.h"
#include "story/stage/event_screen_effect_manager.h"

namespace squeeze {
namespace {

constexpr int kPlayer = GameDataManager::kAvatar;

// Without game data, or for a quest the data does not hold, the answer is false.
bool QuestComplete(int iQuestIndex) {
  GameDataManager* data = GameDataManager::_this.Get();
  const QuestData* quest = data ? data->GetQuestData(iQuestIndex) : nullptr;
  return quest && quest->_eQuestState == E_QUEST_STATE::_3_COMPLETE;
}

}  // namespace

// ---- Island load and saved state

void EventCharacterManager::LoadMapInfoCharacter(const std::string& strFileName) {
  // Lock type 0 reads the placement file. Any other type keeps the records handed over by
  // LoadMapInfoCharacterLockType, and the quest filter is not applied to them.
  if (_iLoadMapInfoCharacterLockType == 0) {
    _listMapInfoCharacter.clear();
    const std::string name = "Script/" + strFileName;
    // An island without a placement file has nobody placed on it.
    if (Resources::Exists(name))
      for (const std::string& line : Resources::Lines(name))
        if (const std::string_view trimmed = Trim(line); !trimmed.empty())
          _listMapInfoCharacter.emplace_back(trimmed);
    CharacterDisableByQuest(strFileName);
  } else if (_iLoadMapInfoCharacterLockType == 1) {
    // Out of the old ship when its time ran out: the home island takes the look of that moment.
    if (AreaManager* areas = AreaManager::_this.Get()) areas->TutorialSetting(8);
  }
  // The lock covers a single load; the next one reads the file again.
  _iLoadMapInfoCharacterLockType = 0;
}

// Has to come before the load it is meant for. With lock type 0 the list would be cleared and
// replaced by the file's records.
void EventCharacterManager::LoadMapInfoCharacterLockType(std::vector<MapInfoCharacter> list, int iLockType) {
  _listMapInfoCharacter = std::move(list);
  _iLoadMapInfoCharacterLockType = iLockType;
}

// On m7s, once quest 153 is complete, the records of characters 27 to 31 are disabled. They stay
// in the list, so SetMapInfoCharacter still creates these characters, but hidden.
void EventCharacterManager::CharacterDisableByQuest(std::string_view strFileName) {
  if (strFileName != "m7s" || !QuestComplete(153)) return;
  int pirates = 0;
  for (MapInfoCharacter& record : _listMapInfoCharacter) {
    if (record._iCharacterIndex < 27 || record._iCharacterIndex > 31) continue;
    record._bEnable = false;
    if (++pirates == 5) break;
  }
}

void EventCharacterManager::SetMapInfoCharacter(bool /*bSmooth*/, std::vector<Action<>> listAction) {
  ClearCharacter();
  for (int i = 0; i < static_cast<int>(_listCharacter.size()); ++i) {
    const MapInfoCharacter* record = GetMapInfoCharacter(i);
    // The position in _listCharacter is the character's index. A character needs both a template
    // and a record to be placed; with either missing it gets no entry, and GetCharacter returns
    // null for it.
    if (!_listCharacter[i] || !record) continue;
    const Vec2 cell = CellPosition(record->_iPositionX, record->_iPositionY);
    const int heading = GameScriptDefine::Direction(record->_iDirection);
    if (i == kPlayer) {
      // The avatar is moved, never switched off, whatever its record says.
      if (!_player) continue;
      _player->SetInitInfo(*record);
      _player->Position(cell, heading);
      _player->Enable(record->_bEnable);
      _dicCharacter[i] = _player;
      continue;
    }
    Character* character = Instantiate(_listCharacter[i]);
    if (!character) continue;
    character->SetInitInfo(*record);
    character->Position(cell, heading);
    Show(*character, record->_bEnable);
    _dicCharacter[i] = character;
  }
  // The actions run about 0.2 seconds later, not before this method returns, so a caller that
  // needs them done has to wait for them.
  Run(PlaceCharacters(std::move(listAction)));
}

Routine EventCharacterManager::PlaceCharacters(std::vector<Action<>> listAction) {
  GameDataManager* data = GameDataManager::_this.Get();
  // Taken before the first wait, so the sell points are set up for the island that was current
  // then, even if the player travels meanwhile.
  const int island = data ? data->CurrentIsland() : 0;
  co_await Seconds(0.1f);
  if (GameMapDataManager* edits = GameMapDataManager::_this.Get()) edits->SellPointManager(island);
  co_await Seconds(0.1f);
  for (const Action<>& action : listAction) action();
}

// Lays the saved places over characters that already exist. It must follow SetMapInfoCharacter,
// since a saved entry whose character is not placed is skipped.
void EventCharacterManager::MappingGameDataForScript() {
  GameDataManager* data = GameDataManager::_this.Get();
  if (!data) return;
  for (const MapDataCharacter& saved : data->GetMapCharacter()) {
    Character* character = GetCharacter(saved._iIndex);
    if (!character) continue;
    Object& self = character->Self();
    self.SetActive(saved._bActiiveSelf);
    self.SetPosition(saved._vecPosition);
    self.SetAngles(saved._vecAngle);
    character->Enable(saved._bActiiveSelf);
    if (saved._iIndex == kPlayer)
      character->SetPosition(saved._vecPosition);
    else if (saved._bActiiveSelf)
      character->Position({saved._vecPosition.x, saved._vecPosition.z}, 180);
  }
}

// Behind a moment of black, so that nobody is seen jumping to their saved place.
void EventCharacterManager::MappingGameData(Action<> action) {
  if (EventScreenEffectManager* effects = EventScreenEffectManager::_this.Get())
    effects->FadeOut(0, EventScreenEffectManager::Instant, {}, true);
  MappingGameDataForScript();
  Run(MapAfterFade(std::move(action)));
}

Routine EventCharacterManager::MapAfterFade(Action<> action) {
  co_await Seconds(0.1f);
  // Run before the fade back in, so that what the action changes at once is still covered by the
  // black.
  if (action) action();
  if (EventScreenEffectManager* effects = EventScreenEffectManager::_this.Get())
    effects->FadeIn(0, EventScreenEffectManager::Smooth, {});
}

void EventCharacterManager::SetEnableCharacterIndex() {
  _listCharacterIndex.clear();
  for (const auto& [index, character] : _dicCharacter) {
    if (!character) continue;
    // Active characters are listed except 39, 43 and the avatar; inactive ones only from 75 to 78.
    // So an active 12 and an inactive 76 go in, while an active 39 and an inactive 12 stay out.
    if (character->Self().IsActive() ? index != 39 && index != 43 && index != kPlayer
                                     : index >= 75 && index <= 78)
      _listCharacterIndex.push_back(index);
  }
}

void EventCharacterManager::CharacterHide(bool bHide) {
  if (bHide) {
    _listHideCharacter.clear();
    for (const auto& [index, character] : _dicCharacter) {
      // Only enabled characters are hidden and remembered. One that the story had already disabled
      // is not in the list, so the call that ends the hiding does not bring it back.
      if (!character || !character->IsEnable()) continue;
      character->Self().SetActive(false);
      _listHideCharacter.push_back(character);
    }
    return;
  }
  for (const Ref<Character>& character : _listHideCharacter)
    if (character) character->Self().SetActive(true);
  _listHideCharacter.clear();
}

// Applies to island 0 only. Indexes with no character placed are passed over.
void EventCharacterManager::CharacterNpcReenable() {
  GameDataManager* data = GameDataManager::_this.Get();
  if (!data || data->CurrentIsland() != 0) return;
  for (int index : {1, 2, 4, 8, 25, 39, 43, 45, 58, 38})
    if (Character* character = GetCharacter(index)) character->Self().SetActive(true);
  // Character 0 is set both ways: on when quest 2 is complete, off when it is not.
  if (Character* hospital = GetCharacter(0)) hospital->Self().SetActive(QuestComplete(2));
}

// Hides the avatar too if it is placed. The entries stay, so CharacterEnable can show each one
// again.
void EventCharacterManager::DisableCharacter() {
  for (const auto& [index, character] : _dicCharacter)
    if (character) Show(*character, false);
}

void EventCharacterManager::ClearCharacter() {
  // The avatar's object is spared because SetMapInfoCharacter uses it again through _player. Its
  // entry goes with the rest, so GetCharacter does not find the avatar until the next placement.
  for (const auto& [index, character] : _dicCharacter)
    if (character && index != kPlayer) character->Self().Destroy();
  _dicCharacter.clear();
  _listCharacterIndex.clear();
}

// ---- Lookups

Character* EventCharacterManager::GetCharacter(int iIndex) const {
  const auto found = _dicCharacter.find(iIndex);
  return found == _dicCharacter.end() ? nullptr : found->second.Get();
}

// With two records for one index the first wins. The pointer leads into _listMapInfoCharacter, so
// it must not be kept across a load that refills the list.
const MapInfoCharacter* EventCharacterManager::GetMapInfoCharacter(int iIndex) const {
  const auto found = std::ranges::find(_listMapInfoCharacter, iIndex, &MapInfoCharacter::_iCharacterIndex);
  return found == _listMapInfoCharacter.end() ? nullptr : &*found;
}

MapInfoCharacter* EventCharacterManager::GetMapInfoCharacter(int iIndex) {
  return const_cast<MapInfoCharacter*>(std::as_const(*this).GetMapInfoCharacter(iIndex));
}

// The new character is not entered in _dicCharacter: GetCharacter does not find it, and
// ClearCharacter does not destroy it.
Character* EventCharacterManager::GetCharacterInstantiate(int iIndex) {
  return Instantiate(_listCharacter.at(CheckedIndex(iIndex, _listCharacter.size())));
}

Character* EventCharacterManager::GetCharacterInstantiate(int iIndex, int /*iAttribute*/) {
  return Instantiate(
      _listCharacterSpecialCustomer.at(CheckedIndex(iIndex, _listCharacterSpecialCustomer.size())));
}

Character* EventCharacterManager::Instantiate(const CharacterTemplate& slot) {
  if (!slot) return nullptr;
  Object& object = Self().Spawn(slot.name, slot.build);
  Ref<Character> character = object.Find<Character>();
  // An object built without a Character would be left standing in the scene with nobody holding
  // it, so it is removed and the caller gets null.
  if (!character) object.Destroy();
  return character.Get();
}

// Takes the number after the first plus: "x+12" gives 12, and so does "x+12+3". Without a plus, or
// with no number behind it, the result is -1.
int EventCharacterManager::CharacterIndex(std::string_view strCharacter) {
  if (strCharacter.find('+') == std::string_view::npos) return -1;
  const List<std::string> parts = Split(strCharacter, '+');
  return ParseInt(parts[1]).value_or(-1);
}

// ---- The story's character commands

void EventCharacterManager::CharacterAction(std::string_view strCharacter, int iAction, Action<> action) {
  if (Character* character = GetCharacter(strCharacter))
    character->StateAnimation(iAction, std::move(action));
  else
    action();
}

Character* EventCharacterManager::CharacterEnable(std::string_view strCharacter) {
  Character* character = GetCharacter(strCharacter);
  if (character) Show(*character, true);
  return character;
}

void EventCharacterManager::CharacterEnable(int iIndex, bool bEnable) {
  if (Character* character = GetCharacter(iIndex)) Show(*character, bEnable);
}

// Goes back to the cell and direction of the character's placement record, undoing any move the
// story made since, and shows the character if it was hidden.
void EventCharacterManager::CharacterReset(std::string_view strCharacter) {
  Character* character = GetCharacter(strCharacter);
  if (!character) return;
  Show(*character, true);
  const MapInfoCharacter& record = character->GetInitInfo();
  character->Position(CellPosition(record._iPositionX, record._iPositionY),
                      GameScriptDefine::Direction(record._iDirection));
}

void EventCharacterManager::CharacterDriection(std::string_view strCharacter, int iDirection) {
  if (Character* character = GetCharacter(strCharacter))
    character->Direction(GameScriptDefine::Direction(iDirection));
}

void EventCharacterManager::CharacterDriection(int iIndex, int iDirection) {
  if (Character* character = GetCharacter(iIndex))
    character->Direction(GameScriptDefine::Direction(iDirection));
}

Character* EventCharacterManager::CharacterDisable(std::string_view strCharacter) {
  Character* character = GetCharacter(strCharacter);
  if (!character) return nullptr;
  // Turned back to its placement direction before it is hidden, because CharacterEnable shows a
  // character without setting a direction. CharacterHide leaves the direction as it is.
  character->Direction(GameScriptDefine::Direction(character->GetInitInfo()._iDirection));
  Show(*character, false);
  return character;
}

void EventCharacterManager::CharacterHide(std::string_view strCharacter) {
  if (Character* character = GetCharacter(strCharacter)) Show(*character, false);
}

void EventCharacterManager::CharacterPosition(std::string_view strCharacter, int x, int y, int iDirection) {
  if (Character* character = GetCharacter(strCharacter))
    character->Position(CellPosition(x, y), GameScriptDefine::Direction(iDirection));
}

// Only notes the target and queues the character; nobody walks until CharacterMove is called.
void EventCharacterManager::CharacterMoveSet(std::string_view strCharacter, int x, int y, int iDirection) {
  Character* character = GetCharacter(strCharacter);
  if (!character) return;
  character->MoveSet(CellPosition(x, y), GameScriptDefine::Direction(iDirection));
  // Queued twice, a character walks once, to its last target.
  if (std::ranges::find(_listMoveSet, Ref<Character>(character)) == _listMoveSet.end())
    _listMoveSet.push_back(character);
}

void EventCharacterManager::CharacterMove(Action<> action) {
  // The queue may hold characters whose island went meanwhile: they will never arrive.
  std::erase_if(_listMoveSet, [](const Ref<Character>& character) { return !character; });
  if (_listMoveSet.empty()) {
    _action = nullptr;
    action();
    return;
  }
  // Stored before anybody starts, since a walker may report its arrival from within Move.
  _action = std::move(action);
  // Loops over a copy because CharacterMoveEnd erases from _listMoveSet, which would break the
  // iteration if an arrival came during the loop.
  for (const Ref<Character>& character : std::vector(_listMoveSet))
    if (character) character->Move({this, &EventCharacterManager::CharacterMoveEnd});
}

// With two walkers queued, the first arrival leaves one and returns; the second empties the queue
// and runs the action. An arrival of a character that is not queued changes nothing.
void EventCharacterManager::CharacterMoveEnd(Character& character) {
  const auto found = std::ranges::find(_listMoveSet, Ref<Character>(&character));
  if (found == _listMoveSet.end()) return;
  _listMoveSet.erase(found);
  if (!_listMoveSet.empty()) return;
  // Dropped before it runs, so that a later arrival cannot run it again.
  const Action<> action = std::move(_action);
  // Cleared before the call, not after: the action may start the next walk, and clearing
  // afterwards would throw away the action stored for it.
  _action = nullptr;
  action();
}

// Starts a single walk at once, outside the queue and with nothing run on arrival. The heading is
// passed on as it is, whereas the script commands translate their direction number through
// GameScriptDefine first.
void EventCharacterManager::CharacterMove(int iIndex, int x, int y, int iHeading) {
  Character* character = GetCharacter(iIndex);
  if (!character) return;
  character->MoveSet(CellPosition(x, y), iHeading);
  character->Move(nullptr);
}

// One character talks at a time, so the previous one is stopped first. If the new name matches
// nobody, the talking just stops.
void EventCharacterManager::CharacterEmoticonTalk(std::string_view strCharacter) {
  if (_scrCharacterTalk) _scrCharacterTalk->StateTalk(false);
  if (Character* character = GetCharacter(strCharacter)) {
    _scrCharacterTalk = character;
    character->StateTalk(true);
  }
}

void EventCharacterManager::CharacterEmoticonTalkClear() {
  if (_scrCharacterTalk) _scrCharacterTalk->StateTalk(false);
}

void EventCharacterManager::CharacterEmoticonIn(std::string_view strCharacter, int iEmoticon,
                                                Action<> action) {
  if (Character* character = GetCharacter(strCharacter))
    character->StateEmoticonIn(iEmoticon, std::move(action));
  else
    action();
}

void EventCharacterManager::CharacterEmoticonOut(std::string_view strCharacter, Action<> action) {
  if (Character* character = GetCharacter(strCharacter))
    character->StateEmoticonOut(std::move(action));
  else
    action();
}

// Sets the object's active flag and the character's own enabled state together. CharacterHide with
// a bool and CharacterNpcReenable change only the object's flag.
void EventCharacterManager::Show(Character& character, bool bShow) {
  character.Self().SetActive(bShow);
  character.Enable(bShow);
}

// The same cell can lie elsewhere in another area, because the grid is asked for the current
// area's position; without game data area 0 is used.
Vec2 EventCharacterManager::CellPosition(int x, int y) {
  GameDataManager* data = GameDataManager::_this.Get();
  return IslandGrid::Position(data ? data->GetAreaIndex() : 0, static_cast<float>(x), static_cast<float>(y));
}

}  // namespace squeeze
