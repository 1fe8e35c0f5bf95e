/*
 * Builds the mark over a character and decides which characters of the loaded island carry one. A
 * refresh takes the island index, walks the saved quests, turns each quest's rewarder and hint
 * references into character indices and passes the quest's state to those characters' marks. A
 * refresh only sets marks; clearing them goes through the manager's Disable. Each mark remembers
 * the state it was last given, and that memory decides whether a later offer may show.
 */
#include "story/quests/quest_notification.h"

#include <charconv>

#include "core/game_data_manager.h"
#include "engine/base/text.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"
#include "field/area/area_manager.h"
#include "field/characters/character.h"
#include "islands/island_table.h"
#include "story/quests/quest_manager.h"
#include "story/script/game_event_manager.h"
#include "story/stage/event_character_manager.h"

namespace squeeze {
namespace {

// Serves twice, as the wait before the pop and as its length, so a mark reaches full size about
// 0.4 s after it is enabled.
constexpr float kPopSeconds = 0.2f;
// A mark stands in a bubble of its own above the name tag, large enough to be seen across the square, and
// bobs so that the eye finds it among the island's flowers.
constexpr Vec2 kBubbleSize{112, 116};
constexpr float kPictureSize = 72;
// Measured from the bubble's pivot at its lower edge: a little above 58, the middle of its height
// of 116.
constexpr float kPictureY = 62;
constexpr float kBob = 10;
constexpr float kBobSeconds = 0.7f;
// In the order of kOffer, kProceeding, kHint and kAccomplished, since those constants index this
// array and the list of picture objects built from it.
constexpr const char* kPictures[] = {"ui/quest_offer", "ui/quest_proceeding", "ui/quest_hint",
                                     "ui/quest_accomplished"};

// The whole text must be a number: "12" is read, while "12a", " 12" and an empty text fail, as
// does a number too large for an int.
bool ReadInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

bool AtSea() {
  return GameDataManager::_this && GameDataManager::_this->GetAreaIndex() == IslandTable::kOcean;
}

}  // namespace

// ---- One mark

int QuestNotification::Shown() const {
  if (!_imageQuestNotification || !_imageQuestNotification->IsActive()) return -1;
  for (size_t i = 0; i < _listQuestNotification.size(); ++i)
    if (_listQuestNotification[i] && _listQuestNotification[i]->IsActive()) return static_cast<int>(i);
  return -1;
}

// Leaves the remembered state and picture alone; whoever wants them forgotten resets them first,
// as Enable does for a state without a mark.
void QuestNotification::Hide() {
  if (_tween) _tween->SetEnabled(false);
  Show(_imageQuestNotification, false);
  for (const Ref<Object>& picture : _listQuestNotification) Show(picture, false);
}

bool QuestNotification::Enable(E_QUEST_STATE eQuestState, int iOption) {
  int picture = -1;
  switch (eQuestState) {
    case E_QUEST_STATE::_5_ACTIVATION:
      // Compares with the remembered state, not with what is visible, so a mark hidden by Disable
      // still turns an offer down.
      if (_eQuestState == E_QUEST_STATE::_1_ACCOMPLISH || _eQuestState == E_QUEST_STATE::_4_PROCEEDING)
        return false;
      picture = kOffer;
      break;
    case E_QUEST_STATE::_4_PROCEEDING:
      // A hint is remembered as under way too, so of a hint and an under-way mark the one enabled
      // last shows.
      picture = iOption == 1 ? kHint : kProceeding;
      break;
    case E_QUEST_STATE::_1_ACCOMPLISH:
      picture = kAccomplished;
      break;
    // Every other state clears the mark and its memory, after which an offer is accepted again.
    default:
      _eQuestState = E_QUEST_STATE::_8_NONE;
      _iPicture = -1;
      Hide();
      return false;
  }
  _eQuestState = eQuestState;
  _iPicture = picture;
  Show(_imageQuestNotification, true);
  if (_tween) {
    // The tween waits before it starts; without this the mark would stand at its old size during
    // the wait and then jump to nothing.
    _imageQuestNotification->SetLocalScale(Vec3(0));
    _tween->Restart();
    _tween->SetEnabled(true);
  }
  for (size_t i = 0; i < _listQuestNotification.size(); ++i)
    Show(_listQuestNotification[i], static_cast<int>(i) == picture);
  return true;
}

void QuestNotification::Disable() { Hide(); }

// Does no range check: the index must be 0 to 3, so a caller has to sort out the -1 of Picture or
// Shown first.
const char* QuestNotification::PictureName(int iPicture) { return kPictures[iPicture]; }

// The component sits on the outer object and hides only the container inside it. The pop scales
// the container and the bobbing moves a child of it, so both can run at once.
QuestNotification& AddQuestNotification(Object& overhead) {
  Object& mark = overhead.AddChild("quest", {0, 50, 0});
  QuestNotification& notification = mark.Add<QuestNotification>();
  Object& container = mark.AddChild("mark");
  notification._imageQuestNotification = container;
  Object& bob = container.AddChild("bob");
  PositionTween& bobbing = bob.Add<PositionTween>(Vec3(0), Vec3(0, kBob, 0), kBobSeconds, Ease::InOutCubic);
  bobbing.loop = Tween::Loop::BackAndForth;
  ui::Sprite& bubble = bob.AddChild("bubble").Add<ui::Sprite>("order/bubble");
  bubble.SetPivot({0.5f, 0});
  bubble.SetSize(kBubbleSize);
  for (const char* name : kPictures) {
    // The child is named after the last part of the path, "quest_offer" for "ui/quest_offer".
    Object& picture = bob.AddChild(Split(name, '/').back(), {0, kPictureY, 0});
    ui::Sprite& sprite = picture.Add<ui::Sprite>(name);
    sprite.SetSize(Vec2(kPictureSize));
    sprite.SetDepth(1);
    picture.SetActive(false);
    notification._listQuestNotification.push_back(picture);
  }
  ScaleTween& pop = container.Add<ScaleTween>(Vec3(0), Vec3(1), kPopSeconds, Ease::InCubic);
  pop.delay = kPopSeconds;
  pop.SetEnabled(false);
  notification._tween = pop;
  container.SetActive(false);
  return notification;
}

// ---- The island's marks

void QuestNotificationManager::OnDestroyed() {
  // Clears the pointer only if it is still this manager's, so that a successor already registered
  // is kept.
  if (_this == this) _this = {};
}

// With island 3 loaded, "3+12" gives 12; "4+12", "3+", "12" and "3+x" all give -1. The island
// compared with is the one the last check stored.
int QuestNotificationManager::CharacterIndex(std::string_view strReference) const {
  const List<std::string> parts = Split(std::string(strReference), '+');
  if (parts.Count() != 2 || parts[0].empty() || parts[1].empty()) return -1;
  int island = 0, character = 0;
  if (!ReadInt(parts[0], island) || !ReadInt(parts[1], character)) return -1;
  return island == _iAreaIndex ? character : -1;
}

// At sea the game flag is ignored and the full check runs at once. Otherwise the check after a
// game covers every character, whatever index was passed.
void QuestNotificationManager::Enable(int iCharacterIndex, bool bGame) {
  if (AtSea() || !bGame) return CheckQuestNotification(iCharacterIndex);
  CallAfter(0.01f, &QuestNotificationManager::CheckQuestNotificationAfterGame);
}

void QuestNotificationManager::Mark(int iCharacterIndex, int iOnly, E_QUEST_STATE eQuestState,
                                    int iOption) const {
  // Takes the -1 of CharacterIndex as it comes, so callers need not test for a person on another
  // island. An iOnly of -1 lets every character through.
  if (iCharacterIndex < 0 || (iOnly != -1 && iOnly != iCharacterIndex) || !EventCharacterManager::_this)
    return;
  Character* character = EventCharacterManager::_this->GetCharacter(iCharacterIndex);
  // An inactive character is passed over and gets its mark only from a later refresh.
  if (!character || !character->Self().IsActive() || !character->_scrQuestNotification) return;
  character->_scrQuestNotification->Enable(eQuestState, iOption);
}

void QuestNotificationManager::CheckQuestNotification(int iCharacterIndex) {
  // Stored before the early return below, so that CharacterIndex answers for the present island
  // during an event as well.
  if (AreaManager::_this) _iAreaIndex = AreaManager::_this->GetAreaIndex();
  // The end of an event refreshes them all.
  if (GameEventManager::Running() || !GameDataManager::_this) return;
  // Several quests may point at one character. Each accepted call replaces the mark before it, so
  // this order matters; only an offer gives way to what is already there.
  for (const QuestData* quest : GameDataManager::_this->GetQuestDataOrderByDescendingAccomplish()) {
    const QuestInfo* info = QuestManager::Info(*quest);
    if (!info) continue;
    const int rewarder = CharacterIndex(info->_strRewardNpc);
    switch (quest->_eQuestState) {
      case E_QUEST_STATE::_5_ACTIVATION:
      case E_QUEST_STATE::_1_ACCOMPLISH:
        Mark(rewarder, iCharacterIndex, quest->_eQuestState, 0);
        break;
      case E_QUEST_STATE::_4_PROCEEDING:
        Mark(rewarder, iCharacterIndex, quest->_eQuestState, 0);
        // Comes after the rewarder's mark, so where one character is both, the hint is what shows.
        Mark(CharacterIndex(info->_strHintNpc), iCharacterIndex, quest->_eQuestState, 1);
        break;
      default:
        break;
    }
  }
}

void QuestNotificationManager::CheckQuestNotificationAfterGame() {
  if (AreaManager::_this) _iAreaIndex = AreaManager::_this->GetAreaIndex();
  // The end of an event refreshes them all.
  if (GameEventManager::Running() || !GameDataManager::_this) return;
  for (const QuestData* quest : GameDataManager::_this->GetQuestDataByState(E_QUEST_STATE::_1_ACCOMPLISH))
    if (const QuestInfo* info = QuestManager::Info(*quest))
      Mark(CharacterIndex(info->_strRewardNpc), -1, E_QUEST_STATE::_1_ACCOMPLISH, 0);
}

// Sends a finished state instead of calling the mark's own Disable, which would keep the old state
// and make the mark refuse the next offer.
void QuestNotificationManager::Disable() {
  if (!EventCharacterManager::_this) return;
  for (const auto& [index, character] : EventCharacterManager::_this->GetCharacterList())
    if (character && character->_scrQuestNotification)
      character->_scrQuestNotification->Enable(E_QUEST_STATE::_7_FINISH, 0);
}

void QuestNotificationManager::Disable(int iCharacterIndex) {
  if (!EventCharacterManager::_this) return;
  Character* character = EventCharacterManager::_this->GetCharacter(iCharacterIndex);
  if (character && character->_scrQuestNotification)
    character->_scrQuestNotification->Enable(E_QUEST_STATE::_7_FINISH, 0);
}

}  // namespace squeeze
