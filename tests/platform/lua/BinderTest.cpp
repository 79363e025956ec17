// ClassBinder: methods, overloads, properties, class-level functions, range checks, C++ exceptions
// turned into script errors, and engine objects that read null once destroyed.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/lua/ClassBinder.h"
#include "platform/lua/Vm.h"
#include "support/EngineFixture.h"

namespace {

using plat::lua::Callable;
using plat::lua::ClassBinder;
using plat::lua::Result;
using plat::lua::Self;
using plat::lua::Vm;

// The three Heal overloads return a tag plus the sum of their arguments, so a script can tell
// which one ran: Heal(3, 4) gives 'two:7'. The default values matter to the tests, which expect
// level 1 and an empty skills list after refused assignments.
struct Hero {
  int32_t level = 1;
  int64_t exp = 0;
  float height = 1.5f;
  std::string name = "hero";
  std::vector<int32_t> skills;
  int32_t Level() const { return level; }
  void SetLevel(int32_t v) { level = v; }
  std::string Heal() { return "none"; }
  std::string Heal(int32_t a) { return "one:" + std::to_string(a); }
  std::string Heal(int32_t a, int32_t b) { return "two:" + std::to_string(a + b); }
  std::vector<int32_t> Skills() const { return skills; }
  // The message is built as a new string from the last element, so it outlives the vector, which
  // is destroyed while the exception unwinds.
  void Fail(const std::string& why) {
    std::vector<std::string> owned(100, why);  // live C++ objects when the exception leaves
    throw std::runtime_error("failed: " + owned.back());
  }
};

// Adds nothing of its own, so a new Knight is still named "hero"; that is where the 'hero' in the
// expected 'knight xhero' comes from.
struct Knight : Hero {};

// gtest builds a new fixture for each test, so extra bindings, globals and changes to the hero do
// not leak from one test into the next.
class LuaBinder : public ::testing::Test {
 protected:
  void SetUp() override {
    // A plain &Hero::Heal would be ambiguous, so each cast picks one overload by its signature.
    // The Heal overloads differ in argument count, while the two Describe lambdas take one
    // argument each and can be told apart only by its type. Self<Hero> receives the object before
    // the colon and is not counted as an argument.
    ClassBinder<Hero>(vm, "Game.Hero")
        .Method("Heal", static_cast<std::string (Hero::*)()>(&Hero::Heal))
        .Method("Heal", static_cast<std::string (Hero::*)(int32_t)>(&Hero::Heal))
        .Method("Heal", static_cast<std::string (Hero::*)(int32_t, int32_t)>(&Hero::Heal))
        .Method("Describe", [](Self<Hero> h, int32_t n) { return "int " + std::to_string(n) + h->name; })
        .Method("Describe", [](Self<Hero> h, std::string s) { return "text " + s + h->name; })
        .Method("Skills", &Hero::Skills)
        .Method("Fail", &Hero::Fail)
        .Property("level", &Hero::Level, &Hero::SetLevel)
        .Property("exp", &Hero::exp)
        .Property("height", &Hero::height)
        .Property("name", &Hero::name)
        .Property("skills", &Hero::skills)
        .Function("Create", [](std::string name) {
          // Create has no self. It hands the object out as a shared_ptr, so script and native code
          // can both hold it.
          auto h = std::make_shared<Hero>();
          h->name = std::move(name);
          return h;
        });
    vm.ExposeTypes("Types");
    // The fixture keeps its own reference to the object the script sees as `hero`, so tests can
    // read in C++ what a script wrote.
    hero = std::make_shared<Hero>();
    vm.Global().Set("hero", hero);
  }

  // The chunk name is part of what is tested: error positions are expected to read
  // "binder.lua:1:", so renaming it breaks those checks.
  Result Run(const std::string& source) { return vm.Run(source, "binder.lua"); }

  Vm vm;
  std::shared_ptr<Hero> hero;
};

TEST_F(LuaBinder, MethodsPropertiesAndOverloads) {
  hero->skills = {4, 5};
  // Writing 99 into `s` must not reach the C++ vector, so a second Skills() call still finds 4 in
  // first place. Assigning a whole table to hero.skills does replace the vector. Unknown type
  // names read as nil instead of raising an error.
  Result r = Run(
      "assert(hero:Heal() == 'none')\n"
      "assert(hero:Heal(3) == 'one:3')\n"
      "assert(hero:Heal(3, 4) == 'two:7')\n"
      "assert(hero:Describe(2) == 'int 2hero')\n"
      "assert(hero:Describe('x') == 'text xhero')\n"
      "hero.level = 30; hero.exp = 9007199254740993; hero.height = 0.1; hero.name = 'Zhao'\n"
      "local s = hero:Skills(); s[1] = 99\n"  // an operation's list is a new array
      "assert(#s == 2 and hero:Skills()[1] == 4)\n"
      "hero.skills = {7, 8, 9}\n"
      "local made = Types.Game.Hero.Create('Ma')\n"
      "assert(made.name == 'Ma' and Types['Game.Hero'] == Types.Game.Hero)\n"
      "assert(Types.Game.Villain == nil and Types.Nothing == nil and Types.Game.Hero.Destroy == nil)\n"
      "return made");
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(hero->level, 30);
  // This is 2^53 + 1, which a double cannot hold; a trip through floating point would give
  // 9007199254740992 instead.
  EXPECT_EQ(hero->exp, 9007199254740993);
  // The script's 0.1 is a double and is narrowed to float on assignment, so it must be compared
  // with 0.1f, not 0.1.
  EXPECT_EQ(hero->height, 0.1f);
  EXPECT_EQ(hero->name, "Zhao");
  EXPECT_EQ(hero->skills, (std::vector<int32_t>{7, 8, 9}));
  std::shared_ptr<Hero> made;
  ASSERT_TRUE(r.values.at(0).To(made));
  EXPECT_EQ(made->name, "Ma");
  EXPECT_TRUE(vm.ResolveType("Game.Hero").IsTable());
  EXPECT_TRUE(vm.ResolveType("Game.Villain").IsNil());
}

// A class that copies its base's members and binds one of their names again gets a set of its own
// under that name, with its own name in errors; the base's set stays as it was. One name in the
// methods and in the class functions is two sets as well.
TEST_F(LuaBinder, EachTableKeepsItsOwnSetOfAName) {
  // Base<Hero>() brings in Skills and Fail, but binding Heal afterwards starts a new set under
  // that name. knight:Heal(3) therefore fails, although hero:Heal(3) still finds the integer
  // overload.
  ClassBinder<Knight>(vm, "Game.Knight")
      .Base<Hero>()
      .Method("Heal", [](Self<Knight> k, std::string s) { return "knight " + s + k->name; })
      .Method("Create", [](Self<Knight>) { return std::string("method"); })
      .Function("Create", [] { return std::string("function"); });
  // SetUp exposed the types before Knight was bound, so the call is repeated here before the
  // script uses Types.Game.Knight.
  vm.ExposeTypes("Types");
  vm.Global().Set("knight", std::make_shared<Knight>());
  // The `true` passed to find turns off Lua patterns, so the dots in the class names match only
  // dots.
  Result r = Run(
      "assert(knight:Heal('x') == 'knight xhero')\n"
      "assert(knight.Skills ~= nil and knight.Fail ~= nil)\n"  // copied from the base
      "assert(hero:Heal(3) == 'one:3')\n"
      "assert(knight:Create() == 'method' and Types.Game.Knight.Create() == 'function')\n"
      "local ok, err = pcall(function() return knight:Heal(3) end)\n"
      "assert(not ok and err:find(\"'Game.Knight.Heal'\", 1, true), err)\n"
      "ok, err = pcall(function() return hero:Heal('x') end)\n"
      "assert(not ok and err:find(\"'Game.Hero.Heal'\", 1, true), err)\n");
  ASSERT_TRUE(r.ok()) << r.error();
}

TEST_F(LuaBinder, BadArgumentsAreScriptErrors) {
  struct Case {
    const char* source;
    const char* expect;
  } cases[] = {
      {"hero.level = 2147483648", "out of range"},
      {"hero.level = -2147483649", "out of range"},
      {"hero.level = 1.5", "no integer representation"},
      {"hero.level = nil", "number expected, got nil"},
      {"hero.level = '3'", "number expected, got string"},
      {"hero.exp = 2^63", "no integer representation"},
      {"hero.name = 5", "string expected, got number"},
      {"hero.skills = {1, 'two'}", "element 2: number expected, got string"},
      {"hero:Heal(1, 2, 3)", "takes 0 or 1 or 2 argument(s), got 3"},
      {"hero:Describe(true)", "no overload of 'Game.Hero.Describe' takes (boolean)"},
      {"hero.Heal(5)", "bad self for 'Game.Hero.Heal'"},
      {"hero.nothing = 1", "Game.Hero has no writable property 'nothing'"},
      {"Types.Game.Hero.Create(nil)", "bad argument #1 to 'Game.Hero.Create' (string expected, got nil)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Result r = Run(c.source);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find(c.expect), std::string::npos) << r.error();
    // rfind with start position 0 can match only at the beginning, so this asks that the message
    // start with the script position.
    EXPECT_EQ(r.error().rfind("binder.lua:1:", 0), 0u) << r.error();
  }
  // Not one of the refused assignments may have changed the object; {1, 'two'} fails at its second
  // element and must not leave the first one behind.
  EXPECT_EQ(hero->level, 1);
  EXPECT_TRUE(hero->skills.empty());
  // 2147483647 is the largest value that fits, and 3.0 is accepted because the float has an exact
  // integer value, unlike 1.5 above.
  EXPECT_TRUE(Run("hero.level = 2147483647; hero.level = 3.0").ok());
  EXPECT_EQ(hero->level, 3);
}

TEST_F(LuaBinder, CppExceptionsBecomeScriptErrors) {
  // The method is fetched with a dot, so pcall has to be given the object explicitly as the first
  // argument.
  Result r = Run("local ok, err = pcall(hero.Fail, hero, 'why')\nassert(not ok)\nreturn err");
  ASSERT_TRUE(r.ok()) << r.error();
  std::string err;
  ASSERT_TRUE(r.values.at(0).To(err));
  EXPECT_NE(err.find("binder.lua:1:"), std::string::npos) << err;
  EXPECT_NE(err.find("failed: why"), std::string::npos) << err;
  r = Run("hero:Fail('again')");
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().find("failed: again"), std::string::npos);
  // After a caught and an uncaught exception, the same VM must still run calls.
  EXPECT_TRUE(Run("return hero:Heal(1)").ok());
}

TEST_F(LuaBinder, NativeFunctionsCallBackIntoScripts) {
  // A script error inside `f` comes back as a result that is not ok, so the lambda can turn it
  // into -1 and carry on.
  auto fn = vm.Function("twice", [](Callable<int32_t(int32_t)> f, int32_t x) {
    auto a = f(x);
    if (!a.ok()) return -1;
    auto b = f(a.value);
    return b.ok() ? b.value : -1;
  });
  vm.Global().Set("twice", fn);
  Result r = Run("return twice(function(v) return v * 3 end, 2), twice(function() error('x') end, 1), twice(nil, 1)");
  ASSERT_TRUE(r.ok()) << r.error();
  int64_t a = 0, b = 0, c = 0;
  ASSERT_TRUE(r.values.at(0).To(a) && r.values.at(1).To(b) && r.values.at(2).To(c));
  // The callback triples its argument twice: 2 becomes 6, then 18.
  EXPECT_EQ(a, 18);
  EXPECT_EQ(b, -1);
  EXPECT_EQ(c, 0);  // a nil callable does nothing and yields the default
  // Recursion through native code ends in a script error, not a crash.
  vm.Global().Set("relay", vm.Function("relay", [](Callable<int32_t(int32_t)> f, int32_t x) {
    // When the nested calls can go no deeper, the innermost relay gets a failed result and returns
    // -1. The outer calls then succeed and pass that -1 up, which is why the whole run ends ok.
    auto a = f(x);
    return a.ok() ? a.value : -1;
  }));
  // `loop` is a global because the next Run is a separate chunk and could not see a local.
  ASSERT_TRUE(Run("function loop(n) return relay(loop, n + 1) end").ok());
  r = Run("return loop(1)");
  ASSERT_TRUE(r.ok()) << r.error();  // the innermost failure reaches native code as a Result
  ASSERT_TRUE(r.values.at(0).To(a));
  EXPECT_EQ(a, -1);
}

class Marker : public plat::Component {
 public:
  int32_t hits = 0;
  void Hit(int32_t n) { hits += n; }
};

class LuaBinderObjects : public testing_support::EngineTest {};

TEST_F(LuaBinderObjects, DestroyedObjectsReadNullEverywhere) {
  Vm vm;
  ClassBinder<plat::SceneObject>(vm, "Engine.SceneObject");
  // ReadOnly takes just a getter. The count it reads shows that marker:Hit reached the real
  // component.
  ClassBinder<Marker>(vm, "Game.Marker").Method("Hit", &Marker::Hit).ReadOnly("hits", [](Self<Marker> m) {
    return m->hits;
  });
  plat::SceneObject* obj = plat::SceneObject::Create("target");
  Marker* marker = obj->AddComponent<Marker>();
  vm.Global().Set("obj", obj);
  vm.Global().Set("marker", marker);
  // The same component goes in a second time wrapped in plat::Value, so both ways of handing it
  // over are checked after destruction.
  vm.Global().Set("asValue", plat::Value(marker));
  Result r = vm.Run("held = {obj, marker, asValue}\nmarker:Hit(2)\nreturn obj.name, IsNull(obj), marker:IsNull()", "live");
  ASSERT_TRUE(r.ok()) << r.error();
  std::string name;
  bool isNull = true;
  ASSERT_TRUE(r.values.at(0).To(name) && r.values.at(1).To(isNull));
  EXPECT_EQ(name, "target");
  EXPECT_FALSE(isNull);
  EXPECT_EQ(marker->hits, 2);

  // From here on the raw pointers obj and marker are not used again; the checks go through the
  // script's own references.
  scene().Destroy(obj);
  Step();
  // The entries of `held` are still there, since held[i]:IsNull() can be called on them. IsNull
  // keeps working on a destroyed object, while the member accesses below raise an error.
  r = vm.Run("for i = 1, 3 do assert(IsNull(held[i]) and held[i]:IsNull(), i) end\n"
             "assert(IsNull(obj) and IsNull(marker) and IsNull(asValue))",
             "dead");
  EXPECT_TRUE(r.ok()) << r.error();
  for (const char* call : {"marker:Hit(1)", "return marker.hits", "return obj.name", "return held[3]:Hit(1)"}) {
    SCOPED_TRACE(call);
    r = vm.Run(call, "dead.lua");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find("destroyed"), std::string::npos) << r.error();
  }
  // Handed back to native code, a destroyed object is null.
  Callable<Marker*()> get(vm.Run("return function() return marker end", "g").values.at(0));
  auto back = get();
  ASSERT_TRUE(back.ok()) << back.error();
  // Returning a destroyed object is no failure: the call is ok and its value is a null pointer.
  EXPECT_EQ(back.value, nullptr);
  Callable<plat::Value()> getValue(vm.Run("return function() return held[2] end", "g").values.at(0));
  EXPECT_TRUE(getValue().value.IsNull());
}

}  // namespace
