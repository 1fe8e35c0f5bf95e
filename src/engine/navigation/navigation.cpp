#include "engine/navigation/navigation.h"

#include "engine/navigation/navigation_data.h"

namespace squeeze {

struct Navigation::Mesh {};

Navigation::Navigation() = default;
Navigation::~Navigation() = default;

void Navigation::Step() {}

}  // namespace squeeze
