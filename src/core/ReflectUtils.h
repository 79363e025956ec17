#pragma once
// Field descriptions of a record's run-time type, for tools that walk a record generically.
#include <functional>

#include "platform/proto/Record.h"

namespace LocalUtils::ReflectUtils {

// Calls eachFieldInfo with the description of every field of the record's run-time type (all of a
// record's fields are public), from the last listed to the first.
void ForeachPublicFlatField(const plat::proto::Record& obj,
                            const std::function<void(const plat::proto::FieldInfo&)>& eachFieldInfo);

}  // namespace LocalUtils::ReflectUtils
