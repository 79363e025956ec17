/*
 * Lets filters of different value types be cleared through one base.
 */
#pragma once

namespace LocalUtils::AdditionalMath {

class IFilter {
 public:
  virtual ~IFilter() = default;
  virtual void Clear() = 0;
};

}  // namespace LocalUtils::AdditionalMath
