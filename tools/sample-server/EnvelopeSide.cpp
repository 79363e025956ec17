/*
 * Turns side data into bytes when it is set, so that answering a command is only a lookup and a
 * copy. Set, Clear and EncodeFor share the encoded_ map under one mutex.
 */
#include "EnvelopeSide.h"

#include "platform/proto/RecordDefinitions.h"
#include "records/AllRecords.h"
#include "records/Session.h"

NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NoPBRequest>);

namespace sample {

void EnvelopeSide::Set(const std::string& command, Data data) {
  // An envelope without its reply (field 1 is null, so nothing of it is written).
  NimblyObjPackage<NoPBRequest> side;
  side.taskContents = std::move(data.taskContents);
  side.finishTask = data.finishTask;
  side.activeConditionInfo = std::move(data.activeConditionInfo);
  side.teamFightSum = data.teamFightSum;
  side.countryTask = std::move(data.countryTask);
  // Encoded before locking, so the mutex covers only the map write.
  plat::Bytes bytes = plat::proto::Encode(side);
  std::lock_guard<std::mutex> g(mu_);
  encoded_[command] = std::move(bytes);
}

void EnvelopeSide::Clear() {
  std::lock_guard<std::mutex> g(mu_);
  encoded_.clear();
}

plat::Bytes EnvelopeSide::EncodeFor(const std::string& command) const {
  std::lock_guard<std::mutex> g(mu_);
  auto it = encoded_.find(command);
  // The command's own entry wins over "*", and Clear drops both.
  if (it == encoded_.end()) it = encoded_.find("*");
  if (it != encoded_.end()) return it->second;
  // Encoded once, on the first call that finds no entry.
  static const plat::Bytes defaults = plat::proto::Encode(NimblyObjPackage<NoPBRequest>());
  return defaults;
}

}  // namespace sample
