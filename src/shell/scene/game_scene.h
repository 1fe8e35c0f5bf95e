#pragma once

namespace squeeze {

class Object;

// The island game scene: its managers, the interface root, and last of all the game manager, whose start
// loads the saved island on top of it.
void BuildGameScene(Object& root);

}  // namespace squeeze
