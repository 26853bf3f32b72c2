#include "frame/settings.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "frame/text.hpp"

namespace hall {

namespace {

constexpr SettingInfo kSettings[] = {
    {SettingId::CustomerServiceAccountHost, "customer_service.account_host",
     "host of the customer service for logged-in players (https://HOST/v3/handlerclient/)"},
    {SettingId::CustomerServiceGuestHost, "customer_service.guest_host",
     "host of the live customer service for guests (https://HOST/mobileservice)"},
    {SettingId::CustomerServiceGuestTestHost, "customer_service.guest_test_host",
     "host of the test customer service for guests, used while the page's inner switch is on (it is off)"},
    {SettingId::WebGuideHost, "web.guide_host", "host of the guide site: the dice guide video page"},
    {SettingId::OperationsEventHost, "operations.event_host",
     "host of the operations-statistics service (http://HOST/mobile/event/)"},
    {SettingId::EventSiteHost, "event_site.host", "host of the event site: the agent page and the phone-binding page"},
    {SettingId::EventSiteTestHost, "event_site.test_host",
     "test host of the event site: the phone-binding page when asked with the debug flag"},
    {SettingId::EventSiteNewHost, "event_site.new_host",
     "host of the newer event site: the new agent page and the rankings page"},
    {SettingId::PartnerServiceHost, "partner.service_host",
     "host of the partner service: the become-a-partner and invite-code requests"},
    {SettingId::PartnerLandingHost, "partner.landing_host", "host of the partner programme's landing pages"},
    {SettingId::StorePackageId, "store.package_id", "the app's package id in the store (market://details?id=ID)"},
    {SettingId::StoreLookupHost, "store.lookup_host", "host of the app store's lookup request (https://HOST/lookup?id=)"},
    {SettingId::SettingsCentreAddress, "settings_centre.address",
     "full address of the settings centre's outside web page"},
    {SettingId::CommunityEgyptGroupId, "community.egypt_group_id", "social-network group id of the Egypt community"},
    {SettingId::CommunityPhilippinesGroupId, "community.philippines_group_id",
     "social-network group id of the Philippines community"},
    {SettingId::CommunityTelegramUrl, "community.telegram_url", "full address of the Telegram group"},
    {SettingId::CommunityFacebookPageUrl, "community.facebook_page_url", "full address of the Facebook page"},
    {SettingId::CommunityDiscordInvite, "community.discord_invite", "full address of the Discord server's invitation"},
    {SettingId::SigningKey, "signing.key",
     "the key the host puts into check-code sources before taking their digest; never logged or shown"},
};
static_assert(std::size(kSettings) == kSettingCount);

constexpr bool settings_in_order() {
  for (std::size_t i = 0; i < kSettingCount; ++i)
    if (static_cast<std::size_t>(kSettings[i].setting) != i) return false;
  return true;
}
static_assert(settings_in_order());

bool has_control_character(std::string_view v) {
  for (unsigned char c : v)
    if (c < 0x20 || c == 0x7f) return true;
  return false;
}

// A key or section name read from a file, as a message shows it between
// quotes or alone: printable ASCII stays (a quote or backslash after a
// backslash), every other byte is escaped, so no byte of the file reaches
// the terminal raw.
std::string shown(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(static_cast<char>(c));
    } else if (c >= 0x20 && c < 0x7f) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x80) {
      out.append(escape_controls(std::string(1, static_cast<char>(c))));
    } else {
      out.append("\\x").append(1, kHex[c >> 4]).append(1, kHex[c & 15]);
    }
  }
  return out;
}

// The pairs read from a file, checked as a whole before any is applied.
// `where` is "FILE:LINE".
struct Pair {
  std::string key, value, where;
};

// The checks every value passes, wherever it comes from; the setting, or
// nothing with the message in error.
std::optional<SettingId> check(const Pair& p, std::string& error) {
  auto s = find_setting(p.key);
  if (!s) {
    error = p.where + ": unknown setting \"" + shown(p.key) + "\"";
  } else if (has_control_character(p.value)) {
    error = p.where + ": the value of " + p.key + " holds a control character";
    s.reset();
  }
  return s;
}

bool apply(const std::vector<Pair>& pairs, Settings& into, std::string& error) {
  std::array<const Pair*, kSettingCount> seen{};
  for (const Pair& p : pairs) {
    auto s = check(p, error);
    if (!s) return false;
    const Pair*& first = seen[static_cast<std::size_t>(*s)];
    if (first) {
      error = p.where + ": " + p.key + " is set twice (first at " + first->where + ")";
      return false;
    }
    first = &p;
  }
  for (const Pair& p : pairs) into.set(*find_setting(p.key), p.value);
  return true;
}

std::size_t line_at(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// An input iterator over the text that counts the line ends it passes, so
// the reader knows the line of each key as the parser reports it (the parser
// has read a key up to its closing quote and no further).
struct LineCounting {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  const char* at;
  std::size_t* line_ends;

  reference operator*() const { return *at; }
  LineCounting& operator++() {
    if (*at == '\n') ++*line_ends;
    ++at;
    return *this;
  }
  LineCounting operator++(int) {
    LineCounting before = *this;
    ++*this;
    return before;
  }
  bool operator==(const LineCounting& o) const { return at == o.at; }
};

// The JSON form, read as events: one object whose members are texts or
// objects of texts. A member name written twice in one object (a key, or a
// section object) is refused, where a plain JSON parser would keep the last.
class JsonReader final : public nlohmann::json_sax<nlohmann::json> {
 public:
  JsonReader(std::string_view text, std::string_view name, std::vector<Pair>& pairs, std::string& error)
      : text_(text), name_(name), pairs_(pairs), error_(error) {}

  bool read() {
    LineCounting from{text_.data(), &line_ends_}, to{text_.data() + text_.size(), &line_ends_};
    return nlohmann::json::sax_parse(from, to, this) && error_.empty();
  }

  bool null() override { return not_text(); }
  bool boolean(bool) override { return not_text(); }
  bool number_integer(number_integer_t) override { return not_text(); }
  bool number_unsigned(number_unsigned_t) override { return not_text(); }
  bool number_float(number_float_t, const string_t&) override { return not_text(); }
  bool binary(binary_t&) override { return not_text(); }
  bool start_array(std::size_t) override { return not_text(); }
  bool end_array() override { return true; }
  bool string(string_t& v) override {
    if (depth_ == 0) return not_object();
    pairs_.push_back({member_, std::move(v), member_where_});
    return true;
  }
  bool start_object(std::size_t) override {
    if (depth_ == 0) {
      depth_ = 1;
      return true;
    }
    if (depth_ > 1) return not_text();
    depth_ = 2;
    section_ = member_;
    return true;
  }
  bool end_object() override {
    if (--depth_ == 1) section_.clear();
    return true;
  }
  bool key(string_t& k) override {
    std::string where = name_ + ":" + std::to_string(line_ends_ + 1);
    member_ = section_.empty() ? k : section_ + "." + k;
    auto [first, fresh] = seen_.emplace(member_, where);
    if (!fresh) {
      error_ = where + ": " + shown(member_) + " is set twice (first at " + first->second + ")";
      return false;
    }
    member_where_ = std::move(where);
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    error_ = name_ + ":" + std::to_string(line_at(text_, position)) + ": not valid JSON";
    return false;
  }

 private:
  bool not_object() {
    error_ = name_ + ":" + std::to_string(line_at(text_, text_.find_first_not_of(" \t\r\n"))) +
             ": the settings must be one JSON object";
    return false;
  }
  bool not_text() {
    if (depth_ == 0) return not_object();
    error_ = member_where_ + ": the value of " + shown(member_) + " must be a text";
    return false;
  }

  std::string_view text_;
  std::string name_;
  std::vector<Pair>& pairs_;
  std::string& error_;
  std::size_t line_ends_ = 0;
  int depth_ = 0;
  std::string section_, member_, member_where_;
  std::map<std::string, std::string> seen_;  // member (dotted inside a section) -> where it stands
};

std::string_view trim(std::string_view s) {
  constexpr std::string_view kBlanks = " \t\r";
  auto from = s.find_first_not_of(kBlanks);
  if (from == std::string_view::npos) return {};
  return s.substr(from, s.find_last_not_of(kBlanks) - from + 1);
}

bool read_ini(std::string_view text, const std::string& name, std::vector<Pair>& pairs, std::string& error) {
  std::string section;
  std::size_t number = 0;
  while (!text.empty()) {
    auto end = text.find('\n');
    std::string_view line = trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const std::string where = name + ":" + std::to_string(++number);
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line.front() == '[') {
      if (line.back() != ']' || trim(line.substr(1, line.size() - 2)).empty()) {
        error = where + ": malformed section line";
        return false;
      }
      section = std::string(trim(line.substr(1, line.size() - 2)));
      continue;
    }
    auto eq = line.find('=');
    if (eq == std::string_view::npos || trim(line.substr(0, eq)).empty()) {
      error = where + ": expected \"key = value\"";
      return false;
    }
    std::string key(trim(line.substr(0, eq)));
    if (!section.empty()) key = section + "." + key;
    std::string_view value = trim(line.substr(eq + 1));
    const bool opens = value.starts_with('"'), closes = value.size() >= 2 && value.ends_with('"');
    if (opens != closes) {
      error = where + ": unbalanced quote in the value of " + shown(key);
      return false;
    }
    if (opens) value = value.substr(1, value.size() - 2);
    pairs.push_back({std::move(key), std::string(value), where});
  }
  return true;
}

}  // namespace

std::span<const SettingInfo> setting_list() { return kSettings; }

std::string_view setting_key(SettingId s) { return kSettings[static_cast<std::size_t>(s)].key; }

std::optional<SettingId> find_setting(std::string_view key) {
  for (const SettingInfo& i : kSettings)
    if (i.key == key) return i.setting;
  return std::nullopt;
}

bool Settings::set(std::string_view key, std::string value) {
  auto s = find_setting(key);
  if (!s) return false;
  set(*s, std::move(value));
  return true;
}

bool read_settings_text(std::string_view text, std::string_view name, Settings& into, std::string& error) {
  std::vector<Pair> pairs;
  if (text.starts_with("\xef\xbb\xbf")) text.remove_prefix(3);  // a UTF-8 byte-order mark
  const std::string shown_name = escape_controls(name);
  auto first = text.find_first_not_of(" \t\r\n");
  bool json = first != std::string_view::npos && text[first] == '{';
  error.clear();
  if (json ? !JsonReader(text, shown_name, pairs, error).read() : !read_ini(text, shown_name, pairs, error))
    return false;
  return apply(pairs, into, error);
}

bool set_checked(Settings& into, std::string_view key, std::string value, std::string_view where,
                 std::string& error) {
  Pair p{std::string(key), std::move(value), escape_controls(where)};
  auto s = check(p, error);
  if (!s) return false;
  into.set(*s, std::move(p.value));
  return true;
}

bool read_settings_file(const std::filesystem::path& path, Settings& into, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = escape_controls(path.string()) + ": not a readable file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    error = escape_controls(path.string()) + ": cannot be read";
    return false;
  }
  return read_settings_text(text, path.string(), into, error);
}

std::string address_on(std::string_view scheme, std::string_view host, std::string_view path) {
  if (host.empty()) return "";
  std::string out;
  out.reserve(scheme.size() + host.size() + path.size());
  out.append(scheme).append(host).append(path);
  return out;
}

}  // namespace hall
