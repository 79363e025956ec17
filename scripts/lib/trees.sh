# The build trees the scripts share (sourced, not run; the caller is at the project root).
#
# build/asan     clang, AddressSanitizer + UndefinedBehaviorSanitizer, the suites and the fuzz
#                targets in one tree: every object carries the fuzzer's coverage instrumentation, so
#                the libraries are compiled once for both. No optimisation (-O0: the sanitizers
#                check the same, and -O1 cost nearly twice the compile time) with line tables only
#                (-g1): enough for symbolised sanitizer reports at a fraction of full debug
#                information's cost. The libraries are shared objects (NIMBLY_SHARED_LIBS), so each
#                test program and fuzz target links only its own objects: the tree takes about
#                10 GB where static programs, each holding the whole client, took 39 GB. The line
#                tables are stored compressed (-gz) and the programs are linked at a fixed address
#                (-no-pie). The
#                developer tools (NIMBLY_DEV_TOOLS) are built here, so that their suites run; every
#                other tree leaves them out.
# build/release  GCC, Release: the main job, the benchmarks and, in CI, the suites once more
#                without sanitizers (a fault that hides under the sanitizers' allocator shows there).
# build/tsan     GCC, ThreadSanitizer (scripts/test --tsan only).
# build/valgrind GCC, RelWithDebInfo without sanitizers or suites: nimbly-battle under valgrind's
#                memcheck (scripts/test), which reports reads of uninitialised memory.
# build/bench-train  GCC, Release with the compiler's profiling instrumentation: nimbly-battle
#                alone, which scripts/bench runs over the committed battle set-ups to write the
#                profile (build/bench-profile).
# build/bench    GCC, Release compiled with that profile and with link-time optimisation: the
#                benchmarks (scripts/bench). Not compiled through the cache, which cannot tell one
#                profile from another. GCC's link-time optimisation needs a linker with its plugin,
#                so this tree links with the system's default linker rather than lld.

nimbly_jobs=${NIMBLY_JOBS:-$(nproc)}

# A tree whose cache names another compiler is configured afresh.
nimbly_reset_if_compiler_changed() {
  local dir=$1 want=$2
  if [ -f "$dir/CMakeCache.txt" ] && ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=.*$want" "$dir/CMakeCache.txt"; then
    rm -f "$dir/CMakeCache.txt"
    rm -rf "$dir/CMakeFiles"
  fi
}

nimbly_configure_asan() {
  local dir=${1:-build/asan}
  nimbly_reset_if_compiler_changed "$dir" 'clang++'
  CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O0 -g1 -gz -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -g1 -gz -DNDEBUG" \
    -DCMAKE_EXE_LINKER_FLAGS="-no-pie -gz" \
    -DNIMBLY_SANITIZE=address,undefined -DNIMBLY_SHARED_LIBS=ON -DNIMBLY_TESTS=ON -DNIMBLY_FUZZ=ON -DNIMBLY_DEV_TOOLS=ON "${@:2}" >/dev/null
}

# nimbly_configure_release DIR TESTS BENCH: TESTS and BENCH are ON, OFF, or "keep" (what the tree
# has, OFF in a new tree): the suites and the benchmarks. The main job alone needs neither, and
# building it leaves them in a tree that has them.
nimbly_configure_release() {
  local dir=${1:-build/release} tests=${2:-keep} bench=${3:-keep} opts=()
  nimbly_reset_if_compiler_changed "$dir" 'g++'
  [ "$tests" = keep ] || opts+=(-DNIMBLY_TESTS="$tests")
  [ "$bench" = keep ] || opts+=(-DNIMBLY_BENCH="$bench")
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    [ "$tests" = keep ] && opts+=(-DNIMBLY_TESTS=OFF)
    [ "$bench" = keep ] && opts+=(-DNIMBLY_BENCH=OFF)
  fi
  CC=gcc CXX=g++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNIMBLY_DEV_TOOLS=OFF "${opts[@]}" "${@:4}" >/dev/null
}

nimbly_configure_tsan() {
  local dir=${1:-build/tsan}
  nimbly_reset_if_compiler_changed "$dir" 'g++'
  CC=gcc CXX=g++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DNIMBLY_SANITIZE=thread -DNIMBLY_TESTS=ON >/dev/null
}

nimbly_configure_valgrind() {
  local dir=${1:-build/valgrind}
  nimbly_reset_if_compiler_changed "$dir" 'g++'
  CC=gcc CXX=g++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNIMBLY_SANITIZE= \
    -DNIMBLY_TESTS=OFF -DNIMBLY_BENCH=OFF -DNIMBLY_FUZZ=OFF >/dev/null
}

# nimbly_configure_bench_train DIR PROFILE: the instrumented tree, whose runs write PROFILE. The
# profile's files are named by the objects' paths within the tree, so that another tree with the
# same layout finds them.
nimbly_configure_bench_train() {
  local dir=$1 profile=$2 abs
  mkdir -p "$dir"
  abs=$(cd "$dir" && pwd)
  local flags="-fprofile-generate=$profile -fprofile-prefix-path=$abs"
  nimbly_reset_if_compiler_changed "$dir" 'g++'
  CC=gcc CXX=g++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNIMBLY_DEV_TOOLS=OFF \
    -DNIMBLY_TESTS=OFF -DNIMBLY_BENCH=OFF -DNIMBLY_FUZZ=OFF \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fprofile-generate=$profile" >/dev/null
}

# nimbly_configure_bench DIR PROFILE: the benchmarks' tree, compiled with PROFILE. A function the
# set-ups never ran is optimised as usual, not for size, and a file that has no profile (the
# benchmarks' own, the peers') is compiled as in the release tree.
nimbly_configure_bench() {
  local dir=$1 profile=$2 abs
  mkdir -p "$dir"
  abs=$(cd "$dir" && pwd)
  local flags="-fprofile-use=$profile -fprofile-prefix-path=$abs -fprofile-partial-training -Wno-missing-profile"
  # At the link, GCC 12's whole-program passes report false overflows and frees inside the standard
  # library's strings and vectors (as its -Wrestrict elsewhere, cmake/Nimbly.cmake).
  local lto_quiet="-Wno-stringop-overflow -Wno-free-nonheap-object"
  nimbly_reset_if_compiler_changed "$dir" 'g++'
  CC=gcc CXX=g++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNIMBLY_DEV_TOOLS=OFF \
    -DNIMBLY_TESTS=ON -DNIMBLY_BENCH=ON -DNIMBLY_FUZZ=OFF -DNIMBLY_CCACHE=OFF -DNIMBLY_LLD=OFF \
    -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON -DCMAKE_EXE_LINKER_FLAGS="$lto_quiet" \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
}
