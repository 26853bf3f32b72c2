// The update announcement data: one property store behind the single
// accessor update_announce(propertyName, k1, k2, ...).
#include <memory>

#include "frame/host.hpp"
#include "frame/text.hpp"

namespace hall {

namespace {

struct Store {
  Table props;
};

// The walk over k1, k2, ...: absent keys are skipped, and a key that leads to
// no value (or false), or is applied to something that is not a table, is
// skipped too.
Value walk(const Value& start, Args keys) {
  const Value* at = &start;
  for (const Value& k : keys) {
    if (k.is_nil() || !at->is_table()) continue;
    const Value& next = at->lookup(k);
    if (next.truthy()) at = &next;
  }
  return *at;
}

}  // namespace

void load_update_announce(ModuleBuilder& m) {
  auto store = std::make_shared<Store>();
  std::weak_ptr<Store> weak = store;  // the store's own operations must not own it

  // The announcement list is constant: built once and answered by
  // reference.
  const Value& announce_list = kept_for_process([] {
    Table announce;
    announce.push(Table{{"title", "STR_UPDATE_ANNOUNCE_TITLE1"}, {"contentfile", "ini/update_announce"}});
    return constant_table(announce);
  });
  store->props.set("announce", announce_list);
  store->props.set("GetTableLen", bind([weak](const Value& name) -> std::int64_t {
                     auto s = weak.lock();
                     if (!s) return 0;
                     const Table* t = s->props.get(name).table();
                     return t ? t->length() : 0;
                   }));
  store->props.set("Unload", bind([weak] {
                     if (auto s = weak.lock()) s->props = Table();
                   }));

  HostLink host = m.host_link();
  m.publish("update_announce", bind([store, host](Args args) -> Value {
              const Value& name = args.empty() ? kNoValue : args[0];
              // By reference: an operation found here is kept alive by invoke
              // even if it clears the store.
              const Value& prop = store->props.lookup(name);
              if (prop.is_nil()) {
                host->platform().out("Can not found [" + display_text(name) + "] in file data\n\n");
                return {};
              }
              Args rest = args.empty() ? args : args.subspan(1);
              if (prop.is_op()) return host->registry().invoke(prop, rest);
              if (!rest.empty()) return walk(prop, rest);
              return prop;
            }));
}

}  // namespace hall
