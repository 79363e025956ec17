#pragma once
// The legion mail's rules, shared by the mail panel of the legion window and the stand-alone mail
// window: the counter, the checks before sending and the request they build.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "records/Legion.h"
#include "records/MailTasks.h"
#include "records/SessionCore.h"

namespace legion_mail {

constexpr int32_t kMinLength = 8;
constexpr int32_t kMaxLength = 60;
constexpr const char* kEnabledSprite = "ui_com_anniu1";
constexpr const char* kDisabledSprite = "ui_com_anniu8";

// "<length in UTF-16 units>/60".
std::string CountText(const std::string& text);
// The checks before sending, in order: today's mail already sent ("SendMailStatus_3"), fewer than 8
// units ("Legion_mailMin"), more than 60 ("Legion_mailMax"). The refusal's key, or "" to send.
std::string Refusal(const NimblyLegionInfo& legion, const std::string& text);
// The mail: the legion's id, the sender's name, the localised title, the abstract naming the
// sender's duty and name, and the text with every forbidden word masked.
std::shared_ptr<NimblySendMailReq> Build(const NimblyLegionInfo& legion, const NimblySelfInfo* self,
                                         const NimblyPlayerBaseInfo* me, const std::string& text);

// The checks, then "SendLegionMail". On the reply (while alive() holds) the reply's flag goes into
// the legion record and onFlag runs; status 3 floats "SendMailStatus_3", 0 runs onSent, any other
// status warns with "SendMailStatus_" and the status, onRefused running on its button.
struct Handlers {
  std::function<bool()> alive;
  std::function<void()> onFlag;
  std::function<void()> onSent;
  std::function<void()> onRefused;
};
void Send(const std::shared_ptr<NimblyLegionInfo>& legion, const NimblySelfInfo* self, const NimblyPlayerBaseInfo* me,
          const std::string& text, Handlers handlers);

}  // namespace legion_mail
