/*
 * Parses calls written as text and runs them against a Host. For a session, run_session reads a
 * line, parse_line cuts it into tokens and has parse_argument turn those after the name into
 * values, perform finds the answer, and it goes out as one JSON row. Failure travels as an empty
 * optional plus a message in error; parse_line also comes back empty without a message when a line
 * holds nothing to run. The calls of a session share one Host, so what a call changes there stays
 * for those after it.
 */
#include "session.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <istream>
#include <ostream>

#include "frame/json.hpp"
#include "frame/text.hpp"

namespace hall::tool {

const std::string_view kDefaultSession = R"(# A player joins a new passion server, then a gold server.
UserData_GetServerType
UserData_SetServerType 24
UserData_GetServerType
UserData_IsNewServer
UserData_IsPassionServer
UserData_SetServerType 4
UserData_GetServerType
UserData_IsNewServer
UserData_IsPassionServer
UserData_ResetDynamicData
UserData_GetServerType
UserData_IsNewServer
UserData_IsPassionServer
# The update announcement.
update_announce "GetTableLen" "announce"
update_announce "announce" 1 "title"
update_announce "announce"
# A reward of an award template, shown through the reward display table.
awarditem_GetAwardItemCount 100
awarditem_GetAwardItem 100 1 "id"
awarditem_GetAwardItem 100 1 "count"
ItemCfg_GetCfg 4 "icon"
ItemCfg_GetCfg 4 "name"
ItemCfg_GetCfg 4 "desc"
# A mailed tournament ticket.
MailCfg_GetCfg 591007 "icon"
MailCfg_GetCfg 591007 "num"
MailCfg_GetCfg 591007 "id"
# The language of a device set to Filipino, and its server-key module.
LanguageCfg_GetLanguageID "TL_PH"
LanguageCfg_GetLanguageParam "TL_PH"
LanguageCfg_GetLanguageInfoByID 7 "ServerKeyRes" ""
# An analytics record with its versions filled, and an operations event.
Analytics_Cfg_GetEventInfo 1 "code" ""
Analytics_Cfg_GetCustomEvent 4 "1.0.8.7" "1.0.0.1"
OperateEvent_GetEventId 2
OperateEvent_GetEventValue 2
# A signed page: the generic mini-game page's text to sign and the host's
# check code over it (this tool's signing key is empty); the customer service
# of a logged-in Tagalog player, its text to sign and the payload finished
# with a check code.
WebCfg_GetCheckCode 1 11 22 33 "Bob" 44 55
Cpp_Sign "112233Bob%s1044455"
CustomServerCfg_GetCheckCode "1001" 7 2 31 "S31" "Bob" 5001 3
CustomServerCfg_GetGameParam "0123456789abcdef0123456789abcdef"
# A fast table: the starting hand Ace and King of spades, and the gauge's top.
NewTexasPower_GetCardPower 0 1 12 1 11
NewTexasPower_GetCardMaxPower 0
# Which type-1 tables suit a player with 2000000 coins: positions 10 and 9.
newtexas_GetNewTexasTableList 10 "min_enter"
newtexas_IsRecommendTable 2000000 1 10
newtexas_IsRecommendTable 2000000 1 9
newtexas_IsRecommendTable 2000000 1 11
# The wagering level: experience to the next level and the tier of a feature; a table's blind class.
BoYiTip_GetBoYiTotalLevExp 26
BoYiTip_GetUnlockedLevel 0 20
BoYiTip_GetTypeByCurBlinds 1000000
# A server message key, translated by the set loaded last (the Turkish one
# when every module is loaded).
ServerKey_GetKeyType "STR_ITEM_TYPE_4200001"
ServerKey_GetStrValue "STR_ITEM_TYPE_4200001"
ServerKey_GetItemTypeValue "STR_ITEM_TYPE_4200001"
ServerKey_GetStrValue "STR_NPC_ID_6297"
# The updater: the design screen and the normal notice's community button.
AutoUpdate_GetBaseInfo "WinScreen" "ScreenWidth" 0
AnnounceUpdate_GetUpdateCount 1
AnnounceUpdate_GetUpdate 1 0 2 "click"
# The points competition's last season of the year and a prize-money leaderboard reward.
GlobalPoint_GetSeasonDuration 24047
GlobalPoint_GetRankReward 24047 0 150 "item" 1 "amount"
TexasRaffle_GetRankReward 0 5
TexasRaffle_GetRankRewardText 0 5
# The poker hub opens the new Texas tab for a player with 100000 coins; the
# tournament hub shows the sit-and-go league first.
TexasAllMain_GetOpenSelext 100000 false
TournamentMain_GetTournamentMenu 0
# Piggy-bank progress within level 1, and the money still missing.
KittyBank_GetNextLevRate 1 3500000
KittyBank_GetNextLevDistance 1 3500000
# The table guide: its length and the first step.
TexasGuid_GetStepCount
TexasGuid_GetMsgBoxText 1 "msgboxtext"
TexasGuid_GetTypePos 1 "nextpos" "x"
TexasGuid_GetTypeShow 1 "EmptyDealtCard"
# An emote picked at the table and where the player's emote shows.
PokerEmoji_GetPokerEmotionRect 23 "IconId"
PokerEmoji_GetTableEmojiShowPos 0 "x"
PokerEmoji_GetTableEmojiShowPos 0 "y"
# The chat button of a slot machine, by its NPC id.
ChatGame_GetSlotData 24774 "DefaultBtnX"
ChatGame_GetSlotData 24774 "Base"
# A hall Texas table list: the crazy tables, the top stake's fee and icon.
TexasTable_GetTexasTableAmount 1 0
TexasTable_GetTexasTableInfo 1 9 0
TexasTable_GetTexasLowerLimit 1 9 0
TexasTable_GetTexasScoreAni 1 9
TexasTable_GetAllTableAmount 0
TexasTable_GetTableInfoByKey 0 1 4
# A five-seat hall table's layout: seat 2's countdown, face and chair.
TexasTable_GetTexasBoardClock 5 2 "x"
TexasTable_GetTexasBoardClock 5 2 "y"
GetTexasBoardUI 5 "ImgPlayerFace" 2 "X"
GetTexasBoardUI 5 "ImgPlayerFace" 2 "Y"
TexasTable_GetTexasChairPos 5 2 "X"
TexasTable_GetTexasChairPos 9 2 "X"
# The weekly contest panel on an ordinary server: the class PK's day, the
# award group of a level-125 player, its one award and icon, and the tip;
# then the flag-war NPC once the server turns out to be a passion server.
UserData_SetServerType 0
CompetitiveWeek_GetActInfo 4 "OpenDate" ""
CompetitiveWeek_GetType 4 125 0
CompetitiveWeek_GetAwardNum 4 3
CompetitiveWeek_GetAward 4 3 0 "IdItem"
CompetitiveWeek_GetAward 4 3 0 "Num"
CompetitiveWeek_GetAward 4 3 0 "Monopoly"
CompetitiveWeek_GetPositionInfo 1 0
CompetitiveWeek_GetAwardTip 4
UserData_SetServerType 16
CompetitiveWeek_GetNpcInfo "mapid" 0
)";

namespace {

// Carriage return counts as a blank because getline leaves it at the end of a line from a CRLF
// file.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The entry under a part of a dotted name: an integer part finds the integer
// key first, then the text key.
Value field_of(const Table& t, std::string_view part) {
  std::int64_t i = 0;
  auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), i);
  // Only a part that is a number to its last character counts as an integer: "3" asks for key 3
  // first, while "3a" or a number beyond 64 bits goes straight to the text key.
  if (ec == std::errc() && p == part.data() + part.size()) {
    Value v = t.get(i);
    if (!v.is_nil()) return v;
  }
  return t.get(part);
}

}  // namespace

std::optional<Value> parse_argument(std::string_view token, std::string& error) {
  if (token == "nil") return Value();
  if (token == "true") return Value(true);
  if (token == "false") return Value(false);
  if (!token.empty() && token.front() == '"') {
    std::string out;
    for (std::size_t i = 1; i < token.size(); ++i) {
      char c = token[i];
      if (c == '"') {
        // A closing quote must be the token's last character. Something like "a"b, which can
        // arrive from the command line, leaves the loop and gets the unterminated message.
        if (i + 1 != token.size()) break;
        return Value(std::move(out));
      }
      if (c == '\\') {
        // Steps onto the escaped character, so an escaped quote never reaches the closing test
        // above; a backslash at the very end has nothing to escape and counts as unterminated.
        if (++i >= token.size()) break;
        switch (token[i]) {
          case 'n': out.push_back('\n'); break;
          case 't': out.push_back('\t'); break;
          case '"': out.push_back('"'); break;
          case '\\': out.push_back('\\'); break;
          default:
            error = "unknown escape \\" + std::string(1, token[i]) + " in " + std::string(token);
            return std::nullopt;
        }
        continue;
      }
      out.push_back(c);
    }
    error = "unterminated text " + std::string(token);
    return std::nullopt;
  }
  // Bare words are refused rather than taken as texts. On a command line the quotes must therefore
  // survive the shell, as in '"Bob"'.
  if (auto n = parse_decimal(token)) return n;
  error = "malformed argument '" + std::string(token) + "' (use a number, \"text\", true, false or nil)";
  return std::nullopt;
}

std::optional<Call> parse_line(std::string_view line, std::string& error) {
  // Callers tell a line without a call from a malformed one by error being empty, so a message
  // left from an earlier line must go first.
  error.clear();
  std::vector<std::string> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && is_blank(line[i])) ++i;
    if (i >= line.size()) break;
    // A # opens a comment only as the first thing on a line; later it is part of an argument, or
    // of a quoted text.
    if (tokens.empty() && line[i] == '#') return std::nullopt;
    std::size_t start = i;
    if (line[i] == '"') {
      // A backslash skips two characters, so an escaped quote does not end the text. If the
      // backslash is the line's last character, i lands past the end, which is why the test below
      // is >= and not ==.
      ++i;
      while (i < line.size() && line[i] != '"') i += (line[i] == '\\') ? 2 : 1;
      if (i >= line.size()) {
        error = "unterminated text " + std::string(line.substr(start));
        return std::nullopt;
      }
      ++i;
      if (i < line.size() && !is_blank(line[i])) {
        error = "missing blank after text " + std::string(line.substr(start, i - start));
        return std::nullopt;
      }
    } else {
      while (i < line.size() && !is_blank(line[i])) ++i;
    }
    // The token keeps its quotes and escapes: parse_argument needs the opening quote to tell the
    // text "24" from the number 24, and does the unescaping.
    tokens.emplace_back(line.substr(start, i - start));
  }
  if (tokens.empty()) return std::nullopt;
  Call call;
  call.name = tokens[0];
  if (call.name.front() == '"') {
    error = "an entry point name is not quoted: " + call.name;
    return std::nullopt;
  }
  for (std::size_t t = 1; t < tokens.size(); ++t) {
    auto v = parse_argument(tokens[t], error);
    if (!v) return std::nullopt;
    call.args.push_back(std::move(*v));
  }
  return call;
}

std::optional<Value> perform(Host& host, const Call& call, std::string& error) {
  std::string_view name = call.name;
  Value found;
  auto dot = name.find('.');
  if (dot == std::string_view::npos) {
    // The call is tried first; only when it yields nothing is the name looked up as a published
    // value.
    if (auto r = host.call(name, call.args)) return r;
    found = host.lookup(name);
    if (found.is_nil()) {
      error = "nothing published as " + call.name;
      return std::nullopt;
    }
  } else {
    std::string_view head = name.substr(0, dot);
    // A module object wins over a value published under the same name.
    if (TablePtr object = host.object(head)) {
      found = Value(std::move(object));
    } else {
      found = host.lookup(head);
    }
    if (!found.is_table()) {
      error = "no module object named " + std::string(head);
      return std::nullopt;
    }
    // Each pass resolves one part. For BacCarRat.Bet.3.1 the parts are Bet, 3 and 1, while path,
    // the name already resolved, is BacCarRat, BacCarRat.Bet and BacCarRat.Bet.3. On the last part
    // dot is npos, so substr(0, dot) in the messages gives the whole name.
    while (dot != std::string_view::npos) {
      std::size_t start = dot + 1;
      dot = name.find('.', start);
      std::string_view part = name.substr(start, dot == std::string_view::npos ? name.npos : dot - start);
      std::string_view path = name.substr(0, start - 1);
      // Catches a doubled dot as well as a trailing one, where start equals the name's length and
      // substr yields an empty part.
      if (part.empty()) {
        error = "malformed name " + call.name + " (an empty part)";
        return std::nullopt;
      }
      if (!found.is_table()) {
        error = "no field " + std::string(name.substr(0, dot)) + " (" + std::string(path) + " is not a table)";
        return std::nullopt;
      }
      Value next = field_of(*found.table(), part);
      // Nil means the field is absent, so a dotted read reports an error instead of answering nil.
      if (next.is_nil()) {
        error = "no field " + std::string(name.substr(0, dot));
        return std::nullopt;
      }
      found = std::move(next);
    }
  }
  // Both branches meet here, so a dotted operation and a published one are invoked alike. An
  // operation in the middle of a dotted name never gets here: it is not a table, and the walk
  // stops at the next part.
  if (found.is_op()) return host.registry().invoke(found, call.args);
  if (!call.args.empty()) {
    error = call.name + " is a data value, not an operation; it takes no arguments";
    return std::nullopt;
  }
  return found;
}

int run_session(Host& host, std::istream& in, std::ostream& out, std::ostream& err, std::string_view source,
                TextMode mode) {
  std::string line;
  std::string error;
  // Blank and comment lines are counted too, so the number in a message matches the line in the
  // source.
  for (std::int64_t number = 1; std::getline(in, line); ++number) {
    auto call = parse_line(line, error);
    if (!call) {
      if (error.empty()) continue;
      err << source << ":" << number << ": " << error << "\n";
      return 1;
    }
    auto answer = perform(host, *call, error);
    if (!answer) {
      err << source << ":" << number << ": " << error << "\n";
      return 1;
    }
    nlohmann::json args = nlohmann::json::array();
    for (const Value& a : call->args) args.push_back(present(a, mode));
    // ordered_json keeps the insertion order call, args, answer; the plain json type would sort
    // the keys and put answer first.
    nlohmann::ordered_json row;
    // The name comes raw from the input and may hold bytes that are not UTF-8, on which json_line
    // would throw.
    row["call"] = present(nlohmann::json(call->name), mode);
    row["args"] = args;
    row["answer"] = present(*answer, mode);
    if (!(out << json_line(row) << "\n")) return 1;
  }
  // getline ends the loop at the end of input and on a read failure alike; bad() singles out the
  // failure, so a session cut short does not exit with 0.
  if (in.bad()) {
    err << source << ": read error\n";
    return 1;
  }
  return 0;
}

}  // namespace hall::tool
