/*
 * Checks the notice layouts answered by the AnnounceUpdate calls: the notice type picks a layout,
 * page and element indexes pick an entry in it, and a field name picks the value. A lookup that
 * misses answers an empty string and a count that misses answers 0, so callers get no nil from
 * these. The tests run tables of cases against one host each, and the last one loads a second
 * announcement module beside it.
 */
#include "support.hpp"

namespace hall::test {
namespace {

constexpr std::string_view kModule = "autoupdate/ini/announceupdate";

TEST(AnnounceUpdate, NoticeTypeOneIsTheNormalNotice) {
  TestHost h({kModule});
  const Value normal[] = {1, 1.0};
  // Whatever does not equal the number 1 gets the forced notice, including nil, the text "1", true
  // and 1.5. An unknown type thus lands on the forced layout, not on an empty one.
  const Value forced[] = {0, 2, -1, {}, "1", 1.5, true, INT64_MAX};
  for (const Value& t : normal) {
    SCOPED_TRACE(json(t));
    EXPECT_EQ(h("AnnounceUpdate_GetUpdateCount", {t}), Value(1));
    EXPECT_EQ(h("AnnounceUpdate_GetUpdate", {t, 0, 2, "click"}), Value(1001));
  }
  for (const Value& t : forced) {
    SCOPED_TRACE(json(t));
    EXPECT_EQ(h("AnnounceUpdate_GetUpdateCount", {t}), Value(2));
    EXPECT_EQ(h("AnnounceUpdate_GetUpdate", {t, 0, 2, "click"}), Value(""));  // page 0 has no element 2
    EXPECT_EQ(h("AnnounceUpdate_GetUpdateItemCount", {t, 1}), Value(4));
  }
}

// The count is a plain integer because even a page that is missing, nil or text answers a number.
// Type and page are Values so that such inputs can be written in the table.
struct CountCase {
  Value type, page;
  std::int64_t count;
};

// Elements are numbered from 0, so a count of 3 covers elements 0 to 2. A caller that loops up to
// the count never meets element 3, though asking for it by index works.
TEST(AnnounceUpdate, PageElementCounts) {
  const CountCase cases[] = {
      {1, 0, 3},  // element 3 stays beyond the count
      {0, 0, 2},  {0, 1, 4}, {1, 1, 0}, {0, 2, 0}, {0, -1, 0}, {0, {}, 0}, {0, "0", 0}, {0, 0.5, 0},
  };
  TestHost h({kModule});
  for (const CountCase& c : cases)
    EXPECT_EQ(h("AnnounceUpdate_GetUpdateItemCount", {c.type, c.page}), Value(c.count))
        << json(c.type) << " " << json(c.page);
}

struct FieldCase {
  Value type, page, element, field, want;
};

// An absent field, element or page answers "", so a caller cannot tell which of them was missing.
// The word "count" gives nothing either as an element or as a field.
TEST(AnnounceUpdate, ElementFields) {
  const FieldCase cases[] = {
      {1, 0, 3, "click", 1002},  // the in-game button, readable beyond the count
      {1, 0, 3, "bIn", 1},
      {1, 0, 2, "bIn", ""},
      {1, 0, 2, "uTpy", 4},
      {1, 0, 2, "text", "STR_GOSOCIAL"},
      {1, 0, 2, "color", 0xffffffff},
      {1, 0, 4, "uTpy", ""},
      {0, 0, 0, "x", 10000},
      {0, 0, 0, "ani", "gonggao_btlpic"},
      {0, 0, 0, "ini", ""},
      {0, 0, 1, "ini", "autoupdate/ini/gameannounce"},
      {0, 0, 1, "color", 0xffe1bc99},
      {0, 0, 1, "size", 24},
      {0, 1, 1, "color", 0xff6d5740},
      {0, 1, 1, "size", 18},
      {0, 1, 3, "ani", "gonggao_ybpic"},
      {0, 1, 3, "y", 1400},
      {0, 2, 0, "uTpy", ""},
      {0, 0, "count", "uTpy", ""},
      {0, 0, 0, "count", ""},
      {0, 0, 0, {}, ""},
      {0, 0, 0, "X", ""},
  };
  TestHost h({kModule});
  for (const FieldCase& c : cases)
    EXPECT_EQ(h("AnnounceUpdate_GetUpdate", {c.type, c.page, c.element, c.field}), c.want)
        << json(c.type) << " " << json(c.page) << " " << json(c.element) << " " << json(c.field);
}

TEST(AnnounceUpdate, SharedElementsAgreeFieldByField) {
  // Page 1 repeats page 0's title bar; the normal notice's text is the one
  // of forced page 1.
  TestHost h({kModule});
  // A field that both elements lack answers "" on both sides and compares equal, so the loop also
  // catches a field added to just one of the two copies.
  for (const char* f : {"uTpy", "ani", "ini", "text", "color", "x", "y", "w", "h", "size", "click", "bIn"}) {
    EXPECT_EQ(h("AnnounceUpdate_GetUpdate", {0, 1, 0, f}), h("AnnounceUpdate_GetUpdate", {0, 0, 0, f})) << f;
    EXPECT_EQ(h("AnnounceUpdate_GetUpdate", {1, 0, 1, f}), h("AnnounceUpdate_GetUpdate", {0, 1, 1, f})) << f;
  }
}

TEST(AnnounceUpdate, PanelSettingsHeightsAndTips) {
  TestHost h({kModule});
  EXPECT_EQ(h("AnnounceUpdate_GetInfo", {"DelayTm"}), Value(10000));
  EXPECT_EQ(h("AnnounceUpdate_GetInfo", {"imgS"}), Value("gonggao_xzdpic"));
  // Setting names match exactly: "delaytm" misses where "DelayTm" answers 10000.
  for (const Value& absent : {Value("delaytm"), Value("tipsAni0"), Value(), Value(5)})
    EXPECT_EQ(h("AnnounceUpdate_GetInfo", {absent}), Value("")) << json(absent);
  for (const Value& t : {Value(0), Value(1), Value(2), Value()}) {
    EXPECT_EQ(h("AnnounceUpdate_GetPageHeight", {t, 0}), Value(0));
    EXPECT_TRUE(h("AnnounceUpdate_GetTips", {t}).is_nil());
  }
}

TEST(AnnounceUpdate, NoReleaseAndApartFromTheUpdateAnnouncement) {
  TestHost h({kModule, "ini/update_announce"});
  // An empty release name means the module registers no release entry point.
  EXPECT_EQ(h.host.module(kModule)->release, "");
  EXPECT_EQ(h.object_call("AnnounceUpdate", "GetUpdateCount", {1}), Value(1));
  EXPECT_EQ(h("update_announce", {"announce", 1, "title"}), Value("STR_UPDATE_ANNOUNCE_TITLE1"));
  // Unloading the other announcement module must leave this one's settings readable, which the
  // openLv lookup confirms.
  h("update_announce", {"Unload"});
  EXPECT_EQ(h("AnnounceUpdate_GetInfo", {"openLv"}), Value(5));
}

}  // namespace
}  // namespace hall::test
