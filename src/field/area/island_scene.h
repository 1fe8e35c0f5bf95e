#pragma once

namespace squeeze {

class Object;

// An island as the game scene loads it on top of itself: the ground, the sea and the props of its file, the
// walkable surface, and the registry with the island's stands, boxes, boards, area objects and harbour
// ship, each with the card and buttons that float over it.
void BuildIslandScene(Object& root, int iAreaIndex);

// Registers the scene of every area whose island has been built.
void RegisterIslandScenes();

}  // namespace squeeze
