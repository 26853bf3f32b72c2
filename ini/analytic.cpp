// The analytics module: the catalogue of events the client reports to its
// analytics service, one record per event id, with the payload template whose
// two version slots the module fills; the host fills the rest. It also
// publishes the debug switch IsEnableDebug and a writefile for "analytic.log".
#include <span>
#include <memory>

#include "frame/debug_log.hpp"
#include "frame/host.hpp"
#include "frame/text.hpp"

namespace hall {

namespace {

// Rows of kEvents fill this struct by position, so the order of the fields is part of the table's
// layout. Four string_view fields stand next to each other, and swapping two of them in a row
// still compiles while putting the texts under the wrong keys. The views and the span own nothing;
// they point at string literals and at the constant arrays below, which live as long as the
// process.
struct EventRow {
  // Becomes the record's key in the catalogue unchanged, and callers pass the same number to
  // GetEventInfo and GetCustomEvent. Nothing here checks for repeats, so a new row needs an id
  // that no other row has.
  std::int64_t id;
  // Not copied into the catalogue record; a reader sees it only as the part of code after
  // "Loading_". For id 1 the two differ: EVT_UPDATE goes with Loading_update_start.
  std::string_view symbol;    // the client's name of the id
  // Stored under the key "category". It is "app_update" for id 1 and "Loading" for the other rows,
  // failures and table actions included, so it does not tell one kind of event from another.
  std::string_view category;
  // Stored under the key "code" as written. It is not built from symbol, so the two must be kept
  // in step by hand when a row is added or renamed.
  std::string_view code;
  // Readable label, stored under the key "name". Like category and code it stays out of the
  // payload template, so changing it alters what GetEventInfo answers but not what GetCustomEvent
  // returns.
  std::string_view name;
  // When true, the record gets "immediately" = true. When false, the key is left out, so
  // GetEventInfo answers with the caller's own default for it.
  bool immediately;           // false: the field is absent
  // Goes into the template as literal text, and the template is later read as a printf format and
  // forms JSON. A percent sign, a double quote or a backslash here would therefore change the
  // meaning of the template. Only ids 1 and 3 have one.
  std::string_view action;    // the fixed "action" member, "" for none
  // The order here is the order of the "%s" slots left for the host, which are filled by position
  // and not by name. Reordering, adding or removing a name must go together with a change in the
  // values the host supplies for that event.
  std::span<const std::string_view> deferred;  // members the host fills, in order
};

// The values an event carries, as deferred members.
constexpr std::string_view kPack[] = {"version", "file", "size"};
// Used by id 5, the finished download. The first three names match kPack in the same order and
// "time" comes last, so the host's values for the other package events fit here with one more at
// the end.
constexpr std::string_view kPackTimed[] = {"version", "file", "size", "time"};
// Used by id 3, which also has a fixed action. These three members follow "action" in the payload.
// The names go into the JSON exactly as spelt, mixed case included.
constexpr std::string_view kDevice[] = {"DeviceVer", "NetMode", "SystemBit"};
// Used by id 36, so its template has three slots in all: the two versions for the first fill and
// the language for the second.
constexpr std::string_view kLanguage[] = {"language"};
// Used by id 37. The value after "slot_id" is put in quotes like the other deferred members, so a
// number arrives in the payload as a JSON string.
constexpr std::string_view kSlot[] = {"slot_id", "value"};
// Used by id 108, on entering a table. It is separate from the big_blind inside kHand, where the
// same name stands second and not first.
constexpr std::string_view kBigBlind[] = {"big_blind"};
// Used by id 109, a spin of the slot machine. The dice bet, id 131, needs the coins as well and
// has its own list, kBetCoins.
constexpr std::string_view kBet[] = {"bet"};
// Shared by ids 113 and 114, so a change here alters the templates of both events.
constexpr std::string_view kLevel[] = {"level"};
// Used by id 122, a chat item sent at the fruit machine. The neighbouring fruit machine events,
// 118 to 121, carry no value.
constexpr std::string_view kKey[] = {"key"};
// Used by id 126, the change of mode in the quick start dialog; opening that dialog, id 125,
// carries no value.
constexpr std::string_view kMode[] = {"mode"};
// Used by id 130, the move between rooms by sliding. Ids 128 and 129 need no such member, because
// each stands for one fixed room.
constexpr std::string_view kRoom[] = {"room"};
// Used by id 131. The host must give the bet first and the coins second; swapped values would
// still fill both slots and produce a well-formed payload with the wrong meaning.
constexpr std::string_view kBetCoins[] = {"bet", "coins"};
// The common list of the Texas table events, shared by fourteen rows: 140 to 148, 153, 158, 159,
// 162 and 164. A change here alters all of those templates at once. The next four lists repeat
// these three names at their start as separate arrays, so a change to the common part has to be
// made in each of them too.
constexpr std::string_view kHand[] = {"table_type", "big_blind", "stage"};
// Used by the raise events, 149 to 152. The amount comes fourth, after the three names shared with
// kHand. Id 152 uses the same list, so its host values follow the same four positions.
constexpr std::string_view kRaise[] = {"table_type", "big_blind", "stage", "amount"};
// Used by id 154, a toy used at the table. It has five slots, with the toy before the result;
// opening the toy bar, id 153, needs only kHand.
constexpr std::string_view kToy[] = {"table_type", "big_blind", "stage", "toy", "result"};
// Used by ids 155 and 156. The result stands fourth here but fifth in kToy, so the values for one
// list cannot be passed to the other.
constexpr std::string_view kChip[] = {"table_type", "big_blind", "stage", "result"};
// Used by id 157 and the longest list, with nine names. With the two versions the template has
// eleven slots: GetCustomEvent fills two and leaves nine "%s" for the host, in this order. The
// array takes its size from the names, so it has no empty element at its end.
constexpr std::string_view kBuyIn[] = {"table_type", "big_blind", "stage", "buy_in", "balance",
                                       "carry_min", "carry_max", "auto_rebuy", "auto_topup"};
// Shared by ids 160 and 161, quick play and search. Both happen before a table is chosen by hand,
// and the list has no big_blind or stage, so "result" comes second here.
constexpr std::string_view kSearch[] = {"table_type", "result"};
// Used by the main screen entries 218, 219 and 223. The other entries from 220 to 236 carry no
// value, except 224, which uses kFunction.
constexpr std::string_view kGameType[] = {"game_type"};
// Used by id 224, the entry for more games, where one event id covers several targets and the
// value tells them apart.
constexpr std::string_view kFunction[] = {"func_id"};
// Used by id 1002, the failed connection to the update server. Id 1001 reports a failure of the
// same server with no address, so the two ids must keep their different templates.
constexpr std::string_view kAddress[] = {"address", "port", "error"};
// Used by id 10003. The other route traces, 10001, 10002 and 10004, leave no slot for the host.
constexpr std::string_view kError[] = {"error"};

// For events that carry no values. The loop in event_format then adds nothing, and the template
// holds the two versions and the action, if there is one. Id 14, for example, gets
// {"so_version":"%s","res_version":"%s"}.
constexpr std::span<const std::string_view> none{};

// Ids 1 to 200 not listed here are retired, and so are 1101 to 1104; they
// are never given to a new event. Every code is "Loading_" and the name but
// the first; failures and route traces are sent at once.
constexpr EventRow kEvents[] = {
    // Start-up and first steps.
    {1, "EVT_UPDATE", "app_update", "Loading_update_start", "更新", true, "update_start", none},
    {3, "EVT_ACTIVE_DEVICE", "Loading", "Loading_EVT_ACTIVE_DEVICE", "启动游戏", true, "active device", kDevice},
    {4, "EVT_DOWN_UPDATE", "Loading", "Loading_EVT_DOWN_UPDATE", "下载更新包", false, "", kPack},
    {5, "EVT_DWON_UPDATE_FINISH", "Loading", "Loading_EVT_DWON_UPDATE_FINISH", "下载更新包完成", false, "", kPackTimed},
    {6, "EVT_UNZIP", "Loading", "Loading_EVT_UNZIP", "文件解压", false, "", kPack},
    {7, "EVT_UNZIP_SCCU", "Loading", "Loading_EVT_UNZIP_SCCU", "解压成功", false, "", kPack},
    {8, "EVT_INSTALL_SCCU", "Loading", "Loading_EVT_INSTALL_SCCU", "安装成功", false, "", kPack},
    {14, "EVT_SUCC_CREATEROLE", "Loading", "Loading_EVT_SUCC_CREATEROLE", "创建角色成功", false, "", none},
    {24, "EVT_CLICK_LOGIN", "Loading", "Loading_EVT_CLICK_LOGIN", "点击登录", false, "", none},
    {31, "EVT_ENTER_INTERFACE", "Loading", "Loading_EVT_ENTER_INTERFACE", "进入主界面", false, "", none},
    {36, "EVT_110018", "Loading", "Loading_EVT_110018", "设备默认语言", false, "", kLanguage},
    {37, "EVT_NEW_SLOT", "Loading", "Loading_EVT_NEW_SLOT", "新老虎机", false, "", kSlot},
    // Texas tutorial, first clicks, voice, guide.
    {38, "EVT_START_TEXAS_GAME", "Loading", "Loading_EVT_START_TEXAS_GAME", "开始德州教学", false, "", none},
    {39, "EVT_SKIP_TEXAS_GAME", "Loading", "Loading_EVT_SKIP_TEXAS_GAME", "跳过德州教学", false, "", none},
    {40, "EVT_FIRST_CLICK_QUICKPLAY", "Loading", "Loading_EVT_FIRST_CLICK_QUICKPLAY", "首次点击快速开始", false, "", none},
    {41, "EVT_FIRST_CLICK_CHOOSETABLE", "Loading", "Loading_EVT_FIRST_CLICK_CHOOSETABLE", "首次点击选桌", false, "", none},
    {42, "EVT_FIRST_CLICK_JOIN", "Loading", "Loading_EVT_FIRST_CLICK_JOIN", "首次点击加入", false, "", none},
    {43, "EVT_CLICK_ACTIVITY", "Loading", "Loading_EVT_CLICK_ACTIVITY", "点击活动", false, "", none},
    {44, "EVT_CLICK_FIRST_ACHIEVENT", "Loading", "Loading_EVT_CLICK_FIRST_ACHIEVENT", "首次点击成就", false, "", none},
    {45, "EVT_VOICE_SEND", "Loading", "Loading_EVT_VOICE_SEND", "发送语音", false, "", none},
    {46, "EVT_VOICE_RECIEVE_PLAY", "Loading", "Loading_EVT_VOICE_RECIEVE_PLAY", "播放收到的语音", false, "", none},
    {47, "EVT_GUIDE_CLICK_CLOSE", "Loading", "Loading_EVT_GUIDE_CLICK_CLOSE", "引导点击关闭", false, "", none},
    {48, "EVT_UPDATE_OPEN_HINT", "Loading", "Loading_EVT_UPDATE_OPEN_HINT", "打开更新提示", false, "", none},
    {51, "EVT_CLICK_GROUP", "Loading", "Loading_EVT_CLICK_GROUP", "点击社群", false, "", none},
    {52, "EVT_FINISH_TEXAS_GAME", "Loading", "Loading_EVT_FINISH_TEXAS_GAME", "完成德州教学", false, "", none},
    {53, "EVT_FIRST_CLICK_EVENT", "Loading", "Loading_EVT_FIRST_CLICK_EVENT", "首次点击活动页", false, "", none},
    {57, "EVT_GROUP_JOIN_IN", "Loading", "Loading_EVT_GROUP_JOIN_IN", "加入社群", false, "", none},
    {58, "EVT_SKIP_TEXAS_GAME_YES", "Loading", "Loading_EVT_SKIP_TEXAS_GAME_YES", "跳过德州教学-是", false, "", none},
    {59, "EVT_SKIP_TEXAS_GAME_NO", "Loading", "Loading_EVT_SKIP_TEXAS_GAME_NO", "跳过德州教学-否", false, "", none},
    {60, "EVT_FINISH_TEXAS_GAME_1", "Loading", "Loading_EVT_FINISH_TEXAS_GAME_1", "完成德州教学1", false, "", none},
    {61, "EVT_FINISH_TEXAS_GAME_YES", "Loading", "Loading_EVT_FINISH_TEXAS_GAME_YES", "完成德州教学-是", false, "", none},
    {62, "EVT_FINISH_TEXAS_GAME_YES_1", "Loading", "Loading_EVT_FINISH_TEXAS_GAME_YES_1", "完成德州教学-是1", false, "", none},
    // Out of money, compensation, community group, forced update.
    {63, "EVT_GAME_END_NO_NOMEY", "Loading", "Loading_EVT_GAME_END_NO_NOMEY", "牌局结束金币不足", false, "", none},
    {64, "EVT_VLM_CHOOSE_REPAY", "Loading", "Loading_EVT_VLM_CHOOSE_REPAY", "选择补偿", false, "", none},
    {65, "EVT_VLM_CHOOSE_REPAY_DIRECT", "Loading", "Loading_EVT_VLM_CHOOSE_REPAY_DIRECT", "直接补偿", false, "", none},
    {66, "EVT_VLM_CHOOSE_REPAY_FB", "Loading", "Loading_EVT_VLM_CHOOSE_REPAY_FB", "FB补偿", false, "", none},
    {67, "EVT_VLM_CHOOSE_REPAY_AWARD", "Loading", "Loading_EVT_VLM_CHOOSE_REPAY_AWARD", "补偿奖励", false, "", none},
    {68, "EVT_VLM_CHOOSE_REPAY_AWARD_YES", "Loading", "Loading_EVT_VLM_CHOOSE_REPAY_AWARD_YES", "补偿奖励-是", false, "", none},
    {69, "EVT_VLM_CHOOSE_REPAY_AWARD_NO", "Loading", "Loading_EVT_VLM_CHOOSE_REPAY_AWARD_NO", "补偿奖励-否", false, "", none},
    {70, "EVT_VLM_NO_MORE_REPAY", "Loading", "Loading_EVT_VLM_NO_MORE_REPAY", "补偿已用完", false, "", none},
    {71, "EVT_VLM_NO_MORE_REPAY_YES", "Loading", "Loading_EVT_VLM_NO_MORE_REPAY_YES", "补偿已用完-是", false, "", none},
    {72, "EVT_VLM_NO_MORE_REPAY_GO_SHOP", "Loading", "Loading_EVT_VLM_NO_MORE_REPAY_GO_SHOP", "补偿已用完-去商城", false, "", none},
    {73, "EVT_VLM_NO_MORE_REPAY_GO_SHOP_YES", "Loading", "Loading_EVT_VLM_NO_MORE_REPAY_GO_SHOP_YES", "补偿已用完-去商城-是", false, "", none},
    {77, "EVT_GROUP_JOIN_FROM_ANNOUNCE", "Loading", "Loading_EVT_GROUP_JOIN_FROM_ANNOUNCE", "从公告加入社群", false, "", none},
    {78, "EVT_GROUP_JOIN_FROM_EVENT", "Loading", "Loading_EVT_GROUP_JOIN_FROM_EVENT", "从活动加入社群", false, "", none},
    {79, "EVT_GROUP_LIST_OPEN", "Loading", "Loading_EVT_GROUP_LIST_OPEN", "打开社群列表", false, "", none},
    {80, "EVT_GROUP_TEXAS_FB_TIP", "Loading", "Loading_EVT_GROUP_TEXAS_FB_TIP", "德州FB社群提示", false, "", none},
    {81, "EVT_GROUP_TEXAS_FB_TIP_GO", "Loading", "Loading_EVT_GROUP_TEXAS_FB_TIP_GO", "德州FB社群提示-前往", false, "", none},
    {82, "EVT_GROUP_TEXAS_FB_TIP_FOLD", "Loading", "Loading_EVT_GROUP_TEXAS_FB_TIP_FOLD", "德州FB社群提示-收起", false, "", none},
    {83, "EVT_GROUP_TEXAS_FB_TIP_UNFOLD", "Loading", "Loading_EVT_GROUP_TEXAS_FB_TIP_UNFOLD", "德州FB社群提示-展开", false, "", none},
    {84, "EVT_GROUP_ACTIVITY_TASK_GO", "Loading", "Loading_EVT_GROUP_ACTIVITY_TASK_GO", "社群活动任务前往", false, "", none},
    {85, "EVT_TEXAS_TASK_GET_AWARD_CLICK", "Loading", "Loading_EVT_TEXAS_TASK_GET_AWARD_CLICK", "德州任务点击领奖", false, "", none},
    {86, "EVT_OPEN_UPDATE_URL", "Loading", "Loading_EVT_OPEN_UPDATE_URL", "强制更新提示", false, "", none},
    {87, "EVT_OPEN_UPDATE_URL_DOWNLOAD", "Loading", "Loading_EVT_OPEN_UPDATE_URL_DOWNLOAD", "强制更新下载", false, "", none},
    // Expansion asset download and table entry.
    {88, "EVT_GPASSET_DOWNLOAD_START", "Loading", "Loading_EVT_GPASSET_DOWNLOAD_START", "扩展资源开始下载", false, "", none},
    {89, "EVT_GPASSET_DOWNLOAD_LATER", "Loading", "Loading_EVT_GPASSET_DOWNLOAD_LATER", "扩展资源稍后下载", false, "", none},
    {90, "EVT_GPASSET_DOWNLOAD_OVER", "Loading", "Loading_EVT_GPASSET_DOWNLOAD_OVER", "扩展资源下载结束", false, "", none},
    {91, "EVT_GPASSET_DOWNLOAD_OK", "Loading", "Loading_EVT_GPASSET_DOWNLOAD_OK", "扩展资源下载成功", false, "", none},
    {92, "EVT_GPASSET_DOWNLOAD_NO", "Loading", "Loading_EVT_GPASSET_DOWNLOAD_NO", "扩展资源不下载", false, "", none},
    {93, "EVT_GPASSET_DOWNLOAD_ERR_FAIL", "Loading", "Loading_EVT_GPASSET_DOWNLOAD_ERR_FAIL", "扩展资源下载失败", false, "", none},
    {94, "EVT_GPASSET_DOWNLOAD_ERR_CANCELED", "Loading", "Loading_EVT_GPASSET_DOWNLOAD_ERR_CANCELED", "扩展资源下载取消", false, "", none},
    {95, "EVT_GPASSET_DOWNLOAD_ERR_WIFI", "Loading", "Loading_EVT_GPASSET_DOWNLOAD_ERR_WIFI", "扩展资源下载无WIFI", false, "", none},
    {96, "EVT_GPASSET_DOWNLOAD_ERR_NOTINSTALLED", "Loading", "Loading_EVT_GPASSET_DOWNLOAD_ERR_NOTINSTALLED", "扩展资源下载未安装", false, "", none},
    {97, "EVT_GPASSET_DOWNLOAD_ERR_UNKNOWN", "Loading", "Loading_EVT_GPASSET_DOWNLOAD_ERR_UNKNOWN", "扩展资源下载未知错误", false, "", none},
    {98, "EVT_GPASSET_DOWNLOAD_ERR_UNZIP", "Loading", "Loading_EVT_GPASSET_DOWNLOAD_ERR_UNZIP", "扩展资源解压失败", false, "", none},
    {99, "EVT_GPASSET_DOWNLOAD_ERR_ASSET", "Loading", "Loading_EVT_GPASSET_DOWNLOAD_ERR_ASSET", "扩展资源校验失败", false, "", none},
    {100, "EVT_GPASSET_DOWNLOAD_ERR_LOCAL", "Loading", "Loading_EVT_GPASSET_DOWNLOAD_ERR_LOCAL", "扩展资源本地设置错误", false, "", none},
    {101, "EVT_CLICK_QUERYPLAY_AOMHA", "Loading", "Loading_EVT_CLICK_QUERYPLAY_AOMHA", "奥马哈快速开始", false, "", none},
    {102, "EVT_CLICK_QUERYPLAY_POKER", "Loading", "Loading_EVT_CLICK_QUERYPLAY_POKER", "德州快速开始", false, "", none},
    {103, "EVT_CLICK_JOIN_AOMHA", "Loading", "Loading_EVT_CLICK_JOIN_AOMHA", "奥马哈加入", false, "", none},
    {104, "EVT_CLICK_JOIN_POKER", "Loading", "Loading_EVT_CLICK_JOIN_POKER", "德州加入", false, "", none},
    {105, "EVT_GPASSET_DOWNLOAD_TIMEOUT", "Loading", "Loading_EVT_GPASSET_DOWNLOAD_TIMEOUT", "扩展资源下载超时", false, "", none},
    {106, "EVT_GPASSET_DOWNLOAD_RESTART", "Loading", "Loading_EVT_GPASSET_DOWNLOAD_RESTART", "扩展资源重新下载", false, "", none},
    {107, "EVT_ENTER_CREATE_ROLE", "Loading", "Loading_EVT_ENTER_CREATE_ROLE", "进入创建角色", false, "", none},
    {108, "EVT_ENTER_TEXASBOARD", "Loading", "Loading_EVT_ENTER_TEXASBOARD", "进入德州牌桌", false, "", kBigBlind},
    {109, "EVT_SLOT_GAME_SPIN", "Loading", "Loading_EVT_SLOT_GAME_SPIN", "老虎机旋转", false, "", kBet},
    // Treasure bowl, first charge, fruit machine, multiplayer rooms, player details.
    {110, "EVT_JBP_DLG_OPEN", "Loading", "Loading_EVT_JBP_DLG_OPEN", "聚宝盆打开", false, "", none},
    {111, "EVT_JBP_BTN_CLAIM", "Loading", "Loading_EVT_JBP_BTN_CLAIM", "聚宝盆领取", false, "", none},
    {112, "EVT_JBP_BTN_GO", "Loading", "Loading_EVT_JBP_BTN_GO", "聚宝盆前往", false, "", none},
    {113, "EVT_JBP_LEV", "Loading", "Loading_EVT_JBP_LEV", "聚宝盆等级", false, "", kLevel},
    {114, "EVT_JBP_PAY", "Loading", "Loading_EVT_JBP_PAY", "聚宝盆付费", false, "", kLevel},
    {115, "EVT_FIRST_CHARGE_DLG_OPEN", "Loading", "Loading_EVT_FIRST_CHARGE_DLG_OPEN", "首充界面打开", false, "", none},
    {116, "EVT_FIRST_CHARGE_BTN_CHARGE", "Loading", "Loading_EVT_FIRST_CHARGE_BTN_CHARGE", "首充点击充值", false, "", none},
    {117, "EVT_FINISH_FIRST_CHARGE_DLG_OPEN", "Loading", "Loading_EVT_FINISH_FIRST_CHARGE_DLG_OPEN", "首充完成界面打开", false, "", none},
    {118, "EVT_FRUIT_MACHINE_BTN_CLICK", "Loading", "Loading_EVT_FRUIT_MACHINE_BTN_CLICK", "水果机按钮点击", false, "", none},
    {119, "EVT_FRUIT_MACHINE_BTN_AUTO", "Loading", "Loading_EVT_FRUIT_MACHINE_BTN_AUTO", "水果机自动", false, "", none},
    {120, "EVT_FRUIT_MACHINE_BTN_SPIN", "Loading", "Loading_EVT_FRUIT_MACHINE_BTN_SPIN", "水果机旋转", false, "", none},
    {121, "EVT_FRUIT_MACHINE_CHAT_DLG_OPEN", "Loading", "Loading_EVT_FRUIT_MACHINE_CHAT_DLG_OPEN", "水果机聊天打开", false, "", none},
    {122, "EVT_FRUIT_MACHINE_CHAT_ITEM_SEND", "Loading", "Loading_EVT_FRUIT_MACHINE_CHAT_ITEM_SEND", "水果机聊天发送", false, "", kKey},
    {123, "EVT_FRUIT_MACHINE_BARRAGE_OPEN", "Loading", "Loading_EVT_FRUIT_MACHINE_BARRAGE_OPEN", "水果机弹幕打开", false, "", none},
    {124, "EVT_FRUIT_MACHINE_BARRAGE_CLOSE", "Loading", "Loading_EVT_FRUIT_MACHINE_BARRAGE_CLOSE", "水果机弹幕关闭", false, "", none},
    {125, "EVT_QUICK_START_DLG_OPEN", "Loading", "Loading_EVT_QUICK_START_DLG_OPEN", "快速开始界面打开", false, "", none},
    {126, "EVT_QUICK_START_BTN_CHANGE", "Loading", "Loading_EVT_QUICK_START_BTN_CHANGE", "快速开始切换模式", false, "", kMode},
    {127, "EVT_MULTI_PLAY_BTN", "Loading", "Loading_EVT_MULTI_PLAY_BTN", "多人游戏按钮", false, "", none},
    {128, "EVT_ENTER_ROOM_DICE", "Loading", "Loading_EVT_ENTER_ROOM_DICE", "进入骰宝房间", false, "", none},
    {129, "EVT_ENTER_ROOM_FRUIT", "Loading", "Loading_EVT_ENTER_ROOM_FRUIT", "进入水果机房间", false, "", none},
    {130, "EVT_ENTER_ROOM_SLIDER", "Loading", "Loading_EVT_ENTER_ROOM_SLIDER", "滑动切换房间", false, "", kRoom},
    {131, "EVT_BET_DICE", "Loading", "Loading_EVT_BET_DICE", "骰宝下注", false, "", kBetCoins},
    {132, "EVT_CHAT_CHANNEL_SEND", "Loading", "Loading_EVT_CHAT_CHANNEL_SEND", "聊天频道发送", false, "", none},
    {133, "EVT_OPEN_CHAT_FROM_FRUIT", "Loading", "Loading_EVT_OPEN_CHAT_FROM_FRUIT", "从水果机打开聊天", false, "", none},
    {134, "EVT_OPEN_CHAT_FROM_DICE", "Loading", "Loading_EVT_OPEN_CHAT_FROM_DICE", "从骰宝打开聊天", false, "", none},
    {135, "EVT_PLAYER_DETAIL_FROM_TEXASBOARD", "Loading", "Loading_EVT_PLAYER_DETAIL_FROM_TEXASBOARD", "从德州牌桌查看玩家", false, "", none},
    {136, "EVT_PLAYER_DETAIL_FROM_DICE", "Loading", "Loading_EVT_PLAYER_DETAIL_FROM_DICE", "从骰宝查看玩家", false, "", none},
    {137, "EVT_USE_TOY_FROM_PLAYER_DETAIL", "Loading", "Loading_EVT_USE_TOY_FROM_PLAYER_DETAIL", "玩家详情使用道具", false, "", none},
    {138, "EVT_ADD_FRIEND_FROM_PLAYER_DETAIL", "Loading", "Loading_EVT_ADD_FRIEND_FROM_PLAYER_DETAIL", "玩家详情加好友", false, "", none},
    {139, "EVT_OPEN_CHAT_FROM_PLAYER_DETAIL", "Loading", "Loading_EVT_OPEN_CHAT_FROM_PLAYER_DETAIL", "玩家详情打开聊天", false, "", none},
    // Texas table actions and game records.
    {140, "Evt_Pre_CheckFold", "Loading", "Loading_Evt_Pre_CheckFold", "预选过牌或弃牌", false, "", kHand},
    {141, "Evt_Pre_Call", "Loading", "Loading_Evt_Pre_Call", "预选跟注", false, "", kHand},
    {142, "Evt_Pre_AllIn", "Loading", "Loading_Evt_Pre_AllIn", "预选全下", false, "", kHand},
    {143, "Evt_Pre_FastFold", "Loading", "Loading_Evt_Pre_FastFold", "预选快速弃牌", false, "", kHand},
    {144, "Evt_Pre_FastFold_Box", "Loading", "Loading_Evt_Pre_FastFold_Box", "快速弃牌确认框", false, "", kHand},
    {145, "Evt_Opt_Fold", "Loading", "Loading_Evt_Opt_Fold", "弃牌", false, "", kHand},
    {146, "Evt_Box_Fold", "Loading", "Loading_Evt_Box_Fold", "确认框弃牌", false, "", kHand},
    {147, "Evt_Opt_Check", "Loading", "Loading_Evt_Opt_Check", "过牌", false, "", kHand},
    {148, "Evt_Opt_Call", "Loading", "Loading_Evt_Opt_Call", "跟注", false, "", kHand},
    {149, "Evt_Opt_Raise_0", "Loading", "Loading_Evt_Opt_Raise_0", "翻牌前无人加注时加注", false, "", kRaise},
    {150, "Evt_Opt_Raise_1", "Loading", "Loading_Evt_Opt_Raise_1", "翻牌后无人加注时加注", false, "", kRaise},
    {151, "Evt_Opt_Raise_2", "Loading", "Loading_Evt_Opt_Raise_2", "翻牌后有人加注时加注", false, "", kRaise},
    {152, "Evt_Opt_Raise_Time", "Loading", "Loading_Evt_Opt_Raise_Time", "加注次数", false, "", kRaise},
    {153, "Evt_Prop_Open", "Loading", "Loading_Evt_Prop_Open", "打开道具栏", false, "", kHand},
    {154, "Evt_PropItem_Open", "Loading", "Loading_Evt_PropItem_Open", "使用道具", false, "", kToy},
    {155, "Evt_ChipToDealer", "Loading", "Loading_Evt_ChipToDealer", "打赏荷官", false, "", kChip},
    {156, "Evt_ChipToSystem", "Loading", "Loading_Evt_ChipToSystem", "筹码给系统", false, "", kChip},
    {157, "Evt_EnterBuy", "Loading", "Loading_Evt_EnterBuy", "进桌买入", false, "", kBuyIn},
    {158, "Evt_Card_Hand", "Loading", "Loading_Evt_Card_Hand", "查看手牌", false, "", kHand},
    {159, "Evt_Card_Public", "Loading", "Loading_Evt_Card_Public", "查看公共牌", false, "", kHand},
    {160, "Evt_Click_QuickPlay", "Loading", "Loading_Evt_Click_QuickPlay", "点击快速开始", false, "", kSearch},
    {161, "Evt_Click_Search", "Loading", "Loading_Evt_Click_Search", "点击搜索", false, "", kSearch},
    {162, "Evt_GameRecord_InTable", "Loading", "Loading_Evt_GameRecord_InTable", "桌内牌局记录", false, "", kHand},
    {163, "Evt_GameRecord_OutTable", "Loading", "Loading_Evt_GameRecord_OutTable", "桌外牌局记录", false, "", none},
    {164, "Evt_GameRecord_Page", "Loading", "Loading_Evt_GameRecord_Page", "牌局记录翻页", false, "", kHand},
    {165, "Evt_GameRecord_Detail", "Loading", "Loading_Evt_GameRecord_Detail", "牌局记录详情", false, "", none},
    // Domino and the partner programme.
    {166, "Evt_Click_Domino_Entry", "Loading", "Loading_Evt_Click_Domino_Entry", "多米诺入口", false, "", none},
    {167, "Evt_Click_Domino_Room", "Loading", "Loading_Evt_Click_Domino_Room", "多米诺房间", false, "", none},
    {168, "Evt_Click_Domino_QuickPlay", "Loading", "Loading_Evt_Click_Domino_QuickPlay", "多米诺快速开始", false, "", none},
    {169, "Evt_Click_Domino_Alert", "Loading", "Loading_Evt_Click_Domino_Alert", "多米诺金币不足提示", false, "", none},
    {170, "Evt_Partner_Plan", "Loading", "Loading_Evt_Partner_Plan", "合伙人计划", false, "", none},
    {171, "Evt_Partner_Stand", "Loading", "Loading_Evt_Partner_Stand", "成为合伙人", false, "", none},
    {172, "Evt_Partner_Stand_Succ", "Loading", "Loading_Evt_Partner_Stand_Succ", "成为合伙人成功", false, "", none},
    {173, "Evt_Partner_Stand_Fail", "Loading", "Loading_Evt_Partner_Stand_Fail", "成为合伙人失败", false, "", none},
    {174, "Evt_Partner_Invite_Code", "Loading", "Loading_Evt_Partner_Invite_Code", "邀请码", false, "", none},
    {175, "Evt_Partner_Invite_Code_Send", "Loading", "Loading_Evt_Partner_Invite_Code_Send", "发送邀请码", false, "", none},
    {176, "Evt_Partner_Invite_Code_Stand", "Loading", "Loading_Evt_Partner_Invite_Code_Stand", "邀请码绑定", false, "", none},
    {177, "Evt_Partner_Invite_Code_Close", "Loading", "Loading_Evt_Partner_Invite_Code_Close", "关闭邀请码", false, "", none},
    {178, "Evt_Partner_Invite_Code_Succ", "Loading", "Loading_Evt_Partner_Invite_Code_Succ", "邀请码成功", false, "", none},
    {179, "Evt_Partner_Invite_Code_Fail", "Loading", "Loading_Evt_Partner_Invite_Code_Fail", "邀请码失败", false, "", none},
    {180, "Evt_Partner_Click_Join", "Loading", "Loading_Evt_Partner_Click_Join", "合伙人点击加入", false, "", none},
    {181, "Evt_Partner_Click_Guide", "Loading", "Loading_Evt_Partner_Click_Guide", "合伙人点击指引", false, "", none},
    {182, "Evt_Partner_Click_Invite", "Loading", "Loading_Evt_Partner_Click_Invite", "合伙人点击邀请", false, "", none},
    {183, "Evt_Partner_Click_Copy", "Loading", "Loading_Evt_Partner_Click_Copy", "合伙人点击复制", false, "", none},
    {184, "Evt_Partner_Click_Rule", "Loading", "Loading_Evt_Partner_Click_Rule", "合伙人点击规则", false, "", none},
    {185, "Evt_Partner_Click_Money", "Loading", "Loading_Evt_Partner_Click_Money", "合伙人点击金额", false, "", none},
    {186, "Evt_Partner_Click_REVENUE", "Loading", "Loading_Evt_Partner_Click_REVENUE", "合伙人点击收益", false, "", none},
    {187, "Evt_Partner_Click_Fund", "Loading", "Loading_Evt_Partner_Click_Fund", "合伙人点击基金", false, "", none},
    {188, "Evt_Partner_Click_AD", "Loading", "Loading_Evt_Partner_Click_AD", "合伙人点击广告", false, "", none},
    {189, "Evt_Partner_Click_Invite_Imm", "Loading", "Loading_Evt_Partner_Click_Invite_Imm", "合伙人点击立即邀请", false, "", none},
    {190, "Evt_Partner_Click_Today", "Loading", "Loading_Evt_Partner_Click_Today", "合伙人点击今日", false, "", none},
    {191, "Evt_Partner_Click_Entry", "Loading", "Loading_Evt_Partner_Click_Entry", "合伙人点击入口", false, "", none},
    {192, "Evt_Partner_BeInvite", "Loading", "Loading_Evt_Partner_BeInvite", "被邀请", false, "", none},
    {193, "Evt_Partner_BeInvite_Click_Ok", "Loading", "Loading_Evt_Partner_BeInvite_Click_Ok", "被邀请点击确定", false, "", none},
    {194, "Evt_Partner_Cash", "Loading", "Loading_Evt_Partner_Cash", "合伙人提现", false, "", none},
    {195, "Evt_Partner_Cash_Click_Ok", "Loading", "Loading_Evt_Partner_Cash_Click_Ok", "提现点击确定", false, "", none},
    {196, "Evt_Partner_Cash_Succ", "Loading", "Loading_Evt_Partner_Cash_Succ", "提现成功", false, "", none},
    {197, "Evt_Partner_Cash_Fail", "Loading", "Loading_Evt_Partner_Cash_Fail", "提现失败", false, "", none},
    {198, "Evt_Partner_Share_Discord", "Loading", "Loading_Evt_Partner_Share_Discord", "分享到Discord", false, "", none},
    {199, "Evt_Partner_Share_FB", "Loading", "Loading_Evt_Partner_Share_FB", "分享到FB", false, "", none},
    {200, "Evt_Partner_Share_TG", "Loading", "Loading_Evt_Partner_Share_TG", "分享到TG", false, "", none},
    // The Evt_ID list: the three domino games, tournaments, the main screen's entries.
    {201, "Evt_Crazy_Click_Entry", "Loading", "Loading_Evt_Crazy_Click_Entry", "疯狂多米诺入口", false, "", none},
    {202, "Evt_Crazy_Click_Room", "Loading", "Loading_Evt_Crazy_Click_Room", "疯狂多米诺房间", false, "", none},
    {203, "Evt_Crazy_Click_QuickPlay", "Loading", "Loading_Evt_Crazy_Click_QuickPlay", "疯狂多米诺快速开始", false, "", none},
    {204, "Evt_Crazy_Click_Alert", "Loading", "Loading_Evt_Crazy_Click_Alert", "疯狂多米诺金币不足提示", false, "", none},
    {205, "Evt_Gaple_Click_Entry", "Loading", "Loading_Evt_Gaple_Click_Entry", "Gaple入口", false, "", none},
    {206, "Evt_Gaple_Click_Room", "Loading", "Loading_Evt_Gaple_Click_Room", "Gaple房间", false, "", none},
    {207, "Evt_Gaple_Click_QuickPlay", "Loading", "Loading_Evt_Gaple_Click_QuickPlay", "Gaple快速开始", false, "", none},
    {208, "Evt_Gaple_Click_Alert", "Loading", "Loading_Evt_Gaple_Click_Alert", "Gaple金币不足提示", false, "", none},
    {209, "Evt_QiuQiu_Click_Entry", "Loading", "Loading_Evt_QiuQiu_Click_Entry", "QiuQiu入口", false, "", none},
    {210, "Evt_QiuQiu_Click_Room", "Loading", "Loading_Evt_QiuQiu_Click_Room", "QiuQiu房间", false, "", none},
    {211, "Evt_QiuQiu_Click_QuickPlay", "Loading", "Loading_Evt_QiuQiu_Click_QuickPlay", "QiuQiu快速开始", false, "", none},
    {212, "Evt_QiuQiu_Click_Alert", "Loading", "Loading_Evt_QiuQiu_Click_Alert", "QiuQiu金币不足提示", false, "", none},
    {213, "Evt_MTT_NO_SIGNED_RACE", "Loading", "Loading_Evt_MTT_NO_SIGNED_RACE", "未报名进入锦标赛", false, "", none},
    {214, "Evt_MTT_SIGNED_ENTER_BEFORE_5", "Loading", "Loading_Evt_MTT_SIGNED_ENTER_BEFORE_5", "报名后开赛5分钟前进入", false, "", none},
    {215, "Evt_MTT_SIGNED_ENTER_BEFORE_START", "Loading", "Loading_Evt_MTT_SIGNED_ENTER_BEFORE_START", "报名后开赛前5分钟内进入", false, "", none},
    {216, "Evt_MTT_SIGNED_ENTER_AFTER_START", "Loading", "Loading_Evt_MTT_SIGNED_ENTER_AFTER_START", "开赛后10分钟内进入", false, "", none},
    {217, "Evt_SNG_VETERAN_ACCELERATE", "Loading", "Loading_Evt_SNG_VETERAN_ACCELERATE", "SNG老手加速", false, "", none},
    {218, "Evt_Click_Entry_OldTexas", "Loading", "Loading_Evt_Click_Entry_OldTexas", "主界面旧德州入口", false, "", kGameType},
    {219, "Evt_Click_Entry_Domino", "Loading", "Loading_Evt_Click_Entry_Domino", "主界面多米诺入口", false, "", kGameType},
    {220, "Evt_Click_Entry_Slot", "Loading", "Loading_Evt_Click_Entry_Slot", "主界面老虎机入口", false, "", none},
    {221, "Evt_Click_Entry_Mtt", "Loading", "Loading_Evt_Click_Entry_Mtt", "主界面锦标赛入口", false, "", none},
    {222, "Evt_Click_Entry_Sng", "Loading", "Loading_Evt_Click_Entry_Sng", "主界面SNG入口", false, "", none},
    {223, "Evt_Click_Entry_NewTexas", "Loading", "Loading_Evt_Click_Entry_NewTexas", "主界面新德州入口", false, "", kGameType},
    {224, "Evt_Click_Entry_MoreGame", "Loading", "Loading_Evt_Click_Entry_MoreGame", "主界面更多游戏入口", false, "", kFunction},
    {225, "Evt_Click_Entry_MttInvite", "Loading", "Loading_Evt_Click_Entry_MttInvite", "主界面锦标赛邀请入口", false, "", none},
    // The mini-game hall's entries, the mines game last.
    {226, "Evt_Click_Entry_Fruit", "Loading", "Loading_Evt_Click_Entry_Fruit", "主界面水果机入口", false, "", none},
    {227, "Evt_Click_Entry_Dice", "Loading", "Loading_Evt_Click_Entry_Dice", "主界面骰宝入口", false, "", none},
    {228, "Evt_Click_Entry_Baccarat", "Loading", "Loading_Evt_Click_Entry_Baccarat", "主界面百家乐入口", false, "", none},
    {229, "Evt_Click_Entry_BlackJack", "Loading", "Loading_Evt_Click_Entry_BlackJack", "主界面二十一点入口", false, "", none},
    {230, "Evt_Click_Entry_TeenPatti", "Loading", "Loading_Evt_Click_Entry_TeenPatti", "主界面TeenPatti入口", false, "", none},
    {231, "Evt_Click_Entry_ForestDance", "Loading", "Loading_Evt_Click_Entry_ForestDance", "主界面森林舞会入口", false, "", none},
    {232, "Evt_Click_Entry_Cowboy", "Loading", "Loading_Evt_Click_Entry_Cowboy", "主界面德州牛仔入口", false, "", none},
    {233, "Evt_Click_Entry_PokerMaster", "Loading", "Loading_Evt_Click_Entry_PokerMaster", "主界面扑克大师入口", false, "", none},
    {234, "Evt_Click_Entry_Mouse", "Loading", "Loading_Evt_Click_Entry_Mouse", "主界面老鼠入口", false, "", none},
    {235, "Evt_Click_Entry_Rocket", "Loading", "Loading_Evt_Click_Entry_Rocket", "主界面火箭入口", false, "", none},
    {236, "Evt_Click_Entry_Mines", "Loading", "Loading_Evt_Click_Entry_Mines", "主界面扫雷入口", false, "", none},
    // Abnormal events.
    {1001, "EVT_FAIL_CONNECTUPDATESERVER", "Loading", "Loading_EVT_FAIL_CONNECTUPDATESERVER", "连接更新服务器失败(配置)", true, "", none},
    {1002, "EVT_FAIL_CONNECTUPDATESERVER_1", "Loading", "Loading_EVT_FAIL_CONNECTUPDATESERVER_1", "连接更新服务器失败", true, "", kAddress},
    {1003, "EVT_FAIL_DOWNLOAD", "Loading", "Loading_EVT_FAIL_DOWNLOAD", "下载失败", true, "", none},
    {1004, "EVT_FAIL_UPDATE", "Loading", "Loading_EVT_FAIL_UPDATE", "更新失败", true, "", none},
    {1005, "EVT_FAIL_INIT_SDK", "Loading", "Loading_EVT_FAIL_INIT_SDK", "SDK初始化失败", true, "", none},
    {1006, "EVT_FAIL_LOGIN_SDK", "Loading", "Loading_EVT_FAIL_LOGIN_SDK", "SDK登录失败", true, "", none},
    {1007, "EVT_FAIL_RECOMANDSERVER_GETLOCAL_GAMESETUP", "Loading", "Loading_EVT_FAIL_RECOMANDSERVER_GETLOCAL_GAMESETUP", "本地配置无推荐服务器", true, "", none},
    {1008, "EVT_FAIL_RECOMANDSERVER_LOCAL_INFO", "Loading", "Loading_EVT_FAIL_RECOMANDSERVER_LOCAL_INFO", "本地推荐服务器信息错误", true, "", none},
    {1009, "EVT_FAIL_LISTSERVER_GETAREASERVER", "Loading", "Loading_EVT_FAIL_LISTSERVER_GETAREASERVER", "获取区服列表超时", true, "", none},
    {1010, "EVT_FAIL_LISTSERVER_GETAREA", "Loading", "Loading_EVT_FAIL_LISTSERVER_GETAREA", "区服列表为空", true, "", none},
    {1011, "EVT_FAIL_ACCOUNT_SERVER_GETLIST", "Loading", "Loading_EVT_FAIL_ACCOUNT_SERVER_GETLIST", "获取账号服务器列表失败", true, "", none},
    {1012, "EVT_FAIL_RECOMANDSERVER", "Loading", "Loading_EVT_FAIL_RECOMANDSERVER", "最近登录服务器失败", true, "", none},
    {1013, "EVT_FAIL_ACCOUNT_SERVER_LOGIN_LOCAL", "Loading", "Loading_EVT_FAIL_ACCOUNT_SERVER_LOGIN_LOCAL", "连接账号服务器失败(配置)", true, "", none},
    {1014, "EVT_FAIL_ACCOUNT_SERVER_LOGIN_LOCAL_1", "Loading", "Loading_EVT_FAIL_ACCOUNT_SERVER_LOGIN_LOCAL_1", "连接账号服务器失败", true, "", none},
    {1015, "EVT_FAIL_GAME_SERVER_LOGIN", "Loading", "Loading_EVT_FAIL_GAME_SERVER_LOGIN", "登录游戏服务器失败", true, "", none},
    {1016, "EVT_FAIL_CREATEROLE", "Loading", "Loading_EVT_FAIL_CREATEROLE", "创建角色失败", true, "", none},
    {1017, "EVT_FAIL_LANGUAGE", "Loading", "Loading_EVT_FAIL_LANGUAGE", "语言设置错误", true, "", none},
    {1018, "EVT_FAIL_FAST_SERVER_SELECT", "Loading", "Loading_EVT_FAIL_FAST_SERVER_SELECT", "选择最快更新服务器超时", true, "", none},
    {1019, "EVT_FAIL_ACCOUNT_SERVER_LOGIN_TIMEOUT", "Loading", "Loading_EVT_FAIL_ACCOUNT_SERVER_LOGIN_TIMEOUT", "账号服务器登录超时", true, "", none},
    {1020, "EVT_FAIL_ACCOUNT_SERVER_LOGIN_LOCAL_2", "Loading", "Loading_EVT_FAIL_ACCOUNT_SERVER_LOGIN_LOCAL_2", "连接账号服务器失败2", true, "", none},
    // Android layer.
    {1201, "EVT_FAIL_SO", "Loading", "Loading_EVT_FAIL_SO", "加载原生库失败", true, "", none},
    {1202, "EVT_FAIL_INITRESOURCE", "Loading", "Loading_EVT_FAIL_INITRESOURCE", "首次安装资源初始化失败", true, "", none},
    // Route traces of failed connections.
    {10001, "EVT_MTR_FAIL_UPDATE_SERVER", "Loading", "Loading_EVT_MTR_FAIL_UPDATE_SERVER", "路由追踪更新服务器", true, "", none},
    {10002, "EVT_MTR_FAIL_ACCOUNT_SERVER_SOCKET", "Loading", "Loading_EVT_MTR_FAIL_ACCOUNT_SERVER_SOCKET", "路由追踪账号服务器连接", true, "", none},
    {10003, "EVT_MTR_FAIL_ACCOUNT_SERVER_RES", "Loading", "Loading_EVT_MTR_FAIL_ACCOUNT_SERVER_RES", "路由追踪账号服务器拒绝", true, "", kError},
    {10004, "EVT_MTR_FAIL_GAME_SERVER_SOCKET", "Loading", "Loading_EVT_MTR_FAIL_GAME_SERVER_SOCKET", "路由追踪游戏服务器连接", true, "", none},
};

// {"so_version":"%s","res_version":"%s"[,"action":"<action>"][,"<member>":"%%s"...]}
std::string event_format(const EventRow& row) {
  // The raw string ends after the quote that closes res_version; the object's brace stays open so
  // that members can be added, each bringing its own leading comma. These two "%s" are the only
  // slots of the first fill, and so_version comes before res_version, which fixes the order in
  // which GetCustomEvent's caller must pass them.
  std::string f = R"({"so_version":"%s","res_version":"%s")";
  // An empty action adds no member at all, not an empty one. For id 3 this appends
  // ,"action":"active device" before the device members. The text is not escaped, neither for JSON
  // nor for the later printf pass.
  if (!row.action.empty()) f += R"(,"action":")" + std::string(row.action) + '"';
  // Both percent signs are really in the template, since C++ does not treat them specially in a
  // literal. The first fill turns "%%s" into "%s", and the second replaces that with the value.
  // With a single sign the first fill would want the host's values along with the versions. For id
  // 109 the loop appends ,"bet":"%%s". An empty name is passed over, so it takes no slot and does
  // not shift the later ones.
  for (std::string_view m : row.deferred)
    if (!m.empty()) f += ",\"" + std::string(m) + "\":\"%%s\"";
  // Closes the brace opened by the first literal, so the template is a complete JSON object
  // whichever optional parts were added. Id 4 ends as
  // {"so_version":"%s","res_version":"%s","version":"%%s","file":"%%s","size":"%%s"}.
  return f + '}';
}

// Turns the compile-time rows into a table of records keyed by event id, the form in which the
// operations look events up. The templates are assembled here once per event, so GetCustomEvent
// only has to fill one in. It reads nothing but kEvents and thus gives the same content on each
// call.
Table build_catalogue() {
  Table t;
  for (const EventRow& row : kEvents) {
    // These keys are what callers pass to GetEventInfo, so renaming one changes the module's
    // interface; GetCustomEvent itself depends on "format". The action and the deferred names have
    // no keys of their own and appear only inside the template.
    Table r{{"category", row.category}, {"code", row.code}, {"name", row.name}, {"format", event_format(row)}};
    // Set only for true, so a false flag is a missing key and not a stored false. Id 1001 has the
    // key; id 236 does not.
    if (row.immediately) r.set("immediately", true);
    // The key is the event id and not the row's position, so gaps between ids are harmless and
    // rows may stand in any order. The record is moved because it is not used again in this pass.
    t.set(row.id, std::move(r));
  }
  // The caller passes the result to Table::share before any operation sees it, so the table is
  // complete by the time it is shared.
  return t;
}

}  // namespace

// Registers the module with the host. The operations are lambdas that may be called long after
// this function has returned, so they capture the catalogue and the host link by value and never
// refer to m or to a local variable. GetEventInfo reads one field of a record, while
// GetCustomEvent makes the first of the two fills of its template.
void load_analytic(ModuleBuilder& m) {
  // Built once for the process and never changed, the release included.
  auto catalogue = kept_for_process([] { return Table::share(build_catalogue()); });

  // Taken here because Unload needs the registry later. Its lambda keeps a copy of this link and
  // does not reach back to the builder.
  HostLink host = m.host_link();
  // Together with an operation's short name this gives the full name: "Analytics_Cfg_" and
  // "Unload" make the "Analytics_Cfg_Unload" that is passed to m.release below. Changing the
  // prefix means changing that string as well.
  m.prefix("Analytics_Cfg_");
  // The object's name is the prefix without its last underscore; the two strings are written
  // separately and have to be kept in step.
  m.object("Analytics_Cfg");
  // Returns one field of an event's record, or def when there is none. GetEventInfo(4, "code", "")
  // gives "Loading_EVT_DOWN_UPDATE". GetEventInfo(4, "immediately", false) gives the passed false,
  // since that record lacks the key, while the same call for id 1 gives true.
  m.op("GetEventInfo", [catalogue](const Value& id, const Value& key, const Value& def) -> Value {
    // The result for the id is indexed without a check of its own, so an id that is not in the
    // catalogue is left to the nil test on the next line.
    Value v = catalogue->get(id)[key];
    // Only nil is replaced by the default. A value that is present is returned as it is, so the
    // caller can tell a missing field from a stored one by passing a default that no record
    // contains.
    return v.is_nil() ? def : v;
  });
  // The first fill: "%s" slots take the versions given after the id, "%%s"
  // slots come out as "%s" for the host's second pass; "" when fewer
  // versions are given than the template has immediate slots.
  m.op("GetCustomEvent", [catalogue](Args args) -> Value {
    // Must come first: args[0] and args.subspan(1) below both need at least one argument. The
    // empty string is this operation's one answer for failure, so a caller cannot tell a missing
    // id from an unknown event or from too few versions.
    if (args.empty()) return "";
    // The first argument is the event id; whatever follows it is kept for the fill. The template
    // is read afresh on each call and the shared record is not changed, so earlier calls have no
    // effect on later ones.
    Value format = catalogue->get(args[0])["format"];
    // Stops a lookup that found no template, as with an id that is not in the catalogue, before
    // format.text() is dereferenced below.
    if (!format.is_text()) return "";
    // subspan(1) drops the id, so the first version lands in so_version and the second in
    // res_version. GetCustomEvent(109, "1.2", "3.4") gives
    // {"so_version":"1.2","res_version":"3.4","bet":"%s"}, and the host then fills the bet.
    // GetCustomEvent(109, "1.2") has one value for two slots, so the formatter returns no text and
    // value_or makes it "".
    return printf_format(*format.text(), args.subspan(1)).value_or("");
  });
  // Always answers false, whatever the state of the module. The returned value is kept so that the
  // same operation can also be published under its bare name below, and both names give the same
  // answer.
  Value debug = m.op("IsEnableDebug", [] { return false; });
  // Withdraws the bare name that is published below, so the two strings must stay equal. This is
  // the only name the operation itself takes back; it does not touch the catalogue, which stays
  // for the life of the process and can serve a later load.
  m.op("Unload", [host] { host->registry().withdraw("IsEnableDebug"); });
  // Names the operation to run on release by its full name, prefix included, unlike the short
  // "Unload" given to m.op.
  m.release("Analytics_Cfg_Unload");
  // Publishes the switch without the module's prefix, for callers that ask for plain
  // IsEnableDebug. It needs the value returned by m.op, so it has to come after that call.
  m.publish("IsEnableDebug", debug);
  // The writer is tied to "analytic.log" here, so callers of writefile do not choose the file. The
  // published name has no prefix and says nothing of this module, so it must not be given to
  // another function in the same registry.
  m.publish("writefile", file_writer(m.platform(), "analytic.log"));
}

}  // namespace hall
