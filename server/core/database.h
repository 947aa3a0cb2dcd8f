// The server's state, in SQLite. A statement is a literal and its values are bound, so no input can alter one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tumblo::server {

struct Sql {
  consteval Sql(const char* literal) : text(literal) {}

  const char* text;
};

// Values and columns are whole numbers, flags or texts; a text may hold any bytes. Failures throw std::runtime_error.
class Database {
 public:
  // Rolls back unless it is committed.
  class Transaction {
   public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

   private:
    Database& database_;
  };

  explicit Database(const std::filesystem::path& file);

  // Any number of statements that take no values.
  void RunScript(Sql script);

  // Returns the number of rows that it changed.
  int Run(Sql sql, const auto&... values) {
    Rows<>(sql, values...);
    return ChangedRows();
  }

  //   for (const auto& [kind, count] : db.Rows<int, int>("SELECT kind, count FROM fruits WHERE uid = ?", uid))
  template <class... Columns>
  std::vector<std::tuple<Columns...>> Rows(Sql sql, const auto&... values) {
    Statement statement(connection_.get(), sql);
    (statement.Bind(values), ...);
    std::vector<std::tuple<Columns...>> rows;
    while (statement.NextRow()) rows.push_back(std::tuple<Columns...>{statement.Read<Columns>()...});
    return rows;
  }

  // The first row, if there is one.
  template <class... Columns>
  std::optional<std::tuple<Columns...>> Row(Sql sql, const auto&... values) {
    auto rows = Rows<Columns...>(sql, values...);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
  }

  // The only column of the first row, if there is one.
  template <class T>
  std::optional<T> Value(Sql sql, const auto&... values) {
    auto row = Row<T>(sql, values...);
    return row ? std::optional(std::get<0>(std::move(*row))) : std::nullopt;
  }

  bool Any(Sql sql, const auto&... values) { return !Rows<>(sql, values...).empty(); }

 private:
  class Statement {
   public:
    Statement(sqlite3* connection, Sql sql);

    // Each takes the next parameter, or the row's next column.
    void Bind(std::int64_t number);
    void Bind(std::string_view text);
    template <class T>
    T Read() {
      if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(ReadNumber());
      } else {
        return ReadText();
      }
    }

    bool NextRow();

   private:
    std::int64_t ReadNumber();
    std::string ReadText();

    sqlite3* connection_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
    int parameter_ = 0;
    int column_ = 0;
  };

  int ChangedRows() const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace tumblo::server
