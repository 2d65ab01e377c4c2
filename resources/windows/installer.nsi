; The Windows installer of Hollowlight.scr, one for each architecture. Made by scripts/package,
; which defines:
;   SETTINGS  installer.nsh of a Windows build: the product, publisher, version, architecture
;             (BITS, 64 or 32), icon and the built Hollowlight.scr (BUILT_SCR)
;   OUTFILE   the installer to write
;   SCR       (optional) the Hollowlight.scr to pack instead of the built one: a signed copy
;   SIGN      (optional) a command that signs the file it is given in place, run on the
;             uninstaller that this script writes; its failure stops the build
;
; It puts Hollowlight.scr into the system folder of its architecture (a 32-bit installer on
; 64-bit Windows lands in SysWOW64 through the system's redirection), its uninstaller into a
; folder of its own under Program Files, and registers that under the machine's Uninstall key.
; Both run silently with /S.

!include "${SETTINGS}"
!ifndef SCR
    !define SCR "${BUILT_SCR}"
!endif
!ifdef SIGN
    !uninstfinalize '"${SIGN}" "%1"' = 0
!endif

Unicode true
!if ${BITS} == 64
    Target amd64-unicode
!else
    Target x86-unicode
!endif
SetCompressor /SOLID lzma
; The same build gives the same installer: no file's modification time is stored in it.
SetDateSave off
RequestExecutionLevel admin
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include x64.nsh

!define SCR_NAME "Hollowlight.scr"
!define UNINSTALLER "Uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define DESKTOP_KEY "Control Panel\Desktop"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
!if ${BITS} == 64
    InstallDir "$PROGRAMFILES64\${PRODUCT}"
    !define DISPLAY_NAME "${PRODUCT}"
!else
    InstallDir "$PROGRAMFILES32\${PRODUCT}"
    !define DISPLAY_NAME "${PRODUCT} (32-bit)"
!endif
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey ProductName "${PRODUCT}"
VIAddVersionKey ProductVersion "${VERSION}"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey CompanyName "${PUBLISHER}"
VIAddVersionKey FileDescription "${DISPLAY_NAME} screen saver setup"
VIAddVersionKey LegalCopyright "Copyright (C) ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Show ${PRODUCT} in the screen saver settings"
!define MUI_FINISHPAGE_RUN_FUNCTION OpenScreenSaverSettings
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The saver's real path, as the system and the screen-saver settings name it: a 32-bit process
; on 64-bit Windows sees SysWOW64 as $SYSDIR, and a path through $SYSDIR would name the 64-bit
; folder to everyone else.
!macro SaverPath un
    Function ${un}SaverPath
        !if ${BITS} == 32
            ${If} ${IsWow64}
                Push "$WINDIR\SysWOW64\${SCR_NAME}"
                Return
            ${EndIf}
        !endif
        Push "$SYSDIR\${SCR_NAME}"
    FunctionEnd
!macroend
!insertmacro SaverPath ""
!insertmacro SaverPath "un."

Section "${PRODUCT}"
    SetOutPath "$SYSDIR"
    File "/oname=${SCR_NAME}" "${SCR}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    SectionGetSize 0 $0
    Call SaverPath
    Pop $1
    WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayName "${DISPLAY_NAME}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" Publisher "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayIcon "$1"
    WriteRegStr HKLM "${UNINSTALL_KEY}" InstallLocation "$INSTDIR"
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" EstimatedSize $0
    WriteRegStr HKLM "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" QuietUninstallString '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" NoModify 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" NoRepair 1
SectionEnd

; What the Install action of a .scr runs: the settings open with the saver selected, and the
; user confirms or cancels there.
Function OpenScreenSaverSettings
    Call SaverPath
    Pop $0
    Exec '"$SYSDIR\rundll32.exe" desk.cpl,InstallScreenSaver $0'
FunctionEnd

; Clears the user's screen saver when it names the saver about to be removed, in any spelling
; of the same file (case, short name), so that the system does not point at a missing file.
Function un.ForgetSaverIfChosen
    Call un.SaverPath
    Pop $0
    ReadRegStr $1 HKCU "${DESKTOP_KEY}" SCRNSAVE.EXE
    ${If} $1 == ""
        Return
    ${EndIf}
    GetFullPathName /SHORT $2 "$0"
    GetFullPathName /SHORT $3 "$1"
    ; Short names exist only for existing files: without the saver, the text alone decides.
    ${If} $2 == ""
        StrCpy $2 $0
        StrCpy $3 $1
    ${EndIf}
    ${If} $3 == $2
        DeleteRegValue HKCU "${DESKTOP_KEY}" SCRNSAVE.EXE
    ${EndIf}
FunctionEnd

Section "Uninstall"
    Call un.ForgetSaverIfChosen
    Delete /REBOOTOK "$SYSDIR\${SCR_NAME}"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
SectionEnd
