// Every command the client sends has a handler in the whole sample server (AllContent), or stands
// on the short list below with its reason. The client's commands are read from its sources: the
// command literal of each operation of the request catalogue (src/api: the literal that follows the
// session holder, `api::Queued<R>(*this, "cmd", ...`; after an operation's own name where a helper
// takes both, `Send<R>(*this, "NimblyOp", "cmd", ...`), the literal given to the holder's transport
// anywhere in src/ (`NimblyHttpRequest<Q, R>("cmd", ...`, `RefreshSilentRequest<...>("cmd", ...`) and
// the battle launcher's start rows (`Row<StartReq>("cmd")`) and the windows' command constants
// (`kStartCommand = "cmd"`). A name is looked up as the server receives it, in an HTTP header,
// without the blanks around it.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "AllContent.h"
#include "BattleStartContent.h"
#include "GameServer.h"
#include "SampleServer.h"

namespace {

namespace fs = std::filesystem;

std::string SourceDir() {
  const char* d = std::getenv("NIMBLY_SOURCE_DIR");
  return d ? d : ".";
}

bool IdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

void SkipSpace(const std::string& s, size_t& i) {
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
}

// The string literal at s[i] (which must be '"'), i moved past it; false for a literal with an
// escape (no command name has one) or none.
bool Literal(const std::string& s, size_t& i, std::string& out) {
  if (i >= s.size() || s[i] != '"') return false;
  const size_t end = s.find_first_of("\"\\\n", i + 1);
  if (end == std::string::npos || s[end] != '"') return false;
  out = s.substr(i + 1, end - i - 1);
  i = end + 1;
  return true;
}

// The command names of one source's text; catalogue: the text is an operation group of src/api.
std::vector<std::string> CommandsIn(const std::string& s, bool catalogue) {
  std::vector<std::string> found;
  std::string name;
  // The holder's transport and the battle launcher's start rows: the literal that opens the call's
  // arguments (a row names its request record first).
  for (const char* call : {"NimblyHttpRequest", "RefreshSilentRequest", "Row"}) {
    for (size_t at = s.find(call); at != std::string::npos; at = s.find(call, at + 1)) {
      size_t i = at + std::string(call).size();
      if ((i < s.size() && IdentChar(s[i])) || (at > 0 && IdentChar(s[at - 1]))) continue;
      SkipSpace(s, i);
      if (std::string(call) == "Row" && (i >= s.size() || s[i] != '<')) continue;
      if (i < s.size() && s[i] == '<') {
        int depth = 0;
        for (; i < s.size(); ++i) {
          if (s[i] == '<') ++depth;
          if (s[i] == '>' && --depth == 0) break;
        }
        ++i;
        SkipSpace(s, i);
      }
      if (i >= s.size() || s[i] != '(') continue;
      ++i;
      SkipSpace(s, i);
      if (Literal(s, i, name)) found.push_back(name);
    }
  }
  // The command constants: an identifier k...Command... given a literal.
  for (size_t at = s.find("Command"); at != std::string::npos; at = s.find("Command", at + 1)) {
    size_t b = at;
    while (b > 0 && IdentChar(s[b - 1])) --b;
    size_t i = at;
    while (i < s.size() && IdentChar(s[i])) ++i;
    if (s[b] != 'k' || (b > 0 && (s[b - 1] == '.' || s[b - 1] == ':'))) continue;
    SkipSpace(s, i);
    if (s.compare(i, 2, "[]") == 0) i += 2;
    SkipSpace(s, i);
    if (i >= s.size() || s[i] != '=') continue;
    ++i;
    SkipSpace(s, i);
    if (Literal(s, i, name)) found.push_back(name);
  }
  if (!catalogue) return found;
  // The catalogue's helpers: the holder, then the literal; a literal closing the call is an
  // operation's name for its log line, one followed by another literal is the operation's name
  // before its command.
  for (size_t at = s.find('('); at != std::string::npos; at = s.find('(', at + 1)) {
    size_t i = at + 1;
    SkipSpace(s, i);
    bool holder = false;
    for (const char* h : {"*this", "w", "self"}) {
      const size_t n = std::string(h).size();
      if (s.compare(i, n, h) == 0 && i + n < s.size() && !IdentChar(s[i + n])) {
        i += n;
        holder = true;
        break;
      }
    }
    if (!holder) continue;
    SkipSpace(s, i);
    if (i >= s.size() || s[i] != ',') continue;
    ++i;
    SkipSpace(s, i);
    if (!Literal(s, i, name)) continue;
    SkipSpace(s, i);
    if (i < s.size() && s[i] == ')') continue;
    if (i < s.size() && s[i] == ',') {
      size_t j = i + 1;
      SkipSpace(s, j);
      std::string second;
      if (Literal(s, j, second)) {
        found.push_back(second);
        continue;
      }
    }
    found.push_back(name);
  }
  return found;
}

// The name as the server reads it from the request's header: without the blanks around it.
std::string Received(const std::string& command) {
  const size_t b = command.find_first_not_of(' ');
  if (b == std::string::npos) return std::string();
  return command.substr(b, command.find_last_not_of(' ') - b + 1);
}

// Every command the client's sources send, with the first source that sends it.
std::map<std::string, std::string> ClientCommands() {
  std::map<std::string, std::string> commands;
  const fs::path src = fs::path(SourceDir()) / "src";
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const fs::path rel = fs::relative(e.path(), src);
    const bool catalogue = rel.begin() != rel.end() && *rel.begin() == "api";
    for (const std::string& c : CommandsIn(text.str(), catalogue)) commands.emplace(c, rel.string());
  }
  return commands;
}

// The commands the client sends that the whole sample server leaves unanswered (922), each with
// its reason.
const std::map<std::string, std::string>& Unserved() {
  // The generals' growth steps whose rules no sample module models: the windows' suites answer
  // them with the replies they check, and the main road opens these panels without taking a step.
  static const std::string growthStep = "a growth step of the general detail window's panels that no sample module models";
  static const std::string wiseSkill = "a wise skill's step; the sample player has no wise skills (\"InitWiseSkill\")";
  static const std::map<std::string, std::string> list = {
      {"CheckResource", "the hot-update check: the update service's, installed by a server started with an update folder"},
      {"validation", "the battle recorder's developer prototype, whose answer the client ignores"},
      {"WuJiangLevelup", growthStep},
      {"WuJiangAutoLevelOnce", growthStep},
      {"WuJiangAutoLevelup", growthStep},
      {"SkillLevelup", growthStep},
      {"SkillBreakup", growthStep},
      {"ResetSkillNum", growthStep},
      {"UpgradeWuJiangKillLevel", growthStep},
      {"UseWuJiangKillItem", growthStep},
      {"EquipFightSoulOne", growthStep},
      {"UnloadFightSoulOne", growthStep},
      {"ActivateWiseSkill", wiseSkill},
      {"IntensifyWiseSkill", wiseSkill},
      {"AdvanceWiseSkill", wiseSkill},
  };
  return list;
}

class SampleServerCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    sample::AllContent::Options o;
    o.battleFile = SourceDir() + "/" + sample::BattleStartContent::kPveLevelFile;
    std::string why;
    ASSERT_TRUE(content.Register(game, o, &why)) << why;
  }
  sample::SampleServer server{sample::SampleServer::Options{}};
  sample::GameServer game{server};
  sample::AllContent content;
};

TEST(SampleServerCatalogueScan, FindsTheCommandOfEachFormTheClientSendsIn) {
  struct Case {
    const char* text;
    bool catalogue;
    std::vector<std::string> commands;
  };
  const Case cases[] = {
      {"api::Queued<NimblyBuyPVECountResp>(*this, \"BuyPVECount\", std::move(req), api::kNoRetry,", true, {"BuyPVECount"}},
      {"api::PassThrough<R>(\n      w,\n      \"RewardGoalTaskLimitTimeBuy \", req, f, e);", true, {"RewardGoalTaskLimitTimeBuy "}},
      {"Send<TrainBookResp>(*this, \"NimblyTrainBook\", \"TrainChild\", std::move(req),", true, {"TrainChild"}},
      {"if (RefuseWithoutInfo(*this, \"NimblyResetGuoGuan\")) return;", true, {}},
      {"Log(whole, \"not a command\", x);", true, {}},
      {"h->NimblyHttpRequest<NimblySingleReq, NimblySingleApplyResp>(\n    \"SingleApply\", std::move(req),", false, {"SingleApply"}},
      {"RefreshSilentRequest<ServerAccept, R>(url, req);", false, {}},
      {"static constexpr const char* kStartCommand = \"TongTianBattle\";", false, {"TongTianBattle"}},
      {"a.kStartCommand = \"x\"; // a member set, not a constant", false, {}},
      {"api::Queued<R>(*this, \"NotInAWindow\", req", false, {}},
      {"Row<NimblyStartPVPReq>(\"PVPBattle\", true),\n    Row(\"notARow\"), ArrowRow<R>(\"no\")", false, {"PVPBattle"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CommandsIn(c.text, c.catalogue), c.commands);
  }
}

TEST_F(SampleServerCatalogue, EveryCommandTheClientSendsHasAHandlerOrAReason) {
  const auto commands = ClientCommands();
  // The sources hold the whole catalogue (about three hundred commands), the main sync among them.
  ASSERT_GT(commands.size(), 250u);
  ASSERT_TRUE(commands.count("syncMainInfo"));
  std::string unserved;
  for (const auto& [command, source] : commands)
    if (!game.Handles(Received(command)) && !Unserved().count(command))
      unserved += "  \"" + command + "\" (" + source + ")\n";
  EXPECT_EQ(unserved, "") << "commands the client sends that no module of the sample server answers:\n" << unserved;
  // The list stays short and true: each entry is a command the client sends that still has no handler.
  for (const auto& [command, reason] : Unserved()) {
    EXPECT_TRUE(commands.count(command)) << command << " is not sent by the client any more: " << reason;
    EXPECT_FALSE(game.Handles(Received(command))) << command << " has a handler now: " << reason;
  }
}

}  // namespace
