/*
 * Runs SQL on one SQLite connection and converts values between Json and SQLite. A query goes
 * through Rows, which takes a compiled statement from Prepared, binds the parameters, steps to the
 * end and builds a map from each result row; Row, Column and Change are thin layers over it. The
 * constructor registers the two SQL functions before Migrate runs, so schema steps can already
 * call them. Failed statuses become exceptions in Check.
 */
#include "server/store.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <memory>

#include "server/names.h"
#include "server/schema.h"
#include "services/settings/secrets.h"

namespace Korvan::Server {
namespace {

// A bool is stored as 0 or 1 and reads back as an integer, so callers compare such columns with 0.
// Int is tested before IsNumber so that a 64-bit integer isn't squeezed through a double.
int Bind(sqlite3_stmt* statement, int index, const Json& value) {
  if (value.IsNull()) return sqlite3_bind_null(statement, index);
  if (value.IsBool()) return sqlite3_bind_int(statement, index, value.AsBool());
  if (value.GetKind() == Json::Kind::Int) return sqlite3_bind_int64(statement, index, value.AsInt());
  if (value.IsNumber()) return sqlite3_bind_double(statement, index, value.AsDouble());
  const std::string text = value.IsString() ? value.AsString() : value.Dump();
  // SQLITE_TRANSIENT makes SQLite take its own copy, because `text` dies on return, before the
  // statement is stepped.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

Json ReadColumn(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    default:
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return std::string_view(text, sqlite3_column_bytes(statement, column));
  }
}

Json ReadRow(sqlite3_stmt* statement) {
  Json row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    row.Set(sqlite3_column_name(statement, column), ReadColumn(statement, column));
  }
  return row;
}

void Sha256(sqlite3_context* context, int, sqlite3_value** values) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
  if (text == nullptr) return sqlite3_result_null(context);
  const std::string digest = Sha256Hex({text, static_cast<std::size_t>(sqlite3_value_bytes(values[0]))});
  sqlite3_result_text(context, digest.c_str(), static_cast<int>(digest.size()), SQLITE_TRANSIENT);
}

// A throw mustn't cross SQLite's frames.
void NameKeyOf(sqlite3_context* context, int, sqlite3_value** values) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
  if (text == nullptr) return sqlite3_result_null(context);
  try {
    const std::string key = NameKey({text, static_cast<std::size_t>(sqlite3_value_bytes(values[0]))});
    sqlite3_result_text(context, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  } catch (const std::exception& error) {
    // The error fails the statement that called the function, so it comes out of Rows as an
    // exception.
    sqlite3_result_error(context, error.what(), -1);
  }
}

}  // namespace

Store::Store(const std::string& path) {
  try {
    Check(sqlite3_open(path.c_str(), &file));
    sqlite3_busy_timeout(file, 2000);
    Check(sqlite3_create_function(file, "sha256", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, Sha256,
                                  nullptr, nullptr));
    Check(sqlite3_create_function(file, "name_key_of", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                  NameKeyOf, nullptr, nullptr));
    // Secure deletion wipes what a row held before, such as a platform id in clear.
    Script(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON; PRAGMA "
        "secure_delete = FAST");
    Migrate();
  } catch (const std::exception& error) {
    // The destructor doesn't run for an object whose constructor threw, so the connection is
    // closed here.
    Close();
    throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
  }
}

Store::~Store() { Close(); }

// Statements go first: sqlite3_close refuses to close a connection that still has any.
void Store::Close() {
  for (const auto& [text, statement] : prepared) sqlite3_finalize(statement);
  sqlite3_close(file);
}

Json::List Store::Rows(Sql sql, Parameters parameters) {
  sqlite3_stmt* statement = Prepared(sql);
  // Resets the statement on every way out, a throw included; one left in mid-step couldn't be
  // bound again and would keep its transaction open.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> resetter(statement, sqlite3_reset);
  // A reset keeps the old bindings. Clearing them makes a parameter that the caller leaves out
  // NULL, not the last call's value.
  sqlite3_clear_bindings(statement);
  for (int index = 1; const Json& parameter : parameters) Check(Bind(statement, index++, parameter));

  Json::List rows;
  int status = 0;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
  Check(status);
  return rows;
}

Json Store::Row(Sql sql, Parameters parameters) {
  Json::List rows = Rows(sql, parameters);
  return rows.empty() ? Json() : std::move(rows.front());
}

Json::List Store::Column(Sql sql, Parameters parameters) {
  Json::List column;
  for (const Json& row : Rows(sql, parameters)) column.push_back(row.AsMap().begin()->second);
  return column;
}

// An INSERT OR IGNORE that meets a conflict changes 0 rows, which callers use as their test for a
// duplicate.
int Store::Change(Sql sql, Parameters parameters) {
  Rows(sql, parameters);
  return sqlite3_changes(file);
}

void Store::Empty() {
  // The names are the schema's own; with the keys off, the order doesn't matter.
  std::string statements = "PRAGMA foreign_keys = OFF; BEGIN;";
  for (const Json& table :
       Column("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"))
    statements += fmt::format(" DELETE FROM \"{}\";", table.AsString());
  Script(statements + " COMMIT; PRAGMA foreign_keys = ON;");
}

void Store::Script(const std::string& statements) {
  Check(sqlite3_exec(file, statements.c_str(), nullptr, nullptr, nullptr));
}

// SQLite has rolled back by itself after some errors, so a failure here means nothing.
void Store::RollBack() { sqlite3_exec(file, "ROLLBACK", nullptr, nullptr, nullptr); }

// user_version counts the finished steps: with three steps and a file at 1, the steps at index 1
// and 2 run. Each step commits together with its number, so an interrupted one is run again in
// full.
void Store::Migrate() {
  auto done = static_cast<std::size_t>(Row("PRAGMA user_version")["user_version"].AsInt());
  if (done > kSchemaSteps.size()) throw std::runtime_error("the file was written by a newer server");
  for (; done < kSchemaSteps.size(); ++done) {
    Script(fmt::format("BEGIN; {} PRAGMA user_version = {}; COMMIT", kSchemaSteps[done], done + 1));
  }
}

// Each statement is compiled once: most requests are a handful of small ones.
sqlite3_stmt* Store::Prepared(Sql sql) {
  // The reference points into the map, so a successful compile fills the slot directly.
  sqlite3_stmt*& statement = prepared[sql.text];
  if (statement == nullptr) Check(sqlite3_prepare_v2(file, sql.text, -1, &statement, nullptr));
  return statement;
}

void Store::Check(int status) const {
  if (status != SQLITE_OK && status != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(file));
}

}  // namespace Korvan::Server
