#pragma once
// A call's Python keywords as the library's options, checked against its table.
#include <pybind11/pybind11.h>
#include <punctavo/punctavo.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace punctavo::python {

// A str as UTF-8; lone surrogates (undecodable bytes of sys.argv, say) pass
// through as bytes that are no UTF-8, which the library draws as U+FFFD.
std::string utf8Of(pybind11::handle text);
// The library's UTF-8 as a str, those bytes turned back into surrogates.
pybind11::str strOf(const char* utf8, std::size_t length);

// One row of the library's table of options.
struct OptionRow {
    std::string name;
    punctavo_option_type type;
    std::int64_t lowest = 0;
    std::int64_t highest = 0;
    std::vector<std::string> choices;
    bool numbered = false;  // a choice whose names are numbers: taken as an int or as its name
    bool path = false;      // a text that names a file: an os.PathLike is taken too
    std::string byDefault;
    std::string valueName;
    std::string help;
    std::string group;
    unsigned calls = 0;
};

const std::vector<OptionRow>& optionRows();

// Options for the calls `calls` (PUNCTAVO_CALLS_* bits) from keywords given to
// `function`: TypeError for a keyword those calls do not read or a value of
// the wrong type, punctavo::Error for a value the library refuses. None
// leaves an option unset.
punctavo::Options optionsOf(const pybind11::dict& values, unsigned calls, const std::string& function);

}  // namespace punctavo::python
