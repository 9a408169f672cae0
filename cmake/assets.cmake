# The game looks for its assets in "assets" beside the program, and then in ../share/vandrel.
set(built_assets ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${built_assets}/fonts)

foreach(folder Localization shaders)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${folder} ${built_assets}/${folder} SYMBOLIC)
    # The catalogue of English texts is for translators, not for the game.
    install(DIRECTORY assets/${folder} DESTINATION share/vandrel OPTIONAL PATTERN "*.keys" EXCLUDE)
endforeach()

foreach(font Lato-Black.ttf Lato-Bold.ttf Vollkorn-Black.ttf DejaVuSans-Bold.ttf materialdesignicons-webfont.ttf)
    file(GLOB_RECURSE found /usr/share/fonts/${font})
    if(NOT found)
        message(FATAL_ERROR "The font ${font} is missing: run ./dev setup")
    endif()
    list(GET found 0 path)
    file(REAL_PATH ${path} path)
    file(CREATE_LINK ${path} ${built_assets}/fonts/${font} SYMBOLIC)
    install(FILES ${path} DESTINATION share/vandrel/fonts)
endforeach()
