/*
 * Runs the line of customers at a stand. Enable empties it and fills a bag of character numbers;
 * Create draws from that bag, Citizen takes passers-by from the street, and both end in Join,
 * which gives the newcomer the next place. The front of _listSellCustomer is the one being served:
 * Result takes it off, sends it to the exit and moves the rest up. _listCreateSellCustomer also
 * keeps those walking off, until DestroyCustomer. Places are measured from the seller, so
 * SellPlayerManager has to be enabled first.
 */
#include "stands/sell/sell_customer_manager.h"

#include <algorithm>
#include <span>

#include "engine/navigation/nav_agent.h"
#include "engine/platform/random.h"
#include "engine/scene/object.h"
#include "field/characters/character.h"
#include "field/characters/character_order.h"
#include "field/characters/citizen_manager.h"
#include "stands/sell/sell_player_manager.h"
#include "story/stage/event_character_manager.h"

namespace squeeze {
namespace {

// A customer keeps to its place in the queue without shouldering its neighbours.
constexpr float kAgentRadius = 0.24f;
// Places in the queue, and how far past them the street begins.
constexpr float kFirstSlot = 2;
constexpr float kSlotStep = 2;
constexpr float kSpawnDistance = 16;
// Served customers leave toward the back of the island, behind the seller.
constexpr float kExitBack = 11;
constexpr float kExitSide = 2;

bool Drawable(int index) {
  return std::ranges::find(SellCustomerManager::kNotDrawn, index) == std::end(SellCustomerManager::kNotDrawn);
}

}  // namespace

// Slot 0 is 2 from the seller and each further slot 2 more, so slot 8, the last of nine, is 18
// away.
Vec3 SellCustomerManager::SlotPosition(const Vec3& p, bool bRight, int iSlot) {
  return p + LineDirection(bRight) * (kFirstSlot + kSlotStep * static_cast<float>(iSlot));
}

// For a right-hand seller at the origin the queue runs toward -x, so the exit is (2, 0, -11):
// behind the seller and on the side away from the queue.
Vec3 SellCustomerManager::ExitPosition(const Vec3& p, bool bRight) {
  return p + Vec3(0, 0, -kExitBack) - LineDirection(bRight) * kExitSide;
}

Vec3 SellCustomerManager::SellerPosition() const { return _player ? _player->Self().Position() : Vec3(0); }

bool SellCustomerManager::SellerRight() const { return _player && _player->IsRight(); }

// Customers leaving after their result are in the created list but no longer in the line, so
// clearing the line alone would leave them behind.
void SellCustomerManager::DestroyAll() {
  for (const Ref<Character>& customer : _listCreateSellCustomer)
    if (customer) customer->Self().Destroy();
  for (const Ref<Character>& customer : _listSellCustomer)
    if (customer) customer->Self().Destroy();
  _listCreateSellCustomer.clear();
  _listSellCustomer.clear();
}

// Adds to whatever the bag still holds, and passes over the kNotDrawn numbers at each refill.
void SellCustomerManager::RefillBag() {
  for (int index : _listCustomer)
    if (Drawable(index)) _listCustomerIndex.push_back(index);
}

void SellCustomerManager::Enable() {
  DestroyAll();
  SellPlayerManager* seller = SellPlayerManager::_this.Get();
  // Without a seller _player stays null: the line is then measured from the origin and the street
  // is not started.
  _player = seller ? seller->GetPlayer() : nullptr;
  const EventCharacterManager* cast = EventCharacterManager::_this.Get();
  _listCustomer = cast ? cast->GetEnableCharacterIndex() : std::vector<int>{};
  _listCustomerIndex.clear();
  RefillBag();
  // After the first fill: the visitors come from the first refill on.
  _listCustomer.insert(_listCustomer.end(), std::begin(kVisitors), std::end(kVisitors));
  if (CitizenManager* street = CitizenManager::_this.Get(); street && _player) street->Enable(*_player);
}

void SellCustomerManager::Disable() {
  DestroyAll();
  _listCustomerIndex.clear();
  if (CitizenManager* street = CitizenManager::_this.Get()) street->Disable();
}

int SellCustomerManager::GetCustomerIndex() {
  if (_listCustomer.empty()) {
    // Both lists are filled, because the draw below reads the bag and the refill at the end reads
    // _listCustomer.
    _listCustomer.assign(std::begin(kFallback), std::end(kFallback));
    _listCustomerIndex.insert(_listCustomerIndex.end(), std::begin(kFallback), std::end(kFallback));
  }
  // Nobody stands in the line twice: one who is in it already keeps their turn in the bag, and when the bag
  // holds nobody else, a visitor or another islander comes instead, so that each in the line is someone.
  std::vector<size_t> free;
  for (size_t i = 0; i < _listCustomerIndex.size(); ++i)
    if (!InLine(_listCustomerIndex[i])) free.push_back(i);
  int index = 0;
  if (!free.empty()) {
    // The free list holds positions in the bag, not character numbers: with free {1, 4}, a pick of
    // 1 takes bag entry 4.
    const auto at = _listCustomerIndex.begin() +
                    static_cast<ptrdiff_t>(free[Random::Range(0, static_cast<int>(free.size()))]);
    index = *at;
    _listCustomerIndex.erase(at);
  } else if (!_listCustomerIndex.empty()) {
    // The bag is not touched here, so the people in it keep their turns. The two groups name
    // sixteen people, so with nine in the line at least seven are left to choose from.
    std::vector<int> strangers;
    for (const auto& group : {std::span<const int>(kVisitors), std::span<const int>(kFallback)})
      for (int stranger : group)
        if (!InLine(stranger) && Drawable(stranger)) strangers.push_back(stranger);
    index = strangers.empty() ? _listCustomerIndex.front()
                              : strangers[Random::Range(0, static_cast<int>(strangers.size()))];
  }
  // The person just drawn may be in the new bag too. Once Join has put them in the line, InLine
  // holds them back.
  if (_listCustomerIndex.empty()) RefillBag();
  return index;
}

// Looks at those still waiting, so a customer walking off with a result does not count and can be
// drawn again.
bool SellCustomerManager::InLine(int iCustomerIndex) const {
  return std::ranges::any_of(_listSellCustomer, [iCustomerIndex](const Ref<Character>& customer) {
    return customer && customer->GetCharacterIndex() == iCustomerIndex;
  });
}

void SellCustomerManager::Join(Character& customer, int iOrder, int iAttribute, int iOrder2) {
  // The count is read before the customer is added: with three waiting, the newcomer gets slot 3,
  // the fourth place. Adding first would leave a gap.
  customer.SetCustomer(Slot(GetSellCustomerCount()), iOrder, _actionWaitCallback, iAttribute, iOrder2);
  _listSellCustomer.emplace_back(&customer);
  _listCreateSellCustomer.emplace_back(&customer);
}

void SellCustomerManager::Create(int /*iCustomerIndex*/, int iOrder, int iAttribute, int iOrder2) {
  // Room and cast are checked before the draw, since GetCustomerIndex uses up a turn in the bag.
  if (GetSellCustomerCount() >= kMaxLine) return;
  EventCharacterManager* cast = EventCharacterManager::_this.Get();
  if (!cast) return;
  // A nonzero attribute names its character directly and leaves the bag alone: attribute 3 brings
  // character 2.
  Character* customer = iAttribute != 0 ? cast->GetCharacterInstantiate(iAttribute - 1, iAttribute)
                                        : cast->GetCharacterInstantiate(GetCustomerIndex());
  if (!customer) return;
  customer->Self().MoveUnder(Self());
  if (NavAgent* agent = customer->_navigation.Get()) agent->radius = kAgentRadius;
  customer->DisableCollider();
  const Vec3 seller = _player ? _player->Self().LocalPosition() : Vec3(0);
  customer->SetPosition(seller + LineDirection(SellerRight()) * kSpawnDistance);
  Join(*customer, iOrder, iAttribute, iOrder2);
}

void SellCustomerManager::Citizen(const std::function<int()>& order) {
  if (GetSellCustomerCount() >= kMaxLine) return;
  CitizenManager* street = CitizenManager::_this.Get();
  if (!street) return;
  // Asks for no more people than there are free places. Unlike Create, this sets no starting
  // position for them.
  for (const Ref<Character>& passer : street->Change(kMaxLine - GetSellCustomerCount())) {
    if (!passer) continue;
    passer->Self().MoveUnder(Self());
    Join(*passer, order(), 0, -1);
  }
}

void SellCustomerManager::Result(E_RESULT eResult) {
  if (_listSellCustomer.empty()) return;
  // A copy, because the erase shifts the line and a reference to its front would no longer mean
  // the customer served.
  const Ref<Character> front = _listSellCustomer.front();
  _listSellCustomer.erase(_listSellCustomer.begin());
  if (front) front->SetResult(ExitPosition(SellerPosition(), SellerRight()), eResult);
  // The old slot 1 is now entry 0, so each one left is sent one place nearer the seller.
  for (int k = 0; k < GetSellCustomerCount(); ++k)
    if (const Ref<Character>& customer = _listSellCustomer[k]) customer->SetRealign(Slot(k));
}

Character* SellCustomerManager::GetSellCustomer() const {
  return _listSellCustomer.empty() ? nullptr : _listSellCustomer.front().Get();
}

int SellCustomerManager::GetCustomerOrder() const {
  Character* front = GetSellCustomer();
  return front ? front->GetOrder() : -1;
}

void SellCustomerManager::Item(int iItemID) {
  if (Character* front = GetSellCustomer()) front->SetItem(iItemID, SellerPosition());
}

void SellCustomerManager::Focus(bool bFocus) {
  if (Character* front = GetSellCustomer()) front->Focus(bFocus);
}

void SellCustomerManager::SetAngry(bool bAngry, int iCustomerIndex, float fWaitTime) {
  if (_listSellCustomer.empty()) return;
  // A place outside the line is ignored, as the line may have become shorter than the caller's
  // number.
  if (iCustomerIndex < 0 || iCustomerIndex >= GetSellCustomerCount()) return;
  if (Character* customer = _listSellCustomer[iCustomerIndex].Get()) {
    customer->SetAngry(bAngry, fWaitTime);
    customer->SetCustomerOrderAnim(fWaitTime);
  }
}

void SellCustomerManager::SetStopMaingamePause() {
  // Speed 0 holds the seller on its current frame until SetMoveMaingamePlay sets it back to 1.
  if (_player && _player->_animator) _player->_animator->speed = 0;
  for (const Ref<Character>& customer : _listSellCustomer)
    if (customer) customer->MoveEndMaingamePause();
}

void SellCustomerManager::SetMoveMaingamePlay() {
  if (_player && _player->_animator) _player->_animator->speed = 1;
  for (const Ref<Character>& customer : _listSellCustomer)
    if (customer) customer->MoveMaingamePlay();
}

void SellCustomerManager::SetStop() {
  for (const Ref<Character>& customer : _listSellCustomer)
    if (customer) customer->MoveEnd();
}

void SellCustomerManager::DestroyCustomer(Character& customer) {
  // Forgotten before it is destroyed, so that DestroyAll does not reach for it again. The line
  // itself is not searched: Result has to have taken the customer off it first.
  std::erase_if(_listCreateSellCustomer, [&](const Ref<Character>& c) { return c.Get() == &customer; });
  customer.Self().Destroy();
}

std::string SellCustomerManager::GetOrderSprite(int iOrder) const {
  return CharacterOrder::OrderSprite(iOrder);
}

std::string SellCustomerManager::GetResultSprite(int iResult) const {
  // Any result other than 0 shows the second picture.
  return _listResult.at(iResult == 0 ? 0 : 1);
}

}  // namespace squeeze
