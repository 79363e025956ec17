/*
 * Turns a typed text into the legion's mail. Send asks Refusal for a reason to stop, has Build
 * fill the request, and on the reply writes the new sent flag into the legion record before it
 * calls the handlers. The caller shares that record, so once the flag is set Refusal stops the
 * next Send without a request.
 */
#include "guild/legion/detail/LegionMail.h"

#include <utility>

#include "core/Format.h"
#include "guild/legion/detail/LegionSteps.h"

namespace legion_mail {

std::string CountText(const std::string& text) {
  return std::to_string(legion_steps::DeclarationLength(text)) + "/" + std::to_string(kMaxLength);
}

// Returns the key of the warning, or an empty string when the mail may go out. The sent flag is
// tested before the length, and the length is that of the text as typed, before Build filters it.
std::string Refusal(const NimblyLegionInfo& legion, const std::string& text) {
  if (legion.hasSendMail) return "SendMailStatus_3";
  const int32_t length = legion_steps::DeclarationLength(text);
  if (length < kMinLength) return "Legion_mailMin";
  if (length > kMaxLength) return "Legion_mailMax";
  return std::string();
}

std::shared_ptr<NimblySendMailReq> Build(const NimblyLegionInfo& legion, const NimblySelfInfo* self,
                                         const NimblyPlayerBaseInfo* me, const std::string& text) {
  using legion_steps::L;
  auto req = std::make_shared<NimblySendMailReq>();
  const std::string name = me ? me->playerName : std::string();
  req->armyId = legion.id;
  req->sender = name;
  req->title = L("Legion_mailTitle");
  const std::string duty = L(NimblyMemberType::kNameKeyPrefix + (self ? self->memberType : std::string()));
  req->abs = StringFormatArgs(L("Legion_mailabstract"), duty, name);
  req->content = legion_steps::Filtered(text);
  return req;
}

void Send(const std::shared_ptr<NimblyLegionInfo>& legion, const NimblySelfInfo* self, const NimblyPlayerBaseInfo* me,
          const std::string& text, Handlers h) {
  if (!legion) return;
  if (const std::string refusal = Refusal(*legion, text); !refusal.empty()) return legion_steps::Warn(refusal);
  legion_steps::Send<NimblySendMailReq, NimblySendMailResp>(
      "SendLegionMail", Build(*legion, self, me, text), [legion, h = std::move(h)](std::shared_ptr<NimblySendMailResp> resp) {
        // With no reply, or when alive says the caller is gone, neither the flag nor a handler is
        // touched. Handlers can therefore count on alive having just returned true.
        if (!resp || (h.alive && !h.alive())) return;
        legion->hasSendMail = resp->hasSendMail;
        // Comes before the status is looked at, so the caller redraws for a refusal as well as for
        // a success.
        if (h.onFlag) h.onFlag();
        if (resp->status == NimblySendMailStatus::status_hasSend)
          return legion_steps::Float(legion_steps::L("SendMailStatus_3"));
        if (resp->status == NimblySendMailStatus::status_success) {
          if (h.onSent) h.onSent();
          return;
        }
        legion_steps::Warn("SendMailStatus_" + std::to_string(resp->status), h.onRefused);
      });
}

}  // namespace legion_mail
