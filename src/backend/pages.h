#pragma once

#include <string_view>

#include "backend/call.h"

namespace squeeze::backend {

using Handler = Reply (*)(const Call& call);

// The handler of a page file name such as "1_issue.php", or none for a page this server does not offer.
Handler FindHandler(std::string_view page);

// The handlers, by topic.
Reply Issue(const Call& call);
Reply Update(const Call& call);
Reply Notify(const Call& call);

Reply Search(const Call& call);
Reply SignUp(const Call& call);
Reply Login(const Call& call);
Reply Assign(const Call& call);
Reply Leave(const Call& call);
Reply SetAlarm(const Call& call);
Reply Language(const Call& call);
Reply Reset(const Call& call);

Reply CheckGameData(const Call& call);
Reply GetGameData(const Call& call);
Reply SetGameData(const Call& call);

Reply ListMail(const Call& call);
Reply DeleteMail(const Call& call);
Reply NewMail(const Call& call);
Reply SetCoupon(const Call& call);
Reply ManagerRequest(const Call& call);
Reply ManagerAccept(const Call& call);
Reply ManagerGetBranch(const Call& call);
Reply Purchase(const Call& call);

}  // namespace squeeze::backend
