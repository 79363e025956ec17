#pragma once
// Random identifiers in the usual GUID text form.
#include <string>

namespace plat::crypto {

// A random (version 4) GUID as 36 lower-case characters: "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
std::string NewGuid();

}  // namespace plat::crypto
