/*
 * Opens the SQLite database, lays out its tables, and keeps accounts, identities and saves over
 * one shared connection. The account methods and save lookups hold _mutex for their whole length,
 * so what they read still holds when they write. Uploads go another way: WriteSave queues them
 * under _pendingMutex, one of the waiting threads takes the whole queue, and CommitSaves writes it
 * under _mutex in a single transaction. The two mutexes are not held together. _mutex is not
 * recursive, so a method that holds it must not call another that locks it.
 */
#include "backend/store.h"

#include <utility>

#include "backend/digest.h"
#include "backend/store_sql.h"

namespace squeeze::backend {

namespace {

// Runs at every open, so each statement must tolerate what already exists; IF NOT EXISTS also
// means that a column added here does not reach a table made earlier. The keys carry rules the
// methods rely on: one save an account, one account an identity, one manager a stand.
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
  CREATE TABLE IF NOT EXISTS mail (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    type INTEGER NOT NULL,
    from_id TEXT NOT NULL,
    from_name TEXT NOT NULL,
    branch_no INTEGER NOT NULL,
    gift_type INTEGER NOT NULL,
    gift_obj INTEGER NOT NULL,
    gift_qty INTEGER NOT NULL,
    message TEXT NOT NULL,
    sent TEXT NOT NULL DEFAULT (datetime('now')));
  CREATE INDEX IF NOT EXISTS mail_of_account ON mail(account, id);
  CREATE TABLE IF NOT EXISTS coupons (
    code TEXT PRIMARY KEY,
    gift_type INTEGER NOT NULL,
    gift_obj INTEGER NOT NULL,
    gift_qty INTEGER NOT NULL,
    message TEXT NOT NULL,
    ends TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS coupon_uses (
    code TEXT NOT NULL,
    account INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    PRIMARY KEY (code, account));
  CREATE TABLE IF NOT EXISTS manager_codes (
    code TEXT PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    branch_no INTEGER NOT NULL,
    UNIQUE (account, branch_no));
  CREATE TABLE IF NOT EXISTS managers (
    owner INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    branch_no INTEGER NOT NULL,
    manager INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    PRIMARY KEY (owner, branch_no));
  CREATE INDEX IF NOT EXISTS managers_of_manager ON managers(manager);
  CREATE TABLE IF NOT EXISTS notices (id INTEGER PRIMARY KEY AUTOINCREMENT, url TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS operator (key TEXT PRIMARY KEY, value TEXT NOT NULL);
)";

}  // namespace

Store::Store(const std::filesystem::path& file) {
  // A folder that cannot be made is not reported here: the open below then fails and gives the
  // reason.
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  // SQLite may hand back a handle even when opening fails. It holds the message, so the text is
  // copied before the close; closing a null handle does nothing.
  if (sqlite3_open_v2(file.string().c_str(), &_db, flags, nullptr) != SQLITE_OK) {
    const std::string why = _db ? sqlite3_errmsg(_db) : "out of memory";
    sqlite3_close(_db);
    throw StoreError("cannot open the database: " + why);
  }
  // The destructor does not run for a constructor that throws, so the handler below has to close
  // the connection itself.
  try {
    sqlite3_busy_timeout(_db, 5000);
    Execute("PRAGMA journal_mode = WAL");
    // An acknowledged upload must survive a power cut, so every commit syncs the log.
    Execute("PRAGMA synchronous = FULL");
    // SQLite enforces foreign keys only where a connection asks for it, and ignores the request
    // inside a transaction. Without this line no ON DELETE CASCADE would run.
    Execute("PRAGMA foreign_keys = ON");
    Execute(kSchema);
    // Only the first open stores its random value; later ones are ignored and the kept salt is
    // read back. A changed salt would stop new hashes from matching the stored ones.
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

// Takes no lock: the constructor calls it before the store is shared, and CommitSaves while
// holding _mutex.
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

// Looks the identity up again under the lock that covers the inserts, since an earlier
// FindIdentity has already let its lock go. Of two simultaneous sign-ups the second gets the first
// one's account, and its deviceHash is not used.
int64_t Store::SignUp(std::string_view type, std::string_view platformHash, std::string_view deviceHash) {
  const std::lock_guard lock(_mutex);
  Transaction transaction(_db);
  Statement find(_db, "SELECT account FROM identities WHERE platform_type = ? AND platform_hash = ?");
  if (find.Bind(type).Bind(platformHash).Step()) return find.Number(0);
  Statement account(_db, "INSERT INTO accounts (device_hash) VALUES (?)");
  account.Bind(deviceHash).Run();
  // Must be read before the next insert, which would replace it with the rowid of the identity.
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

// The condition on an empty hash makes the first binding win: a later call, or one for an unknown
// id, changes nothing.
void Store::BindDevice(int64_t id, std::string_view deviceHash) {
  const std::lock_guard lock(_mutex);
  Statement bind(_db, "UPDATE accounts SET device_hash = ? WHERE id = ? AND device_hash = ''");
  bind.Bind(deviceHash).Bind(id).Run();
}

// Linking an identity the account already holds answers true and writes nothing, so a repeated
// call is harmless.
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
  // The cascade also takes its mail, coupon uses and manager codes, and its rows in managers on
  // either side, so a stand it managed for someone else becomes free again.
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

// Lives on the stack of its WriteSave call, while the queue and the batch hold bare pointers to
// it. That call cannot return before done is set, which also keeps the upload's views alive.
struct Store::PendingSave {
  int64_t id;
  const SaveUpload& upload;
  std::string version;
  std::exception_ptr failure;
  bool done = false;
};

// Say A is committing when B and C arrive: both queue and sleep. A finishes and wakes them, B
// takes the queue and writes both saves, and C wakes to find its own done. CommitSaves stores
// failures instead of throwing them, so _committing is cleared and the sleepers are woken.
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
        // The check matters because the write below is INSERT OR REPLACE: a version already in use
        // would delete the other account's row. It also sees versions written earlier in this
        // batch.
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
        // ROLLBACK TO undoes the upload but leaves the savepoint open, hence the RELEASE after it.
        // If either fails, the error leaves this handler for the outer one and the whole batch
        // fails.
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

// The check answers a single row "ok" for a sound database and rows describing the problems
// otherwise. It reads the whole file under the lock, so other calls wait meanwhile.
bool Store::IsWhole() {
  const std::lock_guard lock(_mutex);
  Statement check(_db, "PRAGMA integrity_check");
  return check.Step() && check.Text(0) == "ok";
}

}  // namespace squeeze::backend
