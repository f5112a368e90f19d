#pragma once
// Fixed composer inputs (what a user typed into the five input boxes) and a
// sink that keeps the art in memory, as the window's output box holds it: the
// engine-alone side of tests and benchmarks.
#include <ostream>

#include "engine/composer.h"
#include "engine/window_job.h"

namespace punctavo::test {

struct Typed {
    Text text;
    Text rows = std::to_string(kDefaultRows);
    Text columns = std::to_string(kDefaultColumns);
    Text ink = kDefaultInk;
    Text background = kDefaultBackground;
};

inline void PrintTo(const Typed& t, std::ostream* os) {
    *os << "text '" << t.text << "', " << t.rows << " x " << t.columns << ", ink '" << t.ink << "', background '"
        << t.background << "'";
}

class TypedInputs : public ComposerInputs {
public:
    explicit TypedInputs(Typed typed) : typed_(std::move(typed)) {}
    Text text() override { return typed_.text; }
    Text rows() override { return typed_.rows; }
    Text columns() override { return typed_.columns; }
    Text ink() override { return typed_.ink; }
    Text background() override { return typed_.background; }

private:
    Typed typed_;
};

// Keeps its capacity from run to run.
class StringSink : public OutputSink {
public:
    void clear() override { art.clear(); }
    void appendCells(std::span<const bool> ink, const CellSymbols& symbols) override {
        appendSymbols(art, ink, symbols);
    }
    void endRow() override { art += kCrLf; }
    Text art;
};

}  // namespace punctavo::test
