// The updater's announcement panel: the panel's frame and paging, and the
// pages of the forced-update notice and the normal notice.
#include "frame/host.hpp"

namespace hall {

namespace {

// Panel settings (GetInfo); a row holds a text or, when text is empty, a number.
struct Info {
  std::string_view key;
  std::int64_t number;
  std::string_view text;
};
constexpr Info kInfo[] = {
    {"x", 48, ""},
    {"y", 85, ""},
    {"w", 900, ""},
    {"h", 410, ""},
    {"imgN", 0, "gonggao_ptdpic"},
    {"imgS", 0, "gonggao_xzdpic"},
    {"DelayTm", 10000, ""},
    {"nextEff", 0, "jm_pkztgx"},
    {"space", 6, ""},
    {"speed", 2, ""},
    {"openLv", 5, ""},
};
// Tip animations by notice type: 0, 1, any other. None is configured, so
// the lookup in kInfo finds nothing.
constexpr std::string_view kTipKeys[] = {"tipsAni0", "tipsAni1", "tipsAni2"};

// An element of a page; uTpy 1 image, 2 plain text, 3 rich text, 4 button.
// Empty texts and absent numbers are fields the element does not have.
struct Element {
  std::int64_t uTpy;
  std::string_view ani{}, ini{}, text{};
  std::optional<std::int64_t> color{}, x{}, y{}, w{}, h{}, size{}, click{}, bIn{};
};

constexpr Element kTitleBar = {.uTpy = 1, .ani = "gonggao_btlpic", .x = 10000, .y = 17, .w = 872, .h = 55};
constexpr Element kForcedContent = {.uTpy = 3, .ini = "autoupdate/ini/gameannounce", .text = "STR_PROTO_ALL",
                                    .color = 0xffe1bc99, .x = 20, .y = 0, .w = 766, .h = 5000, .size = 24};
constexpr Element kContent = {.uTpy = 3, .ini = "autoupdate/ini/gameannounce", .text = "STR_PROTO_ALL",
                              .color = 0xff6d5740, .x = 20, .y = 0, .w = 766, .h = 5000, .size = 18};
constexpr Element kItemPic = {.uTpy = 1, .ani = "gonggao_itempic", .x = 20, .y = 1400, .w = 86, .h = 86};
constexpr Element kCoinPic = {.uTpy = 1, .ani = "gonggao_ybpic", .x = 20, .y = 1400, .w = 86, .h = 86};
constexpr Element kCommunity = {.uTpy = 4, .ani = "dominoty_huangbtn", .text = "STR_GOSOCIAL", .color = 0xffffffff,
                                .x = 10500, .y = 30, .w = 268, .h = 82, .size = 22, .click = 1001};
constexpr Element kCommunityInGame = {.uTpy = 4, .ani = "dominoty_huangbtn", .text = "STR_GOSOCIAL",
                                      .color = 0xffffffff, .x = 10500, .y = 30, .w = 268, .h = 82, .size = 22,
                                      .click = 1002, .bIn = 1};

constexpr Element kForcedPage0[] = {kTitleBar, kForcedContent};
constexpr Element kForcedPage1[] = {kTitleBar, kContent, kItemPic, kCoinPic};
// The host shows elements 0 to 2; the in-game button stays beyond the count.
constexpr Element kNormalPage0[] = {kTitleBar, kContent, kCommunity, kCommunityInGame};

struct Page {
  std::int64_t count;
  std::span<const Element> elements;
};
constexpr Page kForcedPages[] = {{2, kForcedPage0}, {4, kForcedPage1}};
constexpr Page kNormalPages[] = {{3, kNormalPage0}};

struct PageHeight {
  std::int64_t page, height;
};

struct Notice {
  std::int64_t count;
  std::span<const Page> pages;
  std::span<const PageHeight> heights;  // extra scroll heights by page; none configured
};
constexpr Notice kForced = {2, kForcedPages, {}};
constexpr Notice kNormal = {1, kNormalPages, {}};

// Notice type 1 is the normal notice; every other value the forced one.
const Notice& notice(std::optional<std::int64_t> type) { return type == 1 ? kNormal : kForced; }

const Page* find_page(const Notice& n, std::optional<std::int64_t> page) {
  if (!page || *page < 0 || *page >= static_cast<std::int64_t>(n.pages.size())) return nullptr;
  return &n.pages[static_cast<std::size_t>(*page)];
}

const Element* find_element(const Page* p, std::optional<std::int64_t> element) {
  if (!p || !element || *element < 0 || *element >= static_cast<std::int64_t>(p->elements.size())) return nullptr;
  return &p->elements[static_cast<std::size_t>(*element)];
}

Value field(const Element& e, std::string_view name) {
  auto text = [](std::string_view t) -> Value { return t.empty() ? Value() : Value(t); };
  if (name == "uTpy") return e.uTpy;
  if (name == "ani") return text(e.ani);
  if (name == "ini") return text(e.ini);
  if (name == "text") return text(e.text);
  if (name == "color") return e.color;
  if (name == "x") return e.x;
  if (name == "y") return e.y;
  if (name == "w") return e.w;
  if (name == "h") return e.h;
  if (name == "size") return e.size;
  if (name == "click") return e.click;
  if (name == "bIn") return e.bIn;
  return {};
}

const Info* find_info(std::string_view key) {
  for (const Info& i : kInfo)
    if (i.key == key) return &i;
  return nullptr;
}

Value info_value(const Info& i) { return i.text.empty() ? Value(i.number) : Value(i.text); }

}  // namespace

void load_announceupdate(ModuleBuilder& m) {
  m.prefix("AnnounceUpdate_");
  m.object("AnnounceUpdate");

  m.op("GetUpdateCount", [](std::optional<std::int64_t> type) { return notice(type).count; });
  m.op("GetUpdateItemCount", [](std::optional<std::int64_t> type, std::optional<std::int64_t> page) -> std::int64_t {
    const Page* p = find_page(notice(type), page);
    return p ? p->count : 0;
  });
  m.op("GetUpdate", [](std::optional<std::int64_t> type, std::optional<std::int64_t> page,
                       std::optional<std::int64_t> element, std::optional<std::string_view> name) -> Value {
    const Element* e = find_element(find_page(notice(type), page), element);
    Value v = e && name ? field(*e, *name) : Value();
    return v.is_nil() ? Value("") : v;
  });
  m.op("GetInfo", [](std::optional<std::string_view> key) -> Value {
    const Info* i = key ? find_info(*key) : nullptr;
    return i ? info_value(*i) : Value("");
  });
  m.op("GetPageHeight", [](std::optional<std::int64_t> type, std::optional<std::int64_t> page) -> std::int64_t {
    for (const PageHeight& h : notice(type).heights)
      if (page == h.page) return h.height;
    return 0;
  });
  m.op("GetTips", [](std::optional<std::int64_t> type) -> Value {
    std::string_view key = type == 0 ? kTipKeys[0] : type == 1 ? kTipKeys[1] : kTipKeys[2];
    const Info* i = find_info(key);
    return i ? info_value(*i) : Value();
  });
}

}  // namespace hall
