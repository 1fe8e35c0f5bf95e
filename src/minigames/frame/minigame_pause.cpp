/*
 * Freezes and releases a mini-game through the global time scale, which is also the only record of
 * being paused. Pause and Resume mirror each other over the back-key action, the panel, the skip
 * object and the scale, and each returns at once when the state already matches. BuildPausePanel
 * makes the panel that they show and hide.
 */
#include "minigames/frame/minigame_pause.h"

#include "core/tables/excel_data_manager.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/theme/theme.h"

namespace squeeze {

bool MinigamePause::IsPaused() { return Time::Scale() == 0; }

void MinigamePause::Pause(Action<> resume) {
  // A second pause would add another back-key action, while Resume deletes only one.
  if (IsPaused()) return;
  if (BackManager* back = BackManager::_this.Get()) {
    back->SetTouch(false);
    back->AddAction(std::move(resume));
  }
  if (_goPanel) _goPanel->SetActive(true);
  if (_goSkip) _goSkip->SetActive(false);
  Time::SetScale(0);
  AudioManager::This().PlaySound(GameSound::MenuSelect);
}

void MinigamePause::Resume() {
  if (!IsPaused()) return;
  if (BackManager::_this) BackManager::_this->DeleteAction();
  if (_goPanel) _goPanel->SetActive(false);
  if (_goSkip) _goSkip->SetActive(true);
  Time::SetScale(1);
  AudioManager::This().PlaySound(GameSound::MenuSelect);
}

// The scale is global and outlives this component, so leaving while paused would otherwise keep it
// at 0 for whatever runs next.
void MinigamePause::OnDestroyed() { Time::SetScale(1); }

Object& BuildPausePanel(ui::Node parent, MinigamePause& pause, Action<> resume) {
  ui::Panel& layer = theme::Layer(parent, "pause", 40);
  theme::Veil(layer, "veil");
  ui::Sprite& card = theme::Card(layer, "card", {560, 400});
  theme::Heading(card, "title", {0, 100}, ExcelDataManager::GameText("minigame_pause_title"));
  theme::Note(card, "hint", {0, 20}, {480, 60}, ExcelDataManager::GameText("minigame_pause_text"));
  theme::Button(card, "resume", {0, -110}, ExcelDataManager::GameText("minigame_pause_resume"),
                theme::Tone::Green, {300, 100})
      .OnClick(std::move(resume));
  layer.Self().SetActive(false);
  pause._goPanel = layer.Self();
  return layer.Self();
}

}  // namespace squeeze
