// The script data store: every kind of change against the states that matter, as a table of
// (state, key, opType, bytes) -> (data, events, log line); the reads; a store without its script.
#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "core/MsgDef.h"

namespace script_test {
namespace {

using Client::Library::OpType;

// The store's script as the tests give it: files the bytes as they are; "bad" cannot be decoded.
constexpr const char* kStoreScript = R"(
  function doInit() inits = (inits or 0) + 1 end
  function addSingleData(cls, bytes)
    if bytes == "bad" then error("cannot decode " .. cls) end
    self:addData(cls, bytes)
  end
  function addItem(cls, item, bytes)
    if bytes == "bad" then error("cannot decode " .. cls .. "." .. item) end
    self:addDataItem(cls, item, bytes)
  end
)";

std::string Show(const plat::Value& v) { return v.IsText() ? v.AsText() : v.IsBytes() ? std::string(v.AsBytes().begin(), v.AsBytes().end()) : "?"; }

class AppDataTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    for (int msg : {SysMsgDef::Notify_ItemDataChanged, SysMsgDef::Notify_SingleDataChanged})
      bus->Subscribe(msg, MsgAction::Named(this, "event" + std::to_string(msg), [this, msg](const plat::Value& v) {
        std::string text = std::to_string(msg) + ":";
        if (v.IsArray()) {
          for (size_t i = 0; i < v.AsArray().size(); ++i) text += (i ? "," : "") + Show(v.AsArray()[i]);
        } else {
          text += Show(v);
        }
        events += (events.empty() ? "" : " ") + text;
      }));
  }
  AppData* StartWithScript() {
    UseFakeScripts({{"AppData", kStoreScript}});
    StartHost();
    return StartStore();
  }
  // "A=x" for a single value, "A{i=x,j=y}" for an item map, classes in the order they came.
  static std::string Dump(const AppData& store) {
    std::string out;
    for (const auto& [cls, e] : store.data()) {
      if (!out.empty()) out += " ";
      if (!e.isItemMap) {
        out += cls + "=" + Show(e.value);
        continue;
      }
      out += cls + "{";
      for (size_t i = 0; i < e.items.size(); ++i) out += (i ? "," : "") + e.items[i].first + "=" + Show(e.items[i].second);
      out += "}";
    }
    return out;
  }
  std::string events;
};

struct Change {
  std::string key;
  int32_t op;
  std::optional<std::string> bytes;
};

struct Case {
  std::vector<Change> state;  // applied first
  Change change;
  std::string data, events, logLine;
};

std::optional<plat::Bytes> BytesOf(const std::optional<std::string>& s) {
  if (!s) return std::nullopt;
  return plat::Bytes(s->begin(), s->end());
}

TEST_F(AppDataTest, EveryChangeAgainstTheStatesThatMatter) {
  AppData* store = StartWithScript();
  ASSERT_TRUE(store->hasLuaScript);
  int inits = 0;
  EXPECT_TRUE(store->scriptEnv.Get("inits").To(inits));
  EXPECT_EQ(inits, 1);
  EXPECT_TRUE(LuaHelper::Global().Get("addItem").IsNil());  // the store's own environment
  const int U = OpType::opType_Update, A = OpType::opType_Add, R = OpType::opType_Remove;
  const std::vector<Case> cases = {
      {{}, {"A", U, "x"}, "A=x", "6:A", ""},
      {{}, {"A", A, "x"}, "A=x", "6:A", ""},
      {{{"A", U, "x"}}, {"A", U, "y"}, "A=y", "6:A", ""},
      {{}, {"A.i", U, "x"}, "A{i=x}", "5:A,i", ""},
      {{{"A.i", U, "x"}}, {"A.j", A, "y"}, "A{i=x,j=y}", "5:A,j", ""},
      {{{"A.i", U, "x"}}, {"A.i", U, "z"}, "A{i=z}", "5:A,i", ""},
      // three parts: the two-layer error, nothing filed, no event; with remove nothing at all
      {{}, {"a.b.c", U, "x"}, "", "", "a.b.c is error, only two layers allowed!!!"},
      {{}, {"a.b.c", A, "x"}, "", "", "a.b.c is error, only two layers allowed!!!"},
      {{{"a.b", U, "x"}}, {"a.b.c", R, "x"}, "a{b=x}", "", ""},
      // removes broadcast nothing
      {{{"A", U, "x"}}, {"A.i", R, "y"}, "A=x", "", ""},
      {{{"A.i", U, "x"}, {"A.j", U, "y"}}, {"A.i", R, "y"}, "A{j=y}", "", ""},
      {{{"A.i", U, "x"}, {"B", U, "y"}}, {"A", R, "z"}, "B=y", "", ""},
      {{{"A", U, "x"}}, {"C", R, "z"}, "A=x", "", ""},
      // absent bytes are ignored, even for remove
      {{{"A", U, "x"}}, {"A", R, std::nullopt}, "A=x", "", ""},
      {{}, {"A", U, std::nullopt}, "", "", ""},
      {{}, {"A.i", U, std::nullopt}, "", "", ""},
      // a single value over an item map keeps the map; items over a single value change nothing
      {{{"A.i", U, "x"}}, {"A", U, "y"}, "A{i=x}", "6:A", "A is item, but no itemName gived"},
      {{{"A", U, "x"}}, {"A.i", U, "y"}, "A=x", "5:A,i", ""},
      // a script failure is logged with its key, files nothing and sends no event
      {{}, {"A", U, "bad"}, "", "", "the data store cannot file A: "},
      {{{"A.i", U, "x"}}, {"A.j", U, "bad"}, "A{i=x}", "", "the data store cannot file A.j: "},
      // empty parts split as they come
      {{}, {".", U, "x"}, "{=x}", "5:,", ""},
      {{}, {"a.", U, "x"}, "a{=x}", "5:a,", ""},
      {{}, {"", U, "x"}, "=x", "6:", ""},
  };
  for (size_t n = 0; n < cases.size(); ++n) {
    const Case& c = cases[n];
    store->clear();
    for (const Change& s : c.state) store->updateValue(s.key, BytesOf(s.bytes), s.op);
    events.clear();
    log().Clear();
    store->updateValue(c.change.key, BytesOf(c.change.bytes), c.change.op);
    EXPECT_EQ(Dump(*store), c.data) << "case " << n << " key " << c.change.key;
    EXPECT_EQ(events, c.events) << "case " << n << " key " << c.change.key;
    if (c.logLine.empty()) {
      EXPECT_TRUE(log().texts().empty()) << "case " << n << ": " << (log().texts().empty() ? "" : log().texts()[0]);
    } else {
      EXPECT_TRUE(log().Contains(c.logLine)) << "case " << n << " key " << c.change.key;
    }
  }
}

TEST_F(AppDataTest, ReadsAnswerByTheEntryKind) {
  AppData* store = StartWithScript();
  store->addData("Single", plat::Value(std::string("v")));
  store->addDataItem("Items", "b", plat::Value(std::string("2")));
  store->addDataItem("Items", "a", plat::Value(std::string("1")));
  store->addData("Empty", plat::Value());
  log().Clear();

  EXPECT_TRUE(store->isValueLoaded("Items"));
  EXPECT_TRUE(store->isValueLoaded("Single"));
  EXPECT_FALSE(store->isValueLoaded("Absent"));
  EXPECT_EQ(Show(store->checkData("Single").value_or(plat::Value())), "v");
  EXPECT_EQ(store->checkData("Empty"), std::nullopt);
  auto all = store->checkAllItems("Items");
  ASSERT_TRUE(all);
  ASSERT_EQ(all->size(), 2u);
  EXPECT_EQ(Show((*all)[0]), "2");  // in the order the items came
  EXPECT_EQ(Show(store->checkItem("Items", "a").value_or(plat::Value())), "1");
  EXPECT_EQ(store->checkItem("Items", "z"), std::nullopt);
  // Reads of an absent class log nothing.
  EXPECT_EQ(store->checkData("Absent"), std::nullopt);
  EXPECT_EQ(store->checkAllItems("Absent"), std::nullopt);
  EXPECT_EQ(store->checkItem("Absent", "a"), std::nullopt);
  EXPECT_TRUE(log().texts().empty());
  // Reads of the other kind log.
  EXPECT_EQ(store->checkData("Items"), std::nullopt);
  EXPECT_TRUE(log().Contains("Items is item, but no itemName gived"));
  EXPECT_EQ(store->checkAllItems("Single"), std::nullopt);
  EXPECT_EQ(store->checkItem("Single", "a"), std::nullopt);
  EXPECT_EQ(log().Count("Single is not item, but itemName gived"), 2u);
}

TEST_F(AppDataTest, AStoreWithoutItsScriptFilesNothingAndSendsNoEvent) {
  UseFakeScripts({});
  StartHost();
  AppData* store = StartStore();
  EXPECT_FALSE(store->hasLuaScript);
  store->updateValue("A", plat::Bytes{'x'}, OpType::opType_Update);
  store->updateValue("A.i", plat::Bytes{'x'}, OpType::opType_Add);
  EXPECT_TRUE(store->data().empty());
  EXPECT_EQ(events, "");
  EXPECT_TRUE(log().Contains("the data store cannot file A: its script has no function addSingleData"));
}

TEST_F(AppDataTest, AScriptThatFailsToRunLeavesTheStoreWithoutScript) {
  UseFakeScripts({{"AppData", "function doInit() end\nerror('store script broke')"}});
  StartHost();
  AppData* store = StartStore();
  EXPECT_FALSE(store->hasLuaScript);
  EXPECT_TRUE(log().Contains("store script broke"));
}

}  // namespace
}  // namespace script_test
