# Fails the build, and removes the program so that the next build links it again, when the
# program imports a DLL that Windows would look for in the program's own folder first: one that
# is neither a KnownDLL nor an API set (api-ms-win-..., names the loader maps to system DLLs).
# Such a DLL belongs in FOLIONIX_DELAY_LOADED (cmake/DelayLoad.cmake).
#   cmake -DOBJDUMP=<objdump> -DPROGRAM=<program.exe> -P KnownDllsOnly.cmake
cmake_minimum_required(VERSION 3.22)

# Windows 10's and 11's KnownDLLs.
set(known advapi32 clbcatq combase comdlg32 coml2 difxapi gdi32 gdiplus imagehlp imm32 kernel32
          msctf msvcrt normaliz nsi ole32 oleaut32 psapi rpcrt4 sechost setupapi shcore shell32
          shlwapi user32 wldap32 ws2_32)

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE dump ERROR_VARIABLE errors
    RESULT_VARIABLE failed)
string(REGEX MATCHALL "DLL Name: [^\n]+" entries "${dump}")
if(failed OR NOT entries)
    message(FATAL_ERROR "${OBJDUMP} named no DLL that ${PROGRAM} imports: ${errors}")
endif()
set(others)
foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^DLL Name: (.*)\\.[dD][lL][lL]$" "\\1" name "${entry}")
    string(TOLOWER "${name}" name)
    if(NOT name IN_LIST known AND NOT name MATCHES "^api-ms-win-")
        list(APPEND others ${name}.dll)
    endif()
endforeach()
if(others)
    file(REMOVE ${PROGRAM})
    list(JOIN others ", " others)
    message(FATAL_ERROR "${PROGRAM} imports DLLs that Windows would look for in the program's folder "
        "first (${others}): add them to FOLIONIX_DELAY_LOADED in cmake/DelayLoad.cmake")
endif()
