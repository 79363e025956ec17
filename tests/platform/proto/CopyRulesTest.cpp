// The default CopyFrom of records, by the fields' copy rules: plain fields assigned (nested records
// shared), Never fields and members off the table left alone, Into fields copied into the record
// held, and each list rule's outcome for lists of the same and of other lengths.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestRecords.h"
#include "platform/proto/RecordDefinitions.h"
#include "platform/proto/SharedList.h"

namespace copy_test {

using codec_test::Leaf;
using Leaves = std::vector<std::shared_ptr<Leaf>>;

struct Merged : plat::proto::Record {
  NIMBLY_RECORD(Merged);
  int32_t plain = 0;
  int32_t never = 0;
  std::string text;
  std::optional<std::string> note;
  std::map<std::string, int32_t> byName;
  Leaf value;
  std::shared_ptr<Leaf> shared;
  std::shared_ptr<Leaf> into;
  Leaves plainList, refill, append, eachOrRefill, eachOrAdopt, adoptWhenEmpty, keepWhenSourceEmpty, adoptOtherLength;
  int32_t offTable = 0;  // no field number: never copied
  static constexpr auto kFields = Fields(
      PBF(1, plain), PBF(2, never, Never), PBF(3, text), PBF(4, note), PBF(5, byName), PBF(6, value), PBF(7, shared),
      PBF(8, into, Into), PBF(9, plainList), PBF(10, refill, Refill), PBF(11, append, AppendCopies),
      PBF(12, eachOrRefill, EachOrRefill), PBF(13, eachOrAdopt, EachOrAdopt),
      PBF(14, adoptWhenEmpty, AdoptWhenEmptyElseEach), PBF(15, keepWhenSourceEmpty, KeepWhenSourceEmpty),
      PBF(16, adoptOtherLength, AdoptOtherLength));
};

// Lists held by reference.
struct Boxes : plat::proto::Record {
  NIMBLY_RECORD(Boxes);
  plat::proto::SharedList<int32_t> states;
  plat::proto::SharedList<std::string> names;
  static constexpr auto kFields = Fields(PBF(1, states), PBF(2, names));
};

}  // namespace copy_test

NIMBLY_RECORD_IMPL(copy_test::Merged);
NIMBLY_RECORD_IMPL(copy_test::Boxes);

namespace {

using copy_test::Leaf;
using copy_test::Leaves;
using copy_test::Merged;

std::shared_ptr<Leaf> MakeLeaf(int32_t x) {
  auto leaf = std::make_shared<Leaf>();
  leaf->x = x;
  leaf->tag = "leaf-" + std::to_string(x);
  return leaf;
}

Leaves MakeLeaves(size_t n, int32_t base) {
  Leaves out;
  for (size_t i = 0; i < n; ++i) out.push_back(MakeLeaf(base + static_cast<int32_t>(i)));
  return out;
}

TEST(RecordCopyRules, PlainFieldsAreAssignedAndTheOthersFollowTheirRule) {
  Merged dst;
  dst.never = 5;
  dst.offTable = 6;
  auto heldInto = MakeLeaf(1);
  dst.into = heldInto;
  Merged src;
  src.plain = 7;
  src.never = 8;
  src.offTable = 9;
  src.text = "text";
  src.note = "";
  src.byName = {{"a", 1}};
  src.value.x = 3;
  src.shared = MakeLeaf(2);
  src.into = MakeLeaf(4);
  src.plainList = MakeLeaves(2, 10);
  dst.CopyFrom(src);
  EXPECT_EQ(dst.plain, 7);
  EXPECT_EQ(dst.never, 5);
  EXPECT_EQ(dst.offTable, 6);
  EXPECT_EQ(dst.text, "text");
  EXPECT_EQ(dst.note, std::optional<std::string>(""));
  EXPECT_EQ(dst.byName, src.byName);
  EXPECT_EQ(dst.value.x, 3);
  EXPECT_EQ(dst.shared, src.shared);          // shared, not copied
  EXPECT_EQ(dst.plainList, src.plainList);    // the source's elements
  EXPECT_EQ(dst.into, heldInto);              // copied into the record held
  EXPECT_EQ(dst.into->x, 4);

  // Without a record of its own an Into field takes a fresh copy; a null source leaves it.
  Merged fresh;
  fresh.CopyFrom(src);
  ASSERT_TRUE(fresh.into);
  EXPECT_NE(fresh.into, src.into);
  EXPECT_EQ(fresh.into->tag, "leaf-4");
  Merged nullSource;
  dst.CopyFrom(nullSource);
  EXPECT_EQ(dst.into, heldInto);
  EXPECT_EQ(dst.shared, nullptr);

  // Onto itself: nothing changes.
  const auto before = plat::proto::Clone(dst);
  dst.CopyFrom(dst);
  EXPECT_EQ(plat::proto::Diff(*before, dst), "");
  EXPECT_EQ(dst.into, heldInto);
}

enum class Outcome { InPlace, FreshCopies, SourceElements, Unchanged, HeldThenFresh };

struct ListCase {
  const char* rule;
  Leaves Merged::*list;
  size_t dstLen;
  size_t srcLen;
  Outcome expect;
};

TEST(RecordCopyRules, ListsMergeAsTheirRuleSays) {
  using O = Outcome;
  const ListCase cases[] = {
      {"Refill", &Merged::refill, 2, 2, O::FreshCopies},
      {"Refill", &Merged::refill, 1, 3, O::FreshCopies},
      {"AppendCopies", &Merged::append, 2, 2, O::HeldThenFresh},
      {"AppendCopies", &Merged::append, 0, 1, O::HeldThenFresh},
      {"EachOrRefill", &Merged::eachOrRefill, 2, 2, O::InPlace},
      {"EachOrRefill", &Merged::eachOrRefill, 3, 2, O::FreshCopies},
      {"EachOrAdopt", &Merged::eachOrAdopt, 2, 2, O::InPlace},
      {"EachOrAdopt", &Merged::eachOrAdopt, 1, 2, O::SourceElements},
      {"AdoptWhenEmptyElseEach", &Merged::adoptWhenEmpty, 0, 2, O::SourceElements},
      {"AdoptWhenEmptyElseEach", &Merged::adoptWhenEmpty, 2, 2, O::InPlace},
      {"AdoptWhenEmptyElseEach", &Merged::adoptWhenEmpty, 2, 3, O::Unchanged},
      {"KeepWhenSourceEmpty", &Merged::keepWhenSourceEmpty, 2, 0, O::Unchanged},
      {"KeepWhenSourceEmpty", &Merged::keepWhenSourceEmpty, 2, 2, O::SourceElements},
      {"KeepWhenSourceEmpty", &Merged::keepWhenSourceEmpty, 0, 3, O::SourceElements},
      {"AdoptOtherLength", &Merged::adoptOtherLength, 2, 2, O::Unchanged},
      {"AdoptOtherLength", &Merged::adoptOtherLength, 2, 1, O::SourceElements},
      {"AdoptOtherLength", &Merged::adoptOtherLength, 0, 2, O::SourceElements},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(std::string(c.rule) + " " + std::to_string(c.dstLen) + " <- " + std::to_string(c.srcLen));
    Merged dst;
    dst.*c.list = MakeLeaves(c.dstLen, 100);
    const Leaves held = dst.*c.list;
    Merged src;
    src.*c.list = MakeLeaves(c.srcLen, 200);
    dst.CopyFrom(src);
    const Leaves& now = dst.*c.list;
    const Leaves& from = src.*c.list;
    switch (c.expect) {
      case O::Unchanged:
        ASSERT_EQ(now, held);
        for (size_t i = 0; i < held.size(); ++i) { EXPECT_EQ(now[i]->x, 100 + static_cast<int32_t>(i)); }
        break;
      case O::SourceElements:
        EXPECT_EQ(now, from);
        break;
      case O::InPlace:
        ASSERT_EQ(now, held);
        for (size_t i = 0; i < now.size(); ++i) { EXPECT_EQ(now[i]->x, from[i]->x); }
        break;
      case O::FreshCopies:
      case O::HeldThenFresh: {
        const size_t keep = c.expect == O::HeldThenFresh ? held.size() : 0;
        ASSERT_EQ(now.size(), keep + from.size());
        for (size_t i = 0; i < keep; ++i) { EXPECT_EQ(now[i], held[i]); }
        for (size_t i = 0; i < from.size(); ++i) {
          const auto& e = now[keep + i];
          EXPECT_NE(e, from[i]);
          for (const auto& h : held) { EXPECT_NE(e, h); }
          EXPECT_EQ(plat::proto::Diff(*e, *from[i]), "");
        }
        break;
      }
    }
  }
}

// A null element of the source stays null in the copies.
TEST(RecordCopyRules, NullElementsStayNull) {
  Merged dst;
  Merged src;
  src.refill = {nullptr, MakeLeaf(1)};
  dst.CopyFrom(src);
  ASSERT_EQ(dst.refill.size(), 2u);
  EXPECT_EQ(dst.refill[0], nullptr);
  ASSERT_TRUE(dst.refill[1]);
  EXPECT_EQ(dst.refill[1]->x, 1);
}

// A shared list is one list object for every record that copied it: a change through one is seen
// by all, until one is given new values. Clones, decoded records and new records hold their own.
TEST(RecordCopyRules, SharedListsAreOneListForEveryCopyUntilReassigned) {
  using copy_test::Boxes;
  Boxes a, b, fresh;
  EXPECT_FALSE(a.states.SameList(fresh.states));
  a.states = {0, 1, 2};
  a.names = {"x"};
  b.CopyFrom(a);
  EXPECT_TRUE(b.states.SameList(a.states));
  EXPECT_TRUE(b.names.SameList(a.names));
  b.states[1] = 2;  // a box claimed through the copy
  a.names.push_back("y");
  EXPECT_EQ(a.states, (std::vector<int32_t>{0, 2, 2}));
  EXPECT_EQ(b.names, (std::vector<std::string>{"x", "y"}));
  Boxes c = a;  // a C++ copy shares as well
  EXPECT_TRUE(c.states.SameList(a.states));

  auto clone = plat::proto::Clone(a);
  EXPECT_FALSE(clone->states.SameList(a.states));
  EXPECT_EQ(plat::proto::Diff(*clone, a), "");
  clone->states.clear();
  EXPECT_EQ(a.states.size(), 3u);

  b.states = {9};  // new values: b alone
  EXPECT_FALSE(b.states.SameList(a.states));
  EXPECT_EQ(a.states, (std::vector<int32_t>{0, 2, 2}));

  // On the wire a plain list: unpacked on writing, packed input read, decoded into a list of its own.
  EXPECT_EQ(plat::proto::Encode(a), (plat::Bytes{0x08, 0, 0x08, 2, 0x08, 2, 0x12, 1, 'x', 0x12, 1, 'y'}));
  auto packed = plat::proto::Decode<Boxes>(plat::Bytes{0x0a, 3, 5, 6, 7});
  ASSERT_TRUE(packed);
  EXPECT_EQ(packed->states, (std::vector<int32_t>{5, 6, 7}));
  auto json = plat::proto::ToJson(a);
  Boxes back;
  ASSERT_TRUE(plat::proto::FromJson(back, json));
  EXPECT_EQ(plat::proto::Diff(back, a), "");
  EXPECT_FALSE(back.states.SameList(a.states));
  ASSERT_TRUE(plat::proto::FromJsonText(back, R"({"states": null})"));
  EXPECT_TRUE(back.states.empty());
}

}  // namespace
