; The Windows installer: Tirelon.exe in Program Files\Tirelon, a Start-menu
; shortcut and an entry in Add/Remove Programs, with the wizard's pages in
; Polish, as everything else the program shows.
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0.0 -DPROGRAM=Tirelon.exe -DOUTFILE=Tirelon-1.0.0-setup.exe tirelon.nsi
; Silent with /S, as is the uninstaller.
Unicode true
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tirelon"

Name "Tirelon ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES\Tirelon"
; A repeated install goes where the first one went, and so replaces it.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
; NSIS's own line at the foot of every page would be English.
BrandingText "Dulcimo"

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

Section
  ; The shortcut for every user, as the program is installed for all.
  SetShellVarContext all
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

; Only what the installer put there: a file of the user's in the folder
; keeps the folder too.
Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Tirelon.lnk"
  Delete "$INSTDIR\Tirelon.exe"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
