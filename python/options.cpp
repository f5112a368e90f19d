/*
 * Turns the keyword values of a Python call into a punctavo::Options, with the library's own
 * option table deciding which names and Python types are accepted. The table is read on first use
 * and kept; optionsOf() finds each keyword's row in it, checks that the option belongs to the
 * calling function, and lets setOne() convert the value by the row's type. utf8Of() and strOf()
 * carry text between Python and UTF-8, here and for the drawing functions. Failures leave as C++
 * exceptions, and the conversions touch Python objects, so the caller must hold the GIL.
 */
#include "options.h"

#include <algorithm>
#include <cctype>

namespace py = pybind11;

namespace punctavo::python {
namespace {

// An empty text is no number. The unsigned char parameter matters: isdigit is undefined for
// negative char values.
bool allDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::vector<OptionRow> readTable() {
    std::vector<OptionRow> rows;
    for (std::size_t i = 0; i < punctavo_option_count(); ++i) {
        // The reference stays valid for this pass only, as the next emplace_back may move the
        // rows.
        OptionRow& row = rows.emplace_back();
        row.name = punctavo_option_name(i);
        row.type = punctavo_option_type_of(i);
        punctavo_option_range(i, &row.lowest, &row.highest);
        for (std::size_t c = 0; c < punctavo_option_choice_count(i); ++c)
            row.choices.emplace_back(punctavo_option_choice(i, c));
        // Choices such as "1", "2", "4" make a row numbered; a single "auto" among them would not.
        row.numbered = row.type == PUNCTAVO_OPTION_CHOICE && !row.choices.empty() &&
                       std::all_of(row.choices.begin(), row.choices.end(), allDigits);
        row.path = row.name == "font";  // a face's name or a font file's path
        row.byDefault = punctavo_option_default(i);
        row.valueName = punctavo_option_value_name(i);
        row.help = punctavo_option_help(i);
        row.group = punctavo_option_group(i);
        row.calls = punctavo_option_calls(i);
    }
    return rows;
}

std::string typeName(py::handle value) { return Py_TYPE(value.ptr())->tp_name; }

// True or False, or numpy's bool scalar, which is no int; there is none
// before numpy is loaded, so it is not loaded here.
bool isBool(py::handle value) {
    if (PyBool_Check(value.ptr())) return true;
    if (PyLong_Check(value.ptr())) return false;
    // Both calls return borrowed references, so nothing is released here.
    PyObject* numpy = PyDict_GetItemString(PyImport_GetModuleDict(), "numpy");
    return numpy != nullptr && py::isinstance(value, py::handle(numpy).attr("bool_"));
}

void setOne(punctavo::Options& options, const OptionRow& row, py::handle value) {
    switch (row.type) {
        case PUNCTAVO_OPTION_FLAG:
            if (!isBool(value)) throw py::type_error(row.name + " must be True or False, not " + typeName(value));
            options.set(row.name, PyObject_IsTrue(value.ptr()) == 1);
            return;
        case PUNCTAVO_OPTION_INTEGER:
            // Leaves the switch for the integer conversion below, which numbered choices share.
            break;
        default: {
            // A numbered choice takes 2 as well as "2": anything but a str goes on as an integer.
            if (row.numbered && !PyUnicode_Check(value.ptr())) break;
            auto text = py::reinterpret_borrow<py::object>(value);
            // An __fspath__ may also return bytes, which the str check below then refuses.
            if (row.path && !PyUnicode_Check(value.ptr()) && py::hasattr(py::type::of(value), "__fspath__")) {
                text = py::reinterpret_steal<py::object>(PyOS_FSPath(value.ptr()));
                if (!text) throw py::error_already_set();
            }
            if (!PyUnicode_Check(text.ptr()))
                throw py::type_error(row.name + (row.path ? " must be a str or an os.PathLike, not " : " must be a str, not ") +
                                     typeName(value));
            options.set(row.name, utf8Of(text));
            return;
        }
    }
    // Any integer: an int, numpy's, anything with __index__, but no bool.
    if (isBool(value) || !PyIndex_Check(value.ptr()))
        throw py::type_error(row.name + (row.numbered ? " must be an int or a str, not " : " must be an int, not ") +
                             typeName(value));
    const auto number = py::reinterpret_steal<py::object>(PyNumber_Index(value.ptr()));
    if (!number) throw py::error_already_set();
    int overflow = 0;
    // The value is an int by now, so -1 with overflow 0 is a plain -1, not an error. 2**63 - 1
    // still fits, while 2**63 sets overflow and goes on as decimal text.
    const long long whole = PyLong_AsLongLongAndOverflow(number.ptr(), &overflow);
    if (overflow == 0) {
        options.set(row.name, std::int64_t{whole});
    } else {
        // Beyond 64 bits: the library refuses it as typed, with its own message.
        options.set(row.name, py::str(number).cast<std::string>());
    }
}

}  // namespace

std::string utf8Of(py::handle text) {
    // With surrogatepass a lone surrogate such as U+D800 becomes three bytes instead of raising,
    // and strOf() turns them back.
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

const std::vector<OptionRow>& optionRows() {
    static const std::vector<OptionRow> rows = readTable();
    return rows;
}

punctavo::Options optionsOf(const py::dict& values, unsigned calls, const std::string& function) {
    punctavo::Options options;
    const auto& rows = optionRows();
    for (const auto& [key, value] : values) {
        // The functions hand over every keyword, most of them None: those cost nothing.
        if (value.is_none()) continue;
        if (!PyUnicode_Check(key.ptr())) throw py::type_error(function + "() keywords must be strings");
        const std::string name = utf8Of(key);
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const OptionRow& r) { return r.name == name; });
        // Both sides are bit masks: a row with calls 0b10 asked for by 0b01 gives 0, so another
        // function's option is refused just like an unknown name.
        if (row == rows.end() || !(row->calls & calls))
            throw py::type_error(function + "() got an unexpected keyword argument '" + name + "'");
        setOne(options, *row, value);
    }
    return options;
}

}  // namespace punctavo::python
