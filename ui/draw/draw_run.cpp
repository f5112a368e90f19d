#include "ui/draw/draw_run.h"

#include <unistd.h>

#include <algorithm>
#include <new>
#include <string_view>

#include <QCoreApplication>
#include <QWidget>

#include "ui/draw/draw_input_hold.h"
#include "ui/draw/draw_progress.h"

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
    void readPixels(std::int32_t x, std::int32_t y, std::span<Colour> colours) const override {
        copy_.readPixels(x, y, colours);
    }

private:
    DrawSurface& surface_;
    DrawSurface copy_;
};

// Collects the art and hands it to the box in whole rows: a slice at a time
// while the run goes on, the rest when it ends. So a long run fills the box as
// it goes, and a cancel leaves at most one slice to hand over; a short run goes
// into the box in one append. What the whole art costs the box stays within
// the limit.
class ArtCollector : public OutputSink {
public:
    ArtCollector(ArtBox& box, const DrawRunLimits& limits) : box_(box), limits_(limits) {}

    void clear() override {
        pending_.clear();
        wholeRowBytes_ = 0;
        pendingRows_ = 0;
        cost_ = 0;
        wholeRows_ = 0;
        full_ = false;
        box_.setContent({});
    }

    void appendCells(std::span<const bool> ink, const CellSymbols& symbols) override {
        if (take(symbolBytes(ink, symbols))) appendSymbols(pending_, ink, symbols);
    }

    void endRow() override {
        const std::string_view lineEnd = kCrLf;
        if (!take(lineEnd.size(), kBoxBytesPerLine)) return;
        pending_ += lineEnd;
        wholeRowBytes_ = pending_.size();
        ++pendingRows_;
        ++wholeRows_;
        if (pendingRows_ >= limits_.sliceRows || pending_.size() >= limits_.sliceBytes) deliver();
    }

    bool full() const { return full_; }
    std::int32_t wholeRows() const { return wholeRows_; }

    // Hands the whole rows not yet in the box to it; a row cut short stays out.
    void deliver() {
        pending_.resize(wholeRowBytes_);
        if (!pending_.empty()) box_.appendContent(pending_);
        pending_.clear();
        wholeRowBytes_ = 0;
        pendingRows_ = 0;
    }

private:
    static constexpr std::uint64_t kFirstReserve = 64 * 1024;

    // Makes room for `bytes` more of art, which cost the box `boxBytes` more
    // beside them, unless the art is full or its cost would outgrow the
    // limit; false when it is full.
    bool take(std::uint64_t bytes, std::uint64_t boxBytes = 0) {
        if (full_) return false;
        if (bytes + boxBytes > limits_.boxBytes - cost_) {
            full_ = true;
            return false;
        }
        try {
            makeRoom(pending_.size() + bytes);
        } catch (const std::bad_alloc&) {
            full_ = true;
            return false;
        }
        cost_ += bytes + boxBytes;
        return true;
    }

    // Doubles the room as the art grows, never beyond what the limit leaves.
    void makeRoom(std::uint64_t needed) {
        if (needed <= pending_.capacity()) return;
        const std::uint64_t room =
            std::max<std::uint64_t>({2 * std::uint64_t{pending_.capacity()}, needed, kFirstReserve});
        pending_.reserve(std::min(room, pending_.size() + (limits_.boxBytes - cost_)));
    }

    ArtBox& box_;
    const DrawRunLimits& limits_;
    Text pending_;                    // art not yet in the box
    std::size_t wholeRowBytes_ = 0;   // of pending_, the bytes of whole rows
    std::int32_t pendingRows_ = 0;
    std::uint64_t cost_ = 0;          // what the run's art costs the box so far, in the box or pending
    std::int32_t wholeRows_ = 0;
    bool full_ = false;
};

// Handles events at the given interval, with the indicator shown once the
// run has lasted the delay; stops the run on Cancel, Esc, a close request or
// when the art is full.
class LongRunMonitor : public ComposerMonitor {
public:
    using Clock = std::chrono::steady_clock;

    LongRunMonitor(ArtCollector& art, DrawProgressIndicator& indicator, const DrawInputHold& hold,
                   const DrawRunLimits& limits)
        : art_(art), indicator_(indicator), hold_(hold), limits_(limits), start_(Clock::now()), lastEvents_(start_) {}

    void rowFinished(std::int32_t row, std::int32_t rowCount) override {
        rowsDone_ = row;
        rowCount_ = rowCount;
    }

    bool shouldStop() override {
        if (art_.full() || hold_.cancelled()) return true;
        const Clock::time_point now = Clock::now();
        if (now - lastEvents_ < limits_.eventInterval) return false;
        bool cancelled = false;
        if (indicator_.shown() || now - start_ >= limits_.progressDelay)
            cancelled = indicator_.update(rowsDone_, rowCount_);
        else
            QCoreApplication::processEvents();
        lastEvents_ = Clock::now();
        return cancelled || hold_.cancelled();
    }

private:
    ArtCollector& art_;
    DrawProgressIndicator& indicator_;
    const DrawInputHold& hold_;
    const DrawRunLimits& limits_;
    Clock::time_point start_;
    Clock::time_point lastEvents_;
    std::int32_t rowsDone_ = 0;
    std::int32_t rowCount_ = 0;
};

}  // namespace

std::uint64_t boxByteLimitOfThisMachine() {
    constexpr std::uint64_t kAssumedMemory = std::uint64_t{1} << 30;  // when the system does not say
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    const std::uint64_t memory = pages > 0 && pageSize > 0
                                     ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize)
                                     : kAssumedMemory;
    return memory / kArtShareOfMemory;
}

void runDraw(DrawSurface& surface, ComposerInputs& inputs, ArtBox& output, QWidget* owner,
             const DrawRunLimits& limits) {
    SteadySurface steadySurface(surface);
    ArtCollector art(output, limits);
    DrawProgressIndicator indicator(owner);
    const DrawInputHold hold(owner ? owner->window() : nullptr);
    LongRunMonitor monitor(art, indicator, hold, limits);
    DotMatrixComposer(steadySurface, inputs, art, &monitor);
    art.deliver();
    if (art.full() && !hold.closing()) indicator.reportLimitReached(art.wholeRows(), kArtShareOfMemory);
}

}  // namespace punctavo
