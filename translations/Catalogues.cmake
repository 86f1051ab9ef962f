# The program's translations. Every catalogue listed here is compiled by lrelease at build time
# and embedded into `target` as :/translations/<name>.qm, where language/Catalogue loads it.
set(LEDGERIX_CATALOGUES
    # The program's own texts in English; the code's texts, in Russian, are the source texts.
    # `make translations` brings it up to date with the code (catalogue.py).
    ledgerix_en.ts
    # What Qt's own Russian catalogue leaves in English in its file dialog.
    qtbase_extra_ru.ts)

find_program(LEDGERIX_LRELEASE NAMES lrelease lrelease-qt6
    HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" REQUIRED)

function(ledgerix_embed_catalogues target)
    set(compiled)
    foreach(catalogue IN LISTS LEDGERIX_CATALOGUES)
        get_filename_component(name "${catalogue}" NAME_WE)
        set(source "${PROJECT_SOURCE_DIR}/translations/${catalogue}")
        set(qm "${CMAKE_CURRENT_BINARY_DIR}/translations/${name}.qm")
        add_custom_command(OUTPUT "${qm}"
            COMMAND "${LEDGERIX_LRELEASE}" -silent -nounfinished "${source}" -qm "${qm}"
            DEPENDS "${source}"
            COMMENT "Compiling the catalogue ${catalogue}"
            VERBATIM)
        list(APPEND compiled "${qm}")
    endforeach()
    # Stored as they are, so that a catalogue is read straight from the program's bytes.
    qt_add_resources(${target} ledgerix_catalogues
        PREFIX "/translations"
        OPTIONS --no-compress
        BASE "${CMAKE_CURRENT_BINARY_DIR}/translations"
        FILES ${compiled})
endfunction()
