/*
 * Throws the missing-service fault here, so service.h needs neither fault.h nor text.h.
 */
#include "engine/base/service.h"

#include "engine/base/fault.h"
#include "engine/base/text.h"

namespace squeeze {

void ThrowMissingService(const std::type_info& type) {
  throw Fault("{} was used while no engine is running", TypeName(type));
}

}  // namespace squeeze
