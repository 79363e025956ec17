#include "support/TestPaths.h"

namespace testing_support {

const char* ContentDataDir() { return NIMBLY_CONTENT_DATA_DIR; }
const char* ContentSourceDir() { return NIMBLY_CONTENT_SOURCE_DIR; }

}  // namespace testing_support
