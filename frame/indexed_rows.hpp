// IndexedRows: a constant table of records (id -> record of named fields),
// read as rows[id][field] reads it, through indexes built once: the record
// by its id without a probe chain, the field by a position fixed when the
// rows were indexed, without hashing its name through a table.
//
// find(id, field) answers exactly what rows.lookup(id).lookup(field)
// answers, by reference into the rows: nil for a missing record or field,
// for an id whose entry is no record, and for keys of any other kind. An
// integer id and a text field take the indexes; other keys (a real id,
// texts as ids, booleans) are looked up in the rows as given.
//
// The rows are kept (a Value of a table, shared and immutable), so the
// references answered stay valid as long as the IndexedRows.
#pragma once

#include <vector>

#include "frame/keys.hpp"
#include "frame/value.hpp"

namespace hall {

class IndexedRows {
 public:
  IndexedRows() = default;
  explicit IndexedRows(Value rows);

  const Value& find(const Value& id, const Value& field) const noexcept {
    if (id.kind() == Kind::Int && field.kind() == Kind::Text) {
      const std::size_t r = ids_.find(*id.whole());
      if (r == kNoKey) return kNoValue;
      const std::size_t f = fields_.find(*field.text());
      if (f == kNoKey) return kNoValue;
      const Value* v = cells_[r * width_ + f];
      return v ? *v : kNoValue;
    }
    return rows_.lookup(id).lookup(field);
  }
  const Value& rows() const noexcept { return rows_; }

 private:
  Value rows_;
  IdIndex ids_;                     // the integer ids whose entries are records, by row
  NameIndex fields_;                // every text field of those records, by column
  std::size_t width_ = 0;           // the columns
  std::vector<const Value*> cells_;  // row by row; null where a record has no such field
};

}  // namespace hall
