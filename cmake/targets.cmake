set(VANDREL_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <optional> <set> <span> <string>
    <string_view> <unordered_map> <unordered_set> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

# A layer is a static library whose include path holds a link to its own folder alone, so including a header of a
# layer that it does not see fails to compile.
function(vandrel_add_layer name)
    cmake_parse_arguments(ARG "" "ROOT" "SEES" ${ARGN})
    if(NOT ARG_ROOT)
        set(ARG_ROOT src)
    endif()
    set(folder ${CMAKE_SOURCE_DIR}/${ARG_ROOT}/${name})
    set(view ${CMAKE_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${folder} ${view}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${ARG_SEES})
    target_precompile_headers(${name} PRIVATE ${VANDREL_COMMON_HEADERS})
endfunction()

function(vandrel_add_program name folder)
    cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    if(VANDREL_SANITIZE MATCHES address)
        target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tools/sanitizer/foreign_leaks.cpp)
    endif()
endfunction()
