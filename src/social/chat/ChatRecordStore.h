#pragma once
// The chat manager's message store: the records in arrival order, with two indexes that let the
// store rule drop a record in constant time however many records the store holds: the records
// that are not private, in store order, and the private records of each conversation, in store
// order. A conversation is the unordered pair of a private record's sender and receiver ids, so a
// message and the echo of the player's own reply fall into the same conversation.
//
// Readers iterate the records (begin/end, front/back); every change goes through the operations
// here, which keep the indexes in step. Copying a store builds the copy's own indexes.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "records/Chat.h"

namespace Client::Library {

class ChatRecordStore {
 public:
  using RecordPtr = std::shared_ptr<ChatRecord>;
  using const_iterator = std::list<RecordPtr>::const_iterator;

  ChatRecordStore() = default;
  ChatRecordStore(const ChatRecordStore& other);
  ChatRecordStore& operator=(const ChatRecordStore& other);
  // A moved list keeps its nodes, so the moved indexes stay valid.
  ChatRecordStore(ChatRecordStore&&) noexcept = default;
  ChatRecordStore& operator=(ChatRecordStore&&) noexcept = default;

  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const RecordPtr& front() const { return items_.front(); }
  const RecordPtr& back() const { return items_.back(); }

  // Appends a record (not null). A private record whose conversation already holds
  // `conversationBound` records or more first drops the conversation's oldest.
  void push_back(RecordPtr record, size_t conversationBound = SIZE_MAX);
  void clear();
  // Drops the first record in store order that is not private; false when every record is private.
  bool DropFirstNotPrivate();
  // How many private records the conversation of `record` holds.
  size_t ConversationSize(const ChatRecord& record) const;
  // Drops every record the predicate holds for, keeping the others in order.
  template <class Pred>
  size_t RemoveIf(Pred pred) {
    size_t n = 0;
    bool privateGone = false;
    for (auto it = items_.begin(); it != items_.end();) {
      if (pred(*it)) {
        privateGone = privateGone || IsPrivate(**it);
        it = items_.erase(it);
        ++n;
      } else {
        ++it;
      }
    }
    // the conversations' indexes stay as they are unless one of theirs went
    if (n) Reindex(privateGone);
    return n;
  }
  // Orders the records (a stable sort that moves no record in memory), then indexes them again.
  template <class Less>
  void Sort(Less less) {
    items_.sort(less);
    Reindex(true);
  }

 private:
  using Iter = std::list<RecordPtr>::iterator;
  static bool IsPrivate(const ChatRecord& r) { return r.chatType == ChatGroup::ChatGroup_Private; }
  static std::string ConversationKey(const ChatRecord& r);
  // Indexes the records again: those that are not private, and the conversations too when asked.
  void Reindex(bool conversations);

  std::list<RecordPtr> items_;
  std::deque<Iter> notPrivate_;
  std::unordered_map<std::string, std::deque<Iter>> conversations_;
};

}  // namespace Client::Library
