# The INTERFACE target ledgerix_build_options: the language standard, warnings, warnings as
# errors on CI, and Qt's strictness defines, for every target of the main and the fuzz build.
include_guard(GLOBAL)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Warnings are errors on CI so that a warning never lands.
if(DEFINED ENV{CI} AND NOT "$ENV{CI}" STREQUAL "" AND NOT "$ENV{CI}" STREQUAL "false")
    set(LEDGERIX_WERROR_DEFAULT ON)
else()
    set(LEDGERIX_WERROR_DEFAULT OFF)
endif()
option(LEDGERIX_WERROR "Treat warnings as errors" ${LEDGERIX_WERROR_DEFAULT})

add_library(ledgerix_build_options INTERFACE)
target_compile_features(ledgerix_build_options INTERFACE cxx_std_20)
target_compile_options(ledgerix_build_options INTERFACE -Wall -Wextra -Wpedantic
    -Wshadow -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual
    $<$<CXX_COMPILER_ID:GNU>:-Wuseless-cast>
    $<$<BOOL:${LEDGERIX_WERROR}>:-Werror>)
target_compile_definitions(ledgerix_build_options INTERFACE
    _GLIBCXX_ASSERTIONS
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_FOREACH)
# Includes are written from the project's root: "statfile/ListFile.h".
get_filename_component(LEDGERIX_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
target_include_directories(ledgerix_build_options INTERFACE ${LEDGERIX_SOURCE_ROOT})

# The hardening Debian builds its packages with: checked libc calls in optimised builds, stack
# protection, and relocations made read-only at start. The sanitizer and fuzz builds bring their
# own instrumentation, which the checked calls would only get in the way of.
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    target_compile_options(ledgerix_build_options INTERFACE -fstack-protector-strong
        $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2>)
    target_link_options(ledgerix_build_options INTERFACE -Wl,-z,relro -Wl,-z,now)
endif()
