#include "ui/draw_run.h"

#include <unistd.h>

#include <algorithm>
#include <new>
#include <string_view>

#include "ui/draw_progress.h"

namespace punctavo {
namespace {

// Reads come from a copy of the surface taken after each change the run makes:
// while the indicator handles events, a repaint request refills the panel's
// surface, and the art must not depend on that.
class SteadySurface : public ComposerSurface {
public:
    explicit SteadySurface(DrawSurface& surface) : surface_(surface), copy_(surface) {}

    void clear() override {
        surface_.clear();
        copy_ = surface_;
    }
    void writeText(std::int32_t x, std::int32_t y, const Text& text) override {
        surface_.writeText(x, y, text);
        copy_ = surface_;
    }
    Colour readPixel(std::int32_t x, std::int32_t y) const override { return copy_.readPixel(x, y); }

private:
    DrawSurface& surface_;
    DrawSurface copy_;
};

// Collects the art in memory, up to a byte limit, and remembers where the last
// whole row ends; the box gets the whole rows in one append when the run ends.
class ArtCollector : public OutputSink {
public:
    ArtCollector(ArtBox& box, std::uint64_t limit) : box_(box), limit_(limit) {}

    void clear() override {
        art_.clear();
        wholeRowBytes_ = 0;
        wholeRows_ = 0;
        full_ = false;
        box_.setContent({});
    }

    void append(const Text& text) override { take(text); }

    void endRow() override {
        if (!take(kCrLf)) return;
        wholeRowBytes_ = art_.size();
        ++wholeRows_;
    }

    bool full() const { return full_; }
    std::int32_t wholeRows() const { return wholeRows_; }

    // Hands the whole rows to the box and frees the memory.
    void deliver() {
        art_.resize(wholeRowBytes_);
        if (!art_.empty()) box_.appendContent(art_);
        Text().swap(art_);
    }

private:
    static constexpr std::uint64_t kFirstReserve = 64 * 1024;

    // Adds `text` unless the art is full or would outgrow the limit; false when it is full.
    bool take(std::string_view text) {
        if (full_) return false;
        if (text.size() > limit_ - art_.size()) {
            full_ = true;
            return false;
        }
        try {
            makeRoom(art_.size() + text.size());
        } catch (const std::bad_alloc&) {
            full_ = true;
            return false;
        }
        art_ += text;
        return true;
    }

    // Doubles the room as the art grows, never beyond the limit.
    void makeRoom(std::uint64_t needed) {
        if (needed <= art_.capacity()) return;
        const std::uint64_t room = std::max<std::uint64_t>({2 * std::uint64_t{art_.capacity()}, needed, kFirstReserve});
        art_.reserve(std::min(room, limit_));
    }

    ArtBox& box_;
    std::uint64_t limit_;
    Text art_;
    std::size_t wholeRowBytes_ = 0;
    std::int32_t wholeRows_ = 0;
    bool full_ = false;
};

// Shows the indicator once the run has lasted the delay, then handles events
// at the given interval; stops the run on Cancel or when the art is full.
class LongRunMonitor : public ComposerMonitor {
public:
    using Clock = std::chrono::steady_clock;

    LongRunMonitor(ArtCollector& art, DrawProgressIndicator& indicator, const DrawRunLimits& limits)
        : art_(art), indicator_(indicator), limits_(limits), start_(Clock::now()) {}

    void rowFinished(std::int32_t row, std::int32_t rowCount) override {
        rowsDone_ = row;
        rowCount_ = rowCount;
    }

    bool shouldStop() override {
        if (art_.full()) return true;
        const Clock::time_point now = Clock::now();
        const bool due =
            indicator_.shown() ? now - lastEvents_ >= limits_.eventInterval : now - start_ >= limits_.progressDelay;
        if (!due) return false;
        const bool cancelled = indicator_.update(rowsDone_, rowCount_);
        lastEvents_ = Clock::now();
        return cancelled;
    }

private:
    ArtCollector& art_;
    DrawProgressIndicator& indicator_;
    const DrawRunLimits& limits_;
    Clock::time_point start_;
    Clock::time_point lastEvents_;
    std::int32_t rowsDone_ = 0;
    std::int32_t rowCount_ = 0;
};

}  // namespace

std::uint64_t artByteLimitOfThisMachine() {
    constexpr std::uint64_t kShareOfMemory = 64;
    constexpr std::uint64_t kAssumedMemory = std::uint64_t{1} << 30;  // when the system does not say
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    const std::uint64_t memory = pages > 0 && pageSize > 0
                                     ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize)
                                     : kAssumedMemory;
    return memory / kShareOfMemory;
}

void runDraw(DrawSurface& surface, ComposerInputs& inputs, ArtBox& output, QWidget* owner,
             const DrawRunLimits& limits) {
    SteadySurface steadySurface(surface);
    ArtCollector art(output, limits.artBytes);
    DrawProgressIndicator indicator(owner);
    LongRunMonitor monitor(art, indicator, limits);
    DotMatrixComposer(steadySurface, inputs, art, &monitor);

    art.deliver();
    if (art.full()) indicator.reportOutOfMemory(art.wholeRows());
}

}  // namespace punctavo
