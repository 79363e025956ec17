#pragma once

// Folders the suites read, fixed when the tree is configured. They are compiled into one source
// (TestPaths.cpp) instead of being defined on every suite's command line: an absolute build path on
// each command line would keep a clone in another folder from hitting the compiler cache for every
// source of those suites.
namespace testing_support {

// The packed sample content (build/<tree>/content/data).
const char* ContentDataDir();
// The sample content's sources (content/ of the checkout).
const char* ContentSourceDir();

}  // namespace testing_support
