# tumblo_layer(NAME [USES layer...] [PRIVATE library...])
#
# Makes the current folder one library. Every source file below it belongs to it, except a program's main.cpp.
function(tumblo_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES;PRIVATE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    file(CONFIGURE OUTPUT ${sources} CONTENT "")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${layer_USES} fmt::fmt Threads::Threads PRIVATE ${layer_PRIVATE})
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)
endfunction()

# tumblo_program(NAME SOURCES file... LIBRARIES library...)
function(tumblo_program name)
  cmake_parse_arguments(PARSE_ARGV 1 program "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${program_SOURCES})
  target_link_libraries(${name} PRIVATE ${program_LIBRARIES})
  # Components that only templates name would otherwise be dropped by the linker.
  set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE
               WHOLE_ARCHIVE,engine,platform,framework,online,balldrop,wordgame)
  add_dependencies(${name} assets check-layers)
endfunction()

add_custom_target(check-layers ALL ${PROJECT_SOURCE_DIR}/scripts/check-layers COMMENT "Checking the layers")
