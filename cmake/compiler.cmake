set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

# Prices and damage are single-precision products, and a fused multiply-add would change them.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off -fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # It would warn of a deprecated call within the standard library's own stable sort.
    add_compile_options(-Wno-deprecated-declarations)
elseif(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    # With the sanitizers' checks in the way, it suspects the standard library's regular expressions.
    add_compile_options(-Wno-maybe-uninitialized)
endif()
add_link_options(-fuse-ld=mold)
include_directories(${PROJECT_SOURCE_DIR}/src)

# Sets `result` to the sources in the given folders and below them.
function(horde_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Parsing these is most of the time that a typical source file takes to compile.
set(HORDE_COMMON_HEADERS <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <set> <span> <string>
    <string_view> <unordered_map> <variant> <vector>)
