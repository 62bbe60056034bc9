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
