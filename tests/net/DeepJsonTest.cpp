#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/DataUtils.h"
#include "core/FileInfos.h"
#include "net/VertxBehaviour.h"
#include "platform/assets/Bundle.h"
#include "platform/engine/JsonDepth.h"
#include "platform/engine/Log.h"
#include "platform/io/Files.h"
#include "platform/io/PrefStore.h"
#include "platform/widgets/Layout.h"
#include "records/Session.h"
#include "resources/ResourceManager.h"
#include "platform/io/TempDir.h"
#include "support/EngineFixture.h"

namespace {

// A JSON object whose member "a" holds `levels` nested arrays (the object itself is one more level).
std::string Nested(const std::string& head, size_t levels, const std::string& tail = "}") {
  return head + R"("a": )" + std::string(levels, '[') + std::string(levels, ']') + tail;
}

struct Reader {
  const char* name;
  const char* head;  // the text before the nested member, up to its name
  const char* tail;
  // Reads the text; true when it was accepted. `error` gets the reason of a refusal.
  std::function<bool(const std::string&, std::string&)> read;
};

class DeepJsonTest : public testing_support::EngineTest {
 protected:
  TempDir dir_;
};

TEST_F(DeepJsonTest, EveryReaderOfOutsideJsonRefusesTextNestedDeeperThanTheLimitAndTakesTheLimit) {
  const Reader readers[] = {
      {"configuration", "{", "}",
       [](const std::string& t, std::string& e) { return ResourceManager::ParseConfig(t, &e).has_value(); }},
      {"configuration members", "{", "}",
       [](const std::string& t, std::string& e) { return ResourceManager::ParseMembers(t, &e).has_value(); }},
      {"layout template", R"({"name": "top", "extra": {)", "}}",
       [](const std::string& t, std::string& e) { return plat::ui::LayoutTemplate::Parse(t, "win", &e) != nullptr; }},
      {"parsed layout tree", R"({"name": "top", "extra": {)", "}}",
       [](const std::string& t, std::string& e) {
         nlohmann::json j = nlohmann::json::parse(t);  // the parser itself does not recurse
         return plat::ui::LayoutTemplate::FromJson(j, "win", &e) != nullptr;
       }},
      {"bundle index", R"({"assets": [], "x": {)", "}}",
       [](const std::string& t, std::string& e) { return plat::bundle_format::ParseIndex(t, &e).has_value(); }},
      {"done list", R"({"fileNames": [], "x": {)", "}}",
       [](const std::string& t, std::string& e) {
         e = "refused";
         return LocalUtils::Utils::FromJson<FileInfos>(t).has_value();
       }},
      {"chat frame", R"({"type": "send", "x": {)", "}}",
       [](const std::string& t, std::string& e) {
         e = "refused";
         return VertxBehaviour::BridgeMsg::Parse(t).has_value();
       }},
      {"record", R"({"x": {)", "}}",
       [](const std::string& t, std::string& e) {
         NoPBRequest r;
         return plat::proto::FromJsonText(r, t, &e);
       }},
      {"preference file", R"({"int": {"k": 1}, "x": {)", "}}",
       [this](const std::string& t, std::string& e) {
         std::string path = dir_.path() + "/prefs.json";
         plat::Files::Remove(path);
         EXPECT_TRUE(plat::Files::WriteAll(path, t));
         plat::PrefStore store(path);
         e = "refused";
         return store.GetInt("k") == 1;
       }},
  };
  for (const Reader& r : readers) {
    SCOPED_TRACE(r.name);
    std::string error;
    // The whole text nests exactly to the limit: accepted (or refused for its content, not its depth).
    size_t outer = plat::JsonNestingDepth(Nested(r.head, 0, r.tail));
    std::string atLimit = Nested(r.head, plat::kMaxJsonDepth - outer, r.tail);
    ASSERT_EQ(plat::JsonNestingDepth(atLimit), plat::kMaxJsonDepth);
    r.read(atLimit, error);
    EXPECT_EQ(error.find("nested deeper"), std::string::npos) << error;
    // One level more, and far more (each of these overflowed the stack where a walk recursed).
    for (size_t levels : {plat::kMaxJsonDepth - outer + 1, size_t{200000}}) {
      error.clear();
      EXPECT_FALSE(r.read(Nested(r.head, levels, r.tail), error)) << levels;
      EXPECT_FALSE(error.empty());
    }
  }
  EXPECT_TRUE(log().Contains("nested deeper than 256 levels"));
}

TEST(JsonDepthTest, CountsBracketsOutsideStringsOnly) {
  EXPECT_EQ(plat::JsonNestingDepth("1"), 0u);
  EXPECT_EQ(plat::JsonNestingDepth(R"({"a": [1, {"b": []}], "c": {}})"), 4u);
  EXPECT_EQ(plat::JsonNestingDepth(R"(["[[[[", "\"[[[", "\\", [ ]])"), 2u);
  EXPECT_EQ(plat::JsonNestingDepth(std::string(1000, '{'), 10), 11u);  // stops counting past the limit
}

}  // namespace
