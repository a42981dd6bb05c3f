; SPDX-FileCopyrightText: 2026 The Xifrolet developers
; SPDX-License-Identifier: GPL-3.0-or-later

; The Windows installer. The build's "instalador" target defines VERSIO,
; VERSIO_QUATRE (its four numbers), ARREL (the installed tree), ICONA,
; LLICENCIA, DESINSTALLA (the uninstaller's list of files), MIDA_KB and
; SORTIDA.
;
; It installs either for the user who runs it, with no administrator rights,
; into their own profile, menu and registry hive, or for everyone on the
; computer, into Program Files, the common menu and HKLM. A user without
; administrator rights gets the first and is never asked to elevate; an
; administrator chooses on a page. Silently, /S installs for the current user
; and /S /ALLUSERS for everyone.

; 64-bit, because the program is; NSIS's default stub is 32-bit.
Target amd64-unicode
SetCompressor /SOLID lzma
; Drawn at the screen's own scale: at 150 % Windows would otherwise blur the
; pages by stretching them.
ManifestDPIAware true

!define CLAU_DESINSTALLA "Software\Microsoft\Windows\CurrentVersion\Uninstall\Xifrolet"
; As Windows's list of installed programs and the file's properties name us.
!define EDITOR "Desenvolupadors de Xifrolet"

; "Highest" asks Windows for no more than the user has: a standard user is not
; prompted, an administrator's installer can write for everyone.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "Xifrolet"
; Installing again goes where the same kind of install went before.
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${CLAU_DESINSTALLA}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "Per instal·lar $(^Name) per a tothom en aquest ordinador cal ser administrador."
!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "LogicLib.nsh"

Name "Xifrolet"
OutFile "${SORTIDA}"
VIProductVersion "${VERSIO_QUATRE}"
VIAddVersionKey /LANG=1027 "ProductName" "Xifrolet"
VIAddVersionKey /LANG=1027 "ProductVersion" "${VERSIO}"
VIAddVersionKey /LANG=1027 "FileVersion" "${VERSIO}"
VIAddVersionKey /LANG=1027 "FileDescription" "Xifrolet ${VERSIO}: instal·lador"
VIAddVersionKey /LANG=1027 "CompanyName" "${EDITOR}"
; The version resource's own notice, not this file's: REUSE-IgnoreStart
VIAddVersionKey /LANG=1027 "LegalCopyright" "Copyright (C) 2026 The Xifrolet developers. GPL-3.0-or-later"
; REUSE-IgnoreEnd

!define MUI_ICON "${ICONA}"
!define MUI_UNICON "${ICONA}"
; Instead of the name and version of NSIS, under the pages.
BrandingText "$(^NameDA) ${VERSIO}"
; NSIS's "Mostra els detalls" fills its button to the edge at 150 %.
DetailsButtonText "&Detalls"

; Where NSIS's Catalan texts slip ("on instal·lar-hi", "instal·lar-lo" after
; "l'aplicació") or read as translated, the pages carry our own.

; The first page says what the program is, and that installing it needs no
; administrator: a family may not know either before it starts.
!define MUI_WELCOMEPAGE_TITLE "Us donem la benvinguda a la instal·lació de $(^NameDA)"
!define MUI_WELCOMEPAGE_TITLE_3LINES
!define MUI_WELCOMEPAGE_TEXT "$(^NameDA) és un programa amb què un infant practica les taules de multiplicar: escriu el resultat de cada multiplicació i el programa li diu tot seguit si l'ha encertada.$\r$\n$\r$\nInstal·lat «Només per a mi», queda a la vostra carpeta d'usuari i no cal tenir permisos d'administrador.$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME

; The GPL has no official Catalan text: the header says what it lets a family
; do, and a line above its English text why it is in English; that line has
; room for one more if a font is wider. The GPL binds only who passes the
; program on, so it asks for nobody's agreement: the page's button goes on
; like any other.
!define MUI_PAGE_HEADER_TEXT "Llicència"
!define MUI_PAGE_HEADER_SUBTEXT "$(^NameDA) és programari lliure: el podeu fer servir, copiar i compartir."
!define MUI_LICENSEPAGE_TEXT_TOP "La seva llicència, la GNU GPL, només té text oficial en anglès:"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "No cal acceptar-la per instal·lar $(^NameDA) ni per fer-lo servir: només posa condicions a qui el distribueix. $_CLICK"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LLICENCIA}"

!insertmacro MULTIUSER_PAGE_INSTALLMODE

!define MUI_PAGE_HEADER_TEXT "Carpeta d'instal·lació"
!define MUI_PAGE_HEADER_SUBTEXT "Trieu la carpeta on s'instal·larà $(^NameDA)."
!define MUI_DIRECTORYPAGE_TEXT_TOP "$(^NameDA) s'instal·larà a la carpeta següent. Per instal·lar-lo en una altra, feu clic a Navega i trieu-la. $_CLICK"
!insertmacro MUI_PAGE_DIRECTORY

!insertmacro MUI_PAGE_INSTFILES

!define MUI_FINISHPAGE_TITLE "$(^NameDA) ja és instal·lat"
!define MUI_FINISHPAGE_TEXT "El trobareu al menú Inici.$\r$\n$\r$\nFeu clic a Finalitza per tancar l'instal·lador."
!define MUI_FINISHPAGE_RUN "$INSTDIR\xifrolet.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Obre $(^NameDA)"
!insertmacro MUI_PAGE_FINISH

!define MUI_PAGE_HEADER_TEXT "Desinstal·lació de $(^NameDA)"
!define MUI_PAGE_HEADER_SUBTEXT "$(^NameDA) es traurà de l'ordinador."
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Es desinstal·larà $(^NameDA) d'aquesta carpeta. $_CLICK"
; NSIS's label for the folder, "S'està desinstal·lant de:", does not fit
; beside the folder's field.
!define MUI_UNCONFIRMPAGE_TEXT_LOCATION "Carpeta:"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; NSIS's Catalan texts lack the page of the two kinds of install.
!define MULTIUSER_TEXT_INSTALLMODE_TITLE "Per a qui s'instal·la"
!define MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "Trieu per a qui voleu instal·lar $(^NameDA)."
!define MULTIUSER_INNERTEXT_INSTALLMODE_TOP "Trieu si voleu instal·lar $(^NameDA) només per a vós, sense permisos d'administrador, o per a tothom que faci servir aquest ordinador. $(^ClickNext)"
!define MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "Només per a mi"
!define MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "Per a tothom en aquest ordinador"
!insertmacro MUI_LANGUAGE "Catalan"

; A folder given with /D stands: choosing the kind of install would replace it.
Function .onInit
    StrCpy $0 $INSTDIR
    !insertmacro MULTIUSER_INIT
    ${If} $0 != ""
        StrCpy $INSTDIR $0
    ${EndIf}
FunctionEnd

Section
    SetOutPath "$INSTDIR"
    File /r "${ARREL}/*"
    WriteUninstaller "$INSTDIR\desinstalla.exe"
    CreateShortCut "$SMPROGRAMS\Xifrolet.lnk" "$INSTDIR\xifrolet.exe" "" "$INSTDIR\xifrolet.exe" 0

    ; SHCTX is HKLM for everyone's install and HKCU for one user's.
    WriteRegStr SHCTX "${CLAU_DESINSTALLA}" "DisplayName" "Xifrolet"
    WriteRegStr SHCTX "${CLAU_DESINSTALLA}" "DisplayIcon" "$INSTDIR\xifrolet.exe,0"
    WriteRegStr SHCTX "${CLAU_DESINSTALLA}" "DisplayVersion" "${VERSIO}"
    WriteRegStr SHCTX "${CLAU_DESINSTALLA}" "Publisher" "${EDITOR}"
    WriteRegStr SHCTX "${CLAU_DESINSTALLA}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${CLAU_DESINSTALLA}" "UninstallString" '"$INSTDIR\desinstalla.exe"'
    WriteRegStr SHCTX "${CLAU_DESINSTALLA}" "QuietUninstallString" '"$INSTDIR\desinstalla.exe" /S'
    WriteRegDWORD SHCTX "${CLAU_DESINSTALLA}" "EstimatedSize" ${MIDA_KB}
    WriteRegDWORD SHCTX "${CLAU_DESINSTALLA}" "NoModify" 1
    WriteRegDWORD SHCTX "${CLAU_DESINSTALLA}" "NoRepair" 1
SectionEnd

; The uninstaller's own folder, and whether the uninstall entry in the
; current hive (SHCTX) is this install's.
Var Carpeta
Var EsLaSeva

; The uninstaller removes the install it sits in, whatever the command line
; says: the one for everyone when HKLM's entry names its folder, otherwise
; one user's. Only what that install put there goes.
Function un.onInit
    StrCpy $Carpeta $INSTDIR
    !insertmacro MULTIUSER_UNINIT
    ReadRegStr $0 HKLM "${CLAU_DESINSTALLA}" "InstallLocation"
    ${If} $0 == $Carpeta
        ${If} $MultiUser.Privileges != "Admin"
        ${AndIf} $MultiUser.Privileges != "Power"
            MessageBox MB_OK|MB_ICONSTOP "Per desinstal·lar $(^Name), que és instal·lat per a tothom en aquest ordinador, cal ser administrador." /SD IDOK
            Quit
        ${EndIf}
        Call un.MultiUser.InstallMode.AllUsers
    ${Else}
        Call un.MultiUser.InstallMode.CurrentUser
    ${EndIf}
    StrCpy $INSTDIR $Carpeta
    ReadRegStr $0 SHCTX "${CLAU_DESINSTALLA}" "InstallLocation"
    ${If} $0 == $INSTDIR
        StrCpy $EsLaSeva 1
    ${EndIf}
FunctionEnd

; The folder may hold the user's own files, or be a folder they chose that
; held others already; the menu entry and the registry key may be another
; install's of the same kind, in another folder.
Section "Uninstall"
    !include "${DESINSTALLA}"
    Delete "$INSTDIR\desinstalla.exe"
    RMDir "$INSTDIR"
    ${If} $EsLaSeva == 1
        Delete "$SMPROGRAMS\Xifrolet.lnk"
        DeleteRegKey SHCTX "${CLAU_DESINSTALLA}"
    ${EndIf}
SectionEnd
