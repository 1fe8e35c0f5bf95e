#pragma once

#include <string>
#include <vector>

#include "core/save/game_data.h"
#include "engine/base/json.h"
#include "engine/scene/component.h"

namespace squeeze {

// One notice window: the page in the web view above, and below it OK and "hide for today".
class Notify : public Component {
 public:
  void SetNotify(std::string strNotifyNo, std::string strUrl, Action<std::string, std::string> actionOneDay,
                 Action<std::string> actionNext);
  void Enable();
  void ButtonOk();
  void ButtonDisableOneDay();

  Action<std::string> _actionNext;
  Action<std::string, std::string> _actionOneDay;
  std::string _strNotifyNo;
  std::string _strNotifyUrl;
};

// The server's notices, asked for once a run when the player is far enough into the story, shown
// one after another; one hidden for today stays away until tomorrow.
class NotifyManager : public Component {
 public:
  static inline Ref<NotifyManager> _this;
  // The quest whose completion lets notices show.
  static constexpr int kNoticeQuest = 108;

  Ref<Object> _goNotifyParent;
  Ref<Object> _goNotifyUI;
  std::vector<Ref<squeeze::Notify>> _listNotify;

  void SendNotify();
  void Enable(Json jsonData);
  void CreateNotify(std::string strNotifyNO, std::string strNotifyUrl);
  void EnableNotify();
  void NextNotify(std::string strNotifyNo);
  void CheckOneDay(std::string strNotifyNo, std::string strNotifyUrl);
  // Today in local time, yyyyMMdd.
  static std::string Today();

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
};

// The notice layer, hidden, under `parent`.
NotifyManager& AddNotifyManager(Object& parent);

}  // namespace squeeze
