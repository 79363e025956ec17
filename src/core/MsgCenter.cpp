/*
 * Builds actions identified by name and tells whether an action's tracked receiver still exists.
 */
#include "core/MsgCenter.h"

MsgAction MsgAction::Named(const void* receiver, std::string_view operation, Function fn) {
  MsgAction a;
  a.receiver_ = receiver;
  a.opName_ = std::string(operation);
  a.fn_ = std::move(fn);
  return a;
}

// An action that tracks nothing counts as alive.
bool MsgAction::ReceiverAlive() const {
  if (life_ && !life_->alive) return false;
  if (hasOwner_ && owner_.expired()) return false;
  return true;
}
