#include "ocean/helicopter_control.h"

namespace squeeze {

// TODO: the helicopter (helicopter helper fills this file).

void HelicopterControl::HelicopterUp(int) {}
void HelicopterControl::HelicopterDown() {}
void HelicopterControl::HelicopterStop() {}
void HelicopterControl::KinematicTrue() {}

}  // namespace squeeze
