#include "ocean/voyage_00.h"

#include "ocean/ocean_scene.h"

namespace squeeze {

// TODO: the HUD at sea (HUD helper fills this file).

void BuildVoyageHud(Object& canvas) { canvas.AddChild("voyage_00").Add<voyage_00>(); }

void voyage_00::SetGold(int) {}
void voyage_00::SetCp(int) {}
void voyage_00::SetDay(int) {}
void voyage_00::SetLevel(int) {}
void voyage_00::SetLimitQuestDay(int) {}
void voyage_00::Enable() {}
void voyage_00::Disnable() {}
void voyage_00::EnableOceanUI() { _bOceanUI = true; }
void voyage_00::DisnableOceanUI() { _bOceanUI = false; }
void voyage_00::GetCallback() {}
void voyage_00::OpenMenu_Setting_Language() {}

}  // namespace squeeze
