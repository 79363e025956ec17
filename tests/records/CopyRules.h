#pragma once
// What the copy-rule suites share: records filled in every field through the libprotobuf oracle,
// the copy of a full record into a fresh one, and the identity cases (what a CopyFrom leaves in a
// nested record or a list: the held objects, fresh copies, the source's objects or nothing new).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Oracle.h"
#include "platform/proto/Record.h"
#include "records/AllRecords.h"
#include "records/Legion.h"

namespace copy_rules_test {

using records_test::Oracle;

template <class T>
std::shared_ptr<T> FilledRecord() {
  Oracle& oracle = Oracle::Get();
  auto bytes = Oracle::Serialize(*oracle.Filled(T::Schema()));
  return plat::proto::Decode<T>(bytes);
}

// Copies a record filled in every field into a new one and answers the fields that still differ;
// also checks that copying a record onto itself changes nothing.
template <class T>
std::set<std::string> CopyIntoFresh() {
  auto src = FilledRecord<T>();
  if (!src) return {"<decode failed>"};
  T dst;
  dst.CopyFrom(*src);
  auto before = plat::proto::Clone(*src);
  src->CopyFrom(*src);
  EXPECT_EQ(plat::proto::Diff(*before, *src), "") << T::Schema().name << " copied onto itself";
  return Oracle::Get().DifferingFields(T::Schema(), plat::proto::Encode(dst), plat::proto::Encode(*src));
}

struct CopyCase {
  const char* record;
  std::set<std::string> (*copy)();
  std::set<std::string> notCopied;  // fields a fresh record does not take from a full source
};

// The records the caches merge with CopyFrom, and the fields a fresh record does not take from a
// full source, in two halves (one source each). Kept apart from the records' declarations and
// their copy rules, as the check on them.
const std::vector<CopyCase>& CopyCasesFirstHalf();
const std::vector<CopyCase>& CopyCasesSecondHalf();

// ---- Identity ----

enum class Outcome {
  InPlace,         // copied into the objects the destination already held
  FreshCopies,     // new objects, copies of the source's
  SourceElements,  // the source's objects themselves
  Unchanged,       // the destination's objects, untouched
};

inline const char* Name(Outcome o) {
  switch (o) {
    case Outcome::InPlace: return "in place";
    case Outcome::FreshCopies: return "fresh copies";
    case Outcome::SourceElements: return "source's objects";
    case Outcome::Unchanged: return "unchanged";
  }
  return "";
}

// What copying the source element into a fresh one gives (the element's own CopyFrom rule).
// Records without a CopyFrom of their own are only ever shared, never copied.
template <class E>
std::shared_ptr<E> Expected(const E& src) {
  if constexpr (requires(E& e) { e.CopyFrom(src); }) {
    auto e = std::make_shared<E>();
    e->CopyFrom(src);
    return e;
  } else {
    return plat::proto::Clone(src);
  }
}

struct IdentityCase {
  std::string what;
  std::function<void()> check;
};

using RecordPtr = std::shared_ptr<plat::proto::Record>;

// What an identity check does with the records of one case, as plain functions, so that the
// check itself (CopyRules.cpp) is compiled once rather than once per record type.
struct NestedOps {
  std::function<RecordPtr()> makeOwner;                         // a fresh owner record
  std::function<void(plat::proto::Record& dst, const plat::proto::Record& src)> copy;  // the owner's CopyFrom
  std::function<RecordPtr(plat::proto::Record& owner)> get;     // its nested record (null when none)
  std::function<void(plat::proto::Record& owner, RecordPtr)> set;
  std::function<RecordPtr()> makeNested, filledNested;          // a fresh / a filled nested record
  std::function<RecordPtr(const plat::proto::Record&)> expected;  // the copy its own rule gives
};
struct ListOps {
  std::function<RecordPtr()> makeOwner;
  std::function<void(plat::proto::Record& dst, const plat::proto::Record& src)> copy;
  std::function<std::vector<RecordPtr>(plat::proto::Record& owner)> get;  // the list's elements
  std::function<void(plat::proto::Record& owner, RecordPtr)> push;
  std::function<RecordPtr()> makeElement, filledElement;
  std::function<RecordPtr(const plat::proto::Record&)> expected;
};
void CheckNested(const std::string& what, const NestedOps& ops, Outcome expect);
void CheckList(const std::string& what, const ListOps& ops, size_t dstLen, size_t srcLen, Outcome expect);

template <class R, class N>
IdentityCase Nested(const char* what, std::shared_ptr<N> R::*member, Outcome expect) {
  NestedOps ops{
      [] { return std::make_shared<R>(); },
      [](plat::proto::Record& d, const plat::proto::Record& s) { static_cast<R&>(d).CopyFrom(static_cast<const R&>(s)); },
      [member](plat::proto::Record& o) -> RecordPtr { return static_cast<R&>(o).*member; },
      [member](plat::proto::Record& o, RecordPtr n) { static_cast<R&>(o).*member = std::static_pointer_cast<N>(n); },
      [] { return std::make_shared<N>(); },
      [] { return FilledRecord<N>(); },
      [](const plat::proto::Record& src) -> RecordPtr { return Expected(static_cast<const N&>(src)); },
  };
  return {what, [what = std::string(what), ops = std::move(ops), expect] { CheckNested(what, ops, expect); }};
}

template <class R, class E>
IdentityCase List(const char* what, std::vector<std::shared_ptr<E>> R::*list, size_t dstLen, size_t srcLen,
                  Outcome expect) {
  ListOps ops{
      [] { return std::make_shared<R>(); },
      [](plat::proto::Record& d, const plat::proto::Record& s) { static_cast<R&>(d).CopyFrom(static_cast<const R&>(s)); },
      [list](plat::proto::Record& o) {
        const auto& elements = static_cast<R&>(o).*list;
        return std::vector<RecordPtr>(elements.begin(), elements.end());
      },
      [list](plat::proto::Record& o, RecordPtr e) { (static_cast<R&>(o).*list).push_back(std::static_pointer_cast<E>(e)); },
      [] { return std::make_shared<E>(); },
      [] { return FilledRecord<E>(); },
      [](const plat::proto::Record& src) -> RecordPtr { return Expected(static_cast<const E&>(src)); },
  };
  return {what, [what = std::string(what), ops = std::move(ops), dstLen, srcLen, expect] {
            CheckList(what, ops, dstLen, srcLen, expect);
          }};
}

}  // namespace copy_rules_test
