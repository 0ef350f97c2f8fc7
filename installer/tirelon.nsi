; The Windows installer: Tirelon.exe in Program Files\Tirelon, a Start-menu
; shortcut and an entry in Add/Remove Programs.
;   makensis -DVERSION=1.0.0 -DPROGRAM=Tirelon.exe -DOUTFILE=Tirelon-1.0.0-setup.exe tirelon.nsi
; Silent with /S, as is the uninstaller.
Unicode true
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tirelon"

Name "Tirelon ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES\Tirelon"
RequestExecutionLevel admin

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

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
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Tirelon.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Tirelon.lnk"
  Delete "$INSTDIR\Tirelon.exe"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
