set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Debian's interpreter has PyYAML and Jinja2; another one may come first on PATH.
set(QELMARA_PYTHON /usr/bin/python3 -B)
set(QELMARA_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(QELMARA_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)

add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_compile_options(
  -Wall -Wextra -Werror
  -fPIC
  # Float results feed the saves, so they must not depend on fused operations.
  -ffp-contract=off
  # Designated initialisers leave fields out on purpose.
  -Wno-missing-field-initializers
  # g++ 12 raises these falsely inside std::string, std::optional and std::vector.
  -Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
add_link_options(-fuse-ld=mold)
include_directories(src ${QELMARA_GENERATED_DIR})

# Thin archives: linking a test after one edit copies no objects.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let several checkouts share one cache, precompiled headers included.
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# A target that only holds a precompiled header of the common libraries, plus any further HEADERS.
function(qelmara_precompiled_header name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE fmt::fmt Threads::Threads ${ARG_LINKS})
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <tsl/ordered_map.h> <tsl/ordered_set.h>
    <google/protobuf/generated_enum_reflection.h> <google/protobuf/generated_message_reflection.h>
    <google/protobuf/extension_set.h> <google/protobuf/map_entry.h> <google/protobuf/map_field_inl.h>
    <google/protobuf/message.h> ${ARG_HEADERS})
endfunction()
