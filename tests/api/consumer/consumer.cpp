// A C++ program that draws a banner with the installed library.
#include <iostream>

#include <punctavo/punctavo.hpp>

int main() {
    punctavo::Context context;
    punctavo::Options options;
    options.set("pixels", "full");
    std::cout << context.banner("Hi", options);
}
