// The identity checks of the copy-rule suites, over records of any type.
#include "CopyRules.h"

namespace copy_rules_test {

// The destination must hold a nested record before the copy, or there would be no identity to
// keep, so one is set where the owner's constructor leaves it null. Any outcome other than InPlace
// is checked as SourceElements.
void CheckNested(const std::string& what, const NestedOps& ops, Outcome expect) {
  SCOPED_TRACE(what + ": " + Name(expect));
  RecordPtr dst = ops.makeOwner();
  if (!ops.get(*dst)) ops.set(*dst, ops.makeNested());
  // A bare address, only compared and never followed, since a copy that replaces the nested record
  // may release the old one.
  const plat::proto::Record* held = ops.get(*dst).get();
  RecordPtr src = ops.makeOwner();
  ops.set(*src, ops.filledNested());
  ops.copy(*dst, *src);
  RecordPtr now = ops.get(*dst);
  ASSERT_TRUE(now);
  if (expect == Outcome::InPlace) {
    EXPECT_EQ(now.get(), held);
    EXPECT_EQ(plat::proto::Diff(*now, *ops.expected(*ops.get(*src))), "");
  } else {
    EXPECT_EQ(now, ops.get(*src));
  }
}

void CheckList(const std::string& what, const ListOps& ops, size_t dstLen, size_t srcLen, Outcome expect) {
  SCOPED_TRACE(what + " " + std::to_string(dstLen) + " <- " + std::to_string(srcLen) + ": " + Name(expect));
  RecordPtr dst = ops.makeOwner();
  for (size_t i = 0; i < dstLen; ++i) ops.push(*dst, ops.makeElement());
  // Owning the old elements here keeps their addresses from being reused, so a fresh copy cannot
  // match one by chance.
  const std::vector<RecordPtr> held = ops.get(*dst);
  // Cloned before the copy, because equal pointers alone would not show that an Unchanged element
  // was written into.
  std::vector<RecordPtr> heldCopies;
  for (const auto& e : held) heldCopies.push_back(plat::proto::Clone(*e));
  RecordPtr src = ops.makeOwner();
  for (size_t i = 0; i < srcLen; ++i) ops.push(*src, ops.filledElement());
  ops.copy(*dst, *src);
  const std::vector<RecordPtr> now = ops.get(*dst);
  const std::vector<RecordPtr> from = ops.get(*src);
  if (expect == Outcome::Unchanged) {
    ASSERT_EQ(now.size(), dstLen);
    for (size_t i = 0; i < dstLen; ++i) {
      EXPECT_EQ(now[i], held[i]);
      EXPECT_EQ(plat::proto::Diff(*now[i], *heldCopies[i]), "");
    }
    return;
  }
  // InPlace also indexes held by i, so such a case needs a srcLen no greater than dstLen.
  ASSERT_EQ(now.size(), srcLen);
  for (size_t i = 0; i < srcLen; ++i) {
    SCOPED_TRACE(i);
    switch (expect) {
      case Outcome::InPlace:
        EXPECT_EQ(now[i], held[i]);
        EXPECT_EQ(plat::proto::Diff(*now[i], *ops.expected(*from[i])), "");
        break;
      case Outcome::FreshCopies:
        EXPECT_NE(now[i], from[i]);
        for (const auto& h : held) { EXPECT_NE(now[i], h); }
        // Compared with what the element's own rule copies rather than with the source, as that
        // rule may leave fields out.
        EXPECT_EQ(plat::proto::Diff(*now[i], *ops.expected(*from[i])), "");
        break;
      case Outcome::SourceElements:
        EXPECT_EQ(now[i], from[i]);
        break;
      case Outcome::Unchanged:
        break;
    }
  }
}

}  // namespace copy_rules_test
