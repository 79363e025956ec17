// The UI services for script windows through the real VM, over the holder filled by a main sync
// from the sample server.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScriptSessionFixture.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "script/HttpAdapter.h"
#include "script/LuaHelper.h"

namespace {

// Each test starts from the base fixture's synced session and finds the service class in the
// script global F, so the chunks below can call it by a short name.
class FuncAdapter : public ScriptSessionTest {
 protected:
  void SetUp() override {
    ScriptSessionTest::SetUp();
    // A fatal failure in the base SetUp only leaves that function. Without this check the chunk
    // would run on a half-built session and bury the first error.
    if (!HasFatalFailure()) Lua("F = Types['Client.Library.FuncAdapter']");
  }
};

TEST_F(FuncAdapter, TextServices) {
  struct Case {
    const char* expr;
    const char* want;
  };
  // Placeholders count from zero while Lua arrays count from one: '{1}{0}' over {'a', 'b'} takes
  // the second value, then the first, giving "ba".
  for (Case c : {Case{"F.StringFormat('{0} of {1}', {3, 'ten'})", "3 of ten"},
                 Case{"F.StringFormat('{1}{0}', {'a', 'b'})", "ba"},
                 Case{"F.StringFormat('none', {})", "none"},
                 Case{"F.TrimForLua('  x y \\t\\n')", "x y"},
                 Case{"F.TrimForLua('')", ""},
                 Case{"tostring(F.IsNullOrEmpty(nil)) .. tostring(F.IsNullOrEmpty('')) .. tostring(F.IsNullOrEmpty('a'))",
                      "truetruefalse"},
                 Case{"tostring(F.ObjectIsNull(nil)) .. tostring(F.ObjectIsNull({}))", "truefalse"}}) {
    EXPECT_EQ(Get<std::string>(c.expr), c.want) << c.expr;
  }
  EXPECT_FALSE(Run("return F.StringFormat(nil, {})").ok());
  EXPECT_FALSE(Run("return F.TrimForLua({})").ok());
}

TEST_F(FuncAdapter, RecordMakersReadTheCachedGeneralAndPlayer) {
  Lua("r = F.CreateRewardItem('silver', 500)");
  EXPECT_EQ(Get<std::string>("r.itemName"), "silver");
  EXPECT_EQ(Get<int32_t>("r.count"), 500);

  auto names = wrapper->GetAllWuJiangNames();
  ASSERT_FALSE(names.empty());
  // The expected values come from the holder's own record, so the test does not depend on the
  // sample's numbers.
  auto g = wrapper->NimblyGetWuJiang(names[0]);
  ASSERT_TRUE(g);
  Lua("e = F.CreatBattleEndWuJiang('" + names[0] + "'); none = F.CreatBattleEndWuJiang('nobody')");
  EXPECT_EQ(Get<std::string>("e.name"), g->name);
  EXPECT_EQ(Get<int32_t>("e.oldLevel"), g->level);
  EXPECT_EQ(Get<int32_t>("e.newLevel"), g->level);
  EXPECT_EQ(Get<int32_t>("e.star"), g->star);
  EXPECT_EQ(Get<int32_t>("e.addNum"), -1);
  // An unknown name still yields a record, with an empty name and addNum 0, where a cached general
  // gives -1.
  EXPECT_EQ(Get<std::string>("none.name"), "");
  EXPECT_EQ(Get<int32_t>("none.addNum"), 0);

  // The cached player is updated in place, not replaced.
  auto before = wrapper->playerInfo;
  Lua("p = F.CreateRewardItem('x', 1)");  // a record of another type is refused
  EXPECT_FALSE(Run("F.UpPlayerInfo(p)").ok());
  EXPECT_FALSE(Run("F.UpPlayerInfo(nil)").ok());
  auto info = std::make_shared<NimblyPlayerInfo>();
  info->playerId = wrapper->playerInfo->playerId;
  info->gold = 4321;
  LuaHelper::Env()->Global().Set("q", info);
  Lua("F.UpPlayerInfo(q)");
  // Comparing shared pointers checks identity: whoever already holds the old pointer sees the new
  // gold too.
  EXPECT_EQ(wrapper->playerInfo, before);
  EXPECT_EQ(wrapper->playerInfo->gold, 4321);
}

}  // namespace
