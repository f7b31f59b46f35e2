# SPDX-License-Identifier: GPL-3.0-or-later

cmake_minimum_required(VERSION 3.25)

# Installs the build into a scratch root with prefix /usr and checks what arrived: the program, the desktop
# entry, the metainfo with this version's release, one icon per assets/icon-<n>.png at n x n pixels, the
# copyright file, the changelog and the manual pages, and nothing else; then lets AppStream validate the
# installed tree as a whole (entry, metainfo and icon found through each other).

set(fehler "")
macro(fehlt text)
    string(APPEND fehler "\n  ${text}")
endmacro()

file(REMOVE_RECURSE "${ZIEL}")
set(ENV{DESTDIR} "${ZIEL}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BAUORDNER}" --prefix /usr
    RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${ergebnis}):\n${ausgabe}")
endif()

set(wurzel "${ZIEL}/usr")
set(erwartet "")

# The program, executable.
set(programm "${wurzel}/${BINDIR}/konzertina")
list(APPEND erwartet "${programm}")
execute_process(COMMAND test -x "${programm}" RESULT_VARIABLE ausfuehrbar)
if(NOT ausfuehrbar EQUAL 0)
    fehlt("${BINDIR}/konzertina is missing or not executable")
endif()

# A file installed unchanged from the sources.
macro(wie_quelle installiert quelle)
    list(APPEND erwartet "${installiert}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${installiert}" "${quelle}"
        RESULT_VARIABLE verschieden)
    if(NOT verschieden EQUAL 0)
        file(RELATIVE_PATH name "${wurzel}" "${installiert}")
        fehlt("${name} is missing or differs from ${quelle}")
    endif()
endmacro()

wie_quelle("${wurzel}/${DATADIR}/applications/${APP_ID}.desktop" "${ASSETS}/desktop/${APP_ID}.desktop")
wie_quelle("${wurzel}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml" "${METAINFO}")
wie_quelle("${wurzel}/${DOCDIR}/copyright" "${PAKET}/copyright")
wie_quelle("${wurzel}/${DOCDIR}/changelog.gz" "${PAKET_GEBAUT}/changelog.gz")
wie_quelle("${wurzel}/${MANDIR}/man1/konzertina.1.gz" "${PAKET_GEBAUT}/man/konzertina.1.gz")
wie_quelle("${wurzel}/${MANDIR}/de/man1/konzertina.1.gz" "${PAKET_GEBAUT}/man/de/konzertina.1.gz")

# The release the metainfo and the changelog name is the project's version.
string(REPLACE "." "\\." version_muster "${VERSION}")
if(EXISTS "${METAINFO}")
    file(READ "${METAINFO}" xml)
    if(NOT xml MATCHES "<release version=\"${version_muster}\" date=\"${AUSGABEDATUM}\"")
        fehlt("the metainfo has no release ${VERSION} of ${AUSGABEDATUM}")
    endif()
endif()
if(EXISTS "${PAKET_GEBAUT}/changelog")
    file(STRINGS "${PAKET_GEBAUT}/changelog" kopfzeile LIMIT_COUNT 1)
    if(NOT kopfzeile MATCHES "^konzertina \\(${version_muster}\\) ")
        fehlt("the changelog begins \"${kopfzeile}\", not with version ${VERSION}")
    endif()
endif()

# Each icon in the hicolor theme under the size its pixels have; a PNG states width and height as 32-bit
# big-endian numbers from byte 16 of the file.
file(GLOB symbole "${ASSETS}/icon-*.png")
if(NOT symbole)
    fehlt("no assets/icon-*.png to install")
endif()
foreach(symbol IN LISTS symbole)
    get_filename_component(name "${symbol}" NAME)
    string(REGEX REPLACE "^icon-([0-9]+)\\.png$" "\\1" kante "${name}")
    set(installiert "${wurzel}/${DATADIR}/icons/hicolor/${kante}x${kante}/apps/${APP_ID}.png")
    wie_quelle("${installiert}" "${symbol}")
    if(EXISTS "${installiert}")
        file(READ "${installiert}" kopf OFFSET 16 LIMIT 8 HEX)
        string(SUBSTRING "${kopf}" 0 8 breite)
        string(SUBSTRING "${kopf}" 8 8 hoehe)
        math(EXPR breite "0x${breite}")
        math(EXPR hoehe "0x${hoehe}")
        if(NOT breite EQUAL kante OR NOT hoehe EQUAL kante)
            fehlt("the ${kante}x${kante} icon is ${breite}x${hoehe} pixels")
        endif()
    endif()
endforeach()

# The files find each other: the entry starts the installed program and names the installed icon, the
# metainfo carries the id and launches the installed entry.
set(eintrag "${wurzel}/${DATADIR}/applications/${APP_ID}.desktop")
set(metainfo "${wurzel}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml")
if(EXISTS "${eintrag}" AND EXISTS "${metainfo}")
    file(STRINGS "${eintrag}" exec REGEX "^Exec=")
    file(STRINGS "${eintrag}" icon REGEX "^Icon=")
    string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec "${exec}")
    if(NOT EXISTS "${wurzel}/${BINDIR}/${exec}")
        fehlt("the entry starts \"${exec}\", which is not in ${BINDIR}/")
    endif()
    if(NOT icon STREQUAL "Icon=${APP_ID}")
        fehlt("the entry names the icon \"${icon}\", not ${APP_ID}")
    endif()
    file(READ "${metainfo}" xml)
    if(NOT xml MATCHES "<id>${APP_ID}</id>")
        fehlt("the metainfo's <id> is not ${APP_ID}")
    endif()
    if(NOT xml MATCHES "<launchable type=\"desktop-id\">${APP_ID}\\.desktop</launchable>")
        fehlt("the metainfo does not launch ${APP_ID}.desktop")
    endif()
endif()

# Nothing besides: no libraries, tests or tools.
file(GLOB_RECURSE alle LIST_DIRECTORIES false "${ZIEL}/*")
foreach(datei IN LISTS alle)
    if(NOT datei IN_LIST erwartet)
        file(RELATIVE_PATH name "${ZIEL}" "${datei}")
        fehlt("unexpected file installed: ${name}")
    endif()
endforeach()

find_program(APPSTREAMCLI appstreamcli)
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(NOT APPSTREAMCLI OR NOT DESKTOP_FILE_VALIDATE)
    fehlt("appstreamcli and desktop-file-validate are needed (packages appstream, desktop-file-utils)")
else()
    execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${wurzel}/${DATADIR}/applications/${APP_ID}.desktop"
        RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
    if(NOT ergebnis EQUAL 0)
        fehlt("desktop-file-validate on the installed entry:\n${ausgabe}")
    endif()
    # APPSTREAM_OPTIONEN: --no-net, and where AppStream warns of it, the missing home page accepted
    # (tests/CMakeLists.txt).
    execute_process(COMMAND "${APPSTREAMCLI}" validate-tree ${APPSTREAM_OPTIONEN} "${wurzel}"
        RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
    if(NOT ergebnis EQUAL 0)
        fehlt("appstreamcli validate-tree on the installed tree:\n${ausgabe}")
    endif()
endif()

if(fehler)
    message(FATAL_ERROR "The installation is not as expected:${fehler}")
endif()
message(STATUS "Installed and checked: ${wurzel}")
