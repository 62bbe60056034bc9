# The installer's languages for NSIS, from the translators' table of the
# installer's own texts (translations/installer.txt says how it is laid out).
#   tumblex_installer_languages(TABLE LANGUAGES OUTPUT)
# OUTPUT: NSIS script that loads NSIS's language file of each language, the
# first the installer's default, and defines each text as a language string
# Tumblex<Key> ($(TumblexShortcut), ...). The build stops with a message
# naming the language where the table lacks a text of it, or NSIS lacks its
# language file.

set(TUMBLEX_INSTALLER_KEYS shortcut installed failed registry)

# The folder of NSIS's language files, from makensis itself.
function(tumblex_nsis_language_folder output)
    find_program(TUMBLEX_MAKENSIS makensis)
    if(NOT TUMBLEX_MAKENSIS)
        set(${output} "" PARENT_SCOPE)
        return()
    endif()
    execute_process(COMMAND ${TUMBLEX_MAKENSIS} -HDRINFO OUTPUT_VARIABLE info ERROR_VARIABLE info)
    string(REGEX MATCH "NSISDIR=([^,\r\n]+)" found "${info}")
    set(${output} "${CMAKE_MATCH_1}/Contrib/Language files" PARENT_SCOPE)
endfunction()

# A text of the table as an NSIS string's content: its placeholders put in,
# and its line breaks, quotes and dollar signs as NSIS writes them.
function(tumblex_nsis_string key text output)
    string(REPLACE "$" "$$" text "${text}")
    string(REPLACE "\"" "$\\\"" text "${text}")
    string(REPLACE "\\n" "$\\n" text "${text}")
    if(key STREQUAL "installed")
        string(REPLACE "%1" "@CPACK_NSIS_PACKAGE_NAME@" text "${text}")
    elseif(key STREQUAL "registry")
        # The entry's name and value, as the script has them at that point.
        string(REPLACE "%1" "$1" text "${text}")
        string(REPLACE "%2" "$0" text "${text}")
    endif()
    set(${output} "${text}" PARENT_SCOPE)
endfunction()

function(tumblex_installer_languages table languages output)
    file(READ ${table} content)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
    # Each line a list element: the characters that CMake's lists give a
    # meaning are kept out of the way until a line's text is taken.
    string(REPLACE ";" "<semicolon>" content "${content}")
    string(REPLACE "[" "<open>" content "${content}")
    string(REPLACE "]" "<close>" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    foreach(line IN LISTS lines)
        if(line MATCHES "^([A-Za-z_]+)[ \t]+([a-z]+)[ \t]+(.+)$")
            set(text "${CMAKE_MATCH_3}")
            string(REPLACE "<semicolon>" ";" text "${text}")
            string(REPLACE "<open>" "[" text "${text}")
            string(REPLACE "<close>" "]" text "${text}")
            string(STRIP "${text}" text)
            set("text_${CMAKE_MATCH_1}_${CMAKE_MATCH_2}" "${text}")
        elseif(NOT line MATCHES "^(#.*|[ \t\r]*)$")
            message(FATAL_ERROR "${table}: a line is not LANGUAGE KEY TEXT: ${line}")
        endif()
    endforeach()

    tumblex_nsis_language_folder(nsis_languages)
    set(loads "")
    set(strings "")
    foreach(language IN LISTS languages)
        set(name "${text_${language}_nsis}")
        if(name STREQUAL "")
            message(FATAL_ERROR "${table} has no line \"${language} nsis\" naming NSIS's language file for ${language}")
        endif()
        if(nsis_languages AND NOT EXISTS "${nsis_languages}/${name}.nsh")
            message(FATAL_ERROR "NSIS has no language file ${name}.nsh for ${language} in ${nsis_languages}: "
                "the installer cannot speak it (the name of another file there, in the line \"${language} nsis\" "
                "of ${table}, or a newer nsis)")
        endif()
        string(APPEND loads "  !insertmacro MUI_LANGUAGE \"${name}\"\n")
        string(TOUPPER "${name}" id)
        foreach(key IN LISTS TUMBLEX_INSTALLER_KEYS)
            set(text "${text_${language}_${key}}")
            if(text STREQUAL "")
                message(FATAL_ERROR "${table} has no line \"${language} ${key}\": the installer's text in ${language}")
            endif()
            if(key STREQUAL "shortcut" AND text MATCHES "[\\/:*?\"<>|]")
                message(FATAL_ERROR "${table}: \"${language} shortcut\" names a file, which cannot hold \\ / : * ? \" < > |")
            endif()
            tumblex_nsis_string(${key} "${text}" text)
            string(SUBSTRING ${key} 0 1 initial)
            string(SUBSTRING ${key} 1 -1 rest)
            string(TOUPPER ${initial} initial)
            string(APPEND strings "  LangString Tumblex${initial}${rest} \${LANG_${id}} \"${text}\"\n")
        endforeach()
    endforeach()
    if(NOT nsis_languages)
        message(STATUS "makensis not found: NSIS's language files are not checked (apt-get install nsis)")
    endif()
    set(${output} "${loads}\n${strings}" PARENT_SCOPE)
endfunction()
