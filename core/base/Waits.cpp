// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Waits.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>

namespace zonkball {

// ---- The procedures' frames ----------------------------------------------------

namespace frames {

namespace {

// Each frame follows a header that says how large it is and whether it has
// been handed back: a frame handed back out of turn is given up with the
// ones above it. A frame that does not fit comes from the heap.
struct Header {
    std::size_t below;  // where the frame made before it begins (NoFrame: none)
    bool heap;
    bool released;
};
constexpr std::size_t NoFrame = ~std::size_t(0);
constexpr std::size_t Align = alignof(std::max_align_t);
constexpr std::size_t HeaderSize = (sizeof(Header) + Align - 1) / Align * Align;
constexpr std::size_t BlockSize = std::size_t(64) << 10;

struct Block {
    std::unique_ptr<unsigned char[]> bytes;
    std::size_t used = 0;
    std::size_t top = NoFrame;  // where the frame made last begins
};

Block& block() {
    thread_local Block b;
    if (!b.bytes) b.bytes.reset(new unsigned char[BlockSize]);
    return b;
}

Header* headerAt(unsigned char* at) { return reinterpret_cast<Header*>(at); }

}  // namespace

void* allocate(std::size_t size) {
    const std::size_t whole = HeaderSize + (size + Align - 1) / Align * Align;
    Block& b = block();
    if (BlockSize - b.used >= whole) {
        unsigned char* at = b.bytes.get() + b.used;
        new (at) Header{b.top, false, false};
        b.top = b.used;
        b.used += whole;
        return at + HeaderSize;
    }
    auto* at = static_cast<unsigned char*>(::operator new(whole, std::align_val_t(Align)));
    new (at) Header{NoFrame, true, false};
    return at + HeaderSize;
}

void release(void* frame) noexcept {
    unsigned char* at = static_cast<unsigned char*>(frame) - HeaderSize;
    Header* header = headerAt(at);
    if (header->heap) {
        ::operator delete(at, std::align_val_t(Align));
        return;
    }
    header->released = true;
    // Handed back in turn as a rule: the block shrinks past every frame on
    // top that has been handed back.
    Block& b = block();
    while (b.top != NoFrame && headerAt(b.bytes.get() + b.top)->released) {
        b.used = b.top;
        b.top = headerAt(b.bytes.get() + b.top)->below;
    }
}

}  // namespace frames

void Procedure::promise_type::unhandled_exception() noexcept {
    std::fputs("zonkball: a rule of the game failed\n", stderr);
    std::terminate();
}

// ---- Waits ---------------------------------------------------------------------

Waits::~Waits() {
    // A game closed in the middle of its waits: what waits is let go, from the top.
    while (!open_.empty()) {
        open_.back().procedure.destroy();
        open_.pop_back();
    }
}

std::optional<int> Waits::begin(Procedure procedure, int tag) {
    Procedure::Handle handle = std::exchange(procedure.handle_, nullptr);
    open_.push_back(Open{handle, handle, Wait{}, tag});
    handle.resume();
    return endedOrWaits();
}

void Waits::stop(std::coroutine_handle<> rule, Wait wait) {
    wait.serial = ++serials_;
    open_.back().rule = rule;
    open_.back().wait = wait;
}

std::optional<int> Waits::resume(bool yes) {
    if (open_.empty()) return std::nullopt;
    answer_ = yes;
    std::coroutine_handle<> rule = open_.back().rule;
    rule.resume();
    return endedOrWaits();
}

std::optional<int> Waits::endedOrWaits() {
    Open& front = open_.back();
    if (!front.procedure.done()) return std::nullopt;
    const int tag = front.tag;
    front.procedure.destroy();
    open_.pop_back();
    return tag;
}

}  // namespace zonkball
