# Each layout gives a header views/<name>_view.h, and is copied to the assets. See docs/screens.md.
file(GLOB_RECURSE layouts CONFIGURE_DEPENDS content/layouts/*.qml tests/*.qml)
file(GLOB_RECURSE view_inputs CONFIGURE_DEPENDS tools/views/*.py tools/views/*.j2 src/ui/*.cpp)
file(GLOB_RECURSE widget_headers CONFIGURE_DEPENDS src/ui/*.h src/engine/*.h)
# Which files exist is an input too.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/view_sources.txt CONTENT "${layouts};${view_inputs};${widget_headers}")

set(view_dir ${QELMARA_GENERATED_DIR}/views)
set(view_headers "")
foreach(layout ${layouts})
  get_filename_component(name ${layout} NAME_WE)
  string(REGEX REPLACE "([A-Z]+)([A-Z][a-z])" "\\1_\\2" name ${name})
  string(REGEX REPLACE "([a-z0-9])([A-Z])" "\\1_\\2" name ${name})
  string(TOLOWER ${name} name)
  list(APPEND view_headers ${view_dir}/${name}_view.h)
endforeach()
list(REMOVE_DUPLICATES view_headers)

add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/views.stamp
  BYPRODUCTS ${view_headers} ${view_dir}/registration.cpp
  COMMAND ${QELMARA_PYTHON} ${CMAKE_SOURCE_DIR}/tools/views/generate.py
          ${CMAKE_SOURCE_DIR} ${QELMARA_GENERATED_DIR} ${QELMARA_ASSETS_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/views.stamp
  DEPENDS ${layouts} ${view_inputs} ${CMAKE_BINARY_DIR}/view_sources.txt
  COMMENT "Generating the views")
add_custom_target(views DEPENDS ${CMAKE_BINARY_DIR}/views.stamp)

target_sources(qelmara_ui PRIVATE ${view_dir}/registration.cpp)
add_dependencies(qelmara_ui views)
add_dependencies(assets views)
