#include "ocean/ocean_cannon_ball.h"

namespace squeeze {

// TODO: the ball's flight and contacts (pirates helper fills this file).

void OceanCannonBall::Fire(bool, const Vec3&, int, Action<Vec3>, Action<Vec3>) {}

}  // namespace squeeze
