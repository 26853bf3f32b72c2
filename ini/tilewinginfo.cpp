// Where the title panel places a title or wing: the offset of a locked
// title's image and of an unlocked title's effect, by title name.
//
// The module object TitleWingInfo holds the operations, each also published
// as TitleWingInfo_<name>. Release drops the offsets; the getter then answers
// 0 for every title.
#include <map>
#include <memory>
#include <string>

#include "frame/host.hpp"

namespace hall {

namespace {

struct TitleOffsets {
  std::string_view title;
  std::int64_t img_x, img_y;  // the image while the title is locked
  std::int64_t eff_x, eff_y;  // the effect once it is unlocked
};
// Rows in the order of the title panel's pages of six: four pages of
// titles, then a page of wings.
constexpr TitleOffsets kTitleEffInfo[] = {
    {"tianxiawudi", 5, 5, 100, 264},
    {"CH_WGGS", -20, 10, 100, 245},
    {"CH_WYJL", -20, 12, 100, 242},
    {"CH_WJCQ", -20, 5, 99, 242},
    {"CH_WLGS", -20, 5, 99, 243},
    {"CH_SPTX", -20, 5, 103, 254},
    {"qingrenjie_mei1", 0, 3, 100, 242},
    {"qingrenjie_shuai1", 0, 3, 101, 239},
    {"qingrenjie_mei2", 0, 3, 97, 235},
    {"qingrenjie_shuai2", 0, 3, 99, 236},
    {"qingrenjie_mei3", 0, 3, 99, 239},
    {"qingrenjie_shuai3", 0, 3, 99, 239},
    {"ch_glas", -25, 3, 95, 245},
    {"kuafujypkwangzhe", 7, 7, 94, 246},
    {"kuafujypkbazhe", 7, 4, 97, 242},
    {"kuafujypkqiangzhe", 8, 4, 97, 244},
    {"kuafujypkjingying", 8, 4, 98, 244},
    {"fwcjtdcc", 10, 7, 103, 243},
    {"wulinzhizun_duan", 3, 5, 93, 229},
    {"dubujianghu", 0, 5, 96, 233},
    {"wangtubazhu", 2, 0, 94, 252},
    {"kuafuzhanshen", 5, 4, 96, 244},
    {"tianxiadiyi", 5, 5, 100, 262},
    {"shenwenzhizun", 0, 3, 98, 240},
    // Wings.
    {"chibang_fenglei", 0, -10, 100, 220},
    {"chibang_tianshi", 0, -10, 100, 218},
    {"chibang_emo", 0, -12, 101, 218},
    {"chibang_fenghuang", -5, -12, 99, 215},
    {"chibang_long", -5, -15, 98, 212},
    {"chibang_jingling", 0, -8, 100, 222},
};
static_assert(std::size(kTitleEffInfo) % 6 == 0, "the panel shows whole pages of six");

using Index = std::map<std::string_view, const TitleOffsets*>;

std::int64_t offset(const TitleOffsets& row, std::string_view key) {
  if (key == "ImgOffsetX") return row.img_x;
  if (key == "ImgOffsetY") return row.img_y;
  if (key == "EffOffsetX") return row.eff_x;
  if (key == "EffOffsetY") return row.eff_y;
  return 0;
}

}  // namespace

void load_tilewinginfo(ModuleBuilder& m) {
  // The rows by title; null once the module is released.
  auto index = std::make_shared<std::shared_ptr<const Index>>([] {
    auto idx = std::make_shared<Index>();
    for (const TitleOffsets& row : kTitleEffInfo) idx->emplace(row.title, &row);
    return idx;
  }());
  m.prefix("TitleWingInfo_");
  m.object("TitleWingInfo");

  // 0 where the title has no row or the key names no offset.
  m.op("GetTitleEffInfo", [index](std::optional<std::string_view> title, std::optional<std::string_view> key) {
    if (!*index || !title || !key) return std::int64_t{0};
    auto it = (*index)->find(*title);
    return it == (*index)->end() ? 0 : offset(*it->second, *key);
  });
  m.op("Unload", [index] { index->reset(); });
  m.release("TitleWingInfo_Unload");
}

}  // namespace hall
