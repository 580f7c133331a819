# Everything that the game loads at run time is gathered under <build>/assets.
add_custom_target(assets ALL)

file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS content/art/*.svg content/art/*.py tools/art/*.py content/map/*.txt)
# The file names are an input too: a removed source must take its picture away.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/art_sources.txt CONTENT "${art_sources}")
add_custom_command(
  OUTPUT ${QELMARA_ASSETS_DIR}/pictures.txt
  COMMAND ${QELMARA_PYTHON} ${CMAKE_SOURCE_DIR}/tools/art/rasterise.py
          ${CMAKE_SOURCE_DIR}/content/art ${QELMARA_ASSETS_DIR} ${CMAKE_BINARY_DIR}/art_state.json
  DEPENDS ${art_sources} ${CMAKE_BINARY_DIR}/art_sources.txt
  COMMENT "Drawing the pictures")
add_custom_target(art DEPENDS ${QELMARA_ASSETS_DIR}/pictures.txt)
add_dependencies(assets art)

file(MAKE_DIRECTORY ${QELMARA_ASSETS_DIR})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content/sound ${QELMARA_ASSETS_DIR}/Sound SYMBOLIC)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content/video ${QELMARA_ASSETS_DIR}/Video SYMBOLIC)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content/events ${QELMARA_ASSETS_DIR}/Events SYMBOLIC)
configure_file(content/settings.jsonc ${QELMARA_ASSETS_DIR}/settings.jsonc COPYONLY)
configure_file(content/map/world.txt ${QELMARA_ASSETS_DIR}/Map/world.txt COPYONLY)
