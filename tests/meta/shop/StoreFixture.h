#pragma once
// The store window over the main window on the real boot chain against the sample server, with the
// sample server's stores (StoreContent): a store per type with goods of every kind, the refresh
// times and the exchange items of the main sync, and the horse-soul count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopFixture.h"
#include "StoreContent.h"
#include "generals/equipment/NimblyPackageItemProp.h"
#include "meta/shop/NimblyStoreItemList.h"
#include "meta/shop/storeNimblyUIManager.h"

class StoreTest : public ShopTest {
 protected:
  using Store = storeNimblyUIManager;
  using S = sample::StoreContent;

  void SetUp() override {
    ShopTest::SetUp();
    store.Register(game);
    auto shop = adjust;
    adjust = [this, shop](NimblyMainPBRespExt& r) {
      if (shop) shop(r);
      store.ShapeMainSync(r);
    };
  }

  // The main window, then the store over it with these parameters; true once current and idle with
  // the store's goods drawn.
  bool OpenStore(plat::ValueArray pars = {}) {
    if (Current() != "ui_win_main" && !OpenMain()) {
      ADD_FAILURE() << "the main window did not open: " << Current();
      return false;
    }
    CaptureWarnings();
    CaptureAlerts();
    if (!quiet) {
      Quiet();
      if (shapePlayer && Holder()->NimblyPlayerInfo()) shapePlayer(*Holder()->NimblyPlayerInfo());
      if (beforeOpen) beforeOpen();
    }
    quiet = true;
    const size_t loads = Sent("InitStore");
    Main()->NimblyShowWindowWithOthersHide(Main()->sceneObject(), Store::kWindowName, std::move(pars), false, nullptr);
    const bool open = StepUntil([&] {
      return Current() == Store::kWindowName && Settled() && Sent("InitStore") > loads && Win() && Win()->storeResp &&
             !Holder()->isRequiring;
    });
    if (!open) {
      std::string tail;
      for (const std::string& t : log->texts())
        if (t.find("Verbose") == std::string::npos &&
            (t.find("tore") != std::string::npos || t.find("ui_") != std::string::npos))
          tail += t.substr(0, 300) + "\n";
      if (tail.size() > 6000) tail = tail.substr(tail.size() - 6000);
      ADD_FAILURE() << "the store did not open: " << Current() << " settled " << Settled() << " loads "
                    << Sent("InitStore") - loads << " window " << (Win() != nullptr) << "\n" << tail;
    }
    return open;
  }
  Store* Win() const { return Window<Store>(); }
  NimblyStoreDetailProp* Detail() const { return Win() ? Win()->detailProp.get() : nullptr; }
  bool DetailShown() const { return Detail() && Detail()->sceneObject()->activeInHierarchy(); }
  // The tab keys the tab list was bound to.
  std::vector<std::string> Tabs() const {
    StoreTabList* l = Win() ? Win()->tabList.get() : nullptr;
    return l && l->NimblyData() ? *l->NimblyData() : std::vector<std::string>();
  }
  // The row objects of the goods grid in use, in data order.
  std::vector<NimblyStoreItemProp*> Rows() const {
    std::vector<NimblyStoreItemProp*> out;
    NimblyStoreItemList* l = Win() ? Win()->storeItemList.get() : nullptr;
    if (!l) return out;
    for (plat::SceneObject* o : l->items)
      if (auto* row = o->GetComponent<NimblyStoreItemProp>(); row && o->activeSelf()) out.push_back(row);
    return out;
  }
  NimblyStoreItemProp* Row(int32_t id) const {
    for (NimblyStoreItemProp* r : Rows())
      if (r->val && r->val->id == id) return r;
    return nullptr;
  }
  // Runs a row's click receiver, as a tap on the row does; false without a receiver.
  static bool TapRow(NimblyStoreItemProp* row) {
    OnClickWrapper* click = row ? row->onDetailNimblyClick.get() : nullptr;
    if (!click || !click->onClick) return false;
    click->onClick(row->sceneObject());
    return true;
  }
  bool TapGood(int32_t id) { return TapRow(Row(id)); }
  static bool Shown(plat::SceneObject* o) { return o && o->activeSelf(); }
  static bool Shown(plat::ui::Widget* w) { return w && w->sceneObject()->activeSelf(); }
  static std::string TextOf(const plat::LiveRef<plat::ui::Label>& l) { return l ? l->text() : std::string("(none)"); }
  static std::string SpriteOf(plat::ui::Sprite* s) { return s ? s->spriteName() : std::string("(none)"); }
  template <class T>
  std::shared_ptr<T> LastSent(const std::string& command) {
    auto seen = game.CommandsNamed(command);
    return seen.empty() ? nullptr : plat::proto::Decode<T>(seen.back().plaintext);
  }
  // Waits until no request is queued or out.
  bool Drain() { return StepUntil([this] { return !Holder()->isRequiring; }); }

  sample::StoreContent store;
  std::function<void()> beforeOpen;
};
