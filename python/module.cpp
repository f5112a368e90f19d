// The Python module punctavo (its compiled part, punctavo._punctavo) on the
// library's C API. Every call that draws releases the GIL and uses the
// module's one context, one thread at a time.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <punctavo/punctavo.h>

#include <cstdint>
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

// A call of the library that failed, raised as the Python exception of its kind.
struct Failure {
    punctavo_status status;
    std::string message;
};

// `error` is read after the call that fills it.
void check(punctavo_status status, char** error) {
    if (status == PUNCTAVO_OK) return;
    Failure failure{status, *error ? *error : "punctavo failed"};
    punctavo_string_free(*error);
    throw failure;
}

PyObject* exceptionOf(punctavo_status status) {
    switch (status) {
        case PUNCTAVO_ERROR_UNKNOWN_FACE: return PyExc_LookupError;
        case PUNCTAVO_ERROR_OUT_OF_MEMORY: return PyExc_MemoryError;
        case PUNCTAVO_ERROR_NO_FACE:
        case PUNCTAVO_ERROR_SYSTEM: return PyExc_RuntimeError;
        default: return PyExc_ValueError;
    }
}

// The module's one context. It opens on first use and stays open for the life
// of the process: a daemon thread may still be drawing while the interpreter
// shuts down.
struct SharedContext {
    std::mutex mutex;  // one thread at a time uses the context
    punctavo_context* context = nullptr;
};

SharedContext& sharedContext() {
    static SharedContext shared;
    return shared;
}

// Runs `call` with the module's context and the GIL released.
template <typename Call>
auto withContext(Call call) {
    py::gil_scoped_release released;
    SharedContext& shared = sharedContext();
    const std::lock_guard<std::mutex> lock(shared.mutex);
    if (!shared.context) {
        char* error = nullptr;
        check(punctavo_context_open(&shared.context, &error), &error);
    }
    return call(shared.context);
}

using Art = std::unique_ptr<char, decltype(&punctavo_string_free)>;

// The art of a call that returns a string, and its length.
template <typename Draw>
std::pair<Art, std::size_t> drawnArt(Draw draw) {
    std::size_t length = 0;
    Art art = withContext([&](punctavo_context* context) {
        char* text = nullptr;
        char* error = nullptr;
        check(draw(context, &text, &length, &error), &error);
        return Art(text, punctavo_string_free);
    });
    return {std::move(art), length};
}

// The art of a call that returns a string, as a str.
template <typename Draw>
py::str artOf(Draw draw) {
    const auto [art, length] = drawnArt(draw);
    return strOf(art.get(), length);
}

class Bitmap {
public:
    explicit Bitmap(punctavo_bitmap* bitmap) : bitmap_(bitmap, punctavo_bitmap_free) {}

    std::int32_t width() const { return bitmap_->width; }
    std::int32_t height() const { return bitmap_->height; }

    bool at(std::pair<py::ssize_t, py::ssize_t> yx) const {
        auto [y, x] = yx;
        if (y < 0) y += height();
        if (x < 0) x += width();
        if (y < 0 || y >= height() || x < 0 || x >= width()) throw py::index_error("bitmap index out of range");
        return bitmap_->ink[y * width() + x] != 0;
    }

    // Rows of bools; the library's bytes are 0 or 1, which is what a bool is.
    py::buffer_info buffer() const {
        static std::uint8_t none = 0;  // an empty bitmap has no bytes, yet a buffer needs an address
        return py::buffer_info(bitmap_->ink ? bitmap_->ink : &none, 1, py::format_descriptor<bool>::format(), 2,
                               {py::ssize_t{height()}, py::ssize_t{width()}}, {py::ssize_t{width()}, py::ssize_t{1}},
                               true);
    }

private:
    std::unique_ptr<punctavo_bitmap, decltype(&punctavo_bitmap_free)> bitmap_;
};

struct Face {
    std::string family;
    std::vector<std::pair<std::string, std::string>> names;  // (name, language)
};

std::vector<Face> fonts() {
    using FaceList = std::unique_ptr<punctavo_face_list, decltype(&punctavo_face_list_free)>;
    const FaceList list = withContext([](punctavo_context* context) {
        punctavo_face_list* faces = nullptr;
        char* error = nullptr;
        check(punctavo_faces(context, &faces, &error), &error);
        return FaceList(faces, punctavo_face_list_free);
    });
    std::vector<Face> faces;
    for (std::size_t i = 0; i < list->count; ++i) {
        const punctavo_face& face = list->faces[i];
        Face& f = faces.emplace_back(Face{face.family, {}});
        for (std::size_t n = 0; n < face.name_count; ++n) f.names.emplace_back(face.names[n].name, face.names[n].language);
    }
    return faces;
}

// A str, or for format="png" the image's bytes.
py::object render(const py::str& text, const py::kwargs& keywords) {
    const Options options(keywords, kFontKeywords | kBannerKeywords | kArtKeywords);
    const std::string utf8 = utf8Of(text);
    const auto [art, length] = drawnArt([&](punctavo_context* context, char** art, std::size_t* length, char** error) {
        return punctavo_draw_banner(context, utf8.data(), utf8.size(), options.get(), art, length, error);
    });
    const char* format = options.get()->format;
    if (format != nullptr && std::string_view(format) == "png") return py::bytes(art.get(), length);
    return strOf(art.get(), length);
}

Bitmap bitmap(const py::str& text, const py::kwargs& keywords) {
    const Options options(keywords, kFontKeywords | kBannerKeywords);
    const std::string utf8 = utf8Of(text);
    return withContext([&](punctavo_context* context) {
        punctavo_bitmap* drawn = nullptr;
        char* error = nullptr;
        check(punctavo_render(context, utf8.data(), utf8.size(), options.get(), &drawn, &error), &error);
        return Bitmap(drawn);
    });
}

using OptionalStr = std::optional<py::str>;

py::str panel(const py::str& text, const py::int_& rows, const py::int_& columns, const OptionalStr& ink,
              const OptionalStr& background, const OptionalStr& font, const py::kwargs& keywords) {
    py::dict all(keywords);
    all["rows"] = rows;
    all["columns"] = columns;
    for (const auto& [name, value] : {std::pair{"ink", ink}, {"background", background}, {"font", font}})
        all[name] = value ? py::object(*value) : py::none();
    const Options options(all, kFontKeywords | kPanelKeywords);
    const std::string utf8 = utf8Of(text);
    return artOf([&](punctavo_context* context, char** art, std::size_t* length, char** error) {
        return punctavo_panel(context, utf8.data(), utf8.size(), options.get(), art, length, error);
    });
}

}  // namespace
}  // namespace punctavo::python

using namespace punctavo::python;

PYBIND11_MODULE(_punctavo, m) {
    m.doc() = kModuleDoc;
    m.attr("__version__") = punctavo_version();
    py::register_exception_translator([](std::exception_ptr raised) {
        try {
            if (raised) std::rethrow_exception(raised);
        } catch (const Failure& failure) {
            PyErr_SetString(exceptionOf(failure.status), failure.message.c_str());
        }
    });

    py::class_<Bitmap>(m, "Bitmap", py::buffer_protocol(), kBitmapDoc)
        .def_property_readonly("width", &Bitmap::width, "Columns of pixels.")
        .def_property_readonly("height", &Bitmap::height, "Rows of pixels.")
        .def("__getitem__", &Bitmap::at, py::arg("yx"), "bitmap[y, x]: True for an ink pixel.")
        .def_buffer(&Bitmap::buffer)
        .def("__repr__", [](const Bitmap& b) {
            return "<punctavo.Bitmap " + std::to_string(b.width()) + "x" + std::to_string(b.height()) + ">";
        });

    py::class_<Face>(m, "Face", kFaceDoc)
        .def_readonly("family", &Face::family, "The name font= takes.")
        .def_readonly("names", &Face::names, "Every (name, language) of the family, localised names included.")
        .def("__repr__", [](const Face& f) { return "<punctavo.Face " + py::repr(py::str(f.family)).cast<std::string>() + ">"; });

    m.def("fonts", &fonts, kFontsDoc);
    m.def("render", &render, py::arg("text"), kRenderDoc);
    m.def("bitmap", &bitmap, py::arg("text"), kBitmapFunctionDoc);

    punctavo_options defaults;
    punctavo_options_init(&defaults);
    m.def("panel", &panel, py::arg("text"), py::arg("rows") = defaults.rows, py::arg("columns") = defaults.columns,
          py::arg("ink") = defaults.ink, py::arg("background") = defaults.background, py::arg("font") = py::none(),
          kPanelDoc);
}
