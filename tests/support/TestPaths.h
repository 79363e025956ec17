#pragma once

#include <string>

// Folders the suites read, fixed when the tree is configured. They are compiled into one source
// (TestPaths.cpp) instead of being defined on every suite's command line: an absolute build path on
// each command line would keep a clone in another folder from hitting the compiler cache for every
// source of those suites.
namespace testing_support {

// The packed sample content (build/<tree>/content/data).
const char* ContentDataDir();
// The sample content's sources (content/ of the checkout).
const char* ContentSourceDir();

// The checkout's root: NIMBLY_SOURCE_DIR when it is set (ctest sets it), else the nearest folder
// above the running program that holds the sample content's sources and the top CMakeLists.txt.
// A program run by hand from elsewhere ends here with exit code 2 and a message that names the
// variable, instead of reading files relative to wherever it was started.
std::string SourceDir();

}  // namespace testing_support
