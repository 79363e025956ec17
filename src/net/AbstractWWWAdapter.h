#pragma once
// One HTTP exchange as the transport polls it, frame by frame. The SysDelegate hooks wwwPost and
// wwwGet hand these out; Client::Library::WWWAdapter is the implementation over the platform's
// HTTP client, and tests substitute their own.
#include <optional>
#include <string>

#include "platform/engine/Value.h"

class AbstractWWWAdapter {
 public:
  virtual ~AbstractWWWAdapter() = default;
  // Releases the request; a running one is cancelled.
  virtual void Dispose() = 0;
  virtual bool isDone() const = 0;
  // Download progress from 0 to 1 (negative while the size is unknown).
  virtual float progress() const = 0;
  // The reply body.
  virtual const plat::Bytes& bytes() const = 0;
  // The platform's error text, or nothing on success.
  virtual std::optional<std::string> error() const = 0;
};
