#include "options.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <variant>

namespace py = pybind11;

namespace punctavo::python {
namespace {

static_assert(std::is_same_v<int, std::int32_t>, "the flags share the numbers' field type");

struct Keyword {
    const char* name;
    unsigned group;
    std::variant<const char* punctavo_options::*, std::int32_t punctavo_options::*> field;
    bool flag = false;  // True or False rather than a number
};

const Keyword kKeywordTable[] = {
    {"font", kFontKeywords, &punctavo_options::font},
    {"size", kFontKeywords, &punctavo_options::size},
    {"bold", kFontKeywords, &punctavo_options::bold, true},
    {"italic", kFontKeywords, &punctavo_options::italic, true},
    {"underline", kFontKeywords, &punctavo_options::underline, true},
    {"strikeout", kFontKeywords, &punctavo_options::strikeout, true},
    {"angle", kFontKeywords, &punctavo_options::angle},
    {"width", kBannerKeywords, &punctavo_options::width},
    {"align", kBannerKeywords, &punctavo_options::align},
    {"spacing", kBannerKeywords, &punctavo_options::spacing},
    {"flip", kBannerKeywords, &punctavo_options::flip, true},
    {"flop", kBannerKeywords, &punctavo_options::flop, true},
    {"pixels", kArtKeywords, &punctavo_options::pixels},
    {"ink", kArtKeywords | kPanelKeywords, &punctavo_options::ink},
    {"background", kArtKeywords | kPanelKeywords, &punctavo_options::background},
    {"format", kArtKeywords, &punctavo_options::format},
    {"color", kArtKeywords, &punctavo_options::color},
    {"crlf", kArtKeywords, &punctavo_options::crlf, true},
    {"border", kArtKeywords, &punctavo_options::border, true},
    {"ambiguous_width", kArtKeywords, &punctavo_options::ambiguous_width},
    {"background_color", kArtKeywords, &punctavo_options::background_color},
    {"color_depth", kArtKeywords, &punctavo_options::color_depth},
    {"scale", kArtKeywords, &punctavo_options::scale},
    {"rows", kPanelKeywords, &punctavo_options::rows},
    {"columns", kPanelKeywords, &punctavo_options::columns},
};

const Keyword& keywordNamed(const std::string& name, unsigned keywords) {
    const auto found = std::find_if(std::begin(kKeywordTable), std::end(kKeywordTable),
                                    [&](const Keyword& k) { return name == k.name && (k.group & keywords); });
    if (found == std::end(kKeywordTable)) throw py::type_error("unexpected keyword argument '" + name + "'");
    return *found;
}

std::int32_t numberOf(const Keyword& keyword, py::handle value) {
    if (keyword.flag) {
        if (!PyBool_Check(value.ptr())) throw py::type_error(std::string(keyword.name) + " must be True or False");
        return value.ptr() == Py_True;
    }
    if (!PyLong_Check(value.ptr()) || PyBool_Check(value.ptr()))
        throw py::type_error(std::string(keyword.name) + " must be an int");
    int overflow = 0;
    const long long number = PyLong_AsLongLongAndOverflow(value.ptr(), &overflow);
    if (overflow || number < INT32_MIN || number > INT32_MAX)
        throw py::value_error(std::string(keyword.name) + " " + py::repr(value).cast<std::string>() +
                              " is out of range");
    return static_cast<std::int32_t>(number);
}

}  // namespace

std::string utf8Of(py::handle text) {
    const auto bytes = py::reinterpret_steal<py::object>(PyUnicode_AsEncodedString(text.ptr(), "utf-8", "surrogatepass"));
    if (!bytes) throw py::error_already_set();
    return {PyBytes_AS_STRING(bytes.ptr()), static_cast<std::size_t>(PyBytes_GET_SIZE(bytes.ptr()))};
}

py::str strOf(const char* utf8, std::size_t length) {
    const auto text = py::reinterpret_steal<py::str>(
        PyUnicode_DecodeUTF8(utf8, static_cast<Py_ssize_t>(length), "surrogatepass"));
    if (!text) throw py::error_already_set();
    return text;
}

Options::Options(const py::dict& values, unsigned keywords) {
    punctavo_options_init(&options_);
    for (const auto& [key, value] : values) {
        const std::string name = py::str(key);
        const Keyword& keyword = keywordNamed(name, keywords);
        if (value.is_none()) continue;
        if (const auto* text = std::get_if<const char* punctavo_options::*>(&keyword.field)) {
            if (!PyUnicode_Check(value.ptr())) throw py::type_error(name + " must be a str");
            options_.*(*text) = texts_.emplace_back(utf8Of(value)).c_str();
        } else {
            options_.*std::get<std::int32_t punctavo_options::*>(keyword.field) = numberOf(keyword, value);
        }
    }
}

}  // namespace punctavo::python
