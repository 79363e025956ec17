#pragma once
// The player's mailbox as the session holds it: mails keyed by (personal flag, id), merged from
// the replies in place so that windows holding a mail see its new status.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "records/MailTasks.h"

class NimblyMailCache {
 public:
  using MailPtr = std::shared_ptr<NimblyPlayerMailDetail>;
  using Filter = std::function<bool(const MailPtr&)>;

  NimblyMailCache();

  // The mailbox: dayTime and the mail list. Made once, never replaced.
  std::shared_ptr<NimblyPlayerMailInfo> mailInfo;

  // The mails that pass the filter (every mail without one), in list order, as a new array.
  std::vector<MailPtr> NimblyFindMails(const Filter& filter = nullptr) const;
  // The first mail with this personal flag and id; a personal and a system mail may share an id.
  MailPtr NimblyFindMail(bool isPersonal, int64_t id) const;
  // Copies the mail into the cached mail of the same key, or appends it; answers the cached mail
  // (null for a null argument).
  MailPtr NimblyUpdateMail(const MailPtr& mail);
  // NimblyUpdateMail for each element, in order.
  void NimblyUpdateMails(const std::vector<MailPtr>& mails);
  // Empties the mail list; dayTime stays.
  void Clear();
};
