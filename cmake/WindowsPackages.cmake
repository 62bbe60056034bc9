# The Windows packages, made by cpack in a Windows build folder:
#   tumblex-VERSION-win64.zip        the program, its licence and a read-me
#   tumblex-VERSION-win64-setup.exe  a 64-bit NSIS installer of the same files
# They replace the Debian package of a Linux build.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME tumblex-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_VENDOR ${TUMBLEX_MAKER})
set(CPACK_PACKAGE_INSTALL_DIRECTORY "The Tumblex")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "The Tumblex")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# The files stand at the top of the ZIP's one folder and of the installation.
set(CPACK_PACKAGING_INSTALL_PREFIX "")

# The installer: under Program Files (not the 32-bit one), a Start-menu
# entry, and an entry in Add/Remove Programs with the program's own icon.
set(CPACK_NSIS_PACKAGE_NAME "The Tumblex")
set(CPACK_NSIS_DISPLAY_NAME "The Tumblex")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_PACKAGE_EXECUTABLES tumblex "The Tumblex")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME tumblex.exe)
set(CPACK_NSIS_MUI_ICON ${TUMBLEX_ICO})
set(CPACK_NSIS_MUI_UNIICON ${TUMBLEX_ICO})
set(CPACK_NSIS_URL_INFO_ABOUT ${CPACK_PACKAGE_HOMEPAGE_URL})
set(CPACK_NSIS_CONTACT tumblex@example.org)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)

# CPack's own NSIS script makes a 32-bit installer, which a 64-bit-only
# Windows (or Wine) runs to no effect. Its copy here, made from the
# template of the CMake at hand, targets 64-bit Windows.
set(nsis_template ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
if(NOT EXISTS ${nsis_template})
    set(nsis_template ${CMAKE_ROOT}/Modules/NSIS.template.in)
endif()
file(READ ${nsis_template} template)
# It stores no file's date either, which would be the time of the packaging
# for the files CPack writes itself: the installed files take the
# installation's time.
string(REPLACE ";--------------------------------\n; You must define these values"
    "  Target amd64-unicode\n  SetDateSave off\n\n;--------------------------------\n; You must define these values"
    template "${template}")
# Its uninstaller runs as a copy of itself, started by the one in the
# installation folder, which it can delete only once that one has ended: it
# tries for up to ten seconds. (Deleted at once, a file still in use would
# stay behind, and with it the folder.)
set(delete_uninstaller [[  Delete "$INSTDIR\@CPACK_NSIS_UNINSTALL_NAME@.exe"]])
string(REPLACE "${delete_uninstaller}" [[  StrCpy $R9 0
  uninstallerDeleteLoop:
    Delete "$INSTDIR\@CPACK_NSIS_UNINSTALL_NAME@.exe"
    IfFileExists "$INSTDIR\@CPACK_NSIS_UNINSTALL_NAME@.exe" 0 uninstallerDeleted
    IntOp $R9 $R9 + 1
    IntCmp $R9 100 uninstallerDeleted
    Sleep 100
    Goto uninstallerDeleteLoop
  uninstallerDeleted:]] template "${template}")
# And it leaves the maker's own key once it is empty.
set(vendor_key [[DeleteRegKey /ifempty SHCTX "Software\@CPACK_PACKAGE_VENDOR@\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@"]])
string(REPLACE "${vendor_key}" "${vendor_key}\n  DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\"" template "${template}")
if(NOT template MATCHES "Target amd64-unicode" OR NOT template MATCHES "uninstallerDeleted:"
   OR NOT template MATCHES "DeleteRegKey /ifempty SHCTX \"Software\\\\@CPACK_PACKAGE_VENDOR@\"")
    message(FATAL_ERROR "${nsis_template} is not laid out as expected: the installer would be a 32-bit one, or leave a file or key behind")
endif()

# The installer in the user's language: English and the program's languages,
# chosen by Windows' display language as the installer starts (NSIS does so
# when no dialog asks for the language). NSIS's language files, through its
# Modern UI 2, have the texts of its pages; translations/installer.txt has
# the few that the script adds. Each replacement below is checked, so that a
# template laid out otherwise stops the build rather than leave an English
# text in the installer.
function(tumblex_replace_in_template what old new)
    string(FIND "${template}" "${old}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${nsis_template} is not laid out as expected: ${what} is not where it was")
    endif()
    string(REPLACE "${old}" "${new}" replaced "${template}")
    set(template "${replaced}" PARENT_SCOPE)
endfunction()

# The page of install options has English texts alone; it shows only when
# the installer offers to add the program to the PATH.
if(CPACK_NSIS_MODIFY_PATH)
    message(FATAL_ERROR "CPACK_NSIS_MODIFY_PATH shows the install options page, which has no translations")
endif()
tumblex_replace_in_template("the Modern UI" [[!include "MUI.nsh"]]
    "!include \"MUI2.nsh\"\n  !include \"InstallOptions.nsh\"")
string(REGEX REPLACE "MUI_INSTALLOPTIONS_(READ|DISPLAY|EXTRACT) " "INSTALLOPTIONS_\\1 " template "${template}")
tumblex_replace_in_template("the install options' reservation" "!insertmacro MUI_RESERVEFILE_INSTALLOPTIONS"
    "ReserveFile /plugin InstallOptions.dll")

tumblex_replace_in_template("the question before uninstalling an earlier version"
    [["@CPACK_NSIS_PACKAGE_NAME@ is already installed. $\n$\nDo you want to uninstall the old version before installing the new one?"]]
    [["$(TumblexInstalled)"]])
tumblex_replace_in_template("the message of a failed uninstall" [["Uninstall failed."]] [["$(TumblexFailed)"]])
tumblex_replace_in_template("the details line of a registry entry" [[DetailPrint "Set install registry entry: '$1' to '$0'"]]
    [[DetailPrint "$(TumblexRegistry)"]])
# The uninstaller's shortcut has the name of the installation's language,
# kept for the uninstaller, which may run in another.
tumblex_replace_in_template("the uninstaller's shortcut" [["$SMPROGRAMS\$STARTMENU_FOLDER\Uninstall.lnk"]]
    [["$SMPROGRAMS\$STARTMENU_FOLDER\$(TumblexShortcut).lnk"]])
set(start_menu_entry "  Push \"StartMenu\"\n  Push \"$STARTMENU_FOLDER\"\n  Call ConditionalAddToRegistry\n")
tumblex_replace_in_template("the Start menu's entry in the registry" "${start_menu_entry}"
    "${start_menu_entry}  Push \"UninstallShortcut\"\n  Push \"$(TumblexShortcut)\"\n  Call ConditionalAddToRegistry\n")
tumblex_replace_in_template("the variables" "  Var START_MENU\n" "  Var START_MENU\n  Var UNINSTALL_SHORTCUT\n")
set(read_start_menu [[  ReadRegStr $START_MENU SHCTX \
   "Software\Microsoft\Windows\CurrentVersion\Uninstall\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@" "StartMenu"
]])
set(read_uninstall_shortcut [[  ReadRegStr $UNINSTALL_SHORTCUT SHCTX \
   "Software\Microsoft\Windows\CurrentVersion\Uninstall\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@" "UninstallShortcut"
]])
tumblex_replace_in_template("the uninstaller's reading of the Start menu folder" "${read_start_menu}"
    "${read_start_menu}${read_uninstall_shortcut}")
tumblex_replace_in_template("the uninstaller's removal of its shortcut" [[Delete "$SMPROGRAMS\$MUI_TEMP\Uninstall.lnk"]]
    [[Delete "$SMPROGRAMS\$MUI_TEMP\$UNINSTALL_SHORTCUT.lnk"]])

include(${CMAKE_CURRENT_LIST_DIR}/InstallerTexts.cmake)
tumblex_installer_languages(${PROJECT_SOURCE_DIR}/translations/installer.txt "en;${TUMBLEX_LANGUAGES}" languages_code)
string(REGEX MATCH "\n  !insertmacro MUI_LANGUAGE \"English\"[^\n]*\n(  !insertmacro MUI_LANGUAGE \"[A-Za-z]+\"\n)+"
    template_languages "${template}")
if(template_languages STREQUAL "")
    message(FATAL_ERROR "${nsis_template} is not laid out as expected: its list of languages is not where it was")
endif()
# After the texts: the English strings hold the texts replaced above.
tumblex_replace_in_template("the list of languages" "${template_languages}" "\n${languages_code}")
if(template MATCHES "Uninstall\\.lnk|MUI_INSTALLOPTIONS|MUI_LANGUAGE \"Afrikaans\"")
    message(FATAL_ERROR "${nsis_template} is not laid out as expected: an English shortcut, MUI 1 or NSIS's every language remains")
endif()
file(WRITE ${PROJECT_BINARY_DIR}/nsis/NSIS.template.in "${template}")
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_BINARY_DIR}/nsis)

# The same bytes from the same source: each packaged file carries the
# source's date, and the ZIP's members are put in order with the source's
# date and no time zone or owner.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CPackWindows.cmake CONTENT [[
set(ENV{SOURCE_DATE_EPOCH} @TUMBLEX_SOURCE_DATE_EPOCH@)
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_FILE_NAME}-setup)
endif()
]] @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackWindows.cmake)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CPackSourceDates.cmake CONTENT [[
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
execute_process(COMMAND touch -h -d @@TUMBLEX_SOURCE_DATE_EPOCH@ ${staged} COMMAND_ERROR_IS_FATAL ANY)
]] @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_BINARY_DIR}/CPackSourceDates.cmake)
if(TUMBLEX_STRIP_NONDETERMINISM)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CPackNormaliseZip.cmake CONTENT [[
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.zip$")
        execute_process(COMMAND "@TUMBLEX_STRIP_NONDETERMINISM@" --type zip
            --timestamp @TUMBLEX_SOURCE_DATE_EPOCH@ "${package}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
]] @ONLY)
    set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_BINARY_DIR}/CPackNormaliseZip.cmake)
else()
    set(CPACK_POST_BUILD_SCRIPTS "")
    message(STATUS "strip-nondeterminism not found: the ZIP's members will carry the build's time zone")
endif()
