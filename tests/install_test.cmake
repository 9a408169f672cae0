# Installs the game into a fresh folder and starts it there, away from the source tree and the build's links:
# every asset must have come along, and the whole must stay small enough for a phone.
# Run by ctest as: cmake -DBUILD=folder -DSOURCE=folder -P install_test.cmake
set(prefix ${BUILD}/install-test)
set(limit_bytes 20971520)  # 20 MiB
set(seconds_alive 5)

file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()

# Each asset of the source tree is installed as a file of its own, not as a link back into the tree.
file(GLOB_RECURSE assets RELATIVE ${SOURCE}/assets ${SOURCE}/assets/*)
list(FILTER assets EXCLUDE REGEX "\\.keys$")
file(GLOB fonts RELATIVE ${BUILD}/assets ${BUILD}/assets/fonts/*)
set(installed_bytes 0)
foreach(asset ${assets} ${fonts})
    set(file ${prefix}/share/vandrel/${asset})
    if(NOT EXISTS ${file} OR IS_SYMLINK ${file})
        message(FATAL_ERROR "${asset} is not installed as a file: add it to cmake/assets.cmake")
    endif()
endforeach()
file(GLOB_RECURSE everything ${prefix}/*)
foreach(file ${everything})
    file(SIZE ${file} bytes)
    math(EXPR installed_bytes "${installed_bytes} + ${bytes}")
endforeach()
math(EXPR installed_kib "${installed_bytes} / 1024")
message(STATUS "Installed: ${installed_kib} KiB")
if(installed_bytes GREATER limit_bytes)
    message(FATAL_ERROR "The installed game takes ${installed_kib} KiB, more than 20 MiB")
endif()

# The game stops at once, saying why, when it misses an asset; one still running after a few seconds has found them.
file(MAKE_DIRECTORY ${prefix}/home)
execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${prefix}/home SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
                        ${prefix}/bin/vandrel
                WORKING_DIRECTORY ${prefix} TIMEOUT ${seconds_alive} RESULT_VARIABLE result ERROR_VARIABLE errors
                OUTPUT_QUIET)
if(NOT result MATCHES "timeout")
    message(FATAL_ERROR "The installed game stopped (${result}): ${errors}")
endif()
file(REMOVE_RECURSE ${prefix})
