/*
 * Keeps the exchanges in a list under a mutex and hands out copies, so a caller can go on reading
 * its result while the server adds more or the log is cleared.
 */
#include "Exchange.h"

#include "platform/engine/AsciiText.h"

namespace sample {

std::string FindHeader(const HeaderList& headers, const std::string& name) {
  for (const auto& h : headers)
    if (plat::EqualsIgnoreCaseAscii(h.name, name)) return h.value;
  // An absent header and one with an empty value look the same to the caller.
  return std::string();
}

uint64_t ExchangeLog::Add(Exchange e) {
  std::lock_guard<std::mutex> g(mu_);
  // Numbered under the same lock as the append, so list order and number order agree; a seq set by
  // the caller is overwritten.
  e.seq = next_++;
  items_.push_back(std::move(e));
  return items_.back().seq;
}

std::vector<Exchange> ExchangeLog::All() const {
  std::lock_guard<std::mutex> g(mu_);
  return items_;
}

std::vector<Exchange> ExchangeLog::Matching(const std::string& method, const std::string& path) const {
  std::lock_guard<std::mutex> g(mu_);
  std::vector<Exchange> out;
  // Exact, case-sensitive comparison; the query plays no part.
  for (const auto& e : items_)
    if (e.method == method && e.path == path) out.push_back(e);
  return out;
}

size_t ExchangeLog::Count(const std::string& method, const std::string& path) const {
  std::lock_guard<std::mutex> g(mu_);
  size_t n = 0;
  for (const auto& e : items_)
    if (e.method == method && e.path == path) ++n;
  return n;
}

size_t ExchangeLog::size() const {
  std::lock_guard<std::mutex> g(mu_);
  return items_.size();
}

void ExchangeLog::Clear() {
  std::lock_guard<std::mutex> g(mu_);
  // next_ is not reset: after three exchanges and a Clear, the next is number 4.
  items_.clear();
}

}  // namespace sample
