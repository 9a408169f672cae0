# The thread sanitizer cannot share a program with the others. So its build holds only the test in which threads meet
# the game, and the few sources under that; the linker drops whatever else those refer to.
set(src ${CMAKE_SOURCE_DIR}/src)
file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${src}/engine/scene/*.cpp ${src}/game/core/ads/*.cpp)
foreach(name clock desktop_services files json locale log preferences services)
    list(APPEND sources ${src}/engine/device/${name}.cpp)
endforeach()
foreach(name format strings vector)
    list(APPEND sources ${src}/engine/math/${name}.cpp)
endforeach()

add_executable(vandrel-thread-tests game/core/video_outcomes_test.cpp ${src}/game/core/game_events.cpp ${sources})
target_include_directories(vandrel-thread-tests PRIVATE ${src})
target_compile_options(vandrel-thread-tests PRIVATE -O0 -ffunction-sections -fdata-sections)
target_precompile_headers(vandrel-thread-tests PRIVATE ${VANDREL_COMMON_HEADERS})
target_link_options(vandrel-thread-tests PRIVATE -Wl,--gc-sections)
target_link_libraries(vandrel-thread-tests PRIVATE vandrel_third_party GTest::gmock GTest::gtest_main)
gtest_discover_tests(vandrel-thread-tests DISCOVERY_MODE PRE_TEST)
