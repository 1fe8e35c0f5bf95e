/*
 * Keeps people strolling past a stand. Enable fixes the four lane ends and starts a routine that
 * counts unpaused time and calls Create each time the interval has passed. New walkers go to the
 * back of one list, so its front is the oldest, and the pause, the hand-over to the queue and the
 * clean-up all work from that list.
 */
#include "field/characters/citizen_manager.h"

#include <algorithm>

#include "engine/navigation/nav_agent.h"
#include "engine/platform/random.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "stands/sell/sell_customer_manager.h"
#include "stands/sell/sell_player_manager.h"
#include "story/stage/event_character_manager.h"

namespace squeeze {

// For a seller at x = 0, z = 0 on the right, both lanes run from x = -14 to 2, at z = 2.8 and z =
// -3.2. On the left they run from -2 to 14 and the upper one lies at 3.2.
CitizenManager::Lanes CitizenManager::LanesOf(const Vec3& p, bool bRight) {
  const float left = bRight ? p.x - 14 : p.x - 2;
  const float right = bRight ? p.x + 2 : p.x + 14;
  const float top = bRight ? p.z + 2.8f : p.z + 3.2f;
  const float bottom = p.z - 3.2f;
  return {{left, p.y, top}, {right, p.y, top}, {left, p.y, bottom}, {right, p.y, bottom}};
}

void CitizenManager::Enable(const SellPlayer& player) {
  _vecPosition = player.Self().Position();
  const Lanes lanes = LanesOf(_vecPosition, player.IsRight());
  _vecTopLeft = lanes.topLeft;
  _vecTopRight = lanes.topRight;
  _vecBottomLeft = lanes.bottomLeft;
  _vecBottomRight = lanes.bottomRight;
  // The earlier routine ends before its handle is overwritten, so calling Enable twice does not
  // leave two spawners running.
  _co.Stop();
  _co = Run(IE_Create());
}

void CitizenManager::Disable() {
  _co.Stop();
  for (const Ref<Object>& citizen : _listInstantiate)
    if (citizen) citizen->Destroy();
  _listInstantiate.clear();
}

void CitizenManager::DestroyCitizen(Character& scr) {
  // A walker already handed out by Change is no longer listed; the erase then finds nothing and
  // the object is still destroyed.
  std::erase_if(_listInstantiate, [&](const Ref<Object>& citizen) { return citizen.Get() == &scr.Self(); });
  scr.Self().Destroy();
}

std::vector<Ref<Character>> CitizenManager::Change(int iCount) {
  std::vector<Ref<Character>> list;
  // Asking for 5 with 2 in the list gives 2 at most. An entry whose object is gone still uses up a
  // turn.
  for (int i = 0; i < iCount && !_listInstantiate.empty(); ++i) {
    const Ref<Object> oldest = _listInstantiate.front();
    _listInstantiate.erase(_listInstantiate.begin());
    if (oldest) list.push_back(oldest->Find<Character>());
  }
  return list;
}

void CitizenManager::StopMaingamePause() {
  _bPause = true;
  for (const Ref<Character>& citizen : GetCitizenList()) citizen->MoveEndMaingamePause();
}

void CitizenManager::MoveMaingamePlay() {
  _bPause = false;
  for (const Ref<Character>& citizen : GetCitizenList()) citizen->MoveMaingamePlay();
}

std::vector<Ref<Character>> CitizenManager::GetCitizenList() const {
  std::vector<Ref<Character>> list;
  for (const Ref<Object>& citizen : _listInstantiate)
    if (citizen)
      if (const Ref<Character> character = citizen->Find<Character>()) list.push_back(character);
  return list;
}

Routine CitizenManager::IE_Create() {
  float time = 0;
  for (;;) {
    co_await NextStep();
    // Paused steps add nothing to the time, so the wait goes on from where it stood.
    if (_bPause) continue;
    time += Time::Delta();
    if (time < _fRandomCreateTime) continue;
    // The surplus is dropped, so one long frame brings one walker and not several.
    time = 0;
    Create();
  }
}

void CitizenManager::Create() {
  SellCustomerManager* customers = SellCustomerManager::_this.Get();
  EventCharacterManager* cast = EventCharacterManager::_this.Get();
  if (!customers || !cast) return;
  Character* citizen = cast->GetCharacterInstantiate(customers->GetCustomerIndex());
  if (!citizen) return;
  if (citizen->_navigation) citizen->_navigation->radius = kAgentRadius;
  citizen->DisableCollider();
  // The offset lies between -0.5 and 0.5 and is added to both ends, which keeps the walk parallel
  // to its lane.
  const float offset = (Random::Range(0.f, 2.f) - 1) * kLaneSpread;
  const bool bReverse = Random::Range(0, 2) == 1;
  Vec3 from = _bUp ? _vecTopLeft : _vecBottomLeft;
  Vec3 to = _bUp ? _vecTopRight : _vecBottomRight;
  if (bReverse) std::swap(from, to);
  from.z += offset;
  to.z += offset;
  citizen->SetPosition(from);
  citizen->SetCitizen(to);
  // The lane flips only after a walker was made; a failed attempt returns earlier and leaves the
  // next one on the same lane.
  _bUp = !_bUp;
  _listInstantiate.push_back(&citizen->Self());
}

}  // namespace squeeze
