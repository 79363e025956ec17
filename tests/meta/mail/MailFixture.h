#pragma once
// The mail list window over the main window on the real boot chain against the sample server (the
// player windows' fixture), with the sample server's mailbox (DailyMailContent): the sample player
// of the main sync is the record the claims credit, so a gold attachment raises the gold the
// client holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerWindowsFixture.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "meta/mail/MailLists.h"
#include "meta/mail/maildetailNimblyUIManager.h"
#include "meta/mail/mailmainNimblyUIManager.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Sprite.h"
#include "platform/proto/Record.h"
#include "net/NimblyMailCache.h"
#include "records/ChatMail.h"
#include "ui/NimblyReceivedItemView.h"

class MailTest : public PlayerWindowsTest {
 protected:
  using M = NimblyPlayerMailDetail;
  using List = mailmainNimblyUIManager;
  using Detail = maildetailNimblyUIManager;

  void SetUp() override {
    PlayerWindowsTest::SetUp();
    // The mailbox is the mail content's alone: the main sync brings no mails of its own.
    shape.mails = 0;
    adjust = [this](NimblyMainPBRespExt& r) {
      if (r.resp && r.resp->playerInfo) daily.KeepPlayer(*r.resp->playerInfo);
    };
  }

 public:
  // A mail titled "mail <id>p" (personal) or "mail <id>s", from "Sender".
  static NimblyMailPtr Mail(int64_t id, bool personal, int32_t type, int32_t status,
                            std::vector<std::pair<std::string, int32_t>> items = {}) {
    auto m = std::make_shared<M>();
    m->id = id;
    m->isPersonal = personal;
    m->mailType = type;
    m->status = status;
    m->title = "mail " + std::to_string(id) + (personal ? "p" : "s");
    m->sender = "Sender";
    for (auto& [name, count] : items) {
      auto a = std::make_shared<NimblyAttachement>();
      a->ItemId = name;
      a->ItemNum = count;
      m->attachements.push_back(a);
    }
    return m;
  }

 protected:
  // The main window, then the mail list in its place; true once current and idle.
  bool OpenMail() {
    if (!OpenMain()) return false;
    CaptureWarnings();
    Quiet();
    Main()->Invoke(nullptr, "OnMailNimblyClick");
    return StepUntil([this] { return Current() == List::kWindowName && Settled(); });
  }
  template <class T>
  T* Window() const {
    plat::SceneObject* o = Ctrl() ? Ctrl()->CurrentWindowObject() : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
  }
  // The list window, also while the popup is over it.
  List* Win() const {
    plat::SceneObject* o = ui->Find("root/" + std::string(List::kWindowName));
    return o ? o->GetComponent<List>() : nullptr;
  }
  Detail* Popup() const { return Window<Detail>(); }
  std::string L(const std::string& key) const { return SysDelegate::Localised(key); }

  // The rows in use and shown, in list order.
  std::vector<NimblyMailRowProp*> Rows() const {
    std::vector<NimblyMailRowProp*> out;
    List* w = Win();
    plat::SceneObject* grid = w && w->mailList ? w->mailList->sceneObject()->Find("Grid") : nullptr;
    for (size_t i = 0; grid && i < grid->childCount(); ++i) {
      plat::SceneObject* c = grid->GetChild(i);
      auto* row = c->GetComponent<NimblyMailRowProp>();
      if (row && row->val && c->activeSelf()) out.push_back(row);
    }
    return out;
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> out;
    for (NimblyMailRowProp* r : Rows()) out.push_back(r->val->title);
    return out;
  }
  NimblyMailRowProp* Row(const std::string& title) const {
    for (NimblyMailRowProp* r : Rows())
      if (r->val->title == title) return r;
    return nullptr;
  }
  // Runs the row's body click, as a tap on the row does; false without the row.
  bool TapRow(const std::string& title) {
    NimblyMailRowProp* row = Row(title);
    OnClickWrapper* click = row ? row->onDetailNimblyClick.get() : nullptr;
    if (!click || !click->onClick) return false;
    click->onClick(row->sceneObject());
    return true;
  }
  // The row's status icon ("" when hidden).
  static std::string Icon(NimblyMailRowProp* row) {
    plat::ui::Sprite* s = row ? row->icon.get() : nullptr;
    return s && s->sceneObject()->activeSelf() ? s->spriteName() : std::string();
  }
  // The items a received-items view shows ("" without a view).
  static std::string Received(plat::SceneObject* view) {
    auto* v = view ? view->GetComponent<NimblyReceivedItemView>() : nullptr;
    if (!v || !v->itemList || !v->itemList->NimblyData()) return "";
    std::string out;
    for (const auto& i : *v->itemList->NimblyData())
      if (i) out += (out.empty() ? "" : " ") + i->itemName + "x" + std::to_string(i->count);
    return out;
  }
  // The gold reports to the host: amount, reason and balance of each.
  std::vector<std::string> Gives() const {
    std::vector<std::string> out;
    for (const auto& c : host->calls())
      if (c.className == "activity" && c.method == "give" && c.args.size() >= 8)
        out.push_back(c.args[5].ToDisplayString() + " " + c.args[6].AsText() + " " + c.args[7].ToDisplayString());
    return out;
  }
  template <class T>
  std::shared_ptr<T> LastSent(const std::string& command) {
    auto seen = game.CommandsNamed(command);
    if (seen.empty()) return nullptr;
    const plat::Bytes& b = seen.back().plaintext;
    return plat::proto::Decode<T>(b.data(), b.size());
  }
  // Settles every request in flight.
  bool Drain() {
    return StepUntil([this] { return !Holder()->isRequiring; }) && (Step(3), StepUntil([this] { return !Holder()->isRequiring; }));
  }
};
