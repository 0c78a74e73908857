; The Windows installer, made by makensis from the portable folder:
;   makensis -DVERSION=<x.y.z> -DSOURCE=<portable folder> -DICONE=<vorel.ico> -DSORTIE=<installer.exe>
;            -DCOPYRIGHT=<its line of LICENSE> vorel.nsi
; It installs into Program Files for all users, with a Start-menu entry and
; an entry in the installed programs. The template goes to modele\, not
; beside the program: each user's game is made from it in their
; %APPDATA%\vorel\vorel.mdb at their first start, and no uninstall touches it.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"
!include "x64.nsh"

!define CLE_DESINSTALLATION "Software\Microsoft\Windows\CurrentVersion\Uninstall\vorel"

Name "Vorel"
OutFile "${SORTIE}"
InstallDir "$PROGRAMFILES64\vorel"
RequestExecutionLevel admin
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1036 "ProductName" "Vorel"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "FileDescription" "Vorel ${VERSION}"
VIAddVersionKey /LANG=1036 "LegalCopyright" "${COPYRIGHT}"

!define MUI_ICON "${ICONE}"
!define MUI_UNICON "${ICONE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File /r /x vorel.mdb "${SOURCE}\*"
  SetOutPath "$INSTDIR\modele"
  File "${SOURCE}\vorel.mdb"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\desinstaller.exe"
  CreateShortcut "$SMPROGRAMS\Vorel.lnk" "$INSTDIR\vorel.exe" "" "$INSTDIR\vorel.exe" 0
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "DisplayName" "Vorel"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "DisplayIcon" "$INSTDIR\vorel.exe"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "Publisher" "vorel"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "UninstallString" '"$INSTDIR\desinstaller.exe"'
  WriteRegStr HKLM "${CLE_DESINSTALLATION}" "QuietUninstallString" '"$INSTDIR\desinstaller.exe" /S'
  WriteRegDWORD HKLM "${CLE_DESINSTALLATION}" "NoModify" 1
  WriteRegDWORD HKLM "${CLE_DESINSTALLATION}" "NoRepair" 1
SectionEnd

; The program's folder only: the users' games are in their %APPDATA%.
Section Uninstall
  Delete "$SMPROGRAMS\Vorel.lnk"
  DeleteRegKey HKLM "${CLE_DESINSTALLATION}"
  RMDir /r "$INSTDIR"
SectionEnd
