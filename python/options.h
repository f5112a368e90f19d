#pragma once
// A call's Python keywords as the library's punctavo_options.
#include <pybind11/pybind11.h>
#include <punctavo/punctavo.h>

#include <list>
#include <string>

namespace punctavo::python {

// The groups of keywords; each call takes some of them.
enum Keywords : unsigned { kFontKeywords = 1, kBannerKeywords = 2, kArtKeywords = 4, kPanelKeywords = 8 };

// A str as UTF-8; lone surrogates (undecodable bytes of sys.argv, say) pass
// through as bytes that are no UTF-8, which the library draws as U+FFFD.
std::string utf8Of(pybind11::handle text);
// The library's UTF-8 as a str, those bytes turned back into surrogates.
pybind11::str strOf(const char* utf8, std::size_t length);

class Options {
public:
    // Raises TypeError for a keyword outside `keywords` or of the wrong type,
    // ValueError for a number out of range. None leaves a field at its default.
    Options(const pybind11::dict& values, unsigned keywords);
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;

    const punctavo_options* get() const { return &options_; }

private:
    punctavo_options options_;
    std::list<std::string> texts_;  // what the text fields point at
};

}  // namespace punctavo::python
