/*
 * Walks the run-time type's field list backwards, handing each entry to the callback; an empty
 * callback returns before the list is touched.
 */
#include "core/ReflectUtils.h"

namespace LocalUtils::ReflectUtils {

void ForeachPublicFlatField(const plat::proto::Record& obj,
                            const std::function<void(const plat::proto::FieldInfo&)>& eachFieldInfo) {
  if (!eachFieldInfo) return;
  const auto& fields = obj.Info().fields;
  for (auto it = fields.rbegin(); it != fields.rend(); ++it) eachFieldInfo(*it);
}

}  // namespace LocalUtils::ReflectUtils
