#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace squeeze::backend {

// The database could not be opened, read or written. The page answers with error 99 and nothing is half
// done: every change is one transaction.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Account {
  int64_t id = 0;
  std::string deviceHash;  // "" until the first login binds a profile account to its device
  int pushGame = 1;
  int pushMarketing = 1;
  bool adsRemoved = false;
};

// What a search shows of an account and what a login compares.
struct SaveSummary {
  std::string deviceHash;  // of the device that uploaded it
  std::string version;
  std::string userName;
  std::string franchiseName;
  int64_t xp = 0;
};

struct Save {
  std::string data;  // the JSON text exactly as it was uploaded
  std::string version;
};

struct SaveUpload {
  std::string_view data;
  std::string_view deviceHash;
  std::string_view userName;
  std::string_view franchiseName;
  int64_t xp = 0;
};

// One mail of an account's mailbox. A gift is its kind, object and quantity, as the game grants them.
struct Gift {
  int kind = 0;  // 102 gold, 104 CP, 106 an ingredient, 107 an item; 0 none
  int64_t object = 0;
  int64_t quantity = 0;
};

struct MailEntry {
  int64_t number = 0;
  int type = 0;  // 1 gift, 2 manager, 3 purchase, 4 manager reward
  std::string fromId;
  std::string fromName;
  int64_t branchNo = 0;
  Gift gift;
  std::string message;
  std::string sent;  // "YYYY-MM-DD HH:MM:SS", UTC
};

struct Coupon {
  std::string code;  // in capitals
  Gift gift;
  std::string message;
  std::string ends;  // "YYYY-MM-DD HH:MM:SS" UTC, or "" for never
};

enum class CouponUse { Mailed, Unknown, Used };

// What happened when a code was entered.
struct CodeUse {
  enum Outcome { Accepted, Unknown, Own, Taken } outcome = Unknown;
  int64_t owner = 0;
  int64_t branchNo = 0;
};

struct Branch {
  int64_t branchNo = 0;
  int64_t manager = 0;
};

struct Notice {
  int64_t number = 0;
  std::string url;
};

// The server's one database, SQLite in WAL mode with full syncs: a change is on the disk before its page
// answers. Every value goes in as a bound parameter. Any thread may call; calls take turns.
class Store {
 public:
  explicit Store(const std::filesystem::path& file);
  Store(const Store&) = delete;
  ~Store();

  // The server's own random salt for the hashes of device and platform ids, made with the database.
  const std::string& Salt() const { return _salt; }

  std::optional<int64_t> FindIdentity(std::string_view type, std::string_view platformHash);
  // The account of an identity, made new when there is none. A new account gets an id that no account
  // ever had; `deviceHash` binds it at once, or "" leaves that to its first login.
  int64_t SignUp(std::string_view type, std::string_view platformHash, std::string_view deviceHash);
  std::optional<Account> FindAccount(int64_t id);
  void BindDevice(int64_t id, std::string_view deviceHash);
  // False when another account holds the identity.
  bool LinkIdentity(int64_t id, std::string_view type, std::string_view platformHash);
  // The account, its identities and its save.
  void DeleteAccount(int64_t id);
  void SetPush(int64_t id, int game, int marketing);
  void SetLanguage(int64_t id, std::string_view code);

  std::optional<SaveSummary> FindSave(int64_t id);
  std::optional<Save> ReadSave(int64_t id);
  // Replaces the account's save and answers its new version, random and never the same twice. Uploads
  // that arrive together share one commit, and each returns only once that commit is on the disk.
  std::string WriteSave(int64_t id, const SaveUpload& upload);

  // ---- Mail. The number of a new mail is above every number the account's mailbox ever held.
  int64_t PostMail(int64_t account, const MailEntry& mail);
  // Mail posts to every account there is now; answers how many.
  int64_t PostMailToAll(const MailEntry& mail);
  // Newest first, at most `count`, only numbers below `below` unless it is 0.
  std::vector<MailEntry> ListMail(int64_t account, int64_t below, int count);
  bool HasMail(int64_t account);
  // False when the account holds no such mail.
  bool DeleteMail(int64_t account, int64_t number);

  // ---- Coupons, each usable once by each account.
  void PutCoupon(const Coupon& coupon);
  bool RemoveCoupon(std::string_view code);
  std::vector<Coupon> Coupons();
  // Records the use and posts the coupon's gift as one change. `now` is compared with the end.
  CouponUse UseCoupon(int64_t account, std::string_view code, std::string_view now);

  // ---- Manager codes: one fixed code an account and stand, taken by one friend.
  std::string ManagerCode(int64_t account, int64_t branchNo);
  // Links the stand of the code to `manager`, and posts the owner's mail and, for the manager's first
  // `rewarded` stands, a reward: all one change. The mails are made once the owner is known.
  CodeUse UseManagerCode(int64_t manager, std::string_view code, int rewarded,
                         const std::function<MailEntry(const CodeUse&)>& ownerMail, const MailEntry& reward);
  std::vector<Branch> Branches(int64_t owner);
  int64_t ManagedCount(int64_t manager);
  // The codes, managers and manager mail of an account's stands go; what it manages elsewhere stays.
  void ResetManagers(int64_t owner);

  void SetAdsRemoved(int64_t account);

  // ---- What the operator sets while the server runs.
  int64_t AddNotice(std::string_view url);
  bool RemoveNotice(int64_t number);
  std::vector<Notice> Notices();
  // "" when unset.
  std::string OperatorValue(std::string_view key);
  // "" removes it.
  void SetOperatorValue(std::string_view key, std::string_view value);

  // SQLite's own check of every page and index.
  bool IsWhole();

  // The store's own statements, for its files alone (store_sql.h).
  class Statement;

 private:
  struct PendingSave;
  void Execute(const char* sql);
  void CommitSaves(const std::vector<PendingSave*>& batch);

  std::mutex _mutex;
  // Uploads waiting for the next commit, and whether one is being written now.
  std::mutex _pendingMutex;
  std::condition_variable _committed;
  std::vector<PendingSave*> _pending;
  bool _committing = false;
  sqlite3* _db = nullptr;
  std::string _salt;
};

}  // namespace squeeze::backend
