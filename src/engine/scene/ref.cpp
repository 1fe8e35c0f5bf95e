/*
 * Gives each Referable a slot and that slot's current generation. Retiring raises the generation,
 * so copies of the old Lifeline stop matching even after the slot is handed out again.
 */
#include "engine/scene/ref.h"

#include "engine/base/fault.h"
#include "engine/base/text.h"

namespace squeeze {

Referable::Referable() {
  if (Lifeline::_freeSlots.empty()) {
    Lifeline::_freeSlots.push_back(Lifeline::_generations.size());
    // Generations start at 1, because 0 marks a Lifeline that belongs to nothing.
    Lifeline::_generations.push_back(1);
  }
  _lifeline._slot = Lifeline::_freeSlots.back();
  _lifeline._generation = Lifeline::_generations[_lifeline._slot];
  Lifeline::_freeSlots.pop_back();
}

void Referable::Retire() {
  // The destructor calls this again after an early Retire, and the slot must not be put on the
  // free list twice.
  if (!IsAlive()) return;
  ++Lifeline::_generations[_lifeline._slot];
  Lifeline::_freeSlots.push_back(_lifeline._slot);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
  throw Fault("an empty reference to {} was used", ReplaceAll(TypeName(pointerType), "*", ""));
}

}  // namespace squeeze
