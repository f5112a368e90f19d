#pragma once
// How the C API's implementation reports a failure: thrown from where it is
// found, turned into a status and a message at the API's edge.
#include <string>

#include "punctavo/punctavo.h"

namespace punctavo::api {

struct ApiError {
    punctavo_status status;
    std::string message;  // one line
};

}  // namespace punctavo::api
