# Bakes assets/ into the build folder. The baker itself works out what changed.

find_program(PYTHON python3 REQUIRED)
file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS assets/*.svg assets/*.json assets/*.plist assets/*.mp3 tools/baker/*.py)
# The list is a source too, so that deleting a file also bakes.
file(CONFIGURE OUTPUT asset-sources.txt CONTENT "${asset_sources}")

add_custom_command(
  OUTPUT assets.stamp
  COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/baker/bake.py --out ${PROJECT_BINARY_DIR}/assets
  COMMAND ${CMAKE_COMMAND} -E touch assets.stamp
  DEPENDS ${asset_sources} ${PROJECT_BINARY_DIR}/asset-sources.txt
  COMMENT "Baking assets"
  VERBATIM)
add_custom_target(baked_assets ALL DEPENDS assets.stamp)
