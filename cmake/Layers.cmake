# Makes the library qelmara_<name> from every source file under src/<name>.
function(qelmara_layer name)
  cmake_parse_arguments(ARG "OWN_PRECOMPILED_HEADER" "FOLDER;EXCLUDE" "LINKS;PRIVATE_LINKS" ${ARGN})
  if(NOT ARG_FOLDER)
    set(ARG_FOLDER ${name})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${ARG_FOLDER}/*.cpp)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT sources)
    # A layer may consist of generated files alone, and those are added later.
    set(sources ${CMAKE_BINARY_DIR}/qelmara_pch.cpp)
  endif()
  add_library(qelmara_${name} STATIC ${sources})
  target_link_libraries(qelmara_${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  # Compiling a layer needs the headers below it, not their archives.
  set_target_properties(qelmara_${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
  if(NOT ARG_OWN_PRECOMPILED_HEADER)
    target_precompile_headers(qelmara_${name} REUSE_FROM qelmara_pch)
  endif()
endfunction()

# Makes an executable in bin/ from the files that the SOURCES patterns match.
function(qelmara_program name)
  cmake_parse_arguments(ARG "" "HEADER" "SOURCES;LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_SOURCES})
  if(NOT sources)
    return()
  endif()
  if(NOT ARG_HEADER)
    set(ARG_HEADER qelmara_pch)
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  target_precompile_headers(${name} REUSE_FROM ${ARG_HEADER})
  add_dependencies(${name} assets layer_check)
endfunction()

file(GLOB_RECURSE layered_files CONFIGURE_DEPENDS src/*.h src/*.cpp)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/layers.stamp
  COMMAND ${QELMARA_PYTHON} ${CMAKE_SOURCE_DIR}/tools/check_layers.py ${CMAKE_SOURCE_DIR}/src
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/layers.stamp
  DEPENDS tools/check_layers.py ${layered_files}
  COMMENT "Checking the layers")
add_custom_target(layer_check ALL DEPENDS ${CMAKE_BINARY_DIR}/layers.stamp)
