#include "frame/json.hpp"

#include <cmath>

#include "frame/table.hpp"
#include "frame/text.hpp"

namespace hall {

namespace {

nlohmann::json convert(const Value& v, int depth) {
  switch (v.kind()) {
    case Kind::Nil: return nullptr;
    case Kind::Bool: return v.is_true();
    case Kind::Int: return *v.whole();
    case Kind::Real: {
      double d = *v.number();
      if (!std::isfinite(d)) return nullptr;
      return d;
    }
    case Kind::Text: return std::string(*v.text());
    case Kind::Op: return "<operation>";
    case Kind::Table: break;
  }
  if (depth > 64) return "<table>";
  const Table& t = *v.table();
  if (!t.empty() && static_cast<std::size_t>(t.length()) == t.size()) {
    nlohmann::json arr = nlohmann::json::array();
    for (const auto& [k, e] : t.entries()) arr.push_back(convert(e, depth + 1));
    return arr;
  }
  nlohmann::json obj = nlohmann::json::object();
  for (const auto& [k, e] : t.entries()) obj[display_text(k)] = convert(e, depth + 1);
  return obj;
}

}  // namespace

nlohmann::json to_json(const Value& v) { return convert(v, 0); }

std::string to_json_text(const Value& v) {
  return to_json(v).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace hall
