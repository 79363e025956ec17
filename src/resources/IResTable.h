#pragma once
// One game-data table: rows reached by their key, cells by row and column name. Cells that hold a
// localisation key ("local_" followed by a row key of the table "location") are answered in the
// current language; the table "location" itself answers its cells as stored.
//
// Row keys may be null (std::nullopt) where the caller has none: every lookup answers absent then.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IResTable {
 public:
  // A row key that may be null.
  using Key = std::optional<std::string_view>;
  using Texts = std::vector<std::string>;

  virtual ~IResTable() = default;

  // The cells of a column (the key column may be asked for too) in row order, empty cells left out,
  // translated; nothing for an absent column.
  virtual std::optional<Texts> GetCol(std::string_view columnName) = 0;
  // One cell, translated; nothing for a null key, an absent row or an absent column (no message).
  virtual std::optional<std::string> Get(Key key, std::string_view columnName) = 0;
  // One translated text per asked column; nothing for an absent row. An absent column writes the
  // engine error "columnName <name> is not existed." and gives the empty text in its place.
  virtual std::optional<Texts> GetRow(Key key, const std::vector<std::string>& columnNames) = 0;
  // The row's cells in every column but the key column, in column order, translated; nothing for an
  // absent row.
  virtual std::optional<Texts> GetRowAll(Key key) = 0;
  // False for an absent row (the lists untouched); else both lists are emptied and filled with the
  // translated cells and their column names, in column order.
  virtual bool GetRowAll(Key key, Texts& row, Texts& columnNames) = 0;
  // Whether the row exists; a null key writes the engine error "key is null." and answers false.
  virtual bool HasKey(Key key) = 0;
  // Whether the text starts with "local_".
  virtual bool isLocalStr(std::string_view text) const = 0;
};
