#include "shell/popups/back_manager.h"

#include <algorithm>

#include "core/tables/excel_data_manager.h"
#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/frame/minigame_tutorial_manager.h"
#include "ocean/ocean_manager.h"
#include "server/ads/ad_manager.h"
#include "server/services/application_state_manager.h"
#include "shell/loading/loading_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/scene/game_field_manager.h"
#include "shell/scene/game_loader.h"
#include "shell/title/title_03.h"
#include "stands/frame/main_game_ui_manager.h"
#include "stands/juice/juice_game_start_manager.h"
#include "stands/sell/sell_game_manager.h"
#include "stands/waffle/waffle_game_start_manager.h"
#include "story/script/game_event_manager.h"
#include "story/stage/event_talk_manager.h"

namespace squeeze {

void BackManager::OnCreated() {
  _this = this;
  Scenes::Keep(Self());
}

void BackManager::OnDestroyed() {
  _listBack.clear();
  if (_this.Get() == this) _this = nullptr;
}

void BackManager::AddAction(Action<> action) {
  if (!action || std::find(_listBack.begin(), _listBack.end(), action) != _listBack.end()) return;
  _listBack.push_back(std::move(action));
}

void BackManager::DeleteAction() {
  if (!_listBack.empty()) _listBack.pop_back();
  _bDeleteCoolTime = true;
  CancelCall(&BackManager::EnableDelete);
  CallAfter(kCoolTime, &BackManager::EnableDelete);
}

void BackManager::ResetAction() {
  _listBack.clear();
  _bDeleteCoolTime = false;
  _bTouch = false;
  CancelCall(&BackManager::EnableDelete);
}

void BackManager::OnUpdate() {
  if (!Input::WasBackReleased() || _bTouch || _bDeleteCoolTime) return;
  if (AdManager::_this && AdManager::_this->IsAd()) return;
  if (Title_03::_this) {
    PlayActionTitle();
    return;
  }
  // During an event the key skips the talk. The log lies over the talk, and closes first; with no talk up, a
  // screen that the event opened answers, and so does a stand game that it runs.
  if (GameEventManager::Running()) {
    GameEventManager& events = *GameEventManager::_this;
    const bool talk = EventTalkManager::_this && EventTalkManager::_this->IsEnableTalk();
    if (events.IsLog()) return PlayAction();
    if (talk && events.IsSkip()) return events.ButtonSkipPoint();
    if (!talk && (!_listBack.empty() || GameLoader::Loaded())) PlayAction();
    return;
  }
  // The game scene, island or stand, or the sea; never under a loading screen.
  if (!LoadingManager::_this && (PopupManager::_this || OceanManager::_this)) PlayAction();
}

void BackManager::StandAction() {
  // Nothing during a stand's lesson; before play the key starts, during play it opens the stand's menu.
  if (SellGameManager::_this && SellGameManager::_this->_bTutorial) return;
  const auto press = [](auto* start) {
    if (!start) return;
    if (!start->_bPlay)
      start->Click();
    else if (MainGameUIManager::_this)
      MainGameUIManager::_this->ClickMenu();
  };
  if (GameLoader::_this->GetGameIndex() == GameLoader::kJuice) press(JuiceGameStartManager::_this.Get());
  if (GameLoader::_this->GetGameIndex() == GameLoader::kWaffle) press(WaffleGameStartManager::_this.Get());
}

void BackManager::PlayActionTitle() {
  if (_bTouch) return;
  _bTouch = true;
  if (_listBack.empty()) {
    const ExcelDataManager& texts = ExcelDataManager::Get();
    Title_03::_this->TitlePopupYesNo(texts.GetGameText("app_exit_title"), texts.GetGameText("app_exit_text"),
                                     {this, &BackManager::Quit}, {});
  } else {
    // It stays on the stack: the action pops itself as it closes its screen.
    const Action<> newest = _listBack.back();
    newest();
  }
  CallAfter(kCoolTime, &BackManager::EnableSkip);
}

void BackManager::PlayAction() {
  if (_bTouch) return;
  _bTouch = true;
  if (!_listBack.empty()) {
    const Action<> newest = _listBack.back();
    newest();
  } else if (GameLoader::_this && GameLoader::_this->GetGameIndex() != -1) {
    StandAction();
  } else if (PopupManager::_this && !MinigameTutorialManager::_this && GameFieldManager::_this &&
             GameFieldManager::_this->JoystickActive()) {
    // On the field, and only while the player may walk: never under a cut-in or a first play's lesson.
    const ExcelDataManager& texts = ExcelDataManager::Get();
    PopupManager::_this->PopupYesNo(texts.GetGameText("app_exit_title"), texts.GetGameText("app_exit_text"),
                                    {this, &BackManager::AnswerQuit}, "", "", true);
  }
  CallAfter(kCoolTime, &BackManager::EnableSkip);
}

void BackManager::AnswerQuit(int iAnswer) {
  if (iAnswer == 1) Quit();
}

void BackManager::Quit() { ApplicationStateManager::ApplicationQuit(); }

}  // namespace squeeze
