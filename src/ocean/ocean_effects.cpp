#include "ocean/ocean_effects.h"

namespace squeeze::ocean_effects {

// TODO: the effects' looks (pirates helper fills this file).

Object& CannonBall(Object& parent, const Vec3& at) { return parent.AddChild("ball", at); }
Object& Splash(Object& parent, const Vec3& at, float) { return parent.AddChild("splash", at); }
Object& Explosion(Object& parent, const Vec3& at) { return parent.AddChild("explosion", at); }
Object& Sinking(Object& parent, const Vec3& at) { return parent.AddChild("sinking", at); }
Object& Wreck(Object& parent, const Vec3& at) { return parent.AddChild("wreck", at); }
Object& MuzzleFire(Object& parent) { return parent.AddChild("fire"); }
Object& LowHpSmoke(Object& parent) { return parent.AddChild("smoke"); }
Object& Approach(Object& parent, const Vec3& at) { return parent.AddChild("approach", at); }

}  // namespace squeeze::ocean_effects
