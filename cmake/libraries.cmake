find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED COMPONENTS json)

# Makes the target lib::<name> from pkg-config modules.
function(korvan_library name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
  add_library(lib::${name} ALIAS PkgConfig::${name})
endfunction()

korvan_library(bullet bullet-float64)
korvan_library(crypto libcrypto)
korvan_library(enet libenet)
korvan_library(fmt fmt)
korvan_library(fonts freetype2 harfbuzz fontconfig)
korvan_library(gles glesv2)
korvan_library(icu icu-uc)
korvan_library(mpack mpack)
korvan_library(sdl sdl2)
korvan_library(sdl_image SDL2_image)
korvan_library(sdl_mixer SDL2_mixer)
korvan_library(spdlog spdlog)
korvan_library(sqlite sqlite3)
korvan_library(yaml yaml-cpp)

# Recast has no pkg-config module.
add_library(recast INTERFACE)
target_link_libraries(recast INTERFACE Recast Detour DetourCrowd)
add_library(lib::recast ALIAS recast)
