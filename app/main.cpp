// hallcfg: loads the configuration modules and shows what they answer.
//
//   hallcfg list                 the modules in the catalogue
//   hallcfg names MODULE         what a module publishes, and its object's members
//   hallcfg call NAME ARGS...    one call or read (Object.Field), its answer as JSON
//   hallcfg run [FILE|-]         a session, one call per line (default: the
//                                built-in session)
//
// --settings FILE reads the deployment settings (JSON or INI, see
// frame/settings.hpp); the environment variable HALLCFG_SIGNING_KEY, when
// present, sets signing.key over the file, checked as a file's value is. The
// key is never taken from the command line.
//
// Every command checks standard output at the end: an answer that could not
// be written is a message on standard error and a non-zero exit.
#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "frame/catalogue.hpp"
#include "frame/json.hpp"
#include "frame/table.hpp"
#include "frame/text.hpp"
#include "present.hpp"
#include "session.hpp"

using namespace hall;

namespace {

// Reads the settings file (when named) and the signing key from the
// environment into options; false with a message on standard error.
bool read_settings(const std::string& file, Host::Options& options) {
  std::string error;
  if (!file.empty() && !read_settings_file(file, options.settings, error)) {
    std::cerr << "hallcfg: " << error << "\n";
    return false;
  }
  const char* key = std::getenv("HALLCFG_SIGNING_KEY");
  if (key && !set_checked(options.settings, setting_key(SettingId::SigningKey), key, "HALLCFG_SIGNING_KEY", error)) {
    std::cerr << "hallcfg: " << error << "\n";
    return false;
  }
  return true;
}

// What modules write (their diagnostic lines, while loading or answering)
// goes to standard error, so standard output holds only the answers.
void keep_output_for_answers(Host& host) { host.platform().send_output_to(std::cerr); }

// Loads the named modules, or the whole catalogue when none is named.
bool load_modules(Host& host, const std::vector<std::string>& paths) {
  if (paths.empty()) {
    host.load_all();
    return true;
  }
  for (const auto& p : paths) {
    if (!host.load(p)) {
      std::cerr << "hallcfg: no module " << p << " in the catalogue (see 'hallcfg list')\n";
      return false;
    }
  }
  return true;
}

const char* kind_name(const Value& v) {
  switch (v.kind()) {
    case Kind::Nil: return "unbound";
    case Kind::Bool: return "boolean";
    case Kind::Int:
    case Kind::Real: return "number";
    case Kind::Text: return "text";
    case Kind::Table: return "table";
    case Kind::Op: return "operation";
  }
  return "value";
}

int cmd_names(const Host::Options& options, const std::string& path, tool::TextMode mode) {
  Host host(options);
  keep_output_for_answers(host);
  if (!host.load(path)) {
    std::cerr << "hallcfg: no module " << path << " in the catalogue (see 'hallcfg list')\n";
    return 1;
  }
  const ModuleRecord& m = *host.module(path);
  nlohmann::json names = nlohmann::json::array();
  for (const auto& n : m.names) {
    const Value& v = host.lookup(n);
    names.push_back({{"name", n}, {"kind", v.is_op() ? "operation" : v.is_nil() ? "unbound" : "value"}});
  }
  // The object's members, operations and data fields, sorted by name.
  std::vector<std::pair<std::string, const char*>> members;
  if (m.object)
    for (const auto& [k, v] : m.object->entries()) members.emplace_back(display_text(k), kind_name(v));
  std::sort(members.begin(), members.end());
  nlohmann::json member_list = nlohmann::json::array();
  for (const auto& [n, kind] : members) member_list.push_back({{"name", n}, {"kind", kind}});
  nlohmann::json out = {{"module", m.path}, {"names", names}};
  out["object"] = m.object_name.empty() ? nlohmann::json(nullptr) : nlohmann::json(m.object_name);
  out["members"] = member_list;
  out["release"] = m.release.empty() ? nlohmann::json(nullptr) : nlohmann::json(m.release);
  std::cout << tool::present(out, mode).dump(2, ' ', false, nlohmann::json::error_handler_t::strict) << "\n";
  return 0;
}

int cmd_call(const Host::Options& options, const std::vector<std::string>& modules, const std::string& name,
             const std::vector<std::string>& raw, tool::TextMode mode) {
  tool::Call call{name, {}};
  std::string error;
  for (const auto& token : raw) {
    auto v = tool::parse_argument(token, error);
    if (!v) {
      std::cerr << "hallcfg: " << error << "\n";
      return 1;
    }
    call.args.push_back(std::move(*v));
  }
  Host host(options);
  keep_output_for_answers(host);
  if (!load_modules(host, modules)) return 1;
  auto answer = tool::perform(host, call, error);
  if (!answer) {
    std::cerr << "hallcfg: " << error << "\n";
    return 1;
  }
  std::cout << tool::json_line(tool::present(*answer, mode)) << "\n";
  return 0;
}

int cmd_run(const Host::Options& options, const std::vector<std::string>& modules, const std::string& file,
            tool::TextMode mode) {
  Host host(options);
  keep_output_for_answers(host);
  if (!load_modules(host, modules)) return 1;
  if (file.empty()) {
    std::istringstream in{std::string(tool::kDefaultSession)};
    return tool::run_session(host, in, std::cout, std::cerr, "default session", mode);
  }
  if (file == "-") return tool::run_session(host, std::cin, std::cout, std::cerr, "stdin", mode);
  std::ifstream in(file);
  if (!in) {
    std::cerr << "hallcfg: cannot read " << file << "\n";
    return 1;
  }
  return tool::run_session(host, in, std::cout, std::cerr, file, mode);
}

int cmd_list() {
  for (const auto& m : catalogue())
    if (!(std::cout << m.path << "\n")) break;
  return 0;
}

// Flushes standard output; a failed write, now or earlier, is reported and
// turns the exit code non-zero.
int check_output(int status) {
  errno = 0;
  std::cout.flush();
  if (std::cout) return status;
  int e = errno;
  std::cerr << "hallcfg: cannot write to standard output";
  if (e != 0) std::cerr << ": " << std::strerror(e);
  std::cerr << " (answers were lost)\n";
  return status != 0 ? status : 1;
}

// A standard stream the tool was started without gets /dev/null, so no file
// opened later takes its number: answers never land in a module's log file,
// and writes to a closed standard output (read-only /dev/null) still fail.
void hold_standard_streams() {
  for (int fd : {0, 1, 2}) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    int got = open("/dev/null", fd == 2 ? O_WRONLY : O_RDONLY);
    if (got != -1 && got != fd) {
      dup2(got, fd);
      close(got);
    }
  }
}

int dispatch(int argc, char** argv) {
  CLI::App app{"Loads the configuration modules and shows what their entry points answer."};
  app.require_subcommand(1);
  std::vector<std::string> modules;
  app.add_option("-m,--module", modules, "Load only this module (repeatable); all by default");
  std::string settings_file;
  app.add_option("--settings", settings_file,
                 "Deployment settings, a JSON or INI file; the signing key also from HALLCFG_SIGNING_KEY");
  bool gbk = false;
  app.add_flag("--gbk", gbk, "Print texts that are not UTF-8 decoded from GBK, for reading (default: their bytes in hex)");

  auto* list = app.add_subcommand("list", "List the modules in the catalogue");
  std::string names_path;
  auto* names = app.add_subcommand("names", "Show what a module publishes and its object's members");
  names->add_option("MODULE", names_path, "Module path, as 'ini/userdata'")->required();
  std::string call_name;
  std::vector<std::string> call_args;
  auto* call = app.add_subcommand("call", "Call one entry point, or read a field, and print the answer as JSON");
  call->add_option("NAME", call_name, "Entry point, Object.operation, Object.Field or Object.Field.Sub")->required();
  call->add_option("ARGS", call_args, "Numbers, \"texts\", true, false, nil");
  call->positionals_at_end();
  std::string run_file;
  auto* run = app.add_subcommand("run", "Run a session of calls, one per line; answers as JSON lines");
  run->add_option("FILE", run_file, "Session file, or - for standard input (default: built-in session)");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  Host::Options options;
  if (!read_settings(settings_file, options)) return 1;
  const tool::TextMode mode = gbk ? tool::TextMode::Gbk : tool::TextMode::Bytes;
  if (*list) return cmd_list();
  if (*names) return cmd_names(options, names_path, mode);
  if (*call) return cmd_call(options, modules, call_name, call_args, mode);
  if (*run) return cmd_run(options, modules, run_file, mode);
  return 2;
}

}  // namespace

int main(int argc, char** argv) try {
  hold_standard_streams();
  return check_output(dispatch(argc, argv));
} catch (const std::exception& e) {
  std::cerr << "hallcfg: " << e.what() << "\n";
  return 1;
}
