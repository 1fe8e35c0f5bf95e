#pragma once

#include <sqlite3.h>

#include "backend/store.h"

// The store's own tools for SQL: statements bound by position, and transactions that roll back unless
// committed. Only the store's files include this.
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

}  // namespace squeeze::backend
