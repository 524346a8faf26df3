# Fails when a file of FOLDER includes a project folder that is not ALLOWED, or when game code includes a
# library other than GLM and fmt.
string(REPLACE "," "|" allowed "${ALLOWED}")
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${FOLDER}/*.cpp ${ROOT}/${FOLDER}/*.h)
foreach(file IN LISTS files)
  file(STRINGS ${ROOT}/${file} includes REGEX "^#include ")
  foreach(line IN LISTS includes)
    if(line MATCHES "^#include \"" AND NOT line MATCHES "^#include \"(${allowed})/")
      message(SEND_ERROR "src/${file}: ${line} goes against the order of the folders")
    elseif(FOLDER MATCHES "^game/" AND line MATCHES "^#include <.*[./]" AND NOT line MATCHES "<(glm|fmt)/")
      message(SEND_ERROR "src/${file}: ${line}: game code reaches libraries through the engine")
    endif()
  endforeach()
endforeach()
