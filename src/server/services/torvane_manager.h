#pragma once

#include <string>

#include "engine/base/json.h"
#include "engine/scene/component.h"
#include "server/services/request_table.h"
#include "server/services/torvane_define.h"

namespace squeeze {

// The client of the game server for everything but the save set: the application check, accounts, login,
// notices, mail and codes. Each reply's handler starts the next step of its chain.
class TorvaneManager : public Component {
 public:
  using SERVER_STATE = TorvaneDefine::SERVER_STATE;
  static inline Ref<TorvaneManager> _this;

  static inline bool _bReview = false;
  static inline bool _bCoupon = false;
  static inline bool _bAdsRemove = false;
  static inline bool _bHideManagerCode = false;
  static inline bool _bNotify = false;

  void Send(SERVER_STATE eServerState, Action<> affterAction = {});
  bool IsSending() const { return _bSend; }
  void StateLogAlarm(SERVER_STATE eState);

  // The reply callback of Send.
  void Recieve(SERVER_STATE eServerState, std::string strDecoding, Action<> action);
  // A request that got no usable reply.
  void RequestFailed(SERVER_STATE eServerState);
  void ErrorAction();

  // ---- The flows' entries
  void AppUpdate() { Send(SERVER_STATE::UPDATE); }
  void GuestLogin() { Send(SERVER_STATE::SEARCH); }
  void SendAssign() { Send(SERVER_STATE::ASSIGN); }
  // Logs in to the account that a linked profile found. Its id is kept aside until its save is installed,
  // so that nothing of this device's game can be uploaded over it before.
  void SendLogin_Ingame(std::string strUserId);
  void Leave() { Send(SERVER_STATE::LEAVE); }
  void PlatformLoginResult(bool bSuccess);
  void Coupon(std::string strCouponCode);
  // The answer to the review offer: yes ends the offer for the rest of the run.
  // TODO: yes also opens the review page through the server's review request, once the server has it.
  void Review(int iResult) {
    if (iResult == 1) _bReview = false;
  }

  // Buys a product sold for money: the server mails its reward, and `actionResult` hears whether the
  // purchase went through.
  // TODO: the purchase request and its reply; until the server sells anything every purchase is refused.
  void Purchase(int /*iProductNo*/, Action<bool> actionResult) {
    if (actionResult) actionResult(false);
  }

  // Everything a request may carry, as it stands now.
  static RequestValues Values();

  int _iDeleteMsgNo = -1;
  int _iAreaSellPointNumber = -1;
  std::string _strManagerCode;
  std::string _strCouponCode;
  std::string _strErrNo;
  bool _bErrorSkip = false;

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  void OnIssue(const Json& reply, const std::string& result);
  void OnUpdate(const Json& reply, const std::string& result);
  void OnSearch(const Json& reply, const std::string& result);
  void OnSearchForConnect(const Json& reply, const std::string& result);
  void OnLogin(const Json& reply, SERVER_STATE kind);
  void LeaveAction();

  bool _bSend = false;
};

// A reply's member as text: a string as it stands, a number as its decimal text. A member that is missing
// ends the dispatch, as a reply the handler cannot read.
struct MissingMember {
  const char* key;
};
std::string ReplyText(const Json& reply, const char* key);

}  // namespace squeeze
