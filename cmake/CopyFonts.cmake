# Copies each font that exists; a missing one is reported, and the UI falls back to DejaVu.
string(REPLACE "," ";" FONTS "${FONTS}")
foreach(font ${FONTS})
    if(EXISTS ${font})
        file(COPY ${font} DESTINATION ${OUT})
    else()
        message(WARNING "font not found: ${font}")
    endif()
endforeach()
