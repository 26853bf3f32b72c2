#include "frame/indexed_rows.hpp"

#include <algorithm>

#include "frame/table.hpp"

namespace hall {

IndexedRows::IndexedRows(Value rows) : rows_(std::move(rows)) {
  const Table* t = rows_.table();
  if (!t) return;
  std::vector<std::int64_t> ids;
  std::vector<const Table*> records;
  std::vector<std::string_view> names;
  for (const auto& [key, row] : t->entries()) {
    const Table* record = row.table();
    if (key.kind() != Kind::Int || !record) continue;
    ids.push_back(*key.whole());
    records.push_back(record);
    for (const auto& [name, v] : record->entries())
      if (auto text = name.text()) names.push_back(*text);
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  ids_ = IdIndex(ids);
  fields_ = NameIndex(names);
  width_ = names.size();
  cells_.assign(records.size() * width_, nullptr);
  for (std::size_t r = 0; r < records.size(); ++r)
    for (const auto& [name, v] : records[r]->entries())
      if (auto text = name.text()) cells_[r * width_ + fields_.find(*text)] = &v;
}

}  // namespace hall
