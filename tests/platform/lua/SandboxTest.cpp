// The sandbox: scripts arrive by hot update, so they get only the pure libraries.
#include <gtest/gtest.h>

#include <string>

#include "platform/lua/Vm.h"

namespace {

using plat::lua::Result;
using plat::lua::Vm;

// Checks both sides of the sandbox: calls that reach files, processes, native modules or
// precompiled code fail, and ordinary library use works. The refused sources run one after another
// in the same Vm, and each must fail with a message that opens with the chunk name. A binary chunk
// is also given to Run directly, without load.
TEST(LuaSandbox, FileSystemAndNativeAccessFail) {
  Vm vm;
  const char* refused[] = {
      "io.open('/etc/passwd')",
      "os.execute('true')",
      "os.exit(1)",
      "debug.getregistry()",
      "dofile('/etc/passwd')",
      "loadfile('/etc/passwd')",
      "require('socket.core')",  // a C module
      "require('io')",
      "package.loadlib('/lib/x86_64-linux-gnu/libc.so.6', 'system')",
      "assert(load(string.dump(function() return 1 end)))()",  // a precompiled chunk
      "assert(load(string.dump(function() return 1 end), 'c', 'b'))()",
  };
  for (const char* source : refused) {
    SCOPED_TRACE(source);
    Result r = vm.Run(source, "sandbox.lua");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().rfind("sandbox.lua", 0), 0u) << r.error();
  }
  std::string binary = "\x1bLua";
  // The length is given because a plain C string would end at the zero byte. The escape byte and
  // the letters Lua before it are the signature of a precompiled chunk.
  binary += std::string("\x54\x00", 2);
  Result r = vm.Run(binary, "compiled");
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().find("binary chunk"), std::string::npos) << r.error();
}

TEST(LuaSandbox, PureLibrariesWork) {
  Vm vm;
  // The env line loads x = 1 with a table of its own as environment, so x lands there and the
  // global x stays nil.
  Result r = vm.Run(
      "assert(string.format('%d-%s', 3, 'x') == '3-x')\n"
      "local t = {3, 1, 2}; table.sort(t); assert(table.concat(t, ',') == '1,2,3')\n"
      "assert(math.floor(2.5) == 2 and math.type(1) == 'integer')\n"
      "assert(utf8.len('\\u{4e09}\\u{56fd}') == 2)\n"
      "local co = coroutine.wrap(function() coroutine.yield(1) return 2 end); assert(co() == 1 and co() == 2)\n"
      "assert(load('return 5')() == 5)\n"
      "local env = {}; assert(load('x = 1', 'chunk', 't', env)) (); assert(env.x == 1 and x == nil)\n"
      "assert(pcall(error) == false and select('#', 1, 2) == 2 and tostring(nil) == 'nil')\n"
      "assert(io == nil and os == nil and debug == nil and dofile == nil and loadfile == nil)",
      "pure.lua");
  EXPECT_TRUE(r.ok()) << r.error();
}

}  // namespace
