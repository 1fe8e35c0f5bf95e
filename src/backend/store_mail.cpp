// The store's mail, coupons, manager codes and the operator's settings.
#include "backend/digest.h"
#include "backend/store.h"
#include "backend/store_sql.h"

namespace squeeze::backend {

// ---- Mail

namespace {

// Expects the caller to hold _mutex and to own the transaction, so that a mail can be part of a
// larger change. The number and sent fields of the entry are ignored: the database assigns the id
// and the time. The binds follow the order of the column list.
void InsertMail(sqlite3* db, int64_t account, const MailEntry& mail) {
  Store::Statement insert(
      db,
      "INSERT INTO mail (account, type, from_id, from_name, branch_no, gift_type, gift_obj,"
      " gift_qty, message) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
  insert.Bind(account)
      .Bind(int64_t{mail.type})
      .Bind(mail.fromId)
      .Bind(mail.fromName)
      .Bind(mail.branchNo)
      .Bind(int64_t{mail.gift.kind})
      .Bind(mail.gift.object)
      .Bind(mail.gift.quantity)
      .Bind(mail.message)
      .Run();
}

}  // namespace

int64_t Store::PostMail(int64_t account, const MailEntry& mail) {
  const std::lock_guard lock(_mutex);
  Transaction transaction(_db);
  InsertMail(_db, account, mail);
  // Belongs to the connection, not to this call; it is this mail's number only because the lock
  // keeps other inserts out.
  const int64_t number = sqlite3_last_insert_rowid(_db);
  transaction.Commit();
  return number;
}

int64_t Store::PostMailToAll(const MailEntry& mail) {
  const std::lock_guard lock(_mutex);
  Transaction transaction(_db);
  // The ids are gathered before the first insert, so no read is in progress while mail is written.
  // One transaction covers them all: either every account gets the mail or none does.
  Statement accounts(_db, "SELECT id FROM accounts ORDER BY id");
  std::vector<int64_t> ids;
  while (accounts.Step()) ids.push_back(accounts.Number(0));
  for (const int64_t id : ids) InsertMail(_db, id, mail);
  transaction.Commit();
  return static_cast<int64_t>(ids.size());
}

// To page through a mailbox, pass the lowest number of one page as the next `below`. With mails 3,
// 5 and 9 and a count of 2, below 0 gives 9 and 5, below 5 gives 3, and below 3 gives nothing. A
// negative count would lift the limit, as SQLite reads it.
std::vector<MailEntry> Store::ListMail(int64_t account, int64_t below, int count) {
  const std::lock_guard lock(_mutex);
  Statement list(
      _db,
      "SELECT id, type, from_id, from_name, branch_no, gift_type, gift_obj, gift_qty, message, sent"
      " FROM mail WHERE account = ? AND (? = 0 OR id < ?) ORDER BY id DESC LIMIT ?");
  list.Bind(account).Bind(below).Bind(below).Bind(int64_t{count});
  std::vector<MailEntry> mails;
  while (list.Step()) {
    mails.push_back({.number = list.Number(0),
                     .type = static_cast<int>(list.Number(1)),
                     .fromId = list.Text(2),
                     .fromName = list.Text(3),
                     .branchNo = list.Number(4),
                     .gift = {static_cast<int>(list.Number(5)), list.Number(6), list.Number(7)},
                     .message = list.Text(8),
                     .sent = list.Text(9)});
  }
  return mails;
}

// Stops at the first match, which the index on account finds without reading the mailbox.
bool Store::HasMail(int64_t account) {
  const std::lock_guard lock(_mutex);
  Statement find(_db, "SELECT 1 FROM mail WHERE account = ? LIMIT 1");
  return find.Bind(account).Step();
}

bool Store::DeleteMail(int64_t account, int64_t number) {
  const std::lock_guard lock(_mutex);
  // Mail numbers run across all accounts, so the account is part of the condition: another
  // account's number deletes nothing and answers false.
  Statement remove(_db, "DELETE FROM mail WHERE account = ? AND id = ?");
  remove.Bind(account).Bind(number).Run();
  return sqlite3_changes(_db) > 0;
}

// ---- Coupons

void Store::PutCoupon(const Coupon& coupon) {
  // A coupon with the same code is replaced, but coupon_uses is left alone: an account that used
  // the old one cannot use the new one.
  const std::lock_guard lock(_mutex);
  Statement put(_db,
                "INSERT OR REPLACE INTO coupons (code, gift_type, gift_obj, gift_qty, message, ends)"
                " VALUES (?, ?, ?, ?, ?, ?)");
  put.Bind(coupon.code)
      .Bind(int64_t{coupon.gift.kind})
      .Bind(coupon.gift.object)
      .Bind(coupon.gift.quantity)
      .Bind(coupon.message)
      .Bind(coupon.ends)
      .Run();
}

bool Store::RemoveCoupon(std::string_view code) {
  const std::lock_guard lock(_mutex);
  Transaction transaction(_db);
  Statement remove(_db, "DELETE FROM coupons WHERE code = ?");
  remove.Bind(code).Run();
  const bool removed = sqlite3_changes(_db) > 0;
  // Its uses stay: the same code made again later is still used by those who used it.
  transaction.Commit();
  return removed;
}

std::vector<Coupon> Store::Coupons() {
  const std::lock_guard lock(_mutex);
  Statement list(_db, "SELECT code, gift_type, gift_obj, gift_qty, message, ends FROM coupons ORDER BY code");
  std::vector<Coupon> coupons;
  while (list.Step())
    coupons.push_back({list.Text(0),
                       {static_cast<int>(list.Number(1)), list.Number(2), list.Number(3)},
                       list.Text(4),
                       list.Text(5)});
  return coupons;
}

// The code is matched exactly, so it has to arrive in the capitals it was stored in. Dates compare
// as text, which works because both run from year to second at fixed width. A coupon ending at
// "2030-01-01 00:00:00" is refused at that very second, and an ended one answers Unknown just like
// a missing one.
CouponUse Store::UseCoupon(int64_t account, std::string_view code, std::string_view now) {
  const std::lock_guard lock(_mutex);
  Transaction transaction(_db);
  Statement find(_db,
                 "SELECT gift_type, gift_obj, gift_qty, message FROM coupons"
                 " WHERE code = ? AND (ends = '' OR ends > ?)");
  if (!find.Bind(code).Bind(now).Step()) return CouponUse::Unknown;
  MailEntry mail{.type = 1,
                 .fromName = "",
                 .gift = {static_cast<int>(find.Number(0)), find.Number(1), find.Number(2)},
                 .message = find.Text(3)};
  Statement use(_db, "INSERT OR IGNORE INTO coupon_uses (code, account) VALUES (?, ?)");
  use.Bind(code).Bind(account).Run();
  // The key on code and account turns a second use into an ignored insert, which counts as 0
  // changes. Testing this before the mail is posted is what limits the gift to one.
  if (sqlite3_changes(_db) == 0) return CouponUse::Used;
  InsertMail(_db, account, mail);
  transaction.Commit();
  return CouponUse::Mailed;
}

// ---- Manager codes

std::string Store::ManagerCode(int64_t account, int64_t branchNo) {
  const std::lock_guard lock(_mutex);
  Transaction transaction(_db);
  Statement find(_db, "SELECT code FROM manager_codes WHERE account = ? AND branch_no = ?");
  // Asking again for the same stand gives the same code, until ResetManagers removes it.
  if (find.Bind(account).Bind(branchNo).Step()) return find.Text(0);
  static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string code;
  for (;;) {
    const std::string random = RandomHex(12);
    code.clear();
    // Six pairs of hex digits give six characters. The pair "2b" is 43, and 43 % 36 is 7, which
    // picks H; "1e" is 30, which picks 4.
    for (size_t i = 0; i < 12; i += 2)
      code += kLetters[std::stoi(random.substr(i, 2), nullptr, 16) % kLetters.size()];
    // The code is the table's primary key, so a duplicate would make the insert fail; another is
    // drawn instead.
    Statement taken(_db, "SELECT 1 FROM manager_codes WHERE code = ?");
    if (!taken.Bind(code).Step()) break;
  }
  Statement insert(_db, "INSERT INTO manager_codes (code, account, branch_no) VALUES (?, ?, ?)");
  insert.Bind(code).Bind(account).Bind(branchNo).Run();
  transaction.Commit();
  return code;
}

// Refusals return before anything is written, and one's own code is reported as Own even when the
// stand is taken. Taken also answers a manager who enters the same code twice.
CodeUse Store::UseManagerCode(int64_t manager, std::string_view code, int rewarded,
                              const std::function<MailEntry(const CodeUse&)>& ownerMail,
                              const MailEntry& reward) {
  const std::lock_guard lock(_mutex);
  Transaction transaction(_db);
  Statement find(_db, "SELECT account, branch_no FROM manager_codes WHERE code = ?");
  if (!find.Bind(code).Step()) return {};
  CodeUse use{CodeUse::Accepted, find.Number(0), find.Number(1)};
  if (use.owner == manager) return {CodeUse::Own, use.owner, use.branchNo};
  Statement taken(_db, "SELECT 1 FROM managers WHERE owner = ? AND branch_no = ?");
  if (taken.Bind(use.owner).Bind(use.branchNo).Step()) return {CodeUse::Taken, use.owner, use.branchNo};
  Statement link(_db, "INSERT INTO managers (owner, branch_no, manager) VALUES (?, ?, ?)");
  link.Bind(use.owner).Bind(use.branchNo).Bind(manager).Run();
  // ownerMail runs with _mutex held, so it must not call the store: that would lock the mutex a
  // second time. If it throws, Commit is not reached.
  InsertMail(_db, use.owner, ownerMail(use));
  Statement count(_db, "SELECT COUNT(*) FROM managers WHERE manager = ?");
  count.Bind(manager).Step();
  // The link is already inserted, so the count includes this stand. With rewarded at 3, the third
  // stand counts 3 and earns the mail, while the fourth counts 4 and does not; 0 rewards none.
  if (count.Number(0) <= rewarded) InsertMail(_db, manager, reward);
  transaction.Commit();
  return use;
}

std::vector<Branch> Store::Branches(int64_t owner) {
  const std::lock_guard lock(_mutex);
  Statement list(_db, "SELECT branch_no, manager FROM managers WHERE owner = ? ORDER BY branch_no");
  list.Bind(owner);
  std::vector<Branch> branches;
  while (list.Step()) branches.push_back({list.Number(0), list.Number(1)});
  return branches;
}

int64_t Store::ManagedCount(int64_t manager) {
  const std::lock_guard lock(_mutex);
  Statement count(_db, "SELECT COUNT(*) FROM managers WHERE manager = ?");
  // COUNT yields a row even when nothing matches, so the result of Step needs no test and an
  // account that manages no stand gets 0.
  count.Bind(manager).Step();
  return count.Number(0);
}

void Store::ResetManagers(int64_t owner) {
  const std::lock_guard lock(_mutex);
  Transaction transaction(_db);
  // Each statement takes the owner as its one parameter, which lets the loop bind them alike. Only
  // mail of type 2 goes, so gifts, purchases and manager rewards stay in the mailbox. One
  // transaction keeps a code from outliving its links.
  for (const char* sql :
       {"DELETE FROM manager_codes WHERE account = ?", "DELETE FROM managers WHERE owner = ?",
        "DELETE FROM mail WHERE account = ? AND type = 2"}) {
    Statement remove(_db, sql);
    remove.Bind(owner).Run();
  }
  transaction.Commit();
}

void Store::SetAdsRemoved(int64_t account) {
  const std::lock_guard lock(_mutex);
  Statement set(_db, "UPDATE accounts SET ads_removed = 1 WHERE id = ?");
  set.Bind(account).Run();
}

// ---- The operator's settings

int64_t Store::AddNotice(std::string_view url) {
  const std::lock_guard lock(_mutex);
  Statement insert(_db, "INSERT INTO notices (url) VALUES (?)");
  insert.Bind(url).Run();
  return sqlite3_last_insert_rowid(_db);
}

bool Store::RemoveNotice(int64_t number) {
  const std::lock_guard lock(_mutex);
  Statement remove(_db, "DELETE FROM notices WHERE id = ?");
  remove.Bind(number).Run();
  return sqlite3_changes(_db) > 0;
}

std::vector<Notice> Store::Notices() {
  const std::lock_guard lock(_mutex);
  // Ids only grow, so this order is oldest first.
  Statement list(_db, "SELECT id, url FROM notices ORDER BY id");
  std::vector<Notice> notices;
  while (list.Step()) notices.push_back({list.Number(0), list.Text(1)});
  return notices;
}

std::string Store::OperatorValue(std::string_view key) {
  const std::lock_guard lock(_mutex);
  Statement find(_db, "SELECT value FROM operator WHERE key = ?");
  return find.Bind(key).Step() ? find.Text(0) : std::string();
}

void Store::SetOperatorValue(std::string_view key, std::string_view value) {
  const std::lock_guard lock(_mutex);
  // Deleting instead of storing an empty text leaves one form of unset, which OperatorValue reads
  // back as an empty string.
  if (value.empty()) {
    Statement remove(_db, "DELETE FROM operator WHERE key = ?");
    remove.Bind(key).Run();
    return;
  }
  Statement set(_db, "INSERT OR REPLACE INTO operator (key, value) VALUES (?, ?)");
  set.Bind(key).Bind(value).Run();
}

}  // namespace squeeze::backend
