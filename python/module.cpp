// The Python module punctavo's compiled part, punctavo._punctavo, on the
// library's C++ wrapper. Each thread draws with a context of its own, the GIL
// released; the package around it (punctavo/__init__.py) makes the
// functions with keywords from the table of options.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <punctavo/punctavo.hpp>

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "docstrings.h"
#include "options.h"

namespace py = pybind11;

namespace punctavo::python {
namespace {

// The fonts add_font() added, in that order, which every thread's context
// adds too before it draws: the font keyword finds them in any thread.
struct AddedFont {
    std::string name;
    std::string bytes;
};
std::mutex addedLock;                     // guards addedFonts, and each context as it catches up
std::vector<AddedFont> addedFonts;        // never shortened
std::atomic<std::size_t> addedCount = 0;  // addedFonts.size(), read without the lock

struct ThreadContext {
    punctavo::Context context;
    std::size_t added = 0;  // how many of addedFonts it has added

    // Adds the fonts added since; the lock is held.
    void catchUp() {
        for (; added < addedFonts.size(); ++added) context.addFont(addedFonts[added].name, addedFonts[added].bytes);
    }
};

ThreadContext& threadState() {
    thread_local std::optional<ThreadContext> state;
    if (!state) state.emplace();
    return *state;
}

// The calling thread's context, opened on its first drawing, with every font added so far.
punctavo::Context& threadContext() {
    ThreadContext& state = threadState();
    if (state.added != addedCount.load(std::memory_order_acquire)) {
        const std::lock_guard lock(addedLock);
        state.catchUp();
    }
    return state.context;
}

// Python's main thread, the one its signal handlers run in.
unsigned long mainThread = 0;

// While the main thread draws without the GIL, its context asks as each block
// is drawn whether a signal came, the GIL taken just for that: Ctrl-C stops
// the drawing at the next block, its exception pending.
class SignalsAsked {
public:
    explicit SignalsAsked(PyThreadState* state) : state_(state), on_(PyThread_get_thread_ident() == mainThread) {
        if (on_) punctavo_context_set_interrupt(threadContext().get(), &SignalsAsked::ask, this, nullptr);
    }
    ~SignalsAsked() {
        if (on_) punctavo_context_set_interrupt(threadContext().get(), nullptr, nullptr, nullptr);
    }
    SignalsAsked(const SignalsAsked&) = delete;
    SignalsAsked& operator=(const SignalsAsked&) = delete;

private:
    static int ask(void* user) {
        auto* asked = static_cast<SignalsAsked*>(user);
        PyEval_RestoreThread(asked->state_);
        const bool interrupted = PyErr_CheckSignals() != 0;
        asked->state_ = PyEval_SaveThread();
        return interrupted;
    }

    PyThreadState* state_;
    bool on_;
};

// Runs `call` without the GIL. Not a scoped release: when the interpreter
// ends while a daemon thread draws, taking the GIL back ends the thread by
// unwinding it, which must not start in a destructor. A drawing stopped for
// a signal raises the signal handler's exception.
template <typename Call>
auto released(Call&& call) {
    PyThreadState* state = PyEval_SaveThread();
    std::exception_ptr failure;
    using Result = decltype(call(state));
    std::optional<Result> result;
    bool stopped = false;
    try {
        const SignalsAsked asked(state);
        result.emplace(call(state));
    } catch (abi::__forced_unwind&) {
        throw;  // the thread is ending without the GIL: let it
    } catch (const punctavo::Error& error) {
        stopped = error.status() == PUNCTAVO_ERROR_STOPPED;
        failure = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    PyEval_RestoreThread(state);
    if (stopped && PyErr_Occurred()) throw py::error_already_set();
    if (failure) std::rethrow_exception(failure);
    return std::move(*result);
}

// A text this short draws in microseconds, less time than threads take to
// hand the GIL back and forth for it: it is drawn holding the GIL.
constexpr std::size_t kShortText = 32;  // bytes

// Runs `call` without the GIL for a text long enough to gain from it, with the GIL for a short one.
template <typename Call>
auto releasedFor(const std::string& utf8, Call&& call) {
    if (utf8.size() < kShortText) return call(nullptr);
    return released(std::forward<Call>(call));
}

// The drawing functions take text as a str only.
std::string textOf(py::handle text) {
    if (!PyUnicode_Check(text.ptr())) throw py::type_error("text must be str, not " + std::string(Py_TYPE(text.ptr())->tp_name));
    return utf8Of(text);
}

// Options as the package hands them to a call, checked once.
struct OptionSet {
    punctavo::Options options;
    bool text = true;  // the format writes UTF-8 text, else bytes
};

// Whether the format named writes UTF-8 text, as the library's table, read once, says.
bool writesText(const std::string& name) {
    static const std::vector<punctavo::Format> table = punctavo::formats();
    for (const punctavo::Format& format : table)
        if (format.name == name) return format.is(PUNCTAVO_FORMAT_TEXT);
    throw punctavo::Error(PUNCTAVO_ERROR_UNKNOWN_NAME, "unknown format '" + name + "'");
}

OptionSet optionSet(const py::dict& values, unsigned calls, const std::string& function) {
    OptionSet set{optionsOf(values, calls, function)};
    set.text = writesText(set.options.value("format"));
    return set;
}

class Bitmap {
public:
    explicit Bitmap(punctavo::Bitmap bitmap) {
        const auto drawn = std::make_shared<const punctavo::Bitmap>(std::move(bitmap));
        width_ = drawn->width();
        height_ = drawn->height();
        ink_ = std::shared_ptr<const std::uint8_t>(drawn, drawn->get().ink);
    }

    // A bitmap from its width, height and pixels, any bytes-like object of
    // row-major bytes, nonzero for ink.
    Bitmap(std::int32_t width, std::int32_t height, const py::object& pixels) : width_(width), height_(height) {
        if (width < 0 || height < 0) throw py::value_error("a bitmap's width and height must be 0 or more");
        Py_buffer given;
        if (PyObject_GetBuffer(pixels.ptr(), &given, PyBUF_SIMPLE) != 0) throw py::error_already_set();
        const std::unique_ptr<Py_buffer, decltype(&PyBuffer_Release)> release(&given, &PyBuffer_Release);
        const py::ssize_t size = py::ssize_t{width} * height;
        if (given.len != size)
            throw py::value_error("a " + std::to_string(width) + "x" + std::to_string(height) + " bitmap needs " +
                                  std::to_string(size) + " bytes of pixels, not " + std::to_string(given.len));
        const auto* bytes = static_cast<const std::uint8_t*>(given.buf);
        const auto ink = std::make_shared<std::vector<std::uint8_t>>(bytes, bytes + size);
        for (std::uint8_t& pixel : *ink) pixel = pixel != 0;
        ink_ = std::shared_ptr<const std::uint8_t>(ink, ink->data());
    }

    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }

    // Pickled and copied as Bitmap(width, height, pixels).
    py::tuple reduce(const py::object& self) const {
        const auto* bytes = reinterpret_cast<const char*>(ink_.get());
        const py::bytes pixels = bytes ? py::bytes(bytes, static_cast<std::size_t>(width_) * height_) : py::bytes();
        return py::make_tuple(py::type::of(self), py::make_tuple(width_, height_, pixels));
    }

    bool at(const py::object& yx) const {
        if (!PyTuple_Check(yx.ptr()) || PyTuple_GET_SIZE(yx.ptr()) != 2)
            throw py::type_error("bitmap index must be a (y, x) tuple");
        const py::ssize_t y = indexOf(PyTuple_GET_ITEM(yx.ptr(), 0), height());
        const py::ssize_t x = indexOf(PyTuple_GET_ITEM(yx.ptr(), 1), width());
        return ink(x, y);
    }

    // A row's pixels, True for ink.
    py::list row(std::int32_t y) const {
        py::list pixels(width());
        for (std::int32_t x = 0; x < width(); ++x) pixels[x] = py::bool_(ink(x, y));
        return pixels;
    }

    // Rows of bools; the bytes are 0 or 1, which is what a bool is.
    py::buffer_info buffer() const {
        static std::uint8_t none = 0;  // an empty bitmap has no bytes, yet a buffer needs an address
        const std::uint8_t* ink = ink_.get();
        return py::buffer_info(ink ? const_cast<std::uint8_t*>(ink) : &none, 1, py::format_descriptor<bool>::format(),
                               2, {py::ssize_t{height()}, py::ssize_t{width()}},
                               {py::ssize_t{width()}, py::ssize_t{1}}, true);
    }

private:
    // An int index, negative counting from the end; IndexError outside, however large.
    static py::ssize_t indexOf(PyObject* index, py::ssize_t size) {
        if (!PyIndex_Check(index) || PyBool_Check(index))
            throw py::type_error(std::string("bitmap indices must be integers, not ") + Py_TYPE(index)->tp_name);
        py::ssize_t i = PyNumber_AsSsize_t(index, PyExc_IndexError);
        if (i == -1 && PyErr_Occurred()) {
            PyErr_Clear();
            throw py::index_error("bitmap index out of range");
        }
        if (i < 0) i += size;
        if (i < 0 || i >= size) throw py::index_error("bitmap index out of range");
        return i;
    }

    bool ink(py::ssize_t x, py::ssize_t y) const { return ink_.get()[y * width_ + x] != 0; }

    std::int32_t width_;
    std::int32_t height_;
    // The library's bitmap's bytes, or a vector's: shared by the copies of this object.
    std::shared_ptr<const std::uint8_t> ink_;
};

// The rows of a bitmap, top first.
struct RowIterator {
    Bitmap bitmap;
    std::int32_t next = 0;
};

// A banner's pieces gathered without the GIL, taken at each piece only to run
// the signal handlers: Ctrl-C stops a long banner there.
struct Gathered {
    PyThreadState* state;
    std::string art;

    static int piece(void* user, const char* bytes, std::size_t length) {
        auto* gathered = static_cast<Gathered*>(user);
        gathered->art.append(bytes, length);
        PyEval_RestoreThread(gathered->state);
        const bool interrupted = PyErr_CheckSignals() != 0;
        gathered->state = PyEval_SaveThread();
        return interrupted;  // the exception stays pending in the thread's state
    }
};

// The art of a long text, drawn without the GIL and stopped by a signal's exception.
std::string gatheredBanner(const std::string& utf8, const OptionSet& set) {
    return released([&](PyThreadState* state) {
        Gathered gathered{state, {}};
        punctavo::detail::call([&](char** error) {
            return punctavo_draw_banner_write(threadContext().get(), utf8.data(), utf8.size(), set.options.get(),
                                              &Gathered::piece, &gathered, error);
        });
        return std::move(gathered.art);
    });
}

// A str, or bytes for a format of bytes.
py::object banner(const py::object& text, const OptionSet& set) {
    const std::string utf8 = textOf(text);
    const std::string art = utf8.size() < kShortText ? threadContext().banner(utf8, set.options) : gatheredBanner(utf8, set);
    if (!set.text) return py::bytes(art);
    return strOf(art.data(), art.size());
}

Bitmap bitmap(const py::object& text, const OptionSet& set) {
    const std::string utf8 = textOf(text);
    return releasedFor(utf8, [&](PyThreadState*) { return Bitmap(threadContext().render(utf8, set.options)); });
}

// A 0xRRGGBB colour as (r, g, b), or None.
py::object rgbOf(const std::optional<std::uint32_t>& colour) {
    if (!colour) return py::none();
    return py::make_tuple(*colour >> 16, (*colour >> 8) & 0xFF, *colour & 0xFF);
}

// The banner as a list of rows, each a list of make(text, ink, color, background_color).
py::list runs(const py::object& text, const OptionSet& set, const py::object& make) {
    const std::string utf8 = textOf(text);
    const auto rows = released([&](PyThreadState*) { return threadContext().runs(utf8, set.options); });
    py::list made(rows.size());
    for (std::size_t y = 0; y < rows.size(); ++y) {
        py::list row(rows[y].size());
        for (std::size_t i = 0; i < rows[y].size(); ++i) {
            const punctavo::Run& run = rows[y][i];
            row[i] = make(strOf(run.text.data(), run.text.size()), py::bool_(run.ink), rgbOf(run.color),
                          rgbOf(run.backgroundColor));
        }
        made[y] = row;
    }
    return made;
}

py::str exportFont(const OptionSet& set) {
    const std::string font = released([&](PyThreadState*) { return threadContext().exportFont(set.options); });
    return strOf(font.data(), font.size());
}

py::str panel(const py::object& text, const OptionSet& set) {
    const std::string utf8 = textOf(text);
    const std::string art = released([&](PyThreadState*) { return threadContext().panel(utf8, set.options); });
    return strOf(art.data(), art.size());
}

// Hands each piece of a banner to a Python write function, the GIL taken for
// it. Not the wrapper's streaming: its catch-all would swallow the unwinding
// that ends a daemon thread taking the GIL as the interpreter ends.
struct Sink {
    PyThreadState* state;
    PyObject* write;
    bool text;

    static int piece(void* user, const char* bytes, std::size_t length) {
        auto* sink = static_cast<Sink*>(user);
        PyEval_RestoreThread(sink->state);
        PyObject* written = nullptr;
        if (PyErr_CheckSignals() == 0) {  // Ctrl-C stops a long banner
            PyObject* data = sink->text ? PyUnicode_DecodeUTF8(bytes, static_cast<Py_ssize_t>(length), "surrogatepass")
                                        : PyBytes_FromStringAndSize(bytes, static_cast<Py_ssize_t>(length));
            written = data ? PyObject_CallOneArg(sink->write, data) : nullptr;
            Py_XDECREF(data);
            Py_XDECREF(written);
        }
        sink->state = PyEval_SaveThread();
        return written == nullptr;  // the exception stays pending in the thread's state
    }
};

// The banner handed to `write` piece by piece: a str each, or bytes for a format of bytes.
void writeBanner(const py::object& text, const OptionSet& set, const py::object& write) {
    const std::string utf8 = textOf(text);
    released([&](PyThreadState* state) {
        Sink sink{state, write.ptr(), set.text};
        punctavo::detail::call([&](char** error) {
            return punctavo_draw_banner_write(threadContext().get(), utf8.data(), utf8.size(), set.options.get(),
                                              &Sink::piece, &sink, error);
        });
        return true;
    });
}

// The faces, each made by make(family, names).
py::list fonts(const py::object& make) {
    const auto faces = released([](PyThreadState*) { return threadContext().faces(); });
    py::list made;
    for (const punctavo::Face& face : faces) made.append(make(face.family, face.names));
    return made;
}

// The FIGlet and TOIlet fonts the font keyword finds by name, sorted with those added.
std::vector<std::string> figletFonts() {
    auto names = released([](PyThreadState*) { return threadContext().figletFonts(); });
    std::sort(names.begin(), names.end());
    return names;
}

// Adds a font file's bytes for the font keyword to find as `name` in every
// thread; the same bytes under the same name again add nothing.
void addFont(const py::object& name, const py::object& data) {
    if (!PyUnicode_Check(name.ptr()))
        throw py::type_error(name.is_none() ? "add_font() needs name= for a font given as bytes"
                                            : "name must be a str, not " + std::string(Py_TYPE(name.ptr())->tp_name));
    const std::string utf8 = utf8Of(name);
    const bool bare = !utf8.empty() && utf8 != "." && utf8 != ".." &&
                      utf8.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
    if (!bare)
        throw py::value_error("a font's name must be a file name without '/', not " + py::repr(name).cast<std::string>());
    Py_buffer given;
    if (PyObject_GetBuffer(data.ptr(), &given, PyBUF_SIMPLE) != 0) {
        PyErr_Clear();
        throw py::type_error("add_font() needs a font file's bytes or path, not " +
                             std::string(Py_TYPE(data.ptr())->tp_name));
    }
    std::string bytes(static_cast<const char*>(given.buf), static_cast<std::size_t>(given.len));
    PyBuffer_Release(&given);
    released([&](PyThreadState*) {
        ThreadContext& state = threadState();
        const std::lock_guard lock(addedLock);
        state.catchUp();
        const auto latest = std::find_if(addedFonts.rbegin(), addedFonts.rend(),
                                         [&](const AddedFont& font) { return font.name == utf8; });
        if (latest != addedFonts.rend() && latest->bytes == bytes) return true;
        state.context.addFont(utf8, bytes);  // refuses what is no font before any other thread sees it
        addedFonts.push_back({utf8, std::move(bytes)});
        state.added = addedFonts.size();
        addedCount.store(addedFonts.size(), std::memory_order_release);
        return true;
    });
}

const char* typeName(punctavo_option_type type) {
    switch (type) {
        case PUNCTAVO_OPTION_TEXT: return "text";
        case PUNCTAVO_OPTION_INTEGER: return "integer";
        case PUNCTAVO_OPTION_FLAG: return "flag";
        case PUNCTAVO_OPTION_CHOICE: return "choice";
        case PUNCTAVO_OPTION_COLOR: return "color";
    }
    return "text";
}

// The library's table of formats, one dict each, its traits as flags.
py::list formatTable() {
    py::list table;
    for (const punctavo::Format& format : punctavo::formats()) {
        py::dict entry;
        entry["name"] = format.name;
        entry["extension"] = format.extension;
        entry["media_type"] = format.mediaType;
        entry["help"] = format.help;
        entry["text"] = format.is(PUNCTAVO_FORMAT_TEXT);
        entry["color"] = format.is(PUNCTAVO_FORMAT_COLOR);
        entry["every_pixel"] = format.is(PUNCTAVO_FORMAT_EVERY_PIXEL);
        entry["line_ends"] = format.is(PUNCTAVO_FORMAT_LINE_ENDS);
        entry["scaled"] = format.is(PUNCTAVO_FORMAT_SCALED);
        table.append(entry);
    }
    return table;
}

// The library's statuses' names, numbered from 0.
std::vector<std::string> statusNames() {
    std::vector<std::string> names;
    for (int status = 0; const char* name = punctavo_status_name(static_cast<punctavo_status>(status)); ++status)
        names.emplace_back(name);
    return names;
}

py::list optionTable() {
    py::list table;
    for (const OptionRow& row : optionRows()) {
        py::dict entry;
        entry["name"] = row.name;
        entry["type"] = typeName(row.type);
        const bool ranged = row.type == PUNCTAVO_OPTION_INTEGER || row.type == PUNCTAVO_OPTION_FLAG;
        entry["lowest"] = ranged ? py::object(py::int_(row.lowest)) : py::none();
        entry["highest"] = ranged ? py::object(py::int_(row.highest)) : py::none();
        entry["choices"] = py::tuple(py::cast(row.choices));
        entry["numbered"] = row.numbered;
        entry["path"] = row.path;
        entry["default"] = row.byDefault;
        entry["value_name"] = row.valueName;
        entry["help"] = row.help;
        entry["group"] = row.group;
        entry["calls"] = row.calls;
        table.append(entry);
    }
    return table;
}

}  // namespace
}  // namespace punctavo::python

using namespace punctavo::python;

PYBIND11_MODULE(_punctavo, m) {
    m.doc() = "The compiled part of punctavo; use the package.";
    mainThread = py::module_::import("threading").attr("main_thread")().attr("ident").cast<unsigned long>();
    m.attr("__version__") = punctavo_version();
    m.attr("CALLS_RENDER") = int{PUNCTAVO_CALLS_RENDER};
    m.attr("CALLS_BANNER") = int{PUNCTAVO_CALLS_BANNER};
    m.attr("CALLS_PACK") = int{PUNCTAVO_CALLS_PACK};
    m.attr("CALLS_PANEL") = int{PUNCTAVO_CALLS_PANEL};
    m.attr("CALLS_PANEL_WRITE") = int{PUNCTAVO_CALLS_PANEL_WRITE};
    m.attr("CALLS_RUNS") = int{PUNCTAVO_CALLS_RUNS};
    m.attr("CALLS_EXPORT") = int{PUNCTAVO_CALLS_EXPORT};

    // The library's failures as the package's exceptions (punctavo/_errors.py).
    py::register_exception_translator([](std::exception_ptr raised) {
        try {
            if (raised) std::rethrow_exception(raised);
        } catch (const punctavo::Error& error) {
            const py::object made = py::module_::import("punctavo._errors")
                                        .attr("error_of")(static_cast<int>(error.status()), error.what());
            PyErr_SetObject(reinterpret_cast<PyObject*>(Py_TYPE(made.ptr())), made.ptr());
        }
    });

    py::class_<Bitmap>(m, "Bitmap", py::buffer_protocol(), kBitmapDoc)
        .def(py::init<std::int32_t, std::int32_t, const py::object&>(), py::arg("width"), py::arg("height"),
             py::arg("pixels"))
        .def_property_readonly("width", &Bitmap::width, "Columns of pixels.")
        .def_property_readonly("height", &Bitmap::height, "Rows of pixels.")
        .def("__getitem__", &Bitmap::at, py::arg("yx"), "bitmap[y, x]: True for an ink pixel.")
        .def("__len__", &Bitmap::height, "The number of rows.")
        .def("__iter__", [](const Bitmap& b) { return RowIterator{b}; }, "The rows, top first, each a list of bools.")
        .def_buffer(&Bitmap::buffer)
        .def("__reduce__", [](const py::object& self) { return self.cast<const Bitmap&>().reduce(self); })
        .def("__repr__", [](const Bitmap& b) {
            return "<punctavo.Bitmap " + std::to_string(b.width()) + "x" + std::to_string(b.height()) + ">";
        });

    // Pickled by no protocol: pybind11 would end the interpreter on protocols 0 and 1.
    const auto unpicklable = [](const py::handle& self) -> py::object {
        throw py::type_error(std::string("cannot pickle '") + Py_TYPE(self.ptr())->tp_name + "' object");
    };

    py::class_<RowIterator>(m, "BitmapRows")
        .def("__reduce__", unpicklable)
        .def("__iter__", [](py::object self) { return self; })
        .def("__next__", [](RowIterator& rows) {
            if (rows.next >= rows.bitmap.height()) throw py::stop_iteration();
            return rows.bitmap.row(rows.next++);
        });

    py::class_<OptionSet>(m, "Options", "Options checked once, for the calls `calls` reads.")
        .def(py::init(&optionSet), py::arg("values"), py::arg("calls"), py::arg("function"))
        .def("__reduce__", unpicklable);

    m.attr("Bitmap").attr("__module__") = "punctavo";

    m.def("status_names", &statusNames, "The library's statuses' names, numbered from 0.");
    m.def("format_table", &formatTable, "The library's table of formats, one dict each.");
    m.def("option_table", &optionTable, "The library's table of options, one dict each.");
    m.def("fonts", &fonts, py::arg("make"));
    m.def("figlet_fonts", &figletFonts);
    m.def("add_font", &addFont, py::arg("name"), py::arg("data"));
    m.def("banner", &banner, py::arg("text"), py::arg("options"));
    m.def("bitmap", &bitmap, py::arg("text"), py::arg("options"));
    m.def("panel", &panel, py::arg("text"), py::arg("options"));
    m.def("export_font", &exportFont, py::arg("options"));
    m.def("runs", &runs, py::arg("text"), py::arg("options"), py::arg("make"));
    m.def("write", &writeBanner, py::arg("text"), py::arg("options"), py::arg("write"));
}
