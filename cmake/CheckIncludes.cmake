# Run by the build (cmake -DSOURCE_DIR=<src> -P CheckIncludes.cmake): fails when a file includes a header
# across the lines between the program's parts. The platform includes only the platform; each subsystem
# includes the platform, the shell and what it names below; no tab or panel includes another's header;
# only the frame (app/) includes them all.

# Folder prefix, then the patterns (regular expressions on the include path) it may include besides its own
# folder. The longest matching prefix applies.
set(rules
    "platform/|^platform/"
    "lookup/|^platform/|^lookup/[^/]+$"
    "shell/|^platform/|^lookup/[^/]+$"
    "quotation/model/|^platform/|^shell/"
    "quotation/|^platform/|^shell/|^quotation/model/|^lookup/[^/]+$"
    "printing/|^platform/|^shell/|^quotation/model/|^printing/"
    "masters/|^platform/|^shell/|^lookup/[^/]+$"
    "layouts/|^platform/|^shell/|^printing/"
    "conversion/|^platform/|^shell/"
    "app/|.*")
# Headers of the tabs and panels the frame owns; only their own files include them.
set(tabs quotation/QuotationTab quotation/HistoryTab shell/SettingsTab printing/PrintPanel)

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(failures "")
foreach(source ${sources})
    set(best "")
    set(allowed "")
    foreach(rule ${rules})
        string(REPLACE "|" ";" parts "${rule}")
        list(POP_FRONT parts prefix)
        string(FIND "${source}" "${prefix}" at)
        string(LENGTH "${prefix}" length)
        string(LENGTH "${best}" bestLength)
        if(at EQUAL 0 AND length GREATER bestLength)
            set(best "${prefix}")
            set(allowed ${parts})
        endif()
    endforeach()
    if(best STREQUAL "")
        continue()
    endif()
    get_filename_component(folder "${source}" DIRECTORY)
    get_filename_component(name "${source}" NAME_WE)
    # UTF-8: without it a Japanese file name ends the line read.
    file(STRINGS "${SOURCE_DIR}/${source}" lines ENCODING UTF-8 REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
        if(NOT included MATCHES "/")
            set(included "${folder}/${included}")
        endif()
        set(ok FALSE)
        string(FIND "${included}" "${best}" inOwn)
        if(inOwn EQUAL 0)
            set(ok TRUE)
        endif()
        foreach(pattern ${allowed})
            if(included MATCHES "${pattern}")
                set(ok TRUE)
            endif()
        endforeach()
        if(NOT best STREQUAL "app/")
            foreach(tab ${tabs})
                get_filename_component(tabName "${tab}" NAME)
                if(included STREQUAL "${tab}.h" AND NOT name MATCHES "^${tabName}")
                    set(ok FALSE)
                endif()
            endforeach()
        endif()
        if(NOT ok)
            list(APPEND failures "src/${source} includes ${included}")
        endif()
    endforeach()
endforeach()
if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "Includes across the program's parts:\n  ${text}")
endif()
