#include "backend/store.h"

#include <utility>

#include <sqlite3.h>

#include "backend/digest.h"

namespace squeeze::backend {

// One prepared statement: bound by position, stepped, finalised when it goes.
class Store::Statement {
 public:
  Statement(sqlite3* db, const char* sql) : _db(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr) != SQLITE_OK) Fail();
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(_statement); }

  Statement& Bind(std::string_view text) {
    Check(sqlite3_bind_text(_statement, ++_bound, text.data(), static_cast<int>(text.size()),
                            SQLITE_TRANSIENT));
    return *this;
  }
  Statement& Bind(int64_t number) {
    Check(sqlite3_bind_int64(_statement, ++_bound, number));
    return *this;
  }

  // True while there is a row to read.
  bool Step() {
    const int status = sqlite3_step(_statement);
    if (status == SQLITE_ROW) return true;
    if (status != SQLITE_DONE) Fail();
    return false;
  }
  void Run() {
    while (Step()) {
    }
  }

  int64_t Number(int column) { return sqlite3_column_int64(_statement, column); }
  std::string Text(int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
  }

 private:
  void Check(int status) {
    if (status != SQLITE_OK) Fail();
  }
  [[noreturn]] void Fail() { throw StoreError(sqlite3_errmsg(_db)); }

  sqlite3* _db;
  sqlite3_stmt* _statement = nullptr;
  int _bound = 0;
};

namespace {

// Rolls back unless committed, so that a failure in the middle changes nothing.
class Transaction {
 public:
  explicit Transaction(sqlite3* db) : _db(db) { Run("BEGIN IMMEDIATE"); }
  ~Transaction() {
    if (!_done) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  void Commit() {
    Run("COMMIT");
    _done = true;
  }

 private:
  void Run(const char* sql) {
    if (sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw StoreError(sqlite3_errmsg(_db));
  }
  sqlite3* _db;
  bool _done = false;
};

constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS server (key TEXT PRIMARY KEY, value TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    device_hash TEXT NOT NULL DEFAULT '',
    push_game INTEGER NOT NULL DEFAULT 1,
    push_marketing INTEGER NOT NULL DEFAULT 1,
    lang_code TEXT NOT NULL DEFAULT 'en',
    ads_removed INTEGER NOT NULL DEFAULT 0,
    created TEXT NOT NULL DEFAULT (datetime('now')));
  CREATE TABLE IF NOT EXISTS identities (
    platform_type TEXT NOT NULL,
    platform_hash TEXT NOT NULL,
    account INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    PRIMARY KEY (platform_type, platform_hash));
  CREATE INDEX IF NOT EXISTS identities_of_account ON identities(account);
  CREATE TABLE IF NOT EXISTS saves (
    account INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
    version TEXT NOT NULL UNIQUE,
    device_hash TEXT NOT NULL,
    user_name TEXT NOT NULL,
    franchise_name TEXT NOT NULL,
    xp INTEGER NOT NULL,
    data TEXT NOT NULL,
    updated TEXT NOT NULL DEFAULT (datetime('now')));
)";

}  // namespace

Store::Store(const std::filesystem::path& file) {
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  if (sqlite3_open_v2(file.string().c_str(), &_db, flags, nullptr) != SQLITE_OK) {
    const std::string why = _db ? sqlite3_errmsg(_db) : "out of memory";
    sqlite3_close(_db);
    throw StoreError("cannot open the database: " + why);
  }
  try {
    sqlite3_busy_timeout(_db, 5000);
    Execute("PRAGMA journal_mode = WAL");
    // An acknowledged upload must survive a power cut, so every commit syncs the log.
    Execute("PRAGMA synchronous = FULL");
    Execute("PRAGMA foreign_keys = ON");
    Execute(kSchema);
    Statement insert(_db, "INSERT OR IGNORE INTO server (key, value) VALUES ('salt', ?)");
    insert.Bind(RandomHex(32)).Run();
    Statement salt(_db, "SELECT value FROM server WHERE key = 'salt'");
    if (salt.Step()) _salt = salt.Text(0);
  } catch (...) {
    sqlite3_close(_db);
    throw;
  }
}

Store::~Store() { sqlite3_close(_db); }

void Store::Execute(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string why = message ? message : sqlite3_errmsg(_db);
    sqlite3_free(message);
    throw StoreError(why);
  }
}

std::optional<int64_t> Store::FindIdentity(std::string_view type, std::string_view platformHash) {
  const std::lock_guard lock(_mutex);
  Statement find(_db, "SELECT account FROM identities WHERE platform_type = ? AND platform_hash = ?");
  if (!find.Bind(type).Bind(platformHash).Step()) return std::nullopt;
  return find.Number(0);
}

int64_t Store::SignUp(std::string_view type, std::string_view platformHash, std::string_view deviceHash) {
  const std::lock_guard lock(_mutex);
  Transaction transaction(_db);
  Statement find(_db, "SELECT account FROM identities WHERE platform_type = ? AND platform_hash = ?");
  if (find.Bind(type).Bind(platformHash).Step()) return find.Number(0);
  Statement account(_db, "INSERT INTO accounts (device_hash) VALUES (?)");
  account.Bind(deviceHash).Run();
  const int64_t id = sqlite3_last_insert_rowid(_db);
  Statement identity(_db, "INSERT INTO identities (platform_type, platform_hash, account) VALUES (?, ?, ?)");
  identity.Bind(type).Bind(platformHash).Bind(id).Run();
  transaction.Commit();
  return id;
}

std::optional<Account> Store::FindAccount(int64_t id) {
  const std::lock_guard lock(_mutex);
  Statement find(_db,
                 "SELECT device_hash, push_game, push_marketing, ads_removed FROM accounts WHERE id = ?");
  if (!find.Bind(id).Step()) return std::nullopt;
  return Account{.id = id,
                 .deviceHash = find.Text(0),
                 .pushGame = static_cast<int>(find.Number(1)),
                 .pushMarketing = static_cast<int>(find.Number(2)),
                 .adsRemoved = find.Number(3) != 0};
}

void Store::BindDevice(int64_t id, std::string_view deviceHash) {
  const std::lock_guard lock(_mutex);
  Statement bind(_db, "UPDATE accounts SET device_hash = ? WHERE id = ? AND device_hash = ''");
  bind.Bind(deviceHash).Bind(id).Run();
}

bool Store::LinkIdentity(int64_t id, std::string_view type, std::string_view platformHash) {
  const std::lock_guard lock(_mutex);
  Transaction transaction(_db);
  Statement find(_db, "SELECT account FROM identities WHERE platform_type = ? AND platform_hash = ?");
  if (find.Bind(type).Bind(platformHash).Step()) return find.Number(0) == id;
  Statement link(_db, "INSERT INTO identities (platform_type, platform_hash, account) VALUES (?, ?, ?)");
  link.Bind(type).Bind(platformHash).Bind(id).Run();
  transaction.Commit();
  return true;
}

void Store::DeleteAccount(int64_t id) {
  const std::lock_guard lock(_mutex);
  Transaction transaction(_db);
  // The cascade takes its identities and its save; AUTOINCREMENT keeps the id from ever coming back.
  Statement remove(_db, "DELETE FROM accounts WHERE id = ?");
  remove.Bind(id).Run();
  transaction.Commit();
}

void Store::SetPush(int64_t id, int game, int marketing) {
  const std::lock_guard lock(_mutex);
  Statement set(_db, "UPDATE accounts SET push_game = ?, push_marketing = ? WHERE id = ?");
  set.Bind(int64_t{game}).Bind(int64_t{marketing}).Bind(id).Run();
}

void Store::SetLanguage(int64_t id, std::string_view code) {
  const std::lock_guard lock(_mutex);
  Statement set(_db, "UPDATE accounts SET lang_code = ? WHERE id = ?");
  set.Bind(code).Bind(id).Run();
}

std::optional<SaveSummary> Store::FindSave(int64_t id) {
  const std::lock_guard lock(_mutex);
  Statement find(_db,
                 "SELECT device_hash, version, user_name, franchise_name, xp FROM saves WHERE account = ?");
  if (!find.Bind(id).Step()) return std::nullopt;
  return SaveSummary{.deviceHash = find.Text(0),
                     .version = find.Text(1),
                     .userName = find.Text(2),
                     .franchiseName = find.Text(3),
                     .xp = find.Number(4)};
}

std::optional<Save> Store::ReadSave(int64_t id) {
  const std::lock_guard lock(_mutex);
  Statement find(_db, "SELECT data, version FROM saves WHERE account = ?");
  if (!find.Bind(id).Step()) return std::nullopt;
  return Save{.data = find.Text(0), .version = find.Text(1)};
}

struct Store::PendingSave {
  int64_t id;
  const SaveUpload& upload;
  std::string version;
  std::exception_ptr failure;
  bool done = false;
};

std::string Store::WriteSave(int64_t id, const SaveUpload& upload) {
  PendingSave mine{id, upload};
  std::unique_lock lock(_pendingMutex);
  _pending.push_back(&mine);
  // Whoever finds no commit under way writes all that wait, its own included; the others sleep meanwhile.
  while (!mine.done) {
    if (_committing) {
      _committed.wait(lock);
      continue;
    }
    _committing = true;
    const std::vector<PendingSave*> batch = std::exchange(_pending, {});
    lock.unlock();
    CommitSaves(batch);
    lock.lock();
    _committing = false;
    for (PendingSave* save : batch) save->done = true;
    _committed.notify_all();
  }
  if (mine.failure) std::rethrow_exception(mine.failure);
  return mine.version;
}

void Store::CommitSaves(const std::vector<PendingSave*>& batch) {
  const std::lock_guard lock(_mutex);
  try {
    Transaction transaction(_db);
    for (PendingSave* save : batch) {
      // Each upload on its own savepoint, so that one that fails takes none of the others with it.
      Execute("SAVEPOINT upload");
      try {
        for (;;) {
          save->version = RandomHex(16);
          Statement taken(_db, "SELECT 1 FROM saves WHERE version = ?");
          if (!taken.Bind(save->version).Step()) break;  // one chance in 2^128, but unique means unique
        }
        Statement write(
            _db,
            "INSERT OR REPLACE INTO saves (account, version, device_hash, user_name, franchise_name,"
            " xp, data, updated) VALUES (?, ?, ?, ?, ?, ?, ?, datetime('now'))");
        write.Bind(save->id)
            .Bind(save->version)
            .Bind(save->upload.deviceHash)
            .Bind(save->upload.userName)
            .Bind(save->upload.franchiseName)
            .Bind(save->upload.xp)
            .Bind(save->upload.data)
            .Run();
        Execute("RELEASE upload");
      } catch (const StoreError&) {
        save->failure = std::current_exception();
        Execute("ROLLBACK TO upload");
        Execute("RELEASE upload");
      }
    }
    transaction.Commit();
  } catch (...) {
    // Nothing of the batch was kept, and every upload of it hears so.
    for (PendingSave* save : batch) save->failure = std::current_exception();
  }
}

bool Store::IsWhole() {
  const std::lock_guard lock(_mutex);
  Statement check(_db, "PRAGMA integrity_check");
  return check.Step() && check.Text(0) == "ok";
}

}  // namespace squeeze::backend
