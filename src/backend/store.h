#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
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

  // SQLite's own check of every page and index.
  bool IsWhole();

 private:
  class Statement;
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
