#pragma once
// The session holder on its scene object "httpWrapper" next to the transport of TransportTest, the
// transport's end-of-exchange hook pointed at the holder, and recorders on the busy collider, the
// loading reset and the float text.
#include <memory>
#include <string>
#include <vector>

#include "support/TransportFixture.h"
#include "net/NimblyHttpWrapper.h"

namespace session_test {

class HolderTest : public transport_test::TransportTest {
 protected:
  void SetUp() override {
    TransportTest::SetUp();
    auto* obj = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName);
    wrapper = obj->AddComponent<NimblyHttpWrapper>();
    SysDelegate::HitHttpTag = [this] {
      ++httpTags;
      if (NimblyHttpWrapper* w = NimblyHttpWrapper::instance()) w->SetReqTag();
    };
    SysDelegate::showLoadCollider = [this] { ++colliderShown; };
    SysDelegate::hideLoadCollider = [this] { ++colliderHidden; };
    SysDelegate::hideLoadAll = [this] { ++loadAllHidden; };
    wrapper->floatTextView = [this](const std::string& text, float, float) { floats.push_back(text); };
  }
  void TearDown() override {
    NimblyHttpWrapper::ResetInstance();
    TransportTest::TearDown();
  }

  NimblyHttpWrapper* wrapper = nullptr;
  int colliderShown = 0;
  int colliderHidden = 0;
  int loadAllHidden = 0;
  std::vector<std::string> floats;
};

}  // namespace session_test
