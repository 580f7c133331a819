# The schemas become C++, and the rows become binary files. Rows are no input of any compilation.
set(table_tools ${CMAKE_SOURCE_DIR}/tools/tables)
set(table_schema_dir ${CMAKE_SOURCE_DIR}/content/tables/schema)
file(GLOB table_schemas CONFIGURE_DEPENDS ${table_schema_dir}/*.yaml)
file(GLOB table_tool_files CONFIGURE_DEPENDS ${table_tools}/*.py ${table_tools}/templates/*)

# The schemas decide which files are generated.
set(generate_tables ${QELMARA_PYTHON} ${table_tools}/generate_code.py ${table_schema_dir} ${QELMARA_GENERATED_DIR})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table_schemas})
execute_process(COMMAND ${generate_tables} --list OUTPUT_VARIABLE table_code COMMAND_ERROR_IS_FATAL ANY)

add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/table_code.stamp
  BYPRODUCTS ${table_code}
  COMMAND ${generate_tables}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/table_code.stamp
  DEPENDS ${table_tool_files} ${table_schemas}
  COMMENT "Generating the table classes")
add_custom_target(table_headers DEPENDS ${CMAKE_BINARY_DIR}/table_code.stamp)
list(FILTER table_code INCLUDE REGEX "\\.cpp$")
target_sources(qelmara_config PRIVATE ${table_code})
add_dependencies(qelmara_config table_headers)

file(GLOB_RECURSE table_content CONFIGURE_DEPENDS content/tables/*.yaml content/tables/check*.py content/events/*.json)
file(GLOB_RECURSE sound_files CONFIGURE_DEPENDS content/sound/*)
# The file names are an input too: removing a file must run the check again.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/table_sources.txt CONTENT "${table_content};${sound_files}")
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/table_rows.stamp
  COMMAND ${QELMARA_PYTHON} ${table_tools}/compile_rows.py ${CMAKE_SOURCE_DIR}/content ${QELMARA_ASSETS_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/table_rows.stamp
  DEPENDS ${table_tool_files} ${table_content} ${CMAKE_BINARY_DIR}/table_sources.txt ${QELMARA_ASSETS_DIR}/pictures.txt
  COMMENT "Checking and compiling the tables")
add_custom_target(tables DEPENDS ${CMAKE_BINARY_DIR}/table_rows.stamp)
add_dependencies(tables art)
add_dependencies(assets tables)

enable_testing()
add_test(NAME TableTools COMMAND ${QELMARA_PYTHON} ${CMAKE_SOURCE_DIR}/tests/tools/table_tools_test.py)
set_tests_properties(TableTools PROPERTIES LABELS config)
