// The entry buttons of the mini-game hall: each button's title animation
// and corner tag, keyed by the button's name in the hall's game list.
#include "frame/host.hpp"

namespace hall {

namespace {

using std::string_view;

struct Entry {
  string_view button, spine_title, tag_title;
};
constexpr Entry kEntries[] = {
    {"btn_rukoutoubao", "bonus_toubao", "zhujiemian_iconhot"},
    {"btn_rukousenlinwuhui", "bonus_senlinwuhuui", ""},
    {"btn_rukoushuiguoji2", "bonus_shuiguoji2", ""},
    {"btn_rukoushuiguoji", "bonus_shuiguoji", ""},
    {"btn_rukoubaijiale", "bonus_baijiale", ""},
    {"btn_rukoumst", "bonus_pokemst", "zhujiemian_iconhot"},
    {"btn_rukoulaoshu", "bonus_laoshu", "zhujiemian_iconhot"},
    {"btn_rukouniuzai", "bonus_niuzai", ""},
    {"btn_rukouhuojian", "zjm_crash", "zhujiemian_iconhot"},
    {"btn_rukoublackjack", "bonus_21dian", "zhujiemian_iconnew"},
};

}  // namespace

void load_minigame(ModuleBuilder& m) {
  m.object("minigame");
  for (const Entry& e : kEntries) m.field(e.button, Table{{"SpineTitle", e.spine_title}, {"TagTitle", e.tag_title}});
}

}  // namespace hall
