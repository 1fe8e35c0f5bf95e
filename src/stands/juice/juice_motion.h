#pragma once

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/animation/tween.h"
#include "engine/scene/tinted.h"

// The little motions of the juice stand's equipment, each a tween on the object it moves.
namespace squeeze {

// A fruit being squeezed: it squashes flat and wide and fades.
class SqueezeTween : public Tween {
 public:
  explicit SqueezeTween(float seconds) { duration = seconds; }

 private:
  void Show(float t) override {
    Self().SetLocalScale({1 + .5f * t, 1 - .6f * t, 1});
    if (const Ref<Tinted> tinted = Self().Find<Tinted>()) tinted->SetAlpha(1 - t * t);
  }
};

// A squash and stretch that dies away: a container taking juice, a cup being completed.
class WobbleTween : public Tween {
 public:
  WobbleTween(float seconds, float amplitude) : _amplitude(amplitude) { duration = seconds; }

  float _amplitude;

 private:
  void Show(float t) override {
    const float swing = _amplitude * std::sin(t * 3 * glm::pi<float>()) * (1 - t);
    Self().SetLocalScale({1 + swing, 1 - swing, 1});
  }
};

// A tilt from side to side, for as long as it runs: a full cup that waits to be stopped.
class ShakeTween : public Tween {
 public:
  ShakeTween(float seconds, float degrees) : _degrees(degrees) {
    duration = seconds;
    loop = Loop::Repeat;
  }

  float _degrees;

 private:
  void Show(float t) override {
    Self().SetLocalAngles({0, 0, _degrees * std::sin(t * 2 * glm::pi<float>())});
  }
};

// A slow breath in and out, for as long as it runs: the start button calling to be pressed.
class PulseTween : public Tween {
 public:
  PulseTween(float seconds, float amount) : _amount(amount) {
    duration = seconds;
    loop = Loop::Repeat;
  }

  float _amount;

 private:
  void Show(float t) override { Self().SetLocalScale(1 + _amount * std::sin(t * 2 * glm::pi<float>())); }
};

}  // namespace squeeze
