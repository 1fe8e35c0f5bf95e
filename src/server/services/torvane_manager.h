#pragma once

#include <map>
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

  // The after-action travels with the request; only the branch list runs it.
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
  // The answer to the review offer: yes opens the review page in the browser and ends the offer for the
  // rest of the run.
  void Review(int iResult);
  // The review page's address, its values percent-encoded.
  static std::string ReviewUrl();

  // ---- Mail, manager codes and notices
  // The mailbox's list builder, run when a list has arrived; none drops a list that arrives later.
  void SetListMailAction(Action<> action) { _actionListMail = std::move(action); }
  // Asks for the list; `actionFailed` runs when none comes.
  void SendListMail(Action<> actionFailed);
  // Deletes one mail. Its number and actions travel with its own request: `actionDeleteMail` runs only when
  // the server has deleted it, `actionFailed` on any other answer or none.
  void DeleteMail(int iMsgNo, Action<> actionDeleteMail, Action<> actionFailed = {});
  // Asks for the invitation code of one of the player's stands: the action hears the code and the link.
  void ManagerRequest(int iIndex, Action<std::string, std::string> actionManagerRequest);
  void ManagerAccept(std::string strManagerCode);
  // The after-action runs once the branch list is in, or the request failed.
  void SendManagerGetBranch(Action<> action);
  // The first call in a run of the application asks for the notices; the action hears their list.
  void Notify(Action<Json> action);

  // ---- Purchases
  // Buys a product sold for money, which the server delivers by mail: no money is taken. `actionDone`
  // hears true once the server has mailed the reward, false on a refusal or no answer. A second purchase
  // while one is under way is ignored: the first one's answer is the only one.
  void Purchase(int iProductNo, Action<bool> actionDone);
  bool IsPurchasing() const { return _bPurchasing; }

  // Everything a request may carry, as it stands now.
  static RequestValues Values();

  int _iDeleteMsgNo = -1;
  int _iAreaSellPointNumber = -1;
  std::string _strManagerCode;
  std::string _strCouponCode;
  std::string _strErrNo;
  bool _bErrorSkip = false;

 private:
  // What one request carries to its reply: the kind's own values and actions.
  struct Ticket {
    SERVER_STATE kind{};
    Action<> affterAction;
    int iMsgNo = -1;
    int iProductNo = 0;
    Action<> actionDone;
    Action<> actionFailed;
    Action<bool> actionResult;
    Action<std::string, std::string> actionCode;
    Action<Json> actionNotify;
  };

  void SendTicket(Ticket ticket);
  void RecieveTicket(int iTicket, SERVER_STATE eServerState, std::string strDecoding, Action<> action);
  void FailedTicket(int iTicket, SERVER_STATE eServerState);
  // The request's ticket, taken from those waiting.
  Ticket TakeTicket(int iTicket);
  void Dispatch(SERVER_STATE eServerState, const std::string& strDecoding, Ticket& ticket);

  void OnCreated() override;
  void OnDestroyed() override;

  void OnIssue(const Json& reply, const std::string& result);
  void OnUpdate(const Json& reply, const std::string& result);
  void OnSearch(const Json& reply, const std::string& result);
  void OnSearchForConnect(const Json& reply, const std::string& result);
  void OnLogin(const Json& reply, SERVER_STATE kind);
  void LeaveAction();
  void OnListMail(const Json& reply);
  void OnMailCheck(const Json& reply);
  void OnManagerAccept(const Json& reply);
  void OnManagerGetBranch(const Json& reply);

  bool _bSend = false;
  bool _bPurchasing = false;
  Action<> _actionListMail;
  std::map<int, Ticket> _tickets;
  int _iNextTicket = 0;
};

// A reply's member as text: a string as it stands, a number as its decimal text. A member that is missing
// ends the dispatch, as a reply the handler cannot read.
struct MissingMember {
  const char* key;
};
std::string ReplyText(const Json& reply, const char* key);

}  // namespace squeeze
