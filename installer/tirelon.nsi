; The Windows installer: Tirelon.exe in Program Files\Tirelon, a Start-menu
; shortcut and an entry in Add/Remove Programs, with the wizard's pages in
; Polish, as everything else the program shows.
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0.0 -DPROGRAM=Tirelon.exe -DICON=Tirelon.ico \
;            -DWELCOME=Welcome.bmp -DOUTFILE=Tirelon-1.0.0-setup.exe tirelon.nsi
; Silent with /S, as is the uninstaller.
Unicode true
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tirelon"

Name "Tirelon ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES\Tirelon"
; A repeated install goes where the first one went, and so replaces it.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
; NSIS's own line at the foot of every page would be English.
BrandingText "Dulcimo"
; Drawn sharp at any scaling, not stretched by the system.
ManifestDPIAware true

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WELCOME}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${WELCOME}"

!define MUI_ABORTWARNING
!define MUI_UNABORTWARNING

!define MUI_WELCOMEPAGE_TITLE "Witamy w instalatorze programu Tirelon ${VERSION}"
!define MUI_WELCOMEPAGE_TEXT "Tirelon oblicza, ile litrów wody mieści prostokątne akwarium: \
wystarczy podać jego długość, szerokość i wysokość w centymetrach.$\r$\n$\r$\n\
Ten kreator zainstaluje program Tirelon na Twoim komputerze.$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The progress page stays until "Dalej >", so that what was done can be read.
!define MUI_FINISHPAGE_NOAUTOCLOSE
!define MUI_FINISHPAGE_RUN "$INSTDIR\Tirelon.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Uruchom program Tirelon"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_UNFINISHPAGE_NOAUTOCLOSE
!insertmacro MUI_UNPAGE_FINISH

!insertmacro MUI_LANGUAGE "Polish"

; The installer's own file, in Polish as the program's; the uninstaller
; NSIS writes from it carries the same.
VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_POLISH} "CompanyName" "Dulcimo"
VIAddVersionKey /LANG=${LANG_POLISH} "FileDescription" "Instalator i deinstalator programu Tirelon"
VIAddVersionKey /LANG=${LANG_POLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_POLISH} "LegalCopyright" "© 2003 Dulcimo"
VIAddVersionKey /LANG=${LANG_POLISH} "ProductName" "Tirelon"
VIAddVersionKey /LANG=${LANG_POLISH} "ProductVersion" "${VERSION}"

; A running Tirelon.exe can be neither replaced nor removed: TEST sets $1 to
; "free" once it can be. Until then the user is asked to close it; cancelled,
; or silent, the install or uninstall ends with exit code 2, having changed
; nothing.
!macro UntilProgramIsFree TEST WORK
  ${Do}
    !insertmacro ${TEST}
    ${IfThen} $1 == "free" ${|} ${Break} ${|}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Program Tirelon jest uruchomiony. Zamknij go i wybierz \
„Ponów próbę” albo „Anuluj”, aby przerwać ${WORK}." /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Abort "Program Tirelon jest uruchomiony."
    retry:
  ${Loop}
!macroend

; Free where there is none yet, or where it opens for writing.
!macro ProgramWritable
  StrCpy $1 "free"
  ${If} ${FileExists} "$INSTDIR\Tirelon.exe"
    ClearErrors
    FileOpen $2 "$INSTDIR\Tirelon.exe" a
    ${If} ${Errors}
      StrCpy $1 ""
    ${Else}
      FileClose $2
    ${EndIf}
  ${EndIf}
!macroend

; Free once it is deleted.
!macro ProgramDeleted
  Delete "$INSTDIR\Tirelon.exe"
  StrCpy $1 "free"
  ${IfThen} ${FileExists} "$INSTDIR\Tirelon.exe" ${|} StrCpy $1 "" ${|}
!macroend

Section
  ; The shortcut for every user, as the program is installed for all.
  SetShellVarContext all
  !insertmacro UntilProgramIsFree ProgramWritable "instalację"

  ; The folders this install makes, counted from $INSTDIR up, for the
  ; uninstaller to remove; a repeated install in the same place made none
  ; and keeps the first one's count.
  StrCpy $3 0
  StrCpy $4 "$INSTDIR"
  ${Do}
    ${If} ${FileExists} "$4\*.*"
    ${OrIf} $4 == ""
      ${Break}
    ${EndIf}
    IntOp $3 $3 + 1
    ${GetParent} "$4" $4
  ${Loop}
  ReadRegStr $5 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $3 > 0
  ${OrIf} $5 != $INSTDIR
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "CreatedFolders" $3
  ${EndIf}

  SetOutPath "$INSTDIR"
  File "/oname=Tirelon.exe" "${PROGRAM}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortCut "$SMPROGRAMS\Tirelon.lnk" "$INSTDIR\Tirelon.exe"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Tirelon"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Dulcimo"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "https://www.dulcimo.example"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Tirelon.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; Windows lists the size in kilobytes.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Only what the installer put there: a file of the user's in a folder keeps
; that folder too. The program file goes first, so that while it stays the
; shortcut and the entry, through which it is removed, stay as well.
Section "Uninstall"
  SetShellVarContext all
  !insertmacro UntilProgramIsFree ProgramDeleted "deinstalację"
  Delete "$INSTDIR\Uninstall.exe"
  Delete "$SMPROGRAMS\Tirelon.lnk"
  ; An install made before the count was kept made only its own folder.
  ReadRegDWORD $3 HKLM "${UNINSTALL_KEY}" "CreatedFolders"
  ${If} $3 == ""
    StrCpy $3 1
  ${EndIf}
  RMDir "$INSTDIR"
  StrCpy $4 "$INSTDIR"
  ${For} $5 2 $3
    ${GetParent} "$4" $4
    RMDir "$4"
  ${Next}
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
