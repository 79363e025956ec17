#pragma once
// The shared overlays over the window stack of the packed sample content: the controller with its
// home window current, and an overlay made as start-up makes it (its asset cached, an instance
// under the UI root, the view's component added to it).
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "platform/engine/SceneObject.h"
#include "ui/OverlayDelegate.h"

class OverlayTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    OverlayDelegate::Reset();
    StartController(HomeWindow());
  }
  // The window the stack starts on and returns to.
  virtual std::string HomeWindow() const { return "ui_win_main"; }
  void TearDown() override {
    OverlayDelegate::Reset();
    UiTest::TearDown();
  }

  // An instance of the asset under the UI root carrying the view T.
  template <class T>
  T* MakeOverlay(const std::string& assetName) {
    bool cached = false;
    cache->CacheAssets(true, "first", nullptr, [&] { cached = true; }, {assetName});
    if (!engine().driver().RunUntil([&] { return cached; }, 100)) {
      ADD_FAILURE() << "the asset " << assetName << " was not cached";
      return nullptr;
    }
    plat::SceneObject* obj = cache->CreateObject(assetName, true, ctrl->UIRoot());
    if (!obj) {
      ADD_FAILURE() << "no instance of " << assetName;
      return nullptr;
    }
    T::ResetInstance();
    return obj->AddComponent<T>();
  }

  // Steps until pred holds, at most maxFrames frames; false when it never did.
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames && !pred(); ++i) Step();
    return pred();
  }
};
