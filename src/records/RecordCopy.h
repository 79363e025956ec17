#pragma once
// The copy rules that the records' CopyFrom operations share. Cached records keep their identity:
// a reply is copied into the objects the caches (and the windows) already hold, and a list is
// either copied element by element into the same element objects, refilled with fresh copies, or
// given the source's elements themselves, as each record's rule says.
//
// Every element type used here has a CopyFrom(const R&). Null sources copy nothing into an
// existing record; a null destination takes a fresh copy.
#include <memory>
#include <vector>

namespace record_copy {

// A new record copied from the source with the record's own CopyFrom; null for a null source.
template <class R>
std::shared_ptr<R> CopyOf(const std::shared_ptr<R>& sou) {
  if (!sou) return nullptr;
  auto copy = std::make_shared<R>();
  copy->CopyFrom(*sou);
  return copy;
}

// Copies the source into the record the destination holds, keeping its identity. Without a record
// of its own the destination takes a fresh copy; a null source leaves the destination as it is.
template <class R>
void Into(std::shared_ptr<R>& dst, const std::shared_ptr<R>& sou) {
  if (!sou || dst == sou) return;
  if (dst) {
    dst->CopyFrom(*sou);
  } else {
    dst = CopyOf(sou);
  }
}

// Empties the list and appends a fresh copy of each source element.
template <class R>
void Refill(std::vector<std::shared_ptr<R>>& dst, const std::vector<std::shared_ptr<R>>& sou) {
  if (&dst == &sou) return;
  std::vector<std::shared_ptr<R>> fresh;
  fresh.reserve(sou.size());
  for (const auto& s : sou) fresh.push_back(CopyOf(s));
  dst = std::move(fresh);
}

// Appends a fresh copy of each source element, keeping the elements already held.
template <class R>
void AppendCopies(std::vector<std::shared_ptr<R>>& dst, const std::vector<std::shared_ptr<R>>& sou) {
  if (&dst == &sou) return;
  dst.reserve(dst.size() + sou.size());
  for (const auto& s : sou) dst.push_back(CopyOf(s));
}

// Same length: each source element is copied into the element at the same position. Otherwise the
// list is emptied and refilled with fresh copies.
template <class R>
void EachOrRefill(std::vector<std::shared_ptr<R>>& dst, const std::vector<std::shared_ptr<R>>& sou) {
  if (&dst == &sou) return;
  if (dst.size() != sou.size()) {
    Refill(dst, sou);
    return;
  }
  for (size_t i = 0; i < dst.size(); ++i) Into(dst[i], sou[i]);
}

// Same length: each source element is copied into the element at the same position. Otherwise the
// list holds the source's elements themselves.
template <class R>
void EachOrAdopt(std::vector<std::shared_ptr<R>>& dst, const std::vector<std::shared_ptr<R>>& sou) {
  if (&dst == &sou) return;
  if (dst.size() != sou.size()) {
    dst = sou;
    return;
  }
  for (size_t i = 0; i < dst.size(); ++i) Into(dst[i], sou[i]);
}

// An empty list takes the source's elements themselves; a list of the same length is copied
// element by element; any other list stays as it is.
template <class R>
void AdoptWhenEmptyElseEach(std::vector<std::shared_ptr<R>>& dst, const std::vector<std::shared_ptr<R>>& sou) {
  if (&dst == &sou) return;
  if (dst.empty()) {
    dst = sou;
  } else if (dst.size() == sou.size()) {
    for (size_t i = 0; i < dst.size(); ++i) Into(dst[i], sou[i]);
  }
}

}  // namespace record_copy
