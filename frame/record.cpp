/*
 * Copies constant rows into a table by name, optionally under a shared prefix.
 */
#include "frame/record.hpp"

#include <string>

namespace hall {

void put_fields(Table& t, Record fields, std::string_view prefix) {
  if (prefix.empty()) {
    for (const Field& f : fields) t.set(f.name, to_value(f.value));
    return;
  }
  std::string name(prefix);
  for (const Field& f : fields) {
    // Cuts off the previous field's name: "a_x" returns to "a_" before "y" is added.
    name.resize(prefix.size());
    name += f.name;
    t.set(Value(name), to_value(f.value));
  }
}

Table record_table(Record fields) {
  Table t;
  put_fields(t, fields);
  return t;
}

}  // namespace hall
