// The VM: protected runs with the chunk named, environments, values both ways, handle lifetimes,
// memory cap and module hooks.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/lua/Vm.h"

namespace {

using plat::lua::Callable;
using plat::lua::Handle;
using plat::lua::Result;
using plat::lua::Vm;

// Runs Lua source through a Vm and checks what comes back: results, error text, handles and memory
// figures. Scripts define globals, and the tests fetch them with Global().Get and wrap them in a
// Callable, whose signature sets how arguments and result are converted. A failure is reported in
// the returned object, and several tests then run more code on the same Vm to show that it still
// works. After Close, leftover handles read nil and Run fails.
TEST(LuaVm, ErrorsNameTheChunkAndTheVmStaysUsable) {
  Vm vm;
  struct Case {
    const char* source;
    const char* expect;
  } cases[] = {
      {"local x = = 1", "broken.lua:1:"},                            // does not compile
      {"\n\nerror('boom')", "broken.lua:3: boom"},                    // raises
      {"local t = nil; return t.x", "broken.lua:1: attempt to index"},  // runtime fault
      {"local function f() return f() + 1 end return f()", "stack overflow"},
      {"error({})", "(error object is a table value)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Result r = vm.Run(c.source, "broken.lua");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find(c.expect), std::string::npos) << r.error();
    // error({}) carries no position of its own, because Lua adds one only to string messages. The
    // chunk name is still expected in front.
    EXPECT_EQ(r.error().rfind("broken.lua", 0), 0u) << r.error();
    // Runs on the same Vm after each failure, so anything a failed case left behind shows at once.
    Result next = vm.Run("return 1 + 1", "next");
    ASSERT_TRUE(next.ok()) << next.error();
  }
  // outer calls inner without return, so it is no tail call and outer keeps its frame for the
  // traceback to name.
  Result r = vm.Run("local function inner() error('deep') end\nfunction outer() inner() end\nouter()", "tb");
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().find("stack traceback:"), std::string::npos) << r.error();
  EXPECT_NE(r.error().find("in function 'outer'"), std::string::npos) << r.error();
}

TEST(LuaVm, RunReturnsTheChunkResultsAndPrivateEnvironmentsSeeGlobals) {
  Vm vm;
  ASSERT_TRUE(vm.Run("shared = 41", "g").ok());
  Handle env = vm.NewEnvironment();
  // shared is not in env and is found in the globals, so the sum is 42, while the new name defined
  // is written to env.
  Result r = vm.Run("defined = shared + 1; return defined, 'two'", "priv", env);
  ASSERT_TRUE(r.ok()) << r.error();
  ASSERT_EQ(r.values.size(), 2u);
  int64_t v = 0;
  std::string s;
  ASSERT_TRUE(r.values[0].To(v));
  ASSERT_TRUE(r.values[1].To(s));
  EXPECT_EQ(v, 42);
  EXPECT_EQ(s, "two");
  // The definition landed in the private table, not in the globals.
  EXPECT_TRUE(vm.Global().Get("defined").IsNil());
  ASSERT_TRUE(env.Get("defined").To(v));
  EXPECT_EQ(v, 42);
  EXPECT_TRUE(env.Get("shared").IsNil());  // raw access: only what the table itself holds
  // A table given as the environment.
  Handle t = vm.NewTable();
  t.Set("x", 5);
  // x exists only in t, so 5 shows that the chunk looked it up there.
  r = vm.Run("return x", "t", t);
  ASSERT_TRUE(r.ok());
  ASSERT_TRUE(r.values[0].To(v));
  EXPECT_EQ(v, 5);
}

TEST(LuaVm, ValuesRoundTripExactly) {
  Vm vm;
  ASSERT_TRUE(vm.Run("function echo(x) return x end", "echo").ok());
  Callable<int64_t(int64_t)> echo64(vm.Global().Get("echo"));
  // The last value is 2^53 + 1, since << binds tighter than |. A double cannot hold it, so it
  // would come back one lower if integers passed through floating point.
  for (int64_t v : {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(), int64_t{0},
                    int64_t{-1}, int64_t{1} << 53 | 1}) {
    auto r = echo64(v);
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(r.value, v);
  }
  Callable<plat::Bytes(plat::Bytes)> echoBytes(vm.Global().Get("echo"));
  plat::Bytes bytes = {0, 1, 0, 255, 0};
  EXPECT_EQ(echoBytes(bytes).value, bytes);
  Callable<int64_t(std::string)> len(vm.Run("return function(s) return #s end", "len").values.at(0));
  // The length 4 makes the zero bytes part of the string, and Lua's # counts them. C string
  // handling would give 1.
  EXPECT_EQ(len(std::string("a\0b\0", 4)).value, 4);
  Callable<float(double)> narrow(vm.Global().Get("echo"));
  // The double passes through Lua unchanged and is narrowed on return: a float result may lose
  // precision, whereas an integer result that does not fit is refused.
  EXPECT_EQ(narrow(0.1).value, 0.1f);
  Callable<std::vector<int32_t>(std::vector<int32_t>)> echoList(vm.Global().Get("echo"));
  EXPECT_EQ(echoList({3, 1, 2}).value, (std::vector<int32_t>{3, 1, 2}));

  // Results that do not fit the C++ type are refused, never truncated.
  struct Refusal {
    const char* source;
    const char* expect;
  } refusals[] = {{"return 2^31", "out of range"},  // an integral float, too big
                  {"return 2147483648", "out of range"},
                  {"return -2147483649", "out of range"},
                  {"return 1.5", "no integer representation"},
                  {"return 'seven'", "number expected, got string"},
                  {"return nil", "number expected, got nil"}};
  // int32 runs from -2147483648 to 2147483647, so the whole numbers here lie one step outside
  // either end. In Lua ^ gives a float, yet 2^31 is refused for its range and not for being a
  // float.
  for (const auto& c : refusals) {
    SCOPED_TRACE(c.source);
    // Run succeeds and yields a function; the int32 conversion under test happens when that
    // function is called.
    Callable<int32_t()> f(vm.Run(std::string("return function() ") + c.source + " end", "f").values.at(0));
    auto r = f();
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find(c.expect), std::string::npos) << r.error();
  }
  Callable<int32_t()> whole(vm.Run("return function() return 7.0 end", "f").values.at(0));
  EXPECT_EQ(whole().value, 7);  // an integral float is an int
}

TEST(LuaVm, PlatValueBothWays) {
  Vm vm;
  // math.type gives integer or float for numbers and nil for the rest, where type then supplies
  // the name.
  ASSERT_TRUE(vm.Run("function kinds(v) return math.type(v) or type(v) end\nfunction echo(x) return x end", "v").ok());
  Callable<std::string(plat::Value)> kinds(vm.Global().Get("kinds"));
  EXPECT_EQ(kinds(plat::Value(int32_t{3})).value, "integer");
  EXPECT_EQ(kinds(plat::Value(int64_t{1} << 40)).value, "integer");
  EXPECT_EQ(kinds(plat::Value(1.5f)).value, "float");
  EXPECT_EQ(kinds(plat::Value("x")).value, "string");
  EXPECT_EQ(kinds(plat::Value()).value, "nil");
  EXPECT_EQ(kinds(plat::Value(plat::ValueArray{plat::Value(1), plat::Value("a")})).value, "table");

  Callable<plat::Value(plat::Value)> echo(vm.Global().Get("echo"));
  // An array inside an array, a bool, an integer that needs 64 bits and a float travel together,
  // so one comparison covers them all.
  plat::Value nested(plat::ValueArray{plat::Value(int32_t{1}), plat::Value(plat::ValueArray{plat::Value(true)}),
                                      plat::Value(int64_t{1} << 40), plat::Value(2.5)});
  auto back = echo(nested);
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(back.value, nested);

  // Tables that are not plain sequences, and functions, come back as handles in a Value, and go
  // back to scripts as the same value.
  Result r = vm.Run("obj = {name = 'x'}; return obj", "o");
  plat::Value held;
  ASSERT_TRUE(r.values.at(0).To(held));
  // obj has a string key and so is no plain sequence. The Value refers to the table through a
  // handle instead of copying its contents.
  auto handle = held.As<plat::lua::HandleValue>();
  ASSERT_TRUE(handle);
  EXPECT_TRUE(handle->handle == vm.Global().Get("obj"));
  // Lua compares tables by identity, so v == obj holds only for the very same table, not for one
  // with equal contents.
  Callable<bool(plat::Value)> same(vm.Run("return function(v) return v == obj end", "s").values.at(0));
  EXPECT_TRUE(same(held).value);
}

TEST(LuaVm, CallablesCallAndNilOnesDoNothing) {
  Vm vm;
  ASSERT_TRUE(vm.Run("calls = 0\nfunction add(a, b) calls = calls + 1; return a + b end\n"
                     "function fail() error('no') end", "cb.lua")
                  .ok());
  Callable<int32_t(int32_t, int32_t)> add(vm.Global().Get("add"));
  ASSERT_TRUE(add);
  EXPECT_EQ(add(2, 3).value, 5);
  // An empty Callable can be called: nothing runs and the result is ok, so an unset callback needs
  // no test before the call.
  Callable<void()> none;
  EXPECT_TRUE(none.IsNil());
  EXPECT_TRUE(none().ok());
  Callable<void()> fail(vm.Global().Get("fail"));
  Result r = fail();
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().find("cb.lua:3: no"), std::string::npos) << r.error();
  EXPECT_NE(r.error().find("stack traceback:"), std::string::npos);
  // A callable whose argument conversion overflows int32 in the script is the script's business;
  // the stack is balanced after every kind of call.
  int top = lua_gettop(vm.state());
  // Mixes a call that returns with one that raises. One stack slot leaked per call would leave the
  // top 200 higher after the loop.
  for (int i = 0; i < 100; ++i) {
    add(i, i);
    fail();
  }
  EXPECT_EQ(lua_gettop(vm.state()), top);
}

TEST(LuaVm, ReferencesAreReleasedWithTheirHandles) {
  Vm vm;
  ASSERT_TRUE(vm.Run("function make() return function() end end", "refs").ok());
  Callable<plat::lua::Handle()> make(vm.Global().Get("make"));
  // Collecting first keeps garbage from the setup out of the two baselines taken next.
  vm.FullCollect();
  int64_t size = vm.RegistrySize();
  int64_t live = vm.LiveReferences();
  for (int i = 0; i < 10000; ++i) {
    Callable<void()> cb(make().value);
    ASSERT_FALSE(cb.IsNil());
    Callable<void()> copy = cb;
    copy();
  }
  EXPECT_EQ(vm.LiveReferences(), live);
  // The slack of 2 is tiny beside 10000 rounds, so released registry slots have to be used again.
  EXPECT_LE(vm.RegistrySize(), size + 2);

  // Handles that outlive the VM read nil and die quietly.
  Handle kept = vm.NewTable();
  Callable<void()> cb(make().value);
  // kept and cb are still in scope, so their destructors run after the VM has been closed.
  vm.Close();
  EXPECT_TRUE(kept.IsNil());
  EXPECT_TRUE(cb.IsNil());
  EXPECT_TRUE(cb().ok());
  EXPECT_FALSE(vm.Run("return 1", "closed").ok());
}

TEST(LuaVm, MemoryCapFailsTheScriptNotTheClient) {
  Vm vm({.memoryLimit = 4 << 20});
  // 1e9 strings of over 100 bytes each would need some 100 GB, so the 4 MiB cap ends the loop long
  // before its last round.
  Result r = vm.Run("local t = {} for i = 1, 1e9 do t[i] = string.rep('x', 100) .. i end", "hog.lua");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().rfind("hog.lua", 0), 0u) << r.error();
  EXPECT_NE(r.error().find("not enough memory"), std::string::npos) << r.error();
  vm.FullCollect();
  // t was local to the failed chunk, so a full collection can free it and use falls below a
  // quarter of the cap.
  EXPECT_LT(vm.MemoryKiB(), 1024);
  Result next = vm.Run("return #string.rep('y', 1000)", "next");
  ASSERT_TRUE(next.ok()) << next.error();
  // A called function that exhausts memory names its chunk too.
  ASSERT_TRUE(vm.Run("function hog() local s = 'x' while true do s = s .. s end end", "hogfn.lua").ok());
  Result called = Callable<void()>(vm.Global().Get("hog"))();
  ASSERT_FALSE(called.ok());
  EXPECT_NE(called.error().find("hogfn.lua"), std::string::npos) << called.error();
  vm.Tick();
  EXPECT_TRUE(vm.Run("return 1", "after").ok());
}

int OpenAnswer(lua_State* L) {
  lua_createtable(L, 0, 1);
  lua_pushinteger(L, 42);
  // With 42 on top of the stack the table lies at -2. lua_setfield pops the value, which leaves
  // the table on top as the one result.
  lua_setfield(L, -2, "answer");
  return 1;
}

TEST(LuaVm, PreloadsAndAnExtraSearcherServeRequire) {
  Vm vm;
  vm.AddPreload("answer", &OpenAnswer);
  std::vector<std::string> asked;
  // require puts the text a searcher returns into its own error message, which is how the missing
  // name is reported below. asked is captured by reference to record each lookup.
  vm.AddSearcher(vm.Function("bundleSearcher", [&](std::string name) -> plat::Value {
    asked.push_back(name);
    if (name != "Core.Util") return plat::Value("\n\tno script '" + name + "'");
    return plat::Value();
  }));
  ASSERT_TRUE(vm.Run("function loader(name) return {name = name} end", "l").ok());
  Result r = vm.Run("return require('answer').answer", "req");
  ASSERT_TRUE(r.ok()) << r.error();
  int64_t v = 0;
  ASSERT_TRUE(r.values.at(0).To(v));
  EXPECT_EQ(v, 42);
  r = vm.Run("return require('Missing.Module')", "req");
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().find("no script 'Missing.Module'"), std::string::npos) << r.error();
  // answer is not in the list: require looks at preloaded modules first, so the added searcher was
  // asked only for the missing one.
  EXPECT_EQ(asked, std::vector<std::string>{"Missing.Module"});
}

}  // namespace
