// The bench's Lua sides: the nine entry points written as their modules
// would be written in Lua, and the C interfaces of Lua 5.4 (linked) and
// LuaJIT (opened at run time: it exports the same C names, so its own
// symbols are bound first with RTLD_DEEPBIND and called through pointers).
#pragma once

#include <dlfcn.h>
#include <lua.hpp>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace bench {

// The modules as Lua, over the same rows. Module tables and the standard
// functions a module calls are locals (upvalues), as a module keeps them; no
// call builds a table unless ours builds one too; nothing converts a
// number to text that a concatenation converts by itself. Runs unchanged in
// Lua 5.4 and LuaJIT.
inline constexpr const char* kLuaModules = R"(
local type, select, gsub, write = type, select, string.gsub, io.write

-- BoYiTip: the lower bound of each blind class 1 to 8.
local BlindsLower = { 0, 10000, 1000000, 5000000, 10000000, 20000000, 50000000, 100000000 }
local BoYiTip = {}
function BoYiTip.GetTypeByCurBlinds(b)
  if b == nil then return 0 end
  for c = 8, 1, -1 do
    if b >= BlindsLower[c] then return c end
  end
  return 0
end
BoYiTip_GetTypeByCurBlinds = BoYiTip.GetTypeByCurBlinds

function VlmMain_GetAdInterval() return 2.0 end

function activity_task_IsTexasFBTask(id) return id == 9012 end

-- ItemCfg: display rows by reward id; row 999999 answers for an id without one.
local ItemCfg = {
  [1] = { icon = "txkshouji_txk19pic", name = "STR_WUPINGNAME_HEADFRAME", desc = "STR_WUPINGDESC_HEADFRAME" },
  [2] = { icon = "qpk1pic", name = "STR_WUPINGNAME_CHATSKIN", desc = "STR_WUPINGDESC_CHATSKIN" },
  [3] = { icon = "hdshouchong_chuxvjin", name = "STR_WUPINGNAME_JVBAOPENG", desc = "STR_WUPINGDESC_JVBAOPENG" },
  [4] = { icon = "tyfgui_jinbi1", name = "STR_WUPINGNAME_SLIVER", desc = "STR_WUPINGDESC_SLIVER" },
  [5] = { icon = "kuangjia_daojv1", name = "STR_WUPINGNAME_PROP", desc = "STR_WUPINGDESC_PROP" },
  [6] = { icon = "kuangjia_jingyan", name = "STR_WUPINGNAME_BETEXP", desc = "STR_WUPINGDESC_BETEXP" },
  [7] = { icon = "tyfgui_jinbi1", name = "STR_WUPINGNAME_SLIVER", desc = "STR_WUPINGDESC_SLIVER" },
  [999999] = { icon = "dmnzptc_box" },
}
for id = 8, 15 do
  ItemCfg[id] = { icon = "txkshouji_txk" .. (id + 1) .. "pic", name = "STR_WUPINGNAME_HEADFRAME",
                  desc = "STR_WUPINGDESC_HEADFRAME" }
end
for id = 16, 61 do ItemCfg[id] = { icon = "icon" .. id, name = "", desc = "STR_PICTURE_FRAME_DESC_" .. id } end
for id = 1708, 1713 do ItemCfg[id] = { icon = "tyfgui_jinbi1", name = "", desc = "STR_BOX" .. id } end
for id = 591013, 591039 do ItemCfg[id] = { icon = "mttzjm_shiwu1", name = "", desc = "STR_MTT_REWARD_DESC2" } end
function ItemCfg_GetCfg(index, key)
  if index == nil or key == nil then return nil end
  local r = ItemCfg[index] or ItemCfg[999999]
  return r[key]
end

-- ServerKey: the tables merged into one index when the module loads, as
-- ours does.
local StrIndex = {}
for i = 1, 2000 do StrIndex["STR_ITEM_TYPE_" .. (4200000 + i)] = "P" .. i .. "Anima" end
function ServerKey_GetStrValue(key)
  return StrIndex[key] or key
end

-- update_announce: one property store; further arguments walk into the
-- property, skipping keys that reach nothing. One key, the common walk,
-- goes straight (the fastest of the ways measured to write it).
local props
props = {
  announce = { { title = "STR_UPDATE_ANNOUNCE_TITLE1", contentfile = "ini/update_announce" } },
  GetTableLen = function(name) local t = props[name] if type(t) == "table" then return #t end return 0 end,
  Unload = function() props = {} end,
}
function update_announce(name, ...)
  local v = props[name]
  if v == nil then write("Can not found [", tostring(name), "] in file data\n\n") return nil end
  if type(v) == "function" then return v(...) end
  local n = select("#", ...)
  if n == 1 then
    local k = ...
    if k ~= nil and type(v) == "table" then
      local w = v[k]
      if w then v = w end
    end
    return v
  end
  for i = 1, n do
    local k = (select(i, ...))
    if k ~= nil and type(v) == "table" then
      local w = v[k]
      if w then v = w end
    end
  end
  return v
end

-- ChangeGoal: display rows by goal id, a pair field answered whole.
local function rewards(t, a, b, c)
  local items = { a, b, c }
  for i = 0, 2 do
    t["Item" .. i] = items[i + 1]; t["ItemNum" .. i] = 1; t["ItemMonopoly" .. i] = 0
  end
  return t
end
local AnimaNpc = { MapID = { 1002, 1036 }, Radius = { 1, 2 }, MapX = { 355, 311 }, MapY = { 422, 259 },
                   NpcID = { 23735, 23735 }, Transfer = { 1, 2 } }
local function show(describe, event, target)
  local t = rewards({ GoalDescribe = describe, Event = event }, 3327231, 3304324, 3310989)
  if target then for k, v in pairs(target) do t[k] = v end end
  return t
end
local ChangeGoalShow = {
  [301] = show("Upgrade Animae once in the Anima Upgrade \nInterface.", { 1, 1 }),
  [401] = show("Smelt and purify Animae once.", { 2, 3 }, AnimaNpc),
  [8201] = show("Exchange for Animae once.", { 2, 3 }, AnimaNpc),
  [501] = show("Upgrade Animae through Anima gameplay once.", { 2, 3 }, AnimaNpc),
}
ChangeGoalShow[301].GUIID = { 930, 930 }
function ChangeGoalGoal_Info(id, field)
  local r = ChangeGoalShow[id]
  local v = r and r[field]
  if v == nil then
    if field == "GoalDescribe" then return "" end
    return 0
  end
  return v
end

-- The host's chair table, as the host side publishes it; the module reads
-- the host's global at call time.
TexasChairPos = { [5] = {} }
for seat = 0, 4 do TexasChairPos[5][seat] = { X = seat, Y = seat, Z = seat } end
function TexasTable_GetTexasChairPos(seats, seat, field)
  local byseats = TexasChairPos
  local e = byseats and byseats[seats]
  if e == nil then return -1 end
  local s = e[seat]
  return s and s[field]
end

-- WebCfg: the mini-game page keeps the fields it signed, and the source has
-- the name's "%" doubled and one "%s" for the key.
local E_WEB_GAMEX = 1
local Signed = {}
function WebCfg_GetCheckCode(pagetype, account, character, server, name, number, area)
  if pagetype == E_WEB_GAMEX then
    local g = Signed.gamex
    if g == nil then g = {}; Signed.gamex = g end
    g.GameType = 104; g.Account = account; g.Character = character; g.Server = server
    g.Name = name; g.ServerNumber = number; g.Area = area
  end
  local n = gsub(name, "%%", "%%%%")
  return account .. character .. server .. n .. "%s104" .. number .. area
end
)";

// An argument as the Lua side pushes it.
struct LuaArg {
  // Selects the one member push reads: i for Int, d for Num, s for Str. The other two keep their
  // zero or empty defaults.
  enum Kind { Int, Num, Str } kind;
  long long i = 0;
  double d = 0;
  std::string_view s = {};
};
inline LuaArg lint(long long i) { return {LuaArg::Int, i}; }
// The two zeros fill i and d so that the view lands in s. The view owns no bytes, so the text must
// live until push has run.
inline LuaArg ltext(std::string_view s) { return {LuaArg::Str, 0, 0, s}; }

// The Lua 5.4 C interface, called directly.
struct Lua54 {
  using State = lua_State;
  static constexpr const char* kName = "Lua 5.4";
  // Linked into the program, so there is nothing to probe. It mirrors LuaJit::available, which can
  // answer false.
  static bool available() { return true; }
  static State* open() {
    State* L = luaL_newstate();
    // Must come before run: the module chunk reads string.gsub and io.write into locals as it
    // loads, and without the libraries that line would raise an error.
    luaL_openlibs(L);
    return L;
  }
  // luaL_dostring joins load and call with ||, so it gives 0 only when both succeed. On failure
  // the error message stays on the stack.
  static bool run(State* L, const char* code) { return luaL_dostring(L, code) == LUA_OK; }
  static void getglobal(State* L, const char* n) { lua_getglobal(L, n); }
  // A reference to the value on top (popped), kept in the registry.
  static int ref(State* L) { return luaL_ref(L, LUA_REGISTRYINDEX); }
  // Pushes the value that ref stored. r must come from ref on the same state, since each state has
  // its own registry.
  static void getref(State* L, int r) { lua_rawgeti(L, LUA_REGISTRYINDEX, r); }
  // Pushes one argument on top. For a call the function goes first, then its arguments from left
  // to right, then call with their count.
  static void push(State* L, const LuaArg& a) {
    switch (a.kind) {
      // Keeps the integer subtype, which shows when the modules concatenate: 7 becomes "7", while
      // the float 7.0 would become "7.0" in Lua 5.4.
      case LuaArg::Int: lua_pushinteger(L, a.i); break;
      case LuaArg::Num: lua_pushnumber(L, a.d); break;
      // The length is passed along, so the view needs no closing zero byte and may hold zero bytes
      // inside. Lua makes its own copy.
      case LuaArg::Str: lua_pushlstring(L, a.s.data(), a.s.size()); break;
    }
  }
  // Takes the function and its n arguments off the stack and leaves one value in their place: the
  // result (nil if the function returns none), or the error message when this answers false.
  // Either way one pop restores the stack.
  static bool call(State* L, int n) { return lua_pcall(L, n, 1, 0) == LUA_OK; }
  static int type(State* L) { return lua_type(L, -1); }
  // With a null success flag, a value that does not convert reads as 0, just like a real 0. Ask
  // type first where the difference matters.
  static long long integer(State* L) { return lua_tointegerx(L, -1, nullptr); }
  static double number(State* L) { return lua_tonumberx(L, -1, nullptr); }
  // Lua truth, not a type check: only nil and false give false, so the number 0 and an empty text
  // give true.
  static bool boolean(State* L) { return lua_toboolean(L, -1) != 0; }
  // The view points into memory Lua owns, so use or copy it before the value is popped. A number
  // on top is turned into a text in place, which changes what type answers afterwards; a value
  // that is neither text nor number gives an empty view.
  static std::string_view text(State* L) {
    std::size_t n = 0;
    const char* p = lua_tolstring(L, -1, &n);
    return {p, n};
  }
  // Index -2 becomes the new top, which drops exactly one value. Each value left by getglobal,
  // getref or a call needs one pop or one consumer.
  static void pop(State* L) { lua_settop(L, -2); }
};

// LuaJIT's C interface (the 5.1 one), through pointers into the library
// opened at run time.
struct LuaJit {
  using State = void;
  static constexpr const char* kName = "LuaJIT";
  // Written out as numbers because lua.hpp here is the 5.4 header, which has no globals index and
  // gives the registry index another value.
  static constexpr int kGlobals = -10002;   // LUA_GLOBALSINDEX
  static constexpr int kRegistry = -10000;  // LUA_REGISTRYINDEX
  static inline void* lib = nullptr;
  // These pointers stay null until available() has bound them, so call it first and use the rest
  // of the struct only if it answered true. dlsym checks no types: each signature has to match the
  // 5.1 interface by hand.
  static inline State* (*newstate)() = nullptr;
  static inline void (*openlibs)(State*) = nullptr;
  static inline int (*loadstring)(State*, const char*) = nullptr;
  static inline int (*pcall)(State*, int, int, int) = nullptr;
  static inline void (*getfield)(State*, int, const char*) = nullptr;
  static inline int (*luaref)(State*, int) = nullptr;
  static inline void (*rawgeti)(State*, int, int) = nullptr;
  // lua_Integer is ptrdiff_t in the 5.1 interface, not the long long of 5.4, hence the casts in
  // push.
  static inline void (*pushinteger)(State*, std::ptrdiff_t) = nullptr;
  static inline void (*pushnumber)(State*, double) = nullptr;
  static inline void (*pushlstring)(State*, const char*, std::size_t) = nullptr;
  static inline int (*luatype)(State*, int) = nullptr;
  static inline std::ptrdiff_t (*tointeger)(State*, int) = nullptr;
  static inline double (*tonumber)(State*, int) = nullptr;
  static inline int (*toboolean)(State*, int) = nullptr;
  static inline const char* (*tolstring)(State*, int, std::size_t*) = nullptr;
  static inline void (*settop)(State*, int) = nullptr;

  // F is deduced from the pointer passed in, so the symbol is cast to the type that pointer was
  // declared with. A name the library lacks leaves the pointer null and answers false.
  template <class F>
  static bool bind(F& f, const char* name) {
    f = reinterpret_cast<F>(dlsym(lib, name));
    return f != nullptr;
  }
  // Opens the library once; false when it is not there, and under
  // AddressSanitizer, whose runtime cannot load a library bound first to its
  // own symbols.
  static bool available() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#endif
    // A function-local static: the lambda runs on the first call only, and later calls return the
    // remembered answer, a failure included.
    static const bool ok = [] {
      // RTLD_NOW makes unresolved functions fail here and not in the middle of a run. RTLD_LOCAL
      // keeps the library's names from serving libraries loaded later, and RTLD_DEEPBIND makes its
      // own inner lua_ calls find themselves before the linked Lua 5.4.
      lib = dlopen(HALLCFG_LUAJIT_LIBRARY, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
      if (!lib) return false;
      // The chain stops at the first missing name and leaves the later pointers null, so a partly
      // bound library counts as not available. A new pointer above needs its own bind here.
      return bind(newstate, "luaL_newstate") && bind(openlibs, "luaL_openlibs") &&
             bind(loadstring, "luaL_loadstring") && bind(pcall, "lua_pcall") && bind(getfield, "lua_getfield") &&
             bind(luaref, "luaL_ref") && bind(rawgeti, "lua_rawgeti") && bind(pushinteger, "lua_pushinteger") &&
             bind(pushnumber, "lua_pushnumber") && bind(pushlstring, "lua_pushlstring") &&
             bind(luatype, "lua_type") && bind(tointeger, "lua_tointeger") && bind(tonumber, "lua_tonumber") &&
             bind(toboolean, "lua_toboolean") && bind(tolstring, "lua_tolstring") && bind(settop, "lua_settop");
    }();
    return ok;
  }
  static State* open() {
    State* L = newstate();
    openlibs(L);
    return L;
  }
  // The call runs only if the load succeeded; otherwise the top of the stack is an error message,
  // not a function. The -1 is LUA_MULTRET, which keeps all results.
  static bool run(State* L, const char* code) { return loadstring(L, code) == 0 && pcall(L, 0, -1, 0) == 0; }
  // In 5.1 lua_getglobal is a macro over lua_getfield, so there is no symbol of that name to bind.
  static void getglobal(State* L, const char* n) { getfield(L, kGlobals, n); }
  // Pops the value on top and returns its registry key. A nil is not stored: it gives LUA_REFNIL,
  // for which getref pushes nil again.
  static int ref(State* L) { return luaref(L, kRegistry); }
  static void getref(State* L, int r) { rawgeti(L, kRegistry, r); }
  static void push(State* L, const LuaArg& a) {
    switch (a.kind) {
      // LuaJIT holds large whole numbers as doubles, so beyond 2^53 the low digits can be rounded,
      // where Lua 5.4 keeps all 64 bits.
      case LuaArg::Int: pushinteger(L, static_cast<std::ptrdiff_t>(a.i)); break;
      case LuaArg::Num: pushnumber(L, a.d); break;
      case LuaArg::Str: pushlstring(L, a.s.data(), a.s.size()); break;
    }
  }
  // The same stack contract as Lua54::call: one value is left, the result or the error message.
  static bool call(State* L, int n) { return pcall(L, n, 1, 0) == 0; }
  // The codes for the basic types (nil 0, boolean 1, number 3, string 4, table 5) are the same in
  // both interfaces, so the constants of lua.hpp fit here too.
  static int type(State* L) { return luatype(L, -1); }
  static long long integer(State* L) { return tointeger(L, -1); }
  static double number(State* L) { return tonumber(L, -1); }
  static bool boolean(State* L) { return toboolean(L, -1) != 0; }
  // The same limits as Lua54::text: the view lasts while the value is on the stack, and a number
  // is converted in place.
  static std::string_view text(State* L) {
    std::size_t n = 0;
    const char* p = tolstring(L, -1, &n);
    return {p, n};
  }
  static void pop(State* L) { settop(L, -2); }
};

// One interpreter of each flavour with the modules loaded, kept for the run.
template <class Api>
typename Api::State* lua_state() {
  // One static for each Api, filled on the first call. For LuaJit, available() must have answered
  // true before that, or open would call a null pointer.
  static typename Api::State* L = [] {
    typename Api::State* s = Api::open();
    // Running the chunk defines the global entry points that getglobal finds later. It returns no
    // values, so the stack is empty again on success.
    if (!Api::run(s, kLuaModules)) {
      std::fprintf(stderr, "the %s side failed to load\n", Api::kName);
      // Ends the process, so a caller never receives a state without the modules.
      std::exit(1);
    }
    return s;
  }();
  // Every caller gets the same state and the same stack, so each must pop what it leaves there.
  return L;
}

}  // namespace bench
