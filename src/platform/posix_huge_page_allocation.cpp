// Large blocks of the qx program on transparent huge pages.
//
// A large drawing makes QX touch a few hundred megabytes once each: the segment lists, the
// search's indexes and the area rows.  In small pages every 4 KiB of that costs a page fault,
// which on the machines QX was measured on made up a fifth of a run's time.  Most kernels hand
// out huge pages only where a program asks for them, so every block of a megabyte or more is
// given whole huge pages and marked before its first use.  The memory still comes from the C
// allocator and goes back to it; where the kernel refuses the advice a block stays as it was.
//
// Only the qx program links this file (not the tests, not the sanitizer builds), because it
// replaces the global allocation functions.

#include <malloc.h>
#include <sys/mman.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Blocks from this size on start on a huge page and fill whole ones; the rest of the last one
// is address space that is never touched unless the kernel backs it along with the block.
constexpr std::size_t kLargeBlock = std::size_t{1} << 20;

// Blocks from this size on are mapped each on their own and unmapped when freed, so that the
// memory of one that is gone is not kept for smaller ones (by default the allocator raises
// that limit as large blocks come and go, which made a large run keep twice its memory).
// Smaller large blocks come from the heap, where freed ones are used again without the cost
// of new pages.
constexpr std::size_t kMappedAlone = std::size_t{4} << 20;

bool LargeBlocksMappedAlone() noexcept { return ::mallopt(M_MMAP_THRESHOLD, kMappedAlone) == 1; }

void* Allocate(std::size_t size) noexcept {
  if (size < kLargeBlock) return std::malloc(size == 0 ? 1 : size);
  static const bool mappedAlone = LargeBlocksMappedAlone();
  static_cast<void>(mappedAlone);
  const std::size_t rounded = (size + kHugePage - 1) & ~(kHugePage - 1);
  if (rounded < size) return nullptr;
  void* block = std::aligned_alloc(kHugePage, rounded);
  if (block != nullptr) ::madvise(block, rounded, MADV_HUGEPAGE);
  return block;
}

void* AllocateOrThrow(std::size_t size) {
  for (;;) {
    if (void* block = Allocate(size)) return block;
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }

void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
