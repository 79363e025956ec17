/*
 * Keeps the record list and two indexes of list iterators in step, so that a drop through an index
 * erases its node without a search. An append goes to the tail of the list and to the tail of one
 * index, so the front of an index is its oldest record after plain appends. Copying rebuilds the
 * indexes from the new list.
 */
#include "social/chat/ChatRecordStore.h"

#include <utility>

namespace Client::Library {

ChatRecordStore::ChatRecordStore(const ChatRecordStore& other) : items_(other.items_) { Reindex(true); }

ChatRecordStore& ChatRecordStore::operator=(const ChatRecordStore& other) {
  if (this != &other) {
    // The iterators in the other store's indexes point into its own list, so they are rebuilt here
    // rather than copied.
    items_ = other.items_;
    Reindex(true);
  }
  return *this;
}

std::string ChatRecordStore::ConversationKey(const ChatRecord& r) {
  const std::string& a = r.content.playerId;
  const std::string& b = r.content.friendPlayerId;
  // Ids compare as text: "7" and "12" give "12", a line break and "7", whichever of the two sent
  // the record.
  const std::string& low = a < b ? a : b;
  const std::string& high = a < b ? b : a;
  std::string key;
  key.reserve(low.size() + high.size() + 1);
  key += low;
  key += '\n';  // no id holds a line break, so the pair reads back one way only
  key += high;
  return key;
}

void ChatRecordStore::Reindex(bool conversations) {
  notPrivate_.clear();
  if (conversations) conversations_.clear();
  for (Iter it = items_.begin(); it != items_.end(); ++it) {
    if (!IsPrivate(**it))
      notPrivate_.push_back(it);
    else if (conversations)
      conversations_[ConversationKey(**it)].push_back(it);
  }
}

void ChatRecordStore::push_back(RecordPtr record, size_t conversationBound) {
  if (!IsPrivate(*record)) {
    items_.push_back(std::move(record));
    notPrivate_.push_back(std::prev(items_.end()));
    return;
  }
  std::deque<Iter>& conversation = conversations_[ConversationKey(*record)];
  // The emptiness test lets a bound of 0 act like 1: the newest record is still stored.
  if (!conversation.empty() && conversation.size() >= conversationBound) {
    items_.erase(conversation.front());
    conversation.pop_front();
  }
  items_.push_back(std::move(record));
  conversation.push_back(std::prev(items_.end()));
}

void ChatRecordStore::clear() {
  items_.clear();
  notPrivate_.clear();
  conversations_.clear();
}

bool ChatRecordStore::DropFirstNotPrivate() {
  if (notPrivate_.empty()) return false;
  items_.erase(notPrivate_.front());
  notPrivate_.pop_front();
  return true;
}

size_t ChatRecordStore::ConversationSize(const ChatRecord& record) const {
  auto it = conversations_.find(ConversationKey(record));
  return it == conversations_.end() ? 0 : it->second.size();
}

}  // namespace Client::Library
