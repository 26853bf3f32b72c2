// The links of card-hall messages: the markers drawn as clickable links and
// those left out, and per shown link (its marker and its target) the text
// drawn in its place and what a click does.
#include <memory>

#include "frame/host.hpp"

namespace hall {

namespace {

// A marker is "[Link " and the caption, with "~" for a blank.
constexpr std::string_view kShowMarkers[] = {
    "[Link Let~me~try",
    "[Link Invitation6",
};
constexpr std::string_view kSkipMarkers[] = {
    "[Link Open~the~Forging~interface~to~participate!",
};

// linktype 0 opens the Texas hall by the target's action, 1 accepts a seat
// invitation posted on the world channel.
struct LinkRow {
  std::string_view firstkey;
  std::string_view secondkey;
  std::string_view show;
  std::int64_t linktype;
};
constexpr std::string_view kJoinNow = "<color=0xffece804><link>[Join Now]</link></color>";
constexpr LinkRow kLinkData[] = {
    {"[Link Let~me~try", "</F>NpcPosition_PathFind</N>6297", kJoinNow, 0},
    {"[Link Invitation6", "world", kJoinNow, 1},
    {"[Link Let~me~try", "</F>User_OpenDialog</N>770", kJoinNow, 0},
};

struct MsgLinks {
  TablePtr click_link;  // "show" and "skip"; null once released
  TablePtr link_data;   // rows from 0 with "count"; null once released
};

TablePtr click_link_table() {
  Table t;
  t.set("show", Value(list_from_0(kShowMarkers, "count")));
  t.set("skip", Value(list_from_0(kSkipMarkers, "count")));
  return Table::share(std::move(t));
}

TablePtr link_data_table() {
  Table t;
  std::int64_t i = 0;
  for (const LinkRow& r : kLinkData)
    t.set(i++, Value(Table{{"firstkey", r.firstkey}, {"secondkey", r.secondkey}, {"show", r.show},
                           {"linktype", r.linktype}}));
  t.set("count", i);
  return Table::share(std::move(t));
}

// The list's count or the marker at an index; 0 for a missing count, ""
// for anything else missing.
Value click_link(const MsgLinks& s, const Value& list, const Value& key) {
  const Table* l = s.click_link ? s.click_link->get(list).table() : nullptr;
  Value v = l ? l->get(key) : Value();
  if (!v.is_nil()) return v;
  if (key == Value("count")) return 0;
  return "";
}

Value link_data(const MsgLinks& s, const Value& row, const Value& field) {
  const Table* r = s.link_data ? s.link_data->get(row).table() : nullptr;
  Value v = r ? r->get(field) : Value();
  return v.is_nil() ? Value("") : v;
}

}  // namespace

void load_msglinkconfig(ModuleBuilder& m) {
  auto s = std::make_shared<MsgLinks>();
  s->click_link = click_link_table();
  s->link_data = link_data_table();

  m.prefix("MsgLinkConfig_");
  m.object("MsgLinkConfig");
  m.op("GetClickLink", [s](const Value& list, const Value& key) { return click_link(*s, list, key); });
  m.op("GetLinkDataCount", [s] { return s->link_data ? s->link_data->get("count") : Value(0); });
  m.op("GetLinkData", [s](const Value& row, const Value& field) { return link_data(*s, row, field); });
  m.op("Unload", [s] {
    s->click_link.reset();
    s->link_data.reset();
  });
  m.release("MsgLinkConfig_Unload");
}

}  // namespace hall
