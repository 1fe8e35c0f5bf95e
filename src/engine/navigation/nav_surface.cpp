/*
 * Loads the baked data when first enabled, keeps it for later, and opens or closes it with the
 * navigation service.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/navigation/navigation.h"
#include "engine/navigation/navigation_data.h"
#include "engine/platform/resources.h"

namespace squeeze {

void NavSurface::OnEnabled() {
  if (!_data) _data = Resources::Load<NavigationData>(_resource);
  Navigation::Get().Open(*this, _data);
}

void NavSurface::OnDisabled() { Navigation::Get().Close(*this); }

}  // namespace squeeze
