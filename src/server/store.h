#pragma once

#include <initializer_list>
#include <string>
#include <unordered_map>

#include "engine/core/json.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Korvan::Server {

// The server's SQLite file. A row is a map by column name; a list or a map is bound as its JSON text.
// Statements are fixed at compile time, so outside text can only be a parameter. Failures throw.
class Store {
 public:
  struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
  };
  using Parameters = std::initializer_list<Json>;

  // Creates the file and brings its tables up to date.
  explicit Store(const std::string& path);
  Store(const Store&) = delete;
  ~Store();

  Json::List Rows(Sql sql, Parameters parameters = {});
  // Null when there is none.
  Json Row(Sql sql, Parameters parameters = {});
  // The first column of every row.
  Json::List Column(Sql sql, Parameters parameters = {});
  // Returns how many rows it changed.
  int Change(Sql sql, Parameters parameters = {});

  // Deletes every row and keeps the tables, so that a fuzzer can reuse one store.
  void Empty();

  // What `work` wrote is on the disk when this returns, and none of it is if this throws.
  auto Atomically(auto work) {
    Script("BEGIN");
    try {
      auto result = work();
      Script("COMMIT");
      return result;
    } catch (...) {
      RollBack();
      throw;
    }
  }

 private:
  void Script(const std::string& statements);
  void RollBack();
  void Migrate();
  void Check(int status) const;
  sqlite3_stmt* Prepared(Sql sql);
  void Close();

  sqlite3* file = nullptr;
  // By the address of their text, which is fixed at compile time.
  std::unordered_map<const char*, sqlite3_stmt*> prepared;
};

}  // namespace Korvan::Server
