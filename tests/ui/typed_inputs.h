#pragma once
// What a user typed into the five input boxes, as composer inputs, and a sink
// that keeps the art in memory: the engine-alone side of the window tests.
#include <ostream>

#include "conversion/composer.h"
#include "conversion/cp936.h"

namespace punctavo::test {

struct Typed {
    Text text;
    Text rows = "30";
    Text columns = "50";
    Text ink = "**";
    Text background = "  ";
};

inline void PrintTo(const Typed& t, std::ostream* os) {
    *os << "text '" << cp936ToUtf8(t.text) << "', " << t.rows << " x " << cp936ToUtf8(t.columns) << ", ink '"
        << cp936ToUtf8(t.ink) << "', background '" << cp936ToUtf8(t.background) << "'";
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

class StringSink : public OutputSink {
public:
    void clear() override { art.clear(); }
    void append(const Text& text) override { art += text; }
    Text art;
};

}  // namespace punctavo::test
