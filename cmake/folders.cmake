# korvan_folder(engine/ui USES engine/render LIBRARIES lib::fonts)
#
# Makes the library engine_ui from a folder of src/, less any main.cpp. The folder may include itself, what
# it USES and what those use; any other include fails the build.
function(korvan_folder folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LIBRARIES")
  string(REPLACE "/" "_" target ${folder})
  string(REPLACE "/" "_" used "${arg_USES}")

  set(visible ${folder})
  foreach(other IN LISTS used)
    get_target_property(theirs ${other} KORVAN_VISIBLE)
    list(APPEND visible ${theirs})
  endforeach()
  list(REMOVE_DUPLICATES visible)

  set(root ${PROJECT_SOURCE_DIR}/src)
  set(check ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${root}/${folder}/*.cpp ${root}/${folder}/*.h)
  list(JOIN visible "," allowed)
  add_custom_command(
    OUTPUT ${target}.includes
    COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DFOLDER=${folder} -DALLOWED=${allowed} -P ${check}
    COMMAND ${CMAKE_COMMAND} -E touch ${target}.includes
    DEPENDS ${files} ${check}
    COMMENT "Checking the includes of ${folder}"
    VERBATIM)

  # A target of its own: a command inside the library would wait for every library this one uses, and so
  # would the library's compiles, which made each folder's rebuild wait for the one before it.
  add_custom_target(${target}_includes DEPENDS ${target}.includes)

  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} STATIC ${files})
  add_dependencies(${target} ${target}_includes)
  set_target_properties(${target} PROPERTIES KORVAN_VISIBLE "${visible}" OPTIMIZE_DEPENDENCIES ON)
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${used} PRIVATE ${arg_LIBRARIES})
  set_property(GLOBAL APPEND PROPERTY KORVAN_FOLDERS ${folder})
endfunction()
