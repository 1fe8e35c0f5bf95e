/*
 * Runs shakes as coroutines on one kept component. Shake lowers the stop flag and starts the
 * routine, which displaces the object once a step until the time is up, the flag is raised or the
 * object is gone. The flag in FunctionManager is shared by all shakes, not held per object.
 */
#include "core/util/my_util.h"

#include <glm/geometric.hpp>

#include "core/util/function_manager.h"
#include "engine/platform/random.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace squeeze {
namespace {

Vec3 InsideUnitSphere() {
  for (;;) {
    // Points are drawn in a cube and those outside the ball are thrown away, which spreads the
    // offsets evenly; about half the draws are kept.
    const Vec3 point(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
    if (glm::dot(point, point) <= 1.0f) return point;
  }
}

}  // namespace

MyUtil& MyUtil::Instance() {
  // Add must run OnCreated, which sets m_instance, before the return below uses it.
  if (!m_instance) Scenes::Kept().AddChild("MyUtil").Add<MyUtil>();
  return *m_instance;
}

void MyUtil::OnCreated() {
  if (!m_instance) m_instance = this;
}

void MyUtil::Shake(Object& object, float time, float power, Action<> finish) {
  FunctionManager::_bStopShake = false;
  Run(IE_Shake(object, time, power, std::move(finish)));
}

Routine MyUtil::IE_Shake(Ref<Object> object, float time, float power, Action<> finish) {
  const Vec3 start = object->LocalPosition();
  float elapsed = 0;
  while (elapsed < time) {
    // The object may vanish between steps, so the reference is tested after each wait.
    if (!object) co_return;
    if (FunctionManager::_bStopShake) {
      finish();
      object->SetLocalPosition(start);
      FunctionManager::_bStopShake = false;
      break;
    }
    elapsed += Time::Delta();
    // Offsets are taken from `start`, not from the last position, so the shake cannot wander off.
    object->SetLocalPosition(start + InsideUnitSphere() * power);
    if (elapsed >= time) {
      object->SetLocalPosition(start);
      finish();
    }
    const NextStep step;
    co_await step;
  }
  if (!object) co_return;
  object->SetLocalPosition(start);
  FunctionManager::_bStopShake = false;
  co_await Seconds(0.01f);
}

}  // namespace squeeze
