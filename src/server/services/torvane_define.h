#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/save/save_files.h"

namespace squeeze {

// The server's fixed tables: the request kinds, the platforms, and where requests go.
class TorvaneDefine {
 public:
  enum class PLATFORM_TYPE {
    NONE = -1,
    DEVICE = 1,
    GOOGLE = 2,
    APPLE = 3,
    FACEBOOK = 4,
    KAKAO = 5,
    KRAVENT = 6
  };
  enum class STORE_NO { GOOGLE = 1, APPLE = 2, ONE = 3 };
  enum class PUSH_TYPE { GOOGLE = 1, APPLE = 2 };
  // The number of a kind is what the pipeline carries back with its reply.
  enum class SERVER_STATE {
    ISSUE = 0,
    UPDATE = 1,
    SEARCH = 2,
    SEARCH_USERID_FOR_GOOGLE_CONNECT = 3,
    SIGNUP = 4,
    ASSIGN = 5,
    LEAVE = 6,
    RESET = 7,
    LOGIN = 8,
    LOGIN_INGAME = 9,
    CHEAT = 10,
    NOTIFY = 11,
    CHECK_GAMEDATA = 12,
    GET_GAMEDATA = 13,
    GET_GAMEDATA_INGAME = 14,
    GET_GAMEDATA_CHECK = 15,
    SET_GAMEDATA = 16,
    SET_GAMEDATA_TITLE_GUEST = 17,
    SET_GAMEDATA_TITLE_GOOGLE = 18,
    SET_GAMEDATA_GOOGLE_ASSIGN = 19,
    SET_GAMEDATA_LOADING = 20,
    SET_OPTION = 21,
    MANAGER_REQUEST = 22,
    MANAGER_ACCEPT = 23,
    MANAGER_GET_BRANCH = 24,
    MSG_ALBA = 25,
    SET_ALARM = 29,
    LANGUAGE = 30,
    PLATFORM = 31,
    PLATFORM_ASSIGN = 32,
    FACEBOOK = 33,
    LINKAGE_CODE = 34,
    LINKAGE_CHECK = 35,
    LINKAGE_USER = 36,
    LINKAGE_ASSIGN = 37,
    SET_COUPON = 38,
    SET_REVIEW = 39,
    SHARE_BUDDY = 40,
    BUDDY_LIST_F = 41,
    BUDDY_LIST_SVR_F = 42,
    LIST_MAIL = 43,
    DEL_MAIL = 44,
    NEW_MAIL = 45,
    MAIL_CHECK = 46,
    // A product sold for money, which our server delivers by mail without taking any.
    PURCHASE = 47,
  };

  // The members of the combined save object, in its order.
  static constexpr std::span<const std::string_view> _strGameDataFile{SaveFiles::kGameFiles};

  // The page file of a key such as "1_1", or "" for a key that names none.
  static std::string_view GetPage(std::string_view strKey);
  static int GetPlatformType() { return static_cast<int>(PLATFORM_TYPE::GOOGLE); }
  static int GetStoreNo() { return static_cast<int>(STORE_NO::GOOGLE); }

  // The game-data kinds, which ServerGameDataManager sends and dispatches.
  static bool IsGameDataKind(SERVER_STATE kind) {
    return kind >= SERVER_STATE::CHECK_GAMEDATA && kind <= SERVER_STATE::SET_GAMEDATA_LOADING;
  }

  // The address that the application check and the version check go to, ending in "/": the game's own
  // embedded server unless the player named another. The update reply names the one for everything else.
  static void SetServer(std::string url);
  static const std::string& Server() { return _strServer; }

 private:
  static inline std::string _strServer;
};

using SERVER_STATE = TorvaneDefine::SERVER_STATE;

}  // namespace squeeze
