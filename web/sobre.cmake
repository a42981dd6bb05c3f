# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes a header with the desktop About box's texts, so that the page says
# exactly what the window says.

# The first <string> of property `propietat` after the element named `nom`.
function(TextDeLaFinestra ui nom propietat sortida)
    string(FIND "${ui}" "name=\"${nom}\"" lloc)
    if(lloc LESS 0)
        message(FATAL_ERROR "sobre.ui has no element ${nom}")
    endif()
    string(SUBSTRING "${ui}" ${lloc} -1 resta)
    string(REGEX MATCH "<property name=\"${propietat}\">[ \r\n]*<string>([^<]*)</string>" trobat
           "${resta}")
    if(NOT trobat)
        message(FATAL_ERROR "sobre.ui: ${nom} has no ${propietat}")
    endif()
    set(text "${CMAKE_MATCH_1}")
    string(REPLACE "&lt;" "<" text "${text}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    set(${sortida} "${text}" PARENT_SCOPE)
endfunction()

function(TextosDeSobre fitxer capcalera)
    file(READ ${fitxer} ui)
    TextDeLaFinestra("${ui}" TAboutBox windowTitle titol)
    TextDeLaFinestra("${ui}" ProgramIcon accessibleName icona)
    TextDeLaFinestra("${ui}" ProductName text producte)
    TextDeLaFinestra("${ui}" Version text versio)
    # The label is named so in the About box's design; it holds no notice of
    # this file's own.
    # REUSE-IgnoreStart
    TextDeLaFinestra("${ui}" Copyright text autoria)
    # REUSE-IgnoreEnd
    TextDeLaFinestra("${ui}" Comments text comentari)
    TextDeLaFinestra("${ui}" OKButton text dacord)
    set(text "// Made by the build from forms/sobre.ui.\n#pragma once\nnamespace xifrolet::web {\n")
    foreach(parell IN ITEMS "Titol;titol" "Icona;icona" "Producte;producte" "Versio;versio"
                            "Autoria;autoria" "Comentari;comentari" "DAcord;dacord")
        list(GET parell 0 nom)
        list(GET parell 1 variable)
        string(APPEND text "inline constexpr char Sobre${nom}[] = R\"xifrolet(${${variable}})xifrolet\";\n")
    endforeach()
    string(APPEND text "} // namespace xifrolet::web\n")
    file(CONFIGURE OUTPUT ${capcalera} CONTENT "${text}" @ONLY)
endfunction()
