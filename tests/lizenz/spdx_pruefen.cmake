# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)

# Checks that every source file and script under QUELLE starts with its licence: an SPDX-License-Identifier
# comment as the first line, or as the second after a shebang or an XML declaration. Source files are C++,
# CMake, shell scripts and anything else with a shebang, desktop entries, XML, manual pages and sanitizer
# suppression lists. Data without comments (JSON, Markdown, the Debian copyright and changelog, pictures)
# carries none. Build trees and Git's own files are left out.
# Usage: cmake -DQUELLE=<folder> -P spdx_pruefen.cmake

set(lizenz "GPL-3.0-or-later")
# Files under another licence than the program's: the AppStream metadata is CC0-1.0, as it declares.
set(andere_lizenzen "\\.metainfo\\.xml(\\.in)?$=CC0-1.0")
set(quelldateien
    "(^|/)CMakeLists\\.txt$" "\\.(cpp|h|cmake|sh|desktop|supp|py)$" "\\.xml(\\.in)?$" "\\.[1-9](\\.in)?$")

if(NOT IS_DIRECTORY "${QUELLE}")
    message(FATAL_ERROR "QUELLE is not a folder: \"${QUELLE}\"")
endif()

# The tree minus .git, .cache and every folder holding a CMakeCache.txt, which is a build tree.
set(dateien "")
file(GLOB oben LIST_DIRECTORIES true RELATIVE "${QUELLE}" "${QUELLE}/*")
foreach(eintrag IN LISTS oben)
    if(eintrag STREQUAL ".git" OR eintrag STREQUAL ".cache" OR EXISTS "${QUELLE}/${eintrag}/CMakeCache.txt")
        continue()
    endif()
    if(IS_DIRECTORY "${QUELLE}/${eintrag}")
        file(GLOB_RECURSE darin LIST_DIRECTORIES false RELATIVE "${QUELLE}" "${QUELLE}/${eintrag}/*")
        list(APPEND dateien ${darin})
    else()
        list(APPEND dateien "${eintrag}")
    endif()
endforeach()
list(SORT dateien)

set(geprueft 0)
set(ohne "")
foreach(datei IN LISTS dateien)
    file(READ "${QUELLE}/${datei}" kopf LIMIT 300)
    set(ist_quelle FALSE)
    foreach(muster IN LISTS quelldateien)
        if(datei MATCHES "${muster}")
            set(ist_quelle TRUE)
        endif()
    endforeach()
    if(kopf MATCHES "^#!")
        set(ist_quelle TRUE)
    endif()
    if(NOT ist_quelle)
        continue()
    endif()
    math(EXPR geprueft "${geprueft} + 1")

    set(erwartet "${lizenz}")
    foreach(paar IN LISTS andere_lizenzen)
        string(REGEX MATCH "^(.*)=([^=]*)$" _ "${paar}")
        set(muster "${CMAKE_MATCH_1}")
        set(andere "${CMAKE_MATCH_2}")
        if(datei MATCHES "${muster}")
            set(erwartet "${andere}")
        endif()
    endforeach()

    # The first two lines; a semicolon would split them further.
    string(REPLACE ";" "," kopf "${kopf}")
    string(REPLACE "\n" ";" zeilen "${kopf}")
    list(APPEND zeilen "" "")
    list(GET zeilen 0 zeile)
    if(zeile MATCHES "^#!" OR zeile MATCHES "^<\\?xml ")
        list(GET zeilen 1 zeile)
    endif()
    string(REPLACE "." "\\." erwartet_muster "${erwartet}")
    if(NOT zeile MATCHES "^(//|#|<!--|\\.\\\\\") SPDX-License-Identifier: ${erwartet_muster}( -->)?$")
        list(APPEND ohne "${datei} (wants SPDX-License-Identifier: ${erwartet})")
    endif()
endforeach()

if(geprueft EQUAL 0)
    message(FATAL_ERROR "No source file found under ${QUELLE}")
endif()
if(ohne)
    list(JOIN ohne "\n  " liste)
    message(FATAL_ERROR "Source files without their licence line at the top:\n  ${liste}")
endif()
message(STATUS "${geprueft} source files carry their SPDX licence line")
