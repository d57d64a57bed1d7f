# The run-time asset folder in the build tree: assets/ plus the fonts from Debian's font packages.
set(WW_ASSETS_OUT ${CMAKE_BINARY_DIR}/assets)
set(WW_FONT_SOURCES
    /usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf
    /usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf
    /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf
    /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
# Passed as one argument: a CMake list would be split into separate words on the command line.
string(REPLACE ";" "," WW_FONT_ARG "${WW_FONT_SOURCES}")
file(GLOB_RECURSE WW_ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set(WW_ASSET_STAMP ${CMAKE_BINARY_DIR}/assets.stamp)
add_custom_command(
    OUTPUT ${WW_ASSET_STAMP}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${WW_ASSETS_OUT}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${WW_ASSETS_OUT}
    COMMAND ${CMAKE_COMMAND} -DOUT=${WW_ASSETS_OUT}/fonts "-DFONTS=${WW_FONT_ARG}"
            -P ${CMAKE_SOURCE_DIR}/cmake/CopyFonts.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${WW_ASSET_STAMP}
    DEPENDS ${WW_ASSET_FILES}
    COMMENT "Copying assets and fonts"
    VERBATIM)
add_custom_target(ww_assets ALL DEPENDS ${WW_ASSET_STAMP})
