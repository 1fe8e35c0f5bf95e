#include "playtest/deliver.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/widget.h"
#include "minigames/delivery/mini_game_delivery_building.h"
#include "minigames/delivery/mini_game_delivery_car.h"
#include "minigames/delivery/mini_game_delivery_data_manager.h"
#include "minigames/delivery/mini_game_delivery_finish_manager.h"
#include "minigames/delivery/mini_game_delivery_start_manager.h"
#include "minigames/delivery/mini_game_delivery_track.h"
#include "minigames/delivery/mini_game_delivery_ui_manager.h"
#include "story/script/game_event_manager.h"

namespace squeeze::playtest {
namespace {

// How long the run may take to begin, and to last: the first play and the banner come first.
constexpr float kStartPatience = 60;
constexpr float kPlayPatience = 400;
// A gate is swung this many seconds of driving before its truck gets there, and no sooner.
constexpr float kGateLead = 1.6f;
// A truck is only sent for an order that will still wait this long once it gets there.
constexpr float kOrderMargin = 0.6f;

using Building = MiniGameDeliveryBuilding;
using Car = MiniGameDeliveryCar;

MiniGameDeliveryUIManager* Screen() { return MiniGameDeliveryUIManager::_this.Get(); }
bool Finished() {
  return MiniGameDeliveryFinishManager::_this && MiniGameDeliveryFinishManager::_this->IsFinish();
}

// Where a widget of the screen is, by its name.
std::optional<Vec2> ButtonAt(const char* name) {
  MiniGameDeliveryUIManager* screen = Screen();
  if (!screen) return std::nullopt;
  const Ref<Object> object = screen->Self().FindChild(name);
  if (!object || !object->IsActiveInScene()) return std::nullopt;
  const Ref<ui::Widget> widget = object->Find<ui::Widget>();
  if (!widget) return std::nullopt;
  return widget->ScreenRect().Centre();
}

std::optional<Vec2> OnScreen(const Vec3& world) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Vec3 seen = camera->ToScreen(world);
  if (seen.z <= 0) return std::nullopt;
  return Vec2(seen);
}

// The road as distances from where trucks come on: each node's, and how far along a truck is.
struct Road {
  std::vector<float> at;

  static Road Read() {
    Road road;
    const MiniGameDeliveryTrackManager* track = MiniGameDeliveryTrackManager::_this.Get();
    if (!track) return road;
    float sum = 0;
    road.at.push_back(0);
    for (int i = 1; i < track->Count(); ++i) {
      sum += glm::distance(track->GetTrackPos(i - 1)._vec3Track, track->GetTrackPos(i)._vec3Track);
      road.at.push_back(sum);
    }
    return road;
  }
  float Node(int index) const {
    if (at.empty()) return 0;
    return at[std::clamp(index, 0, static_cast<int>(at.size()) - 1)];
  }
  // How far along the road a truck is, by its leg.
  float Of(const Car& car) const {
    const float goal = Node(car._iIndex_G);
    return goal - glm::distance(car.Self().Position(), car._vec3_G);
  }
};

// Each house with its gate's node on the road.
struct House {
  Ref<Building> building;
  int node = -1;
};

std::vector<House> Houses() {
  std::vector<House> houses;
  const MiniGameDeliveryOrderManager* orders = MiniGameDeliveryOrderManager::_this.Get();
  const MiniGameDeliveryTrackManager* track = MiniGameDeliveryTrackManager::_this.Get();
  if (!orders || !track) return houses;
  for (const Ref<Building>& building : orders->_listBuilding) {
    House house{building, -1};
    float best = 1e9f;
    if (building && building->_scrEnter)
      for (int i = 0; i < track->Count(); ++i) {
        if (track->GetTrackPos(i)._iDirection != MiniGameDeliveryTrack::ARROW) continue;
        const float d =
            glm::distance(track->GetTrackPos(i)._vec3Track, building->_scrEnter->Self().Position());
        if (d < best) best = d, house.node = i;
      }
    houses.push_back(house);
  }
  return houses;
}

// A truck on the road and the house it was sent for, or none.
struct Sent {
  Ref<Car> car;
  int house = -1;
};

}  // namespace

DeliverResult Deliver(Hand& hand, int mistakes, bool clumsy) {
  DeliverResult result;
  // The first play's talk and the banner come before the run begins.
  const float begun = hand.Played();
  while (!Screen() || !Screen()->IsStartGame()) {
    if (hand.Played() - begun > kStartPatience)
      throw std::runtime_error(MiniGameDeliveryStartManager::_this ? "the delivery run did not begin"
                                                                   : "deliver needs the delivery run");
    if (MiniGameDeliveryStartManager::_this && GameEventManager::Running())
      throw std::runtime_error("the delivery run's first play is still talking");
    hand.Wait(0.1f);
  }
  const MiniGameDeliveryDataManager* data = MiniGameDeliveryDataManager::_this.Get();
  if (data) result.level = data->GetData()._iLevel;
  const Road road = Road::Read();
  const std::vector<House> houses = Houses();
  const float speed = data ? data->GetData()._fCarSpeed : 4.f;
  const float maintain = data ? data->GetData()._fMaintainTime : 10.f;
  std::vector<Sent> sent;
  // When each house's order was first seen, to judge how long it will still wait.
  std::vector<float> seenAt(houses.size(), -1);
  int wrongLeft = mistakes;
  int fumblesLeft = clumsy ? 5 : 0;
  float lastSend = -10;

  const auto assigned = [&](int house) {
    return std::ranges::any_of(sent,
                               [&](const Sent& s) { return s.car && !s.car->_bDestroy && s.house == house; });
  };
  // The truck that reaches a node next: the nearest one short of it.
  const auto nextAt = [&](int node) -> const Sent* {
    const Sent* next = nullptr;
    float nearest = 1e9f;
    for (const Sent& s : sent) {
      if (!s.car || s.car->_bDestroy || s.car->_eDir == Car::ARROW) continue;
      const float gap = road.Node(node) - road.Of(*s.car);
      if (gap < -0.3f || gap >= nearest) continue;
      nearest = gap, next = &s;
    }
    return next;
  };

  while (!Finished()) {
    if (!Screen()) throw std::runtime_error("the delivery run went away before its finish");
    if (hand.Played() - begun > kPlayPatience) throw std::runtime_error("the delivery run did not finish");
    std::erase_if(sent, [](const Sent& s) { return !s.car || s.car->_bDestroy; });
    for (size_t i = 0; i < houses.size(); ++i) {
      const Building* b = houses[i].building.Get();
      const bool ordered = b && b->_eOrderType != Building::EMPTY;
      if (!ordered)
        seenAt[i] = -1;
      else if (seenAt[i] < 0)
        seenAt[i] = hand.Played();
    }

    // The gates first: each stands open exactly for the truck that reaches it next, when that truck is near.
    std::optional<Vec2> gateTap;
    float urgent = 1e9f;
    for (size_t i = 0; i < houses.size(); ++i) {
      const House& house = houses[i];
      if (!house.building || !house.building->_scrEnter || house.node < 0) continue;
      const Sent* next = nextAt(house.node);
      const float gap = next ? road.Node(house.node) - road.Of(*next->car) : 1e9f;
      const bool wanted = next && next->house == static_cast<int>(i) && gap <= speed * kGateLead;
      // A gate shut too soon would turn a truck away; one left open would take the wrong truck in.
      const bool open = house.building->_scrEnter->GetTurn();
      if (wanted == open) continue;
      const float when = next ? gap : 1e8f;
      if (when < urgent)
        if (const std::optional<Vec2> at = OnScreen(house.building->GetPos() + Vec3(0, 0.8f, 0)))
          urgent = when, gateTap = at;
    }
    if (gateTap) {
      hand.Tap(*gateTap);
      continue;
    }

    // Then a truck for the order that will wait longest enough for it, the nearest first.
    const bool locked = hand.Played() - lastSend < MiniGameDeliveryUIManager::kClickLock + 0.05f;
    int pick = -1;
    float pickAt = 1e9f;
    for (size_t i = 0; i < houses.size() && !locked; ++i) {
      const House& house = houses[i];
      if (!house.building || house.node < 0 || house.building->_eOrderType == Building::EMPTY) continue;
      if (assigned(static_cast<int>(i))) continue;
      const float drive = road.Node(house.node) / speed + 1.5f;
      const float left = maintain - (hand.Played() - seenAt[i]);
      if (left < drive + kOrderMargin) continue;
      if (road.Node(house.node) < pickAt) pickAt = road.Node(house.node), pick = static_cast<int>(i);
    }
    if (pick < 0) {
      if (fumblesLeft > 0 && hand.Played() - begun > 3) {
        // A newcomer's stray touches: the lawn, the pause and back, a button pressed twice.
        --fumblesLeft;
        ++result.fumbles;
        switch (fumblesLeft % 3) {
          case 0:
            hand.Tap({-300, 0});
            break;
          case 1:
            if (const std::optional<Vec2> pause = ButtonAt("menu")) {
              hand.Tap(*pause);
              hand.Wait(0.4f);
              if (const std::optional<Vec2> resume = ButtonAt("resume")) hand.Tap(*resume);
            }
            break;
          default:
            if (const std::optional<Vec2> juice = ButtonAt("juice")) {
              hand.Tap(*juice);
              hand.Tap(*juice);
              ++result.sent;
              lastSend = hand.Played();
            }
            break;
        }
        continue;
      }
      hand.Wait(0.1f);
      continue;
    }
    hand.React();
    if (Finished()) break;
    const Building* target = houses[pick].building.Get();
    if (!target || target->_eOrderType == Building::EMPTY) continue;
    int kind = target->_eOrderType == Building::JUICE ? MiniGameDeliveryCarManager::JUICE
                                                      : MiniGameDeliveryCarManager::WAFFLE;
    if (wrongLeft > 0) {
      --wrongLeft;
      ++result.mistakes;
      kind = 1 - kind;
    }
    const std::optional<Vec2> button =
        ButtonAt(kind == MiniGameDeliveryCarManager::JUICE ? "juice" : "waffle");
    if (!button) throw std::runtime_error("the truck buttons do not show");
    const size_t before =
        MiniGameDeliveryCarManager::_this ? MiniGameDeliveryCarManager::_this->_listScrCar.size() : 0;
    hand.Tap(*button);
    lastSend = hand.Played();
    if (!MiniGameDeliveryCarManager::_this) continue;
    const std::vector<Ref<Car>>& cars = MiniGameDeliveryCarManager::_this->_listScrCar;
    if (cars.size() > before && cars.back()) {
      sent.push_back({cars.back(), pick});
      ++result.sent;
    }
  }
  if (data) {
    result.cool = data->GetResultData()._iCoolCount;
    result.bestChain = data->GetResultData()._iMaxComboCount;
    result.gold = data->GetResultData()._iGold;
  }
  return result;
}

}  // namespace squeeze::playtest
