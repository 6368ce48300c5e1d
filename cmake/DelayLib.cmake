# Makes the delay-import library of one DLL from its import library: every function the import
# library names, each loaded at its first call. A data export has no code to call and stays out.
#   cmake -DNM=<nm> -DDLLTOOL=<dlltool> -DIMPORT_LIBRARY=<libname.a> -DDLL=<name.dll>
#         -DOUTPUT=<delay library> -P DelayLib.cmake
cmake_minimum_required(VERSION 3.22)
execute_process(COMMAND ${NM} --defined-only ${IMPORT_LIBRARY}
    OUTPUT_VARIABLE symbols ERROR_VARIABLE errors RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${NM} could not read ${IMPORT_LIBRARY}: ${errors}")
endif()
# A function's entry has a jump to it in .text (T) beside its __imp_ pointer (I).
string(REGEX MATCHALL "\n[0-9a-fA-F]+ T [^\n]+" lines "\n${symbols}")
set(exports)
foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\n[0-9a-fA-F]+ T " "" name "${line}")
    string(APPEND exports "${name}\n")
endforeach()
if(NOT exports)
    message(FATAL_ERROR "${IMPORT_LIBRARY} names no function of ${DLL}")
endif()

get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
get_filename_component(name ${OUTPUT} NAME)
file(WRITE ${OUTPUT}.def "LIBRARY ${DLL}\nEXPORTS\n${exports}")
file(REMOVE ${OUTPUT})
# dlltool writes its temporary objects into the folder it runs in, and names its symbols after the
# output's path: given only the file's name, they do not carry the build folder.
execute_process(COMMAND ${DLLTOOL} --output-delaylib ${name} --def ${name}.def --dllname ${DLL}
    WORKING_DIRECTORY ${folder} ERROR_VARIABLE errors RESULT_VARIABLE failed)
if(failed OR NOT EXISTS ${OUTPUT})
    message(FATAL_ERROR "${DLLTOOL} could not make ${OUTPUT}: ${errors}")
endif()
