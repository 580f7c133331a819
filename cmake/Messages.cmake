# Compiles the save schemas, and gathers their packages into the one namespace msg.
file(GLOB_RECURSE schemas CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src src/messages/*.proto)
set(message_sources "")
set(message_headers ${QELMARA_GENERATED_DIR}/messages/fwd.h)
foreach(schema ${schemas})
  string(REGEX REPLACE "\\.proto$" "" stem ${schema})
  list(APPEND message_sources ${QELMARA_GENERATED_DIR}/${stem}.pb.cc)
  list(APPEND message_headers ${QELMARA_GENERATED_DIR}/${stem}.pb.h ${QELMARA_GENERATED_DIR}/${stem}.h)
endforeach()
list(TRANSFORM schemas PREPEND src/)

add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/messages.stamp
  BYPRODUCTS ${message_sources} ${message_headers}
  COMMAND ${QELMARA_PYTHON} ${CMAKE_SOURCE_DIR}/tools/generate_messages.py
          ${Protobuf_PROTOC_EXECUTABLE} ${CMAKE_SOURCE_DIR}/src ${QELMARA_GENERATED_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/messages.stamp
  DEPENDS tools/generate_messages.py ${schemas}
  COMMENT "Generating the save messages")
add_custom_target(message_headers DEPENDS ${CMAKE_BINARY_DIR}/messages.stamp)

target_sources(qelmara_messages PRIVATE ${message_sources})
add_dependencies(qelmara_messages message_headers)
