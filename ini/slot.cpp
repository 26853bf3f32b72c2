// The slot hall: the lobby (advertisement, machine groups, layout, weekly
// jackpot time), the machine entries with their stake captions and level
// gates, and per machine the dress of its screens: reel screen, mini-game
// wheel, result record, help, reopen tip, stage ranking, sounds and the stage
// machine's videos.
//
// Every machine is known by its NPC id and dressed in one of three styles
// (0 default, 1 pirate, 2 Egypt); each per-machine table holds one record per
// style, and an id without a style answers no value. The reel screen alone
// takes the stage machine 24774 in style 2.
//
// The module object Slot holds the operations under their short names, each
// also published as Slot_<name>. The module has no release: Slot_Unload is
// published with nothing bound and the object has no Unload.
#include <array>
#include <memory>
#include <span>
#include <string>

#include "frame/host.hpp"
#include "frame/record.hpp"
#include "frame/rows.hpp"

namespace hall {

namespace {

// ------------------------------------------------------------------ records

// The screen records are constant records (frame/record.hpp) of whole
// numbers and texts.

// ------------------------------------------------------------------- styles

constexpr int kStyles = 3;
constexpr std::int64_t kStageMachine = 24774;
constexpr int kStageCount = 3;

struct MachineStyle {
  std::int64_t npc;
  int style;
};
constexpr MachineStyle kMachineStyles[] = {
    {24400, 0}, {24401, 0}, {24403, 0}, {24773, 0}, {24774, 0},
    {29352, 1}, {29354, 1},
    {29356, 2}, {29358, 2},
};

std::optional<int> style_of(std::optional<std::int64_t> npc) {
  if (npc)
    for (const MachineStyle& m : kMachineStyles)
      if (m.npc == *npc) return m.style;
  return std::nullopt;
}

// The reel screen dresses the stage machine in the Egypt style.
std::optional<int> reel_style_of(std::optional<std::int64_t> npc) {
  if (npc == kStageMachine) return 2;
  return style_of(npc);
}

using StyleRecords = std::array<Table, kStyles>;

Value style_field(const StyleRecords& records, std::optional<int> style, std::optional<std::string_view> key) {
  if (!style || !key) return {};
  return records[static_cast<std::size_t>(*style)].get(*key);
}

// ------------------------------------------------------------------- lobby

struct AdvertPage {
  std::string_view icon;  // "" shows no picture
  std::int64_t mini_dialog;
  std::int64_t full_dialog;
};
constexpr AdvertPage kAdverts[] = {
    {"", 1846, 1848},
};

// Groups 1 to 5; each group's RoomType is its own number.
constexpr std::string_view kRoomIcons[] = {
    "vlmzhu_rkvqpic", "vlmzhu_rkhdpic", "vlmzhu_rkajpic", "vlmzhu_rktspic", "vlmzhu_rkgqpic",
};

// JackpotGivePrizeWDay counts 0 Sunday to 6 Saturday.
constexpr Field kMainInfo[] = {
    {"AdvertMax", 1},
    {"RoomCount", 5},
    {"RoomSpace", 290},
    {"LastRoomSpace", 345},
    {"AdvertPointSpace", 24},
    {"AdvertIconChangeTime", 10000},
    {"JackpotGivePrizeHour", 20},
    {"JackpotGivePrizeWDay", 6},
};

// Entries each group shows, groups 1 to 5.
constexpr std::int64_t kGroupItemCount[] = {2, 2, 2, 1, 1};

// Length in milliseconds of the unlock light of a gated entry, any group.
constexpr std::int64_t kUnlockTime = 1800;

struct QuickItem {
  std::int64_t group;
  std::int64_t entry;
  std::int64_t npc;
  std::string_view chip_icon;
  std::string_view chip_value;
  std::int64_t offset_x;
  std::int64_t offset_y;
  std::optional<std::int64_t> boyi_lev;  // the lowest wagering level that opens the machine
};
// Groups 2 and 3 repeat their second entry as a third one beyond ItemCount;
// the host never shows it, but the getter answers it.
constexpr QuickItem kQuickItems[] = {
    {1, 1, 24401, "vlmtongyong_cmpic", "20K-1M", 0, 0, std::nullopt},
    {1, 2, 24403, "vlmtongyong_cmpic", "2M-100M", 0, 0, std::nullopt},
    {2, 1, 29352, "vlmtongyong_cmpic", "40K-2M", 86, 6, std::nullopt},
    {2, 2, 29354, "vlmtongyong_cmpic", "4M-200M", 86, 0, std::nullopt},
    {2, 3, 29354, "vlmtongyong_cmpic", "4M-200M", 0, 0, std::nullopt},
    {3, 1, 29356, "vlmtongyong_cmpic", "40K-2M", 86, 0, std::nullopt},
    {3, 2, 29358, "vlmtongyong_cmpic", "4M-200M", 86, 0, std::nullopt},
    {3, 3, 29358, "vlmtongyong_cmpic", "4M-200M", 0, 0, std::nullopt},
    {4, 1, 24400, "vlmmain_zjmtspic", "20-1K", 0, 0, 1},
    {5, 1, 24774, "vlmtongyong_cmpic", "20K-1M", 0, 0, 1},
};

// Money to enter: none for a coin machine, the premium machine's lowest
// stake (its caption "20-1K") in the premium currency.
constexpr std::int64_t kSlotNeedMoney = 0;
constexpr std::int64_t kSlotNeedEMoney = 20;

Value quick_item_field(const QuickItem& e, std::string_view key) {
  if (key == "NpcID") return e.npc;
  if (key == "ManagerType") return 0;
  if (key == "ChipIcon") return e.chip_icon;
  if (key == "ChipValue") return e.chip_value;
  if (key == "OffsetX") return e.offset_x;
  if (key == "OffsetY") return e.offset_y;
  if (key == "BoYiLev") return e.boyi_lev;
  return {};
}

// Open when some entry of the machine has no gate or a gate at or below the
// level; a gated machine asked without a level stays shut.
bool is_npc_open(std::optional<std::int64_t> npc, std::optional<double> level) {
  if (!npc) return false;
  for (const QuickItem& e : kQuickItems) {
    if (e.npc != *npc) continue;
    if (!e.boyi_lev || (level && *level >= static_cast<double>(*e.boyi_lev))) return true;
  }
  return false;
}

// The stage machine's windows have a variant of each key per stage.
std::string stage_prefix(int stage) { return "GuanQia" + std::to_string(stage) + "_"; }

void put_stages(Table& t, Record fields) {
  for (int stage = 1; stage <= kStageCount; ++stage) put_fields(t, fields, stage_prefix(stage));
}

// ------------------------------------------------------------------ pictures

// Each style draws its screens from its own picture set. The default style
// mixes pictures of its own set with a few of the pirate set; the other
// styles name every such picture after their own set.
constexpr std::string_view kDefaultSet = "slotssl_";
constexpr std::string_view kPictureSets[kStyles] = {kDefaultSet, "slotshd_", "slotsaj_"};

Value dressed(const Field& f, int style) {
  const std::string_view* text = f.value.kind == Scalar::Kind::Text ? &f.value.text : nullptr;
  if (style == 0 || !text) return to_value(f.value);
  for (std::string_view set : {kPictureSets[0], kPictureSets[1]})
    if (text->starts_with(set))
      return std::string(kPictureSets[style]) + std::string(text->substr(set.size()));
  return to_value(f.value);
}

// The default record dressed in a style's pictures, then the style's own
// values over it.
void put_style(Table& t, Record fields, int style, Record own = {}) {
  for (const Field& f : fields) t.set(f.name, dressed(f, style));
  put_fields(t, own);
}

// ------------------------------------------------------------- reel screen

// The reel screen of the default style. Buttons, backgrounds and effects
// whose pictures the art does not name carry their places only (their
// pictures answer no value, the host's own). The light on the symbols that
// grow on a winning line starts with the growth, held back in the host's
// effect settings by a delay that must equal LineIconScaleTime (ms).
constexpr Field kReelDefault[] = {
    {"DigitAniWidth", 45},
    {"InitIcon", "2,1,2,5,6,3,4,1,5,100,4,100,2,7,5"},
    {"AutoTimes", "100,50,20,10,5"},
    {"AutoTimesBtnAniSection", "slotshd_tybtn"},
    {"AutoTimesBtnSpace", 68},
    {"AutoTimesLastBtnSpace", 68},
    {"Icon", "slotssl_tb%dpic"},
    {"DingNum", "slotssl_x%dpic"},
    {"Douhao", "slotssl_dhpic"},
    {"DingNumStepXAdd", 5},
    {"NewNum", "slotssl_%dpic"},
    {"NewNumStepXAdd", 0},
    {"ListIconX", 65}, {"ListIconY", 20}, {"ListIconW", -100}, {"ListIconH", -100},
    {"DlgBgX", 0}, {"DlgBgY", -68}, {"DlgBgAniSection", "slotssl_bjpic"},
    {"DlgBgFullX", 0}, {"DlgBgFullY", -68}, {"DlgBgFullAniSection", "slotssl_dbjpic"},
    {"ChipsBetBgX", 155}, {"ChipsBetBgY", -20}, {"ChipsBetBgAniSection", "slotssl_jsrkpic"},
    {"AutoTimesBgX", 0}, {"AutoTimesBgY", 0}, {"AutoTimesBgAniSection", "slotssl_autotimespic"},
    {"AutoTimesScrollViewX", 0}, {"AutoTimesScrollViewY", 0}, {"AutoTimesScrollViewW", 0},
    {"AutoTimesScrollViewH", 30},
    {"LeftTimesX", -25}, {"LeftTimesY", -37},
    {"LeftTimesFontColor", std::int64_t{0xff7b4518}},
    {"LeftTimesFontSize", 20},
    {"SpinX", -40}, {"SpinY", -20}, {"SpinW", 0}, {"SpinH", 0},
    {"StopX", -40}, {"StopY", -20}, {"StopW", 0}, {"StopH", 0},
    {"AutoX", -190}, {"AutoY", -20}, {"AutoW", 0}, {"AutoH", 0},
    {"AddX", 330}, {"AddY", -20}, {"AddW", 0}, {"AddH", 0},
    {"DelX", 120}, {"DelY", -20}, {"DelW", 0}, {"DelH", 0},
    {"ScoreX", 20}, {"ScoreY", 10}, {"ScoreW", 0}, {"ScoreH", 0},
    {"HelpX", 90}, {"HelpY", 10}, {"HelpW", 0}, {"HelpH", 0},
    {"CloseX", -20}, {"CloseY", 10}, {"CloseW", 0}, {"CloseH", 0},
    {"ChipsBetX", 0}, {"ChipsBetY", 0}, {"ChipsBetSize", 24}, {"ChipsBetColor", std::int64_t{0xffffffff}},
    {"JackpotBgX", 0}, {"JackpotBgY", 15},
    {"JackpotNumX", 0}, {"JackpotNumY", 40},
    {"WinBgX", 0}, {"WinBgY", -20},
    {"WinNumX", 0}, {"WinNumY", -5},
    {"FreeTimesBgX", 0}, {"FreeTimesBgY", 60},
    {"FreeTimesSize", 24}, {"FreeTimesColor", std::int64_t{0xffffe432}},
    {"LineIconScaleTime", 300},
};
// What the pirate and Egypt reel screens set apart beside their pictures.
constexpr Field kReelPirate[] = {
    {"DigitAniWidth", 42},
    {"InitIcon", "3,1,4,6,2,5,7,3,1,100,6,100,4,2,5"},
    {"LeftTimesFontColor", std::int64_t{0xfff9e3b4}},
};
constexpr Field kReelEgypt[] = {
    {"DigitAniWidth", 40},
    {"InitIcon", "5,2,6,1,3,7,4,2,6,100,3,100,5,1,7"},
    {"LeftTimesFontColor", std::int64_t{0xffffd36b}},
};

// --------------------------------------------------------- mini-game wheel

// The default style's wheel. A prize moves from the wheel along the points
// Path0 to Path<PathAmount - 1>.
constexpr Field kWheelDefault[] = {
    {"DlgBgX", 235}, {"DlgBgY", 35}, {"DlgBgW", 0}, {"DlgBgH", 0}, {"DlgBgAniSection", "slotssl_zpdpic"},
    {"EffectAmount", 1},
    {"Effect0", "vq_xzpct"},
    {"SpinX", 30}, {"SpinY", 45}, {"SpinW", -100}, {"SpinH", -100}, {"SpinAniSection", "slotssl_xspinbtn"},
    {"Number0X", -30}, {"Number0Y", -20}, {"Number0AniSection", "slotssl_xy1pic"},
    {"Number1X", -25}, {"Number1Y", -20}, {"Number1AniSection", "slotssl_xy2pic"},
    {"Number2X", -30}, {"Number2Y", -20},
    {"Number3X", -25}, {"Number3Y", -20},
    {"Number4X", -30}, {"Number4Y", -20},
    {"Number5X", -25}, {"Number5Y", -20},
    {"Number6X", -30}, {"Number6Y", -20},
    {"Number7X", -25}, {"Number7Y", -20},
    {"PathAmount", 3},
    {"Path0X", 0}, {"Path0Y", 0},
    {"Path1X", 0}, {"Path1Y", -120},
    {"Path2X", 420}, {"Path2Y", -300},
};

// The eight prize places: places 0 to 2 show a chest, 3 to 7 the 777 symbol.
constexpr std::int64_t kPrizeIconX[] = {-25, -25, -35, -25, -20, -35, -30, -30};
constexpr std::int64_t kPrizeIconY = -15;
constexpr std::size_t kChestPlaces = 3;

void put_prize_icons(Table& t, int style) {
  for (std::size_t i = 0; i < std::size(kPrizeIconX); ++i) {
    std::string icon = "Icon" + std::to_string(i);
    t.set(Value(icon + "AniSection"), dressed({"", i < kChestPlaces ? "slotssl_bxpic" : "slotssl_777tbpic"}, style));
    t.set(Value(icon + "X"), kPrizeIconX[i]);
    t.set(Value(icon + "Y"), kPrizeIconY);
  }
}

// ----------------------------------------------------------- result record

// The default style's result window.
constexpr Field kScoreDefault[] = {
    {"DlgBgX", 0}, {"DlgBgY", 0}, {"DlgBgAniSection", "slotssl_jgdkpic"},
    {"DlgTitleX", -55}, {"DlgTitleY", 0}, {"DlgTitleAniSection", "slotshd_jsjlwzpic"},
    {"PageBgX", 0}, {"PageBgY", 0}, {"PageBgAniSection", "slotssl_jgfydpic"},
    {"CloseX", 10}, {"CloseY", -5}, {"CloseW", 14}, {"CloseH", 14}, {"CloseAniSection", "slotshd_gbbtn"},
    {"PrePageX", 0}, {"PrePageY", 0}, {"PrePageW", 10}, {"PrePageH", 17},
    {"PrePageAniSection", "slotssl_shangyiyebtn"},
    {"NextPageX", 0}, {"NextPageY", 0}, {"NextPageW", 10}, {"NextPageH", 17},
    {"NextPageAniSection", "slotssl_xiayiyebtn"},
    {"PageX", 10}, {"PageY", 0}, {"PageSize", 30}, {"PageColor", std::int64_t{0xffecea9e}},
    {"ListSize", 20}, {"ListColor", std::int64_t{0xffffffff}},
};
// The Egypt window sits like its stage ranking window.
constexpr Field kScoreEgypt[] = {
    {"DlgBgX", -25}, {"DlgBgY", -15},
    {"CloseX", 40}, {"CloseY", -55}, {"CloseW", 30}, {"CloseH", 25},
};

// The stage machine's result window, the same in every stage, under the
// stage's prefix. It has no title picture: its AniSection is "", not
// missing.
constexpr Field kStageScore[] = {
    {"DlgBgX", 0}, {"DlgBgY", 0}, {"DlgBgAniSection", "gqpaiming_lsjlbg"},
    {"DlgTitleX", -55}, {"DlgTitleY", 0}, {"DlgTitleAniSection", ""},
    {"PageBgX", 0}, {"PageBgY", 0}, {"PageBgAniSection", "gqhelp_ysdpic"},
    {"CloseX", 10}, {"CloseY", -5}, {"CloseW", 14}, {"CloseH", 14},
    {"PrePageX", 0}, {"PrePageY", 0}, {"PrePageW", 10}, {"PrePageH", 17},
    {"PrePageAniSection", "gqhelp_jtzuo2btn"},
    {"NextPageX", 0}, {"NextPageY", 0}, {"NextPageW", 10}, {"NextPageH", 17},
    {"NextPageAniSection", "gqhelp_jtyou2btn"},
    {"PageX", 10}, {"PageY", 0}, {"PageSize", 30}, {"PageColor", std::int64_t{0xffecea9e}},
    {"ListSize", 20}, {"ListColor", std::int64_t{0xffffffff}},
};

// The layout section of window 990 whose amount column names the premium
// currency, for the machines played in it.
constexpr std::string_view kPremiumScoreSection = "990-0";
constexpr std::int64_t kPremiumScoreMachines[] = {24400, 24773};

std::string_view score_section(std::optional<std::int64_t> npc) {
  for (std::int64_t id : kPremiumScoreMachines)
    if (npc == id) return kPremiumScoreSection;
  return "";
}

// -------------------------------------------------------------------- help

constexpr Field kHelpDefault[] = {
    {"ReturnX", 0}, {"ReturnY", 0}, {"ReturnW", 0}, {"ReturnH", 0}, {"ReturnAniSection", "slotssl_backbtn"},
    {"LeftX", 0}, {"LeftY", 0}, {"LeftW", 0}, {"LeftH", 0}, {"LeftAniSection", "slotssl_shangyiyebtn"},
    {"RightX", 0}, {"RightY", 0}, {"RightW", 0}, {"RightH", 0}, {"RightAniSection", "slotssl_xiayiyebtn"},
    {"MaxPage", 3},
    {"Page1AniSection", "slotssl_palybzpic"},
    {"Page2AniSection", "slotssl_gamebzpic"},
    {"Page3AniSection", "slotssl_lxbz1pic"},
};
constexpr Field kHelpPirate[] = {
    {"ReturnX", 0}, {"ReturnY", 0}, {"ReturnW", 0}, {"ReturnH", 0}, {"ReturnAniSection", "slotshd_backbtn"},
    {"LeftX", 0}, {"LeftY", 0}, {"LeftW", 0}, {"LeftH", 0}, {"LeftAniSection", "slotshd_shangyiyebtn"},
    {"RightX", 0}, {"RightY", 0}, {"RightW", 0}, {"RightH", 0}, {"RightAniSection", "slotshd_xiayiyebtn"},
    {"MaxPage", 4},
    {"Page1AniSection", "slotshd_palybzpic"},
    {"Page2AniSection", "slotshd_gamebzpic"},
    {"Page3AniSection", "slotshd_lxbz1pic"},
    {"Page4AniSection", "slotshd_lxbz2pic"},
};
constexpr Field kHelpEgypt[] = {
    {"ReturnX", 0}, {"ReturnY", -40}, {"ReturnW", 0}, {"ReturnH", 0}, {"ReturnAniSection", "slotsaj_backbtn"},
    {"LeftX", 50}, {"LeftY", -40}, {"LeftW", 0}, {"LeftH", 0}, {"LeftAniSection", "slotsaj_shangyiyebtn"},
    {"RightX", -50}, {"RightY", -40}, {"RightW", 0}, {"RightH", 0}, {"RightAniSection", "slotsaj_xiayiyebtn"},
    {"MaxPage", 5},
    {"Page1AniSection", "slotsaj_palybzpic"},
    {"Page2AniSection", "slotsaj_gamebzpic"},
    {"Page3AniSection", "slotsaj_lxbz1pic"},
    {"Page4AniSection", "slotsaj_lxbz2pic"},
    {"Page5AniSection", "slotsaj_lxbz3pic"},
};

// The stage machine's help, the same in every stage but for the first
// page's picture ("gqhelp_help<stage>pic").
constexpr Field kStageHelp[] = {
    {"ReturnX", 4}, {"ReturnY", -70}, {"ReturnW", -5}, {"ReturnH", -9}, {"ReturnAniSection", "gqhelp_backdbtn"},
    {"LeftX", 43}, {"LeftY", -58}, {"LeftW", -10}, {"LeftH", -34}, {"LeftAniSection", "gqhelp_jtzuo2btn"},
    {"RightX", -30}, {"RightY", -58}, {"RightW", -10}, {"RightH", -34}, {"RightAniSection", "gqhelp_jtyou2btn"},
    {"MaxPage", 2},
    {"Page1X", 179}, {"Page1Y", 60},
    {"Page2AniSection", "gqhelp_help4pic"},
    {"Page2X", 179}, {"Page2Y", 60},
};

void put_stage_help(Table& t) {
  put_stages(t, kStageHelp);
  for (int stage = 1; stage <= kStageCount; ++stage)
    t.set(Value(stage_prefix(stage) + "Page1AniSection"), "gqhelp_help" + std::to_string(stage) + "pic");
}

// Tips of hidden machine screens opened again, by NPC id.
struct ReopenTip {
  std::int64_t npc;
  std::string_view key;
};
constexpr ReopenTip kReopenTips[] = {
    {24773, "STR_SLOT_REOPEN_TIP"},
};

// ------------------------------------------------------------ stage ranking

constexpr Field kRankDefault[] = {
    {"DlgBgX", 0}, {"DlgBgY", 0}, {"DlgBgAniSection", "gqpaiming_phdkbg"},
    {"CloseX", 10}, {"CloseY", -5}, {"CloseW", 14}, {"CloseH", 14}, {"CloseAniSection", "slotshd_gbbtn"},
    {"ListSize", 20}, {"ListColor", std::int64_t{0xffffffff}},
    {"MsgBoxRankUp", "VLM_NEW_SLOT_5X3_RANK_UP_AR"},
    {"MsgBoxGuanQiaReward", "VLM_NEW_SLOT_5X3_REWARD_AR"},
};
constexpr Field kRankPirate[] = {
    {"DlgBgX", 0}, {"DlgBgY", 0}, {"DlgBgAniSection", "slotshd_jgdkpic"},
    {"CloseX", 10}, {"CloseY", -5}, {"CloseW", 14}, {"CloseH", 14}, {"CloseAniSection", "slotshd_gbbtn"},
    {"ListSize", 20}, {"ListColor", std::int64_t{0xffffffff}},
    {"MsgBoxRankUp", "VLM_NEW_SLOT_5X3_RANK_UP_AR"},
    {"MsgBoxGuanQiaReward", "VLM_NEW_SLOT_5X3_REWARD_AR"},
};
constexpr Field kRankEgypt[] = {
    {"DlgBgX", -25}, {"DlgBgY", -15}, {"DlgBgAniSection", "slotsaj_jgdkpic"},
    {"CloseX", 40}, {"CloseY", -55}, {"CloseW", 30}, {"CloseH", 25}, {"CloseAniSection", "slotsaj_gbbtn"},
    {"ListSize", 20}, {"ListColor", std::int64_t{0xffffffff}},
    {"MsgBoxRankUp", "VLM_NEW_SLOT_5X3_RANK_UP_AR"},
    {"MsgBoxGuanQiaReward", "VLM_NEW_SLOT_5X3_REWARD_AR"},
};

// ------------------------------------------------------------------ sounds

// The default style's sounds; each other style names its own files by its
// set name in place of "velmora". The win sounds are shared by all styles.
struct Sound {
  std::string_view key;
  std::string_view file;
};
constexpr Sound kSoundsDefault[] = {
    {"S_Bg", "sound/slot_velmora_bgm.mp3"},
    {"S_LuckTimeBg", "sound/slot_velmora_lucktime_bgm.mp3"},
    {"S_FreeBg", "sound/slot_velmora_free_bgm.mp3"},
    {"S_Score", "sound/slot_velmora_general_click.wav"},
    {"S_Add", "sound/slot_velmora_general_click.wav"},
    {"S_Del", "sound/slot_velmora_general_click.wav"},
    {"S_Auto", "sound/slot_velmora_general_click.wav"},
    {"S_Spin", "sound/slot_velmora_start.wav"},
    {"S_Roll", "sound/slot_velmora_rotating.wav"},
    {"S_Highlight", "sound/slot_velmora_focus.wav"},
    {"S_WinChipsEffect", "sound/slot_win_3.wav"},
    {"S_WinChipsEffect2", "sound/slot_win_2.wav"},
    {"S_WinChipsEffect3", "sound/slot_win_1.wav"},
    {"S_LuckTime", "sound/slot_velmora_lucktime.wav"},
    {"S_LuckTimePopUp", "sound/slot_velmora_lucktime_popup.wav"},
    {"S_LuckTimeSpin", "sound/slot_velmora_lucktime_start.wav"},
    {"S_LuckTimeRoll", "sound/slot_velmora_lucktime_rotating.wav"},
    {"S_LuckTimeResult", "sound/slot_velmora_lucktime_win.wav"},
};
constexpr std::string_view kDefaultSoundSet = "velmora";
constexpr std::string_view kSoundSets[kStyles] = {"velmora", "pirate", "egypt"};

std::string sound_of_set(std::string_view file, std::string_view set) {
  std::string out(file);
  if (auto at = out.find(kDefaultSoundSet); at != std::string::npos) out.replace(at, kDefaultSoundSet.size(), set);
  return out;
}

// ------------------------------------------------------ videos and effects

// Stages count from 1, the video names from 0.
constexpr std::string_view kStageVideos[kStageCount] = {
    "video/slot_guanqia_0.mp4",
    "video/slot_guanqia_1.mp4",
    "video/slot_guanqia_2.mp4",
};

struct EffectTime {
  std::string_view name;
  std::int64_t seconds;
};
constexpr EffectTime kEffectTimes[] = {
    {"slot_jackpotgd", 5},
};

// --------------------------------------------------------------- the tables

struct SlotTables {
  StyleRecords reel, wheel, score, help, rank, sounds;
};

SlotTables build_tables() {
  SlotTables t;
  put_style(t.reel[0], kReelDefault, 0);
  put_style(t.reel[1], kReelDefault, 1, kReelPirate);
  put_style(t.reel[2], kReelDefault, 2, kReelEgypt);
  for (int style = 0; style < kStyles; ++style) {
    auto& wheel = t.wheel[static_cast<std::size_t>(style)];
    put_style(wheel, kWheelDefault, style);
    put_prize_icons(wheel, style);
  }
  put_style(t.score[0], kScoreDefault, 0);
  put_stages(t.score[0], kStageScore);
  put_style(t.score[1], kScoreDefault, 1);
  put_style(t.score[2], kScoreDefault, 2, kScoreEgypt);
  put_fields(t.help[0], kHelpDefault);
  put_stage_help(t.help[0]);
  put_fields(t.help[1], kHelpPirate);
  put_fields(t.help[2], kHelpEgypt);
  put_fields(t.rank[0], kRankDefault);
  put_fields(t.rank[1], kRankPirate);
  put_fields(t.rank[2], kRankEgypt);
  for (int style = 0; style < kStyles; ++style)
    for (const Sound& s : kSoundsDefault)
      t.sounds[static_cast<std::size_t>(style)].set(s.key, sound_of_set(s.file, kSoundSets[style]));
  return t;
}

}  // namespace

void load_slot(ModuleBuilder& m) {
  // The tables never change: built once for the process (kept_for_process).
  auto tables = kept_for_process([] { return std::make_shared<const SlotTables>(build_tables()); });
  m.prefix("Slot_");
  m.object("Slot");

  // Lobby.
  m.op("GetMainAdvert", [](std::optional<std::int64_t> page, std::optional<std::string_view> key) -> Value {
    const AdvertPage* a = row_from_1(kAdverts, page);
    if (!a || !key) return {};
    if (*key == "Icon") return a->icon;
    if (*key == "MiniDialog") return a->mini_dialog;
    if (*key == "FullDialog") return a->full_dialog;
    return {};
  });
  m.op("GetMainRoom", [](std::optional<std::int64_t> group, std::optional<std::string_view> key) -> Value {
    const std::string_view* icon = row_from_1(kRoomIcons, group);
    if (!icon || !key) return {};
    if (*key == "Icon") return *icon;
    if (*key == "RoomType") return *group;
    return {};
  });
  m.op("GetMain", [](std::optional<std::string_view> key) { return field_of(kMainInfo, key); });
  // "UnlockTime" answers for any group, even one without a row.
  m.op("GetQuick", [](std::optional<std::int64_t> group, std::optional<std::string_view> key) -> Value {
    if (!key) return {};
    if (*key == "UnlockTime") return kUnlockTime;
    const std::int64_t* count = row_from_1(kGroupItemCount, group);
    if (count && *key == "ItemCount") return *count;
    return {};
  });
  m.op("GetQuickItem", [](std::optional<std::int64_t> group, std::optional<std::int64_t> entry,
                          std::optional<std::string_view> key) -> Value {
    if (!group || !entry || !key) return {};
    for (const QuickItem& e : kQuickItems)
      if (e.group == *group && e.entry == *entry) return quick_item_field(e, *key);
    return {};
  });
  m.op("GetSlotNeedMoney", [] { return kSlotNeedMoney; });
  m.op("GetSlotNeedEMoney", [] { return kSlotNeedEMoney; });
  m.op("IsNpcIDValid", is_npc_open);

  // Game screens.
  m.op("GetSlot", [tables](std::optional<std::int64_t> npc, std::optional<std::string_view> key) {
    return style_field(tables->reel, reel_style_of(npc), key);
  });
  m.op("GetSlotMiniGame", [tables](std::optional<std::int64_t> npc, std::optional<std::string_view> key) {
    return style_field(tables->wheel, style_of(npc), key);
  });
  // "GuiSection" is answered for any id, before the style is chosen.
  m.op("GetScore", [tables](std::optional<std::int64_t> npc, std::optional<std::string_view> key) -> Value {
    if (key == "GuiSection") return score_section(npc);
    return style_field(tables->score, style_of(npc), key);
  });
  m.op("GetHelp", [tables](std::optional<std::int64_t> npc, std::optional<std::string_view> key) {
    return style_field(tables->help, style_of(npc), key);
  });
  m.op("GetReOpenTip", [](std::optional<std::int64_t> npc) -> std::string_view {
    for (const ReopenTip& t : kReopenTips)
      if (npc == t.npc) return t.key;
    return "";
  });

  // Stage ranking, sounds, videos and effects.
  m.op("GetRank", [tables](std::optional<std::int64_t> npc, std::optional<std::string_view> key) {
    return style_field(tables->rank, style_of(npc), key);
  });
  m.op("GetSoundOfSlot5X3", [tables](std::optional<std::int64_t> npc, std::optional<std::string_view> key) {
    return style_field(tables->sounds, style_of(npc), key);
  });
  // Every machine shows the stage machine's videos; the NPC id is not read.
  m.op("GetGuanQiaVideoName", [](const Value&, std::optional<std::int64_t> stage) -> std::string_view {
    const std::string_view* video = row_from_1(kStageVideos, stage);
    return video ? *video : "";
  });
  m.op("GetSlotEffectTime", [](std::optional<std::string_view> name) -> Value {
    if (name)
      for (const EffectTime& e : kEffectTimes)
        if (e.name == *name) return e.seconds;
    return {};
  });

  m.unbound("Slot_Unload");
}

}  // namespace hall
