find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(SYSTEM_LIBS REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet freetype2 icu-uc icu-i18n fmt stb)

add_library(vandrel_third_party INTERFACE)
target_link_libraries(vandrel_third_party INTERFACE PkgConfig::SYSTEM_LIBS nlohmann_json::nlohmann_json Threads::Threads)

# Recast ships no package description.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(vandrel_third_party SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(name DetourCrowd Detour Recast)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(vandrel_third_party INTERFACE ${${name}_LIBRARY})
endforeach()
