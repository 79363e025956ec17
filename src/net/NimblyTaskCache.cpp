/*
 * Merges single tasks into a list of shared records, or replaces that list whole.
 */
#include "net/NimblyTaskCache.h"

NimblyTaskCache::TaskPtr NimblyTaskCache::NimblyUpdateTaskContent(const TaskPtr& content) {
  if (!content) return nullptr;
  for (const auto& t : taskContents) {
    if (t && t->taskId == content->taskId) {
      t->CopyFrom(*content);
      return t;
    }
  }
  taskContents.push_back(content);
  return content;
}

void NimblyTaskCache::NimblyAddTaskContents(const std::vector<TaskPtr>& contents) {
  // A vector's assign must not be given iterators into itself, so the cached list passed back in
  // is left as it is.
  if (&contents == &taskContents) return;
  taskContents.assign(contents.begin(), contents.end());
}

void NimblyTaskCache::Clear() { taskContents.clear(); }
