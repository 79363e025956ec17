#pragma once
// The reply envelope's first field, for the tests of replies that ask for the envelope (the
// envelope with its side data belongs to the typed request queue).
#include <memory>

#include "platform/proto/Record.h"
#include "records/Session.h"

template <class T>
struct TestEnvelope : plat::proto::Record {
  NIMBLY_TEMPLATE_RECORD(TestEnvelope);
  std::shared_ptr<T> obj;
  static constexpr auto kFields = Fields(PBF(1, obj));
};
