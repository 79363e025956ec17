// Records from scripts: every field kind by name, list fields as live views of the record's own
// lists, nested records shared, and every registered record type reachable with no code of its own.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/lua/ClassBinder.h"
#include "platform/lua/Vm.h"
#include "platform/proto/Record.h"
#include "platform/proto/RecordDefinitions.h"
#include "platform/proto/SharedList.h"
#include "records/Schemas.h"

namespace lua_test {

// Drives record fields from Lua and checks the result on the C++ side, and the other way round.
// Three sample records cover scalars, optionals, lists, nested records, a map and lists held
// through SharedList. The LuaRecords fixture puts one Bag under the global name bag, so script and
// test work on the same object: scripts assert what Lua sees, then the test compares the C++
// members. The last test uses no sample record; it sends a record of each schema through one Lua
// function and compares its encoding before and after.
enum class Tier : int32_t { Low = 0, High = 7 };

// Bag holds this type by value, through a shared pointer and inside lists, so one type shows both
// when a script gets a copy and when it shares the object.
struct Item : plat::proto::Record {
  NIMBLY_RECORD(Item);
  std::string id;
  int32_t count = 0;
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, count));
};

struct Bag : plat::proto::Record {
  NIMBLY_RECORD(Bag);
  int32_t small = 0;
  int64_t big = 0;
  float ratio = 0;
  double precise = 0;
  bool flag = false;
  std::string name;
  plat::Bytes blob;
  Tier tier = Tier::Low;
  std::optional<int32_t> maybe;
  std::optional<std::string> note;
  std::vector<int32_t> numbers;
  std::vector<std::string> names;
  // std::vector<bool> packs its elements and hands out proxies instead of bool references, so
  // element code written for the other lists does not simply carry over.
  std::vector<bool> flags;
  // main can be null and shares its Item with whoever else holds the pointer. fixed is part of the
  // Bag itself, so a script cannot set it to nil.
  std::shared_ptr<Item> main;
  Item fixed;
  std::vector<std::shared_ptr<Item>> items;
  // The optional adds a state that items does not have: unset, which a script reads as nil and not
  // as an empty list.
  std::optional<std::vector<std::shared_ptr<Item>>> extra;
  // A script can look up a key here, where a missing one gives nil, but assigning a table to the
  // field is refused.
  std::map<std::string, int32_t> totals;
  static constexpr auto kFields =
      Fields(PBF(1, small), PBF(2, big), PBF(3, ratio), PBF(4, precise), PBF(5, flag), PBF(6, name), PBF(7, blob),
             PBF(8, tier), PBF(9, maybe), PBF(10, note), PBF(11, numbers), PBF(12, names), PBF(13, flags),
             PBF(14, main), PBF(15, fixed), PBF(16, items), PBF(17, extra), PBF(18, totals));
};

// Lists held by reference.
struct Roster : plat::proto::Record {
  NIMBLY_RECORD(Roster);
  // CopyFrom makes both records hold one list instead of copying the elements. SameList tells
  // whether two fields hold the same list, while == compares elements.
  plat::proto::SharedList<int32_t> states;
  plat::proto::SharedList<std::string> names;
  static constexpr auto kFields = Fields(PBF(1, states), PBF(2, names));
};

}  // namespace lua_test

NIMBLY_RECORD_IMPL(lua_test::Item);
NIMBLY_RECORD_IMPL(lua_test::Bag);
NIMBLY_RECORD_IMPL(lua_test::Roster);

namespace {

using lua_test::Bag;
using lua_test::Item;
using plat::lua::Callable;
using plat::lua::ClassBinder;
using plat::lua::Result;
using plat::lua::Self;
using plat::lua::Vm;

// Returns a new Item on each call, so comparing pointers tells sharing from copying.
std::shared_ptr<Item> MakeItem(std::string id, int32_t count) {
  auto i = std::make_shared<Item>();
  i->id = std::move(id);
  i->count = count;
  return i;
}

class LuaRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    bag = std::make_shared<Bag>();
    vm.Global().Set("bag", bag);
  }
  // The fixed chunk name is what the refusal cases look for at the start of each error message.
  Result Run(const std::string& source) { return vm.Run(source, "records.lua"); }
  Vm vm;
  std::shared_ptr<Bag> bag;
};

TEST_F(LuaRecords, EveryKindReadsAndWritesByName) {
  Result r = Run(
      "bag.small = -5; bag.big = math.maxinteger; bag.ratio = 0.1; bag.precise = 0.1; bag.flag = true\n"
      "bag.name = 'Guan'; bag.blob = 'a\\0b'; bag.tier = 7; bag.maybe = 0; bag.note = ''\n"
      "bag.numbers = {1, 2}; bag.names = {'x'}; bag.flags = {true, false}\n"
      "bag.main = bag.fixed; bag.fixed.count = 3\n"
      "assert(bag.small == -5 and bag.big == math.maxinteger and bag.flag and bag.name == 'Guan')\n"
      "assert(#bag.blob == 3 and bag.tier == 7 and bag.maybe == 0 and bag.note == '')\n"
      "assert(bag.numbers[2] == 2 and bag.flags[1] == true and bag.flags[2] == false)\n"
      "assert(bag.ratio ~= 0.1 and math.abs(bag.ratio - 0.1) < 1e-7 and bag.precise == 0.1)\n"
      "assert(bag.extra == nil and bag.totals.none == nil)");
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(bag->small, -5);
  EXPECT_EQ(bag->big, INT64_MAX);
  // Compared with 0.1f because Lua numbers are doubles and the float field rounds on the way in.
  // The script sees the same rounding as bag.ratio ~= 0.1, while the double field keeps 0.1
  // exactly.
  EXPECT_EQ(bag->ratio, 0.1f);
  EXPECT_EQ(bag->precise, 0.1);
  // Lua turns the escape in 'a\0b' into a zero byte. Three bytes arriving show that the length
  // travels with the data and the zero does not end it.
  EXPECT_EQ(bag->blob, (plat::Bytes{'a', 0, 'b'}));
  EXPECT_EQ(bag->tier, lua_test::Tier::High);
  // 0 and the empty string are values, not absence; the run further down clears the optionals with
  // nil.
  EXPECT_EQ(bag->maybe, 0);
  EXPECT_EQ(bag->note, "");
  EXPECT_EQ(bag->flags, (std::vector<bool>{true, false}));
  ASSERT_TRUE(bag->main);
  // main was assigned before the script set fixed.count to 3, so it keeps the 0 that fixed held at
  // that moment.
  EXPECT_EQ(bag->main->count, 0);  // a copy of the by-value record when assigned
  EXPECT_EQ(bag->fixed.count, 3);
  ASSERT_TRUE(Run("bag.maybe = nil; bag.note = nil; bag.main = nil").ok());
  EXPECT_FALSE(bag->maybe);
  EXPECT_FALSE(bag->note);
  EXPECT_FALSE(bag->main);

  struct Case {
    const char* source;
    const char* expect;
  } refusals[] = {{"bag.small = 2147483648", "out of range"},
                  {"bag.small = 0.5", "no integer representation"},
                  {"bag.tier = 1 << 40", "out of range"},
                  {"bag.name = nil", "string expected, got nil"},
                  {"bag.main = {}", "lua_test::Item expected, got table"},
                  {"bag.main = bag", "lua_test::Item expected, got lua_test::Bag"},
                  {"bag.fixed = nil", "lua_test::Item expected, got nil"},
                  {"bag.items = {bag.fixed, 3}", "element 2"},
                  {"bag.totals = {}", "cannot be written"},
                  {"return bag.nothing", "lua_test::Bag has no field 'nothing'"},
                  {"bag.numbers[4] = 1", "list index out of range"}};
  // numbers has two elements at this point. Writing index 3 would append, but index 4 would leave
  // a gap, so it is out of range.
  for (const auto& c : refusals) {
    SCOPED_TRACE(c.source);
    Result bad = Run(c.source);
    ASSERT_FALSE(bad.ok());
    EXPECT_NE(bad.error().find(c.expect), std::string::npos) << bad.error();
    // rfind with position 0 can match only at the very start, which makes this a starts-with
    // check.
    EXPECT_EQ(bad.error().rfind("records.lua:1:", 0), 0u) << bad.error();
  }
  // A refused assignment leaves the field as it was: small keeps -5, and items stays empty
  // although the first element of the refused table was a good Item.
  EXPECT_EQ(bag->small, -5);
  EXPECT_TRUE(bag->items.empty());
}

TEST_F(LuaRecords, ListFieldsAreLiveViews) {
  bag->items = {MakeItem("a", 1)};
  bag->numbers = {1};
  ASSERT_TRUE(Run("items = bag.items; numbers = bag.numbers; first = items[1]").ok());
  // The record changes; the script's views follow.
  bag->items.push_back(MakeItem("b", 2));
  // Growing a vector may move its storage, so a view holding the address of the elements would
  // dangle here. The script still reads 5 at index 2 through the view it took earlier.
  bag->numbers.push_back(5);
  bag->items[0]->count = 10;
  Result r = Run("assert(#items == 2 and items[2].id == 'b' and numbers[2] == 5 and #numbers == 2)\n"
                 "assert(first.count == 10 and first == bag.items[1])\n"
                 "local seen = {} for i, it in ipairs(items) do seen[i] = it.id end\n"
                 "assert(#seen == 2 and seen[1] == 'a')\n"
                 "local n = 0 for _, v in pairs(numbers) do n = n + v end assert(n == 6)\n"
                 "numbers[3] = 9; numbers[1] = 0; items[3] = bag.main\n"
                 "bag.extra = items");
  ASSERT_TRUE(r.ok()) << r.error();
  // The script wrote 0 at index 1 and 9 at index 3, one past the end, which appends: {1, 5}
  // becomes {0, 5, 9}.
  EXPECT_EQ(bag->numbers, (std::vector<int32_t>{0, 5, 9}));
  ASSERT_EQ(bag->items.size(), 3u);
  // bag.main was never set in this test and reads nil. Written one past the end it appends a null
  // pointer, so the size is 3 and not 2.
  EXPECT_EQ(bag->items[2], nullptr);
  ASSERT_TRUE(bag->extra);
  EXPECT_EQ(bag->extra->size(), 3u);
  EXPECT_EQ((*bag->extra)[0], bag->items[0]);  // the records themselves are shared

  // A record the script holds stays alive (and live) after the list drops it.
  bag->items.clear();
  // No list holds Item a after this; the script's global first does.
  bag->extra.reset();
  r = Run("assert(#items == 0 and bag.extra == nil and first.id == 'a'); first.count = 11");
  ASSERT_TRUE(r.ok()) << r.error();
  // Setting a list to nil empties it.
  ASSERT_TRUE(Run("bag.numbers = nil").ok());
  EXPECT_TRUE(bag->numbers.empty());
}

// A shared list seen from a script: an element written through one holder is seen by the other;
// a table or nil assigned to the field gives that record a list of its own, another record's
// shared list assigned to it makes both hold that list.
TEST_F(LuaRecords, SharedListsStaySharedUntilTheFieldIsAssigned) {
  auto a = std::make_shared<lua_test::Roster>();
  auto b = std::make_shared<lua_test::Roster>();
  a->states = {1, 1};
  a->names = {"x"};
  b->CopyFrom(*a);
  vm.Global().Set("a", a);
  vm.Global().Set("b", b);
  Result r = Run("assert(#b.states == 2 and b.names[1] == 'x')\n"
                 "b.states[2] = 2; b.names[2] = 'y'\n"
                 "assert(a.states[2] == 2 and #a.names == 2)");
  ASSERT_TRUE(r.ok()) << r.error();
  // b changed element 2, and a shows it because one list lies under both fields.
  EXPECT_EQ(a->states, (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(a->names.SameList(b->names));

  // Assigning replaces the list b holds instead of writing into the shared one, so a keeps {1, 2}
  // and its two names.
  r = Run("b.states = {7}; b.names = nil; assert(a.states[1] == 1 and #a.names == 2 and #b.names == 0)");
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_FALSE(a->states.SameList(b->states));
  EXPECT_EQ(b->states, (std::vector<int32_t>{7}));
  EXPECT_EQ(a->names, (std::vector<std::string>{"x", "y"}));
  EXPECT_FALSE(Run("a.names = b.states").ok());  // a list of another kind
  // Another record's shared list assigned to the field: both hold that list.
  r = Run("a.states = b.states; b.states[1] = 8; assert(a.states[1] == 8)");
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_TRUE(a->states.SameList(b->states));
}

TEST_F(LuaRecords, RecordsTravelThroughBoundFunctions) {
  // The returned vector becomes a plain Lua table, unlike bag.items, which is a view. A null Bag
  // gives an empty list.
  auto fn = vm.Function("summary", [](std::shared_ptr<Bag> b) { return b ? b->items : std::vector<std::shared_ptr<Item>>{}; });
  vm.Global().Set("summary", fn);
  bag->items = {MakeItem("a", 1), MakeItem("b", 2)};
  Result r = Run("local list = summary(bag)\n"
                 "assert(type(list) == 'table' and #list == 2 and list[2].id == 'b')\n"
                 "list[1] = nil\n"  // a new array: the record's list is untouched
                 "assert(#bag.items == 2)\n"
                 "bag.main = list[2]; return bag.main");
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(bag->main, bag->items[1]);
  std::shared_ptr<Item> back;
  ASSERT_TRUE(r.values.at(0).To(back));
  EXPECT_EQ(back, bag->items[1]);
  // The Lua function returns its argument, so a Bag comes back where the signature promises an
  // Item. The call itself runs; converting the result fails, and the error is reported in the
  // call's result.
  Callable<std::shared_ptr<Item>(std::shared_ptr<Bag>)> wrong(vm.Run("return function(b) return b end", "w").values.at(0));
  auto bad = wrong(bag);
  ASSERT_FALSE(bad.ok());
  EXPECT_NE(bad.error().find("lua_test::Item expected"), std::string::npos) << bad.error();
}

TEST(LuaRecordsMethods, MethodsBoundForARecordTypeSitBesideItsFields) {
  Vm vm;
  // The ClassBinder is a temporary, gone at the end of this statement, yet the method stays bound
  // in the VM. With count 21, Twice returns 42, which the script stores in the field.
  ClassBinder<Item>(vm, "Item").Method("Twice", [](Self<Item> i) { return i->count * 2; });
  vm.Global().Set("item", MakeItem("x", 21));
  Result r = vm.Run("item.count = item:Twice(); return item.count, item.id", "m");
  ASSERT_TRUE(r.ok()) << r.error();
  int64_t count = 0;
  ASSERT_TRUE(r.values.at(0).To(count));
  EXPECT_EQ(count, 42);
}

// Every registered record type, with no code of its own: each field read, and written back.
TEST(LuaRecordsAll, EverySchemaIsReachable) {
  Vm vm;
  // touch writes each value back under pcall. An error saying that the field cannot be written is
  // let through, as for maps; others are raised again with the field's name in front.
  ASSERT_TRUE(vm.Run("function touch(r, names)\n"
                     "  for _, n in ipairs(names) do\n"
                     "    local v = r[n]\n"
                     "    local ok, err = pcall(function() r[n] = v end)\n"
                     "    if not ok and not tostring(err):find('cannot be written') then error(n .. ': ' .. err) end\n"
                     "  end\n"
                     "  return #names\n"
                     "end",
                     "touch.lua")
                  .ok());
  // The argument type is the base Record, so the fields have to be found from the object itself
  // and not from the pointer's C++ type.
  Callable<int32_t(std::shared_ptr<plat::proto::Record>, std::vector<std::string>)> touch(vm.Global().Get("touch"));
  auto schemas = records::AllSchemas();
  // Without this check an empty schema list would run the loop zero times and the test would pass.
  ASSERT_GT(schemas.size(), 50u);
  for (const auto* info : schemas) {
    SCOPED_TRACE(info->name);
    std::shared_ptr<plat::proto::Record> rec = info->create();
    std::vector<std::string> names;
    for (const auto& f : info->fields) names.push_back(f.name);
    // Comparing encodings catches a write-back that changes a value without raising an error.
    plat::Bytes before = plat::proto::Encode(*rec);
    auto r = touch(rec, names);
    ASSERT_TRUE(r.ok()) << r.error();
    // The script reports how many names it got, so names lost on the way to Lua show here.
    EXPECT_EQ(r.value, static_cast<int32_t>(names.size()));
    EXPECT_EQ(plat::proto::Encode(*rec), before);
  }
}

}  // namespace
