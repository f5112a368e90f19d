# libpunctavo.so.1: the C API's objects and the engine in one shared library
# that exports the API's functions alone, with its pkg-config file and CMake
# package (find_package(Punctavo) gives Punctavo::punctavo).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

add_library(punctavo_library SHARED)
target_link_libraries(punctavo_library PRIVATE punctavo_api punctavo_engine)
target_include_directories(punctavo_library PUBLIC
  $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
set_target_properties(punctavo_library PROPERTIES
  OUTPUT_NAME punctavo EXPORT_NAME punctavo
  VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
  CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
# Hidden visibility keeps the engine inside; the version script also keeps in
# the C++ library's template code that its headers mark visible.
target_link_options(punctavo_library PRIVATE
  -Wl,--version-script=${CMAKE_CURRENT_SOURCE_DIR}/punctavo.map -Wl,--no-undefined)
set_target_properties(punctavo_library PROPERTIES LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/punctavo.map)
add_library(Punctavo::punctavo ALIAS punctavo_library)

# The fonts of fonts/figlet, their copyright files beside them, go with the library that finds them.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/fonts/figlet/ DESTINATION ${PUNCTAVO_FIGLET_FOLDER} COMPONENT library
  PATTERN README.md EXCLUDE)

# Two install components: `library`, what programs load, and `development`,
# what programs are built with.
install(TARGETS punctavo_library EXPORT PunctavoTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library NAMELINK_COMPONENT development)
install(FILES include/punctavo/punctavo.h include/punctavo/punctavo.hpp
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/punctavo COMPONENT development)

set(PUNCTAVO_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Punctavo)
install(EXPORT PunctavoTargets NAMESPACE Punctavo:: DESTINATION ${PUNCTAVO_CMAKE_DIR} COMPONENT development)
configure_package_config_file(PunctavoConfig.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/PunctavoConfig.cmake
  INSTALL_DESTINATION ${PUNCTAVO_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/PunctavoConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/PunctavoConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/PunctavoConfigVersion.cmake
  DESTINATION ${PUNCTAVO_CMAKE_DIR} COMPONENT development)

# The pkg-config file finds the prefix from its own folder, so the installed
# tree builds programs wherever it is installed or moved to.
set(PUNCTAVO_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH PUNCTAVO_PKGCONFIG_TO_PREFIX /${PUNCTAVO_PKGCONFIG_DIR} /)
string(REGEX REPLACE "/$" "" PUNCTAVO_PKGCONFIG_TO_PREFIX ${PUNCTAVO_PKGCONFIG_TO_PREFIX})
configure_file(punctavo.pc.in ${CMAKE_CURRENT_BINARY_DIR}/punctavo.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/punctavo.pc DESTINATION ${PUNCTAVO_PKGCONFIG_DIR} COMPONENT development)
