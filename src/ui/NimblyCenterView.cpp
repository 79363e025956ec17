#include "ui/NimblyCenterView.h"

#include "core/PollRoutine.h"
#include "net/NimblyCenterNotice.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "records/Envelope.h"
#include "records/MailTasks.h"
#include "records/SessionCore.h"
#include "ui/detail/OverlayWidgets.h"

using namespace overlay_detail;

void NimblyCenterView::AfterAwake() {
  content = At<plat::ui::Label>(sceneObject(), "labels", 0);
  window = At<plat::ui::Panel>(sceneObject(), "panels", 0);
}

void NimblyCenterView::SetWindowActive(bool on) {
  if (plat::ui::Panel* p = window.get()) p->sceneObject()->SetActive(on);
}

void NimblyCenterView::NimblyShow() {
  if (auto* l = content.get()) l->SetText(std::string());
  SetWindowActive(false);
  StopRoutine("getCenterNotice");
  StartRoutine("getCenterNotice", GetCenterNotice());
}

void NimblyCenterView::NimblyHide() {
  StopRoutine("getCenterNotice");
  StopRoutine("showNotice");
  if (auto* l = content.get()) l->SetText(std::string());
  SetWindowActive(false);
}

plat::Routine NimblyCenterView::GetCenterNotice() {
  return PollEvery(syncNoticeDeltaTime, lastTime, [this] { Poll(); });
}

void NimblyCenterView::Poll() {
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  if (!holder) return;
  plat::LiveRef<NimblyCenterView> self(this);
  holder->NimblyHttpRequest<ServerAccept, NimblyCenterNotice>(
      kCommand, std::make_shared<ServerAccept>(),
      [self](std::shared_ptr<NimblyCenterNotice> reply) {
        if (NimblyCenterView* v = self.get()) v->OnNotices(reply);
      },
      nullptr, {.er = true, .dr = true, .showLoading = false, .retry = false});
}

void NimblyCenterView::OnNotices(const std::shared_ptr<NimblyCenterNotice>& reply) {
  // On the wire an absent list and an empty one are the same: neither replaces the queue.
  if (!reply || reply->noticeList.empty()) return;
  noticeList.clear();
  for (const auto& item : reply->noticeList)
    if (item) noticeList.push_back(item);
  if (noticeList.empty()) return;
  // One notice routine at a time: the one showing an earlier reply's notice gives way.
  StopRoutine("showNotice");
  StartRoutine("showNotice", ShowNotice());
}

plat::Routine NimblyCenterView::ShowNotice() {
  plat::Clock& clock = plat::Engine::Current().clock();
  while (!noticeList.empty()) {
    std::shared_ptr<NimblyCenterNoticeItem> notice = noticeList.front();
    if (auto* l = content.get()) l->SetText(notice->content);
    SetWindowActive(true);
    // A notice is counted from the frame it is put up, so one of 0 seconds is taken down in that
    // same frame and never seen.
    float shown = 0;
    for (;;) {
      shown += clock.deltaTime();
      if (shown > static_cast<float>(notice->seconds)) break;
      co_yield plat::NextFrame();
    }
    SetWindowActive(false);
    if (auto* l = content.get()) l->SetText(std::string());
    if (!noticeList.empty() && noticeList.front() == notice) noticeList.erase(noticeList.begin());
  }
}
