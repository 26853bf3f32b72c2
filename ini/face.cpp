// The wardrobe's portraits: by face id, the place in the wardrobe's list,
// the star grade, the tag and the display texts.
//
// Face_GetFaceInfo takes the field first and the face id second; a missing
// row or field answers "" for "Name" and "Desc" and 0 for any other field.
// The module object Face holds the operations, each also published as
// Face_<name>. Release drops the table; the getter then answers its defaults.
#include <memory>
#include <string_view>

#include "frame/host.hpp"

namespace hall {

namespace {

// Face ids first..last take the places order_first.. in turn and share the
// other fields. A "~" in the texts stands for a blank; the host renders it.
struct FaceRun {
  std::int64_t first, last;
  std::int64_t order_first;
  std::int64_t rare_type;  // star grade 1 to 5
  std::int64_t tag;        // 0 none, 1 hot, 2 new
  std::string_view name, desc;
};

// The rows mirror, by face id, the portrait records of the game server's
// kz_hairface_storage_type and must equal them; only the head of that table
// is known here, so the further portraits are left out and answer the
// defaults.
constexpr FaceRun kFaces[] = {
    {375, 379, 1, 3, 0, "Thunderstriker(Female)", "ThunderstrikerFemaleAvatar"},
    {184, 188, 6, 3, 0, "Thunderstriker(Male)", "ThunderstrikerMaleAvatar"},
    {345, 349, 11, 3, 0, "Pirate(Female)", "Only~for~female~~Pirate"},
    {154, 157, 16, 3, 0, "Pirate(Male)", "Only~for~male~~Pirate"},
};

Table build_faces() {
  Table t;
  for (const FaceRun& r : kFaces)
    for (std::int64_t id = r.first; id <= r.last; ++id)
      t.set(id, Table{{"Order", r.order_first + (id - r.first)},
                      {"RareType", r.rare_type},
                      {"Tag", r.tag},
                      {"Name", r.name},
                      {"Desc", r.desc}});
  return t;
}

// The default of a field: "" for the two texts, 0 for the rest.
Value field_default(const Value& key) {
  auto k = key.text();
  if (k == "Name" || k == "Desc") return "";
  return 0;
}

}  // namespace

void load_face(ModuleBuilder& m) {
  // The wardrobe table; null once released.
  auto faces = std::make_shared<TablePtr>(Table::share(build_faces()));
  m.prefix("Face_");
  m.object("Face");
  m.op("GetFaceInfo", [faces](const Value& key, const Value& index) {
    Value v = *faces ? (*faces)->get(index)[key] : Value();
    return v.is_nil() ? field_default(key) : v;
  });
  m.op("Unload", [faces] { faces->reset(); });
  m.release("Face_Unload");
}

}  // namespace hall
