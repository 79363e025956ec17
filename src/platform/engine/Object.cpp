/*
 * Gives an engine object its id and shared live block, clears that block on destruction, and turns
 * mangled type names into readable ones.
 */
#include "platform/engine/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <typeinfo>

namespace plat {

namespace {
std::atomic<uint64_t> g_nextId{1};
}

EngineObject::EngineObject() : id_(g_nextId++), block_(std::make_shared<LiveBlock>()) {}

EngineObject::~EngineObject() { block_->alive = false; }

std::string EngineObject::TypeName() const { return DemangledName(typeid(*this).name()); }

std::string DemangledName(const char* mangled) {
  int status = 0;
  char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // A name that cannot be demangled is returned as given.
  std::string name = (status == 0 && out) ? out : mangled;
  std::free(out);
  return name;
}

}  // namespace plat
