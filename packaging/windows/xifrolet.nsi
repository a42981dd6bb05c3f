; SPDX-FileCopyrightText: 2026 The Xifrolet developers
; SPDX-License-Identifier: GPL-3.0-or-later

; The Windows installer. The build's "instalador" target defines VERSIO,
; VERSIO_QUATRE (its four numbers), ARREL (the installed tree), ICONA,
; LLICENCIA, DESINSTALLA (the uninstaller's list of files), MIDA_KB and
; SORTIDA.

; 64-bit, because the program is; NSIS's default stub is 32-bit.
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"

!define CLAU_DESINSTALLA "Software\Microsoft\Windows\CurrentVersion\Uninstall\Xifrolet"

Name "Xifrolet"
OutFile "${SORTIDA}"
InstallDir "$PROGRAMFILES64\Xifrolet"
RequestExecutionLevel admin
VIProductVersion "${VERSIO_QUATRE}"
VIAddVersionKey /LANG=1027 "ProductName" "Xifrolet"
VIAddVersionKey /LANG=1027 "ProductVersion" "${VERSIO}"
VIAddVersionKey /LANG=1027 "FileVersion" "${VERSIO}"
VIAddVersionKey /LANG=1027 "FileDescription" "Xifrolet ${VERSIO}: instal·lador"
VIAddVersionKey /LANG=1027 "CompanyName" "The Xifrolet developers"
; The version resource's own notice, not this file's: REUSE-IgnoreStart
VIAddVersionKey /LANG=1027 "LegalCopyright" "Copyright (C) 2026 The Xifrolet developers. GPL-3.0-or-later"
; REUSE-IgnoreEnd

!define MUI_ICON "${ICONA}"
!define MUI_UNICON "${ICONA}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\xifrolet.exe"
!insertmacro MUI_PAGE_LICENSE "${LLICENCIA}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Catalan"

Section
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File /r "${ARREL}/*"
    WriteUninstaller "$INSTDIR\desinstalla.exe"
    CreateShortCut "$SMPROGRAMS\Xifrolet.lnk" "$INSTDIR\xifrolet.exe" "" "$INSTDIR\xifrolet.exe" 0

    WriteRegStr HKLM "${CLAU_DESINSTALLA}" "DisplayName" "Xifrolet"
    WriteRegStr HKLM "${CLAU_DESINSTALLA}" "DisplayIcon" "$INSTDIR\xifrolet.exe,0"
    WriteRegStr HKLM "${CLAU_DESINSTALLA}" "DisplayVersion" "${VERSIO}"
    WriteRegStr HKLM "${CLAU_DESINSTALLA}" "Publisher" "The Xifrolet developers"
    WriteRegStr HKLM "${CLAU_DESINSTALLA}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${CLAU_DESINSTALLA}" "UninstallString" '"$INSTDIR\desinstalla.exe"'
    WriteRegStr HKLM "${CLAU_DESINSTALLA}" "QuietUninstallString" '"$INSTDIR\desinstalla.exe" /S'
    WriteRegDWORD HKLM "${CLAU_DESINSTALLA}" "EstimatedSize" ${MIDA_KB}
    WriteRegDWORD HKLM "${CLAU_DESINSTALLA}" "NoModify" 1
    WriteRegDWORD HKLM "${CLAU_DESINSTALLA}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes: the folder may hold the user's own
; files, or be a folder they chose that held others already.
Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\Xifrolet.lnk"
    !include "${DESINSTALLA}"
    Delete "$INSTDIR\desinstalla.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${CLAU_DESINSTALLA}"
SectionEnd
