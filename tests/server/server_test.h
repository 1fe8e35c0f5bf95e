#pragma once

#include <chrono>
#include <thread>

#include "core/save/save_test.h"
#include "core/tables/excel_data_manager.h"
#include "core/tables/my_localization_manager.h"
#include "engine/ui/canvas.h"
#include "server/account/login_manager.h"
#include "server/fake_server.h"
#include "server/network_manager.h"
#include "server/server_game_data_manager.h"
#include "server/server_managers.h"
#include "server/services/application_state_manager.h"
#include "server/services/torvane_manager.h"
#include "server/transport/www_manager.h"
#include "shell/loading/loading_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/title/title_03.h"

namespace squeeze {

// The save owners and every manager of the server client, with a scripted server to talk to.
class ServerTest : public SaveTest {
 protected:
  struct Popup {
    std::string title, message;
    Action<> ok;
  };

  void SetUp() override {
    SaveTest::SetUp();
    texts.emplace(Language::English);
    tables.emplace();
    TorvaneDefine::SetServer(server.Url());
    // Going back to the title is seen in the managers it ends.
    Scenes::Register(kTitleScene, [](Object&) {});
    AddServerManagers();
    Step();
    app->_appData._strGameSvr = server.Url();
    ApplicationStateManager::onPopup = [this](const std::string& title, const std::string& message,
                                              Action<> ok) {
      popups.push_back({title, message, ok});
    };
  }
  void TearDown() override {
    ApplicationStateManager::onPopup = nullptr;
    WWWManager::_fTimeout = WWWManager::kTimeout;
    SaveTest::TearDown();
  }

  // Steps, giving the server real time, until no request is waiting or on the wire.
  void Settle() {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto idle = [] {
      return !WWWManager::_this || (!WWWManager::_this->IsRequesting() && !WWWManager::_this->Waiting());
    };
    while (std::chrono::steady_clock::now() < giveUp) {
      Step();
      if (idle()) {
        Step();
        if (idle()) return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "the requests never settled";
  }

  // The real title screen, once its own check with the server is over.
  void OpenTitle() {
    Scenes::Register(kLoadingScene, [](Object&) {});
    Scenes::Register(kGameScene, [](Object&) {});
    BuildTitleScene(Root().AddChild("title"));
    Settle();
  }

  std::optional<ExcelDataManager> texts;
  std::optional<MyLocalizationManager> tables;
  FakeServer server;
  std::vector<Popup> popups;
};

// With the back key's manager and a screen to build the game's panels on, for the screens of mail and
// notices.
class ServerScreenTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    back = &Scenes::Kept().AddChild("BackManager").Add<BackManager>();
    screen = &Root().AddChild("screen");
    screen->Add<ui::Canvas>();
  }

  BackManager* back = nullptr;
  Object* screen = nullptr;
};

}  // namespace squeeze
