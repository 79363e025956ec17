#pragma once
// What the sample server saw and answered, one record per exchange, kept for the tests.
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace sample {

struct HeaderField {
  std::string name;
  std::string value;
  bool operator==(const HeaderField&) const = default;
};
using HeaderList = std::vector<HeaderField>;

// The value of the first header of that name (letter case ignored), or "".
std::string FindHeader(const HeaderList& headers, const std::string& name);

struct Exchange {
  uint64_t seq = 0;  // 1, 2, ... in the order requests arrived
  std::string method;
  std::string path;
  std::string query;
  // The request's headers. The HTTP library hands them over sorted by name, so their order on the
  // wire is not known (headerOrderKnown false); a recorder that reads the raw request head can
  // fill them in wire order and set the flag.
  HeaderList requestHeaders;
  bool headerOrderKnown = false;
  std::string requestBody;
  int status = 0;
  HeaderList responseHeaders;
  std::string responseBody;  // the bytes actually sent (a cut reply holds only what went out)
  std::string fault;         // the injected fault that shaped the reply, "" for none
  std::chrono::steady_clock::time_point at;
};

// Thread-safe: handlers add from the server's threads, tests read from theirs.
class ExchangeLog {
 public:
  // Stores the record (numbering it) and returns its number.
  uint64_t Add(Exchange e);
  std::vector<Exchange> All() const;
  std::vector<Exchange> Matching(const std::string& method, const std::string& path) const;
  size_t Count(const std::string& method, const std::string& path) const;
  size_t size() const;
  void Clear();

 private:
  mutable std::mutex mu_;
  std::vector<Exchange> items_;
  uint64_t next_ = 1;
};

}  // namespace sample
