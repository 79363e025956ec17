#pragma once
// A list member that records hold by reference: a repeated field whose list object is shared, as
// the game's records share a list when one record takes another's.
//
//   struct NimblyDaGuanInfo : plat::proto::Record {
//     NIMBLY_RECORD(NimblyDaGuanInfo);
//     plat::proto::SharedList<int32_t> boxStatusList;
//     static constexpr auto kFields = Fields(PBF(6, boxStatusList));
//   };
//
// On the wire it is a plain list (repeated, never packed on writing, packed input accepted). The
// default CopyFrom (and a C++ copy of the record) makes both records hold the same list object, so
// a change through either record is seen by both; Clone gives a list of its own. Assigning values
// (`= {1, 2}`, `= someVector`) gives the record a new list and leaves the other holders the old one.
// The list is never null: a new record holds an empty list of its own. Elements are numbers, flags,
// enums or texts (not records).
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "platform/proto/Schema.h"

namespace plat::proto {

template <class E>
class SharedList {
 public:
  using List = std::vector<E>;
  using value_type = E;
  using size_type = typename List::size_type;
  using reference = typename List::reference;
  using const_reference = typename List::const_reference;
  using iterator = typename List::iterator;
  using const_iterator = typename List::const_iterator;

  SharedList() : list_(std::make_shared<List>()) {}
  SharedList(std::initializer_list<E> values) : list_(std::make_shared<List>(values)) {}
  SharedList(List values) : list_(std::make_shared<List>(std::move(values))) {}
  // Copies and moves share the list (a moved-from list keeps it too, so no list is ever null).
  SharedList(const SharedList&) = default;
  SharedList(SharedList&& other) noexcept : list_(other.list_) {}
  SharedList& operator=(const SharedList&) = default;
  SharedList& operator=(SharedList&& other) noexcept {
    list_ = other.list_;
    return *this;
  }
  // A new list with these values; the list held so far stays with its other holders.
  SharedList& operator=(List values) {
    list_ = std::make_shared<List>(std::move(values));
    return *this;
  }
  SharedList& operator=(std::initializer_list<E> values) {
    list_ = std::make_shared<List>(values);
    return *this;
  }

  // The list itself (shared with every holder).
  List& list() { return *list_; }
  const List& list() const { return *list_; }
  operator const List&() const { return *list_; }
  // Whether both hold the same list object.
  bool SameList(const SharedList& other) const { return list_ == other.list_; }

  size_type size() const { return list_->size(); }
  bool empty() const { return list_->empty(); }
  reference operator[](size_type i) { return (*list_)[i]; }
  const_reference operator[](size_type i) const { return (*list_)[i]; }
  iterator begin() { return list_->begin(); }
  iterator end() { return list_->end(); }
  const_iterator begin() const { return list_->begin(); }
  const_iterator end() const { return list_->end(); }
  void push_back(const E& value) { list_->push_back(value); }
  void push_back(E&& value) { list_->push_back(std::move(value)); }
  void clear() { list_->clear(); }

  friend bool operator==(const SharedList& a, const SharedList& b) { return *a.list_ == *b.list_; }
  friend bool operator==(const SharedList& a, const List& b) { return *a.list_ == b; }

 private:
  std::shared_ptr<List> list_;
};

// What the field operations of a shared list carry as their context, so that readers of raw
// members (the script binding) can tell a shared list from a plain one.
inline constexpr char kSharedListMark = 0;

inline bool IsSharedList(const FieldInfo& f) { return f.ops && f.ops->context == &kSharedListMark; }

}  // namespace plat::proto
