#include "platform/engine/Routine.h"

#include <exception>
#include <mutex>
#include <unordered_map>
#include <new>
#include <vector>

#include "platform/engine/RoutineScheduler.h"

namespace plat {

bool RoutineRef::Running() const {
  auto s = state_.lock();
  return s && !s->finished && !s->stopped;
}

const std::string& RoutineRef::name() const {
  static const std::string empty;
  auto s = state_.lock();
  return s ? s->name : empty;
}

void Routine::RethrowError() {
  auto err = routine_frames::TakeError(h_.address());
  Header()->flags &= static_cast<uint16_t>(~RoutineFrameHeader::kFailed);
  Destroy();
  std::rethrow_exception(err);
}

Wait Routine::Current() const {
  if (!h_ || h_.done()) return Wait{};
  const RoutineFrameHeader& h = *Header();
  if (h.kind == RoutineFrameHeader::kYieldedRoutine) return Wait{Wait::Kind::RoutineEnd, 0, nullptr};
  if (h.kind == static_cast<uint8_t>(Wait::Kind::NextFrame)) return Wait{};
  return *static_cast<const Wait*>(h_.promise().pending);
}

Wait Routine::TakeCurrent(RoutineFrameHeader* h) {
  auto& promise = HandleOf(h).promise();
  if (h->kind == RoutineFrameHeader::kYieldedRoutine) {
    auto e = std::make_shared<Wait::Extra>();
    e->nested = std::make_shared<Routine>(std::move(*static_cast<Routine*>(promise.pending)));
    return Wait{Wait::Kind::RoutineEnd, 0, std::move(e)};
  }
  if (h->kind == static_cast<uint8_t>(Wait::Kind::NextFrame)) return Wait{};
  return *static_cast<const Wait*>(promise.pending);
}

Wait Routine::TakeCurrent() { return TakeCurrent(Header()); }

Wait::Kind Routine::CurrentKind() const {
  const uint8_t k = Header()->kind;
  return k == RoutineFrameHeader::kYieldedRoutine ? Wait::Kind::RoutineEnd : static_cast<Wait::Kind>(k);
}

// ---- the frames' pool ----
// Blocks of up to kPooledMax bytes are cut one after the other from slabs and kept on a free list
// per size (in steps of 16 bytes) once released; larger ones come from the general heap. Each
// thread has its own lists; slabs are never given back, so a block released on another thread
// than the one that cut it stays valid. Under AddressSanitizer every block comes from the heap,
// so that a use after release is still caught.
namespace routine_frames {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPool = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPool = false;
#else
constexpr bool kPool = true;
#endif
#else
constexpr bool kPool = true;
#endif

constexpr std::size_t kStep = 16;
constexpr std::size_t kPooledMax = 1024;
constexpr std::size_t kSlab = 256 * 1024;

struct FreeNode {
  FreeNode* next;
};

// Every slab ever cut, reachable for the process's life.
std::mutex slabsLock;
std::vector<void*>& Slabs() {
  static auto* slabs = new std::vector<void*>;
  return *slabs;
}

struct Pool {
  FreeNode* free[kPooledMax / kStep + 1] = {};
  char* cursor = nullptr;
  char* end = nullptr;

  void* Take(std::size_t size) {
    std::size_t c = size / kStep;
    if (FreeNode* b = free[c]) {
      free[c] = b->next;
      return b;
    }
    if (static_cast<std::size_t>(end - cursor) < size) {
      // cache-line aligned, so that a block of 64 bytes is one line
      cursor = static_cast<char*>(::operator new(kSlab, std::align_val_t{64}));
      end = cursor + kSlab;
      std::lock_guard<std::mutex> lock(slabsLock);
      Slabs().push_back(cursor);
    }
    void* p = cursor;
    cursor += size;
    return p;
  }
  void Give(void* p, std::size_t size) noexcept {
    auto* b = static_cast<FreeNode*>(p);
    std::size_t c = size / kStep;
    b->next = free[c];
    free[c] = b;
  }
};

Pool& ThisThread() {
  thread_local Pool pool;
  return pool;
}

std::unordered_map<void*, std::exception_ptr>& Errors() {
  thread_local std::unordered_map<void*, std::exception_ptr> errors;
  return errors;
}

}  // namespace

void* Allocate(std::size_t frameSize) {
  std::size_t size = (frameSize + sizeof(RoutineFrameHeader) + kStep - 1) / kStep * kStep;
  void* block = kPool && size <= kPooledMax ? ThisThread().Take(size) : ::operator new(size);
  auto* h = new (block) RoutineFrameHeader;
  h->size = static_cast<uint32_t>(size);
  return h + 1;
}

void FreeBlock(RoutineFrameHeader* h) noexcept {
  const std::size_t size = h->size;
  h->~RoutineFrameHeader();
  if (kPool && size <= kPooledMax) ThisThread().Give(h, size);
  else ::operator delete(static_cast<void*>(h));
}

void KeepError(void* frame, std::exception_ptr e) { Errors()[frame] = std::move(e); }

std::exception_ptr TakeError(void* frame) {
  auto& errors = Errors();
  auto it = errors.find(frame);
  if (it == errors.end()) return nullptr;
  std::exception_ptr e = std::move(it->second);
  errors.erase(it);
  return e;
}

void Release(void* frame) noexcept {
  RoutineFrameHeader* h = HeaderOf(frame);
  if (h->flags & RoutineFrameHeader::kFailed) {
    Errors().erase(frame);  // an exception nobody took
    h->flags &= static_cast<uint16_t>(~RoutineFrameHeader::kFailed);
  }
  if (h->flags & RoutineFrameHeader::kQueued) {
    h->flags |= RoutineFrameHeader::kReleased;
    h->state = nullptr;
    return;
  }
  FreeBlock(h);
}

}  // namespace routine_frames

}  // namespace plat
