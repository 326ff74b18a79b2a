# mira_module(<target> <folder> [AS <include prefix>] [OBJECT] [EXCLUDE <regex>] [USES <targets>...])
#
# Makes a library of all sources under a folder. Its headers are reached through a link that only the targets
# using it have on their include path, so an include that runs the wrong way fails to build.
function(mira_module target folder)
  cmake_parse_arguments(ARG "OBJECT" "AS;EXCLUDE" "USES" ${ARGN})
  if(NOT ARG_AS)
    set(ARG_AS ${folder})
  endif()
  get_filename_component(path ${folder} ABSOLUTE)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${path}/*.cpp)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
  endif()

  set(root ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${ARG_AS} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${path} ${root}/${ARG_AS} SYMBOLIC)

  if(ARG_OBJECT)
    add_library(${target} OBJECT ${sources})
  else()
    add_library(${target} STATIC ${sources})
  endif()
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${ARG_USES})
endfunction()

# mira_program(<name> <source> <libraries>...): a program in bin/, which finds the baked assets beside that folder.
function(mira_program name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN})
  add_dependencies(${name} baked_assets)
endfunction()
