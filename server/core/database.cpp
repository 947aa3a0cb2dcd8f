/*
 * Wraps one SQLite connection. The constructor creates a missing file, turns away an empty or
 * damaged one and sets the connection up. Each query then makes a Statement, binds its values from
 * left to right, and steps through the rows, reading columns in the same order. Result codes go
 * through Check, which turns failures into exceptions, and an exception that leaves a
 * Transaction's scope rolls it back.
 */
#include "server/core/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>

#include "server/core/files.h"

namespace tumblo::server {
namespace {

// Another program may have the file open for a moment.
constexpr int kBusyMilliseconds = 5000;

void Check(sqlite3* connection, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  // There is no connection when SQLite could not even allocate one.
  const char* file = connection ? sqlite3_db_filename(connection, "main") : nullptr;
  const char* hint = result == SQLITE_IOERR ? " (is the disk full?)" : "";
  throw std::runtime_error(fmt::format("{}: {}{}", file ? file : "database", sqlite3_errmsg(connection), hint));
}

// Damage would otherwise show only as requests that fail for ever. The file is left as it is, to be rescued.
void RequireSound(sqlite3* connection, const std::filesystem::path& file) {
  // A value other than 0 makes sqlite3_exec stop and return SQLITE_ABORT, so that code below means
  // that the check has found damage.
  const auto stop_at_a_finding = [](void*, int, char** row, char**) { return int(std::string_view(row[0]) != "ok"); };
  const int result = sqlite3_exec(connection, "PRAGMA quick_check(1)", stop_at_a_finding, nullptr, nullptr);
  if (result == SQLITE_ABORT || result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
    throw std::runtime_error(
        fmt::format("{} is damaged; put a copy of it back, or move it away to start afresh", file.string()));
  }
  // Other failures, such as a file that stays locked, are reported as they are and not as damage.
  Check(connection, result);
}

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

Connection Open(const std::filesystem::path& file) {
  sqlite3* connection = nullptr;
  // Without SQLITE_OPEN_CREATE, a missing file is an error and is not silently replaced by an
  // empty database.
  const int result = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
  // SQLite usually hands out a connection even when opening fails, so it is owned before the check
  // can throw.
  Connection owned(connection, sqlite3_close);
  Check(connection, result);
  return owned;
}

// A new database is put in place with its header written, so a file that is empty has lost what it held. It is
// made private first: SQLite would make it readable by everyone, and its journals take after it.
void MakeDatabase(const std::filesystem::path& file) {
  const std::filesystem::path draft = file.string() + ".new";
  // Journals left by an interrupted attempt must not be applied to the new draft.
  for (const char* journal : {"-wal", "-shm"}) std::filesystem::remove(draft.string() + journal);
  WritePrivateFile(draft, "");
  {
    // The inner block closes the connection before the rename, while its journals still match the
    // draft's name.
    const Connection connection = Open(draft);
    // Switching to WAL writes the header, which makes the file longer than 0 bytes.
    Check(connection.get(), sqlite3_exec(connection.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr));
  }
  std::filesystem::rename(draft, file);
}

}  // namespace

// IMMEDIATE takes the write lock at once, so any wait for another writer happens here and not at a
// later write.
Database::Transaction::Transaction(Database& database) : database_(database) { database_.RunScript("BEGIN IMMEDIATE"); }

Database::Transaction::~Transaction() {
  sqlite3* connection = database_.connection_.get();
  // Autocommit is back on after a commit, or when SQLite has itself rolled back after an error;
  // then nothing is left to undo. The result is ignored because a destructor must not throw.
  if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() { database_.RunScript("COMMIT"); }

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
  if (!exists(file)) MakeDatabase(file);
  if (std::filesystem::is_empty(file)) {
    throw std::runtime_error(
        fmt::format("{} is empty; put a copy of it back, or move it away to start afresh", file.string()));
  }
  connection_ = Open(file);
  sqlite3* connection = connection_.get();
  // Set before the first query, so that the check below already waits for a lock.
  sqlite3_busy_timeout(connection, kBusyMilliseconds);
  RequireSound(connection, file);
  // In WAL mode, NORMAL may lose the latest commits in a power cut but does not damage the file.
  RunScript("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
}

void Database::RunScript(Sql script) {
  Check(connection_.get(), sqlite3_exec(connection_.get(), script.text, nullptr, nullptr, nullptr));
}

// SQLite keeps the count of the last INSERT, UPDATE or DELETE that finished, and a SELECT does not
// reset it.
int Database::ChangedRows() const { return sqlite3_changes(connection_.get()); }

Database::Statement::Statement(sqlite3* connection, Sql sql)
    : connection_(connection), statement_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* statement = nullptr;
  Check(connection_, sqlite3_prepare_v2(connection_, sql.text, -1, &statement, nullptr));
  statement_.reset(statement);
}

void Database::Statement::Bind(std::int64_t number) {
  // SQLite numbers parameters from 1, hence the increment first; columns start at 0.
  Check(connection_, sqlite3_bind_int64(statement_.get(), ++parameter_, number));
}

void Database::Statement::Bind(std::string_view text) {
  // A null pointer would bind NULL, not an empty text.
  const char* bytes = text.empty() ? "" : text.data();
  Check(connection_,
        sqlite3_bind_text64(statement_.get(), ++parameter_, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool Database::Statement::NextRow() {
  const int result = sqlite3_step(statement_.get());
  Check(connection_, result);
  column_ = 0;
  return result == SQLITE_ROW;
}

std::int64_t Database::Statement::ReadNumber() { return sqlite3_column_int64(statement_.get(), column_++); }

std::string Database::Statement::ReadText() {
  const int column = column_++;
  // Read as a blob, so zero bytes survive; the pointer is null for NULL and for an empty value.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(statement_.get(), column)) : std::string();
}

}  // namespace tumblo::server
