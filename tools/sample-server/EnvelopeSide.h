#pragma once
// The side data of the reply envelope (fields 2 to 6 of NimblyObjPackage) that the sample server
// adds to the reply of every queued command ("IncludeOther" "True"). Tests set it per command, or
// for every command with "*"; a command without side data gets the envelope's defaults.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Value.h"
#include "records/Envelope.h"
#include "records/MailTasks.h"

namespace sample {

class EnvelopeSide {
 public:
  struct Data {
    std::vector<std::shared_ptr<NimblyTaskContent>> taskContents{};
    bool finishTask = false;
    std::shared_ptr<ActiveConditionGiftResp> activeConditionInfo{};
    float teamFightSum = 0;
    std::shared_ptr<CountryWarTask> countryTask{};
  };

  // Side data for every reply of the command from now on ("*": any command without its own).
  void Set(const std::string& command, Data data);
  void Clear();
  // The encoding of fields 2 to 6 for a reply of the command (appended after field 1, the reply).
  plat::Bytes EncodeFor(const std::string& command) const;

 private:
  mutable std::mutex mu_;
  std::map<std::string, plat::Bytes> encoded_;
};

}  // namespace sample
