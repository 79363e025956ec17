/*
 * Merges incoming mails into one mailbox by a two-part key, so a repeated mail refreshes the
 * object already listed instead of adding a second one.
 */
#include "net/NimblyMailCache.h"

NimblyMailCache::NimblyMailCache() : mailInfo(std::make_shared<NimblyPlayerMailInfo>()) {}

std::vector<NimblyMailCache::MailPtr> NimblyMailCache::NimblyFindMails(const Filter& filter) const {
  std::vector<MailPtr> out;
  for (const auto& m : mailInfo->mails)
    if (m && (!filter || filter(m))) out.push_back(m);
  return out;
}

NimblyMailCache::MailPtr NimblyMailCache::NimblyFindMail(bool isPersonal, int64_t id) const {
  for (const auto& m : mailInfo->mails)
    if (m && m->isPersonal == isPersonal && m->id == id) return m;
  return nullptr;
}

NimblyMailCache::MailPtr NimblyMailCache::NimblyUpdateMail(const MailPtr& mail) {
  if (!mail) return nullptr;
  if (MailPtr cached = NimblyFindMail(mail->isPersonal, mail->id)) {
    cached->CopyFrom(*mail);
    return cached;
  }
  // The given object is adopted, not cloned, and becomes the target of later copies for its key.
  mailInfo->mails.push_back(mail);
  return mail;
}

void NimblyMailCache::NimblyUpdateMails(const std::vector<MailPtr>& mails) {
  // The mailbox's own list brings nothing new: its mails would only be copied onto cached ones.
  if (&mails == &mailInfo->mails) return;
  for (const auto& m : mails) NimblyUpdateMail(m);
}

void NimblyMailCache::Clear() { mailInfo->mails.clear(); }
