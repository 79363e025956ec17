#pragma once
// The daily tasks as the session holds them: replaced whole by the reply envelope when a command
// finished a task, merged by key (exact taskId) by the task replies.
#include <memory>
#include <vector>

#include "records/MailTasks.h"

class NimblyTaskCache {
 public:
  using TaskPtr = std::shared_ptr<NimblyTaskContent>;

  std::vector<TaskPtr> taskContents;

  // Copies the task into the first cached task with the same taskId, or appends it; answers the
  // cached task (null for a null argument).
  TaskPtr NimblyUpdateTaskContent(const TaskPtr& content);
  // Empties the list, then appends every element in order.
  void NimblyAddTaskContents(const std::vector<TaskPtr>& contents);
  void Clear();
};
