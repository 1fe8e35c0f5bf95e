/*
 * Drops an obstacle's cut from the navigation surface when it goes; new and moved cuts wait for
 * Navigation::Step.
 */
#include "engine/navigation/nav_obstacle.h"

#include "engine/navigation/navigation.h"

namespace squeeze {

void NavObstacle::OnEnabled() { Rostered::OnEnabled(); }

void NavObstacle::OnDisabled() {
  Rostered::OnDisabled();
  Navigation::Get().Uncut(*this);
}

void NavObstacle::SetSize(const Vec3& size) { _size = size; }

}  // namespace squeeze
