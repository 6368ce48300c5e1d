# folionix.exe takes every DLL from the system folder. Windows takes a KnownDLL from there
# always, but looks for any other DLL a program imports in the program's own folder first, before
# a line of the program has run. So those DLLs are delay-loaded: each is loaded at its first call,
# after src/platform/DllSearch_win.cpp has limited the search to the system folder.

add_library(folionix_dll_search OBJECT ${CMAKE_SOURCE_DIR}/src/platform/DllSearch_win.cpp)
set_target_properties(folionix_dll_search PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
folionix_strict(folionix_dll_search)
target_link_libraries(folionix PRIVATE folionix_dll_search)

# The DLLs the program uses that are not KnownDLLs; after each link, KnownDllsOnly.cmake fails
# the build when the program imports one more. A DLL listed here must not be called with a
# floating-point argument: the thunks binutils 2.40 makes keep rcx, rdx, r8 and r9 across the
# load, not xmm0-xmm3 (none of the functions the program calls in these takes one).
set(FOLIONIX_DELAY_LOADED authz d3d11 d3d9 dwmapi dxgi netapi32 userenv uxtheme version winmm wtsapi32)

# For each, a delay-import library of every function its import library names, under the import
# library's own name: Qt's targets ask for -l<name>, and the linker looks in this folder first.
set(delay_folder ${CMAKE_BINARY_DIR}/delay-load)
set(delay_libraries)
foreach(dll IN LISTS FOLIONIX_DELAY_LOADED)
    find_library(FOLIONIX_IMPORT_${dll} NAMES ${dll} REQUIRED)
    set(delay_library ${delay_folder}/lib${dll}.a)
    add_custom_command(OUTPUT ${delay_library}
        COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DDLLTOOL=${CMAKE_DLLTOOL}
                -DIMPORT_LIBRARY=${FOLIONIX_IMPORT_${dll}} -DDLL=${dll}.dll -DOUTPUT=${delay_library}
                -P ${CMAKE_SOURCE_DIR}/cmake/DelayLib.cmake
        DEPENDS ${FOLIONIX_IMPORT_${dll}} ${CMAKE_SOURCE_DIR}/cmake/DelayLib.cmake
        COMMENT "Delay-import library for ${dll}.dll" VERBATIM)
    list(APPEND delay_libraries ${delay_library})
endforeach()
# The library of a DLL no longer listed would still be found first.
file(GLOB delay_found ${delay_folder}/lib*.a)
foreach(found IN LISTS delay_found)
    if(NOT found IN_LIST delay_libraries)
        file(REMOVE ${found} ${found}.def)
    endif()
endforeach()
add_custom_target(folionix_delay_libraries DEPENDS ${delay_libraries})
add_dependencies(folionix folionix_delay_libraries)
# Named relative to the folder the link runs in: the linker orders the import tables by the
# libraries' paths, so a path of this build folder would give each folder a different program.
if(CMAKE_GENERATOR MATCHES "Ninja")
    target_link_options(folionix BEFORE PRIVATE -Ldelay-load)
else()
    target_link_directories(folionix BEFORE PRIVATE ${delay_folder})
endif()
# Linked again when a library changes, or the list.
file(CONFIGURE OUTPUT ${delay_folder}/delay-loaded.txt CONTENT "${FOLIONIX_DELAY_LOADED}\n")
set_property(TARGET folionix APPEND PROPERTY LINK_DEPENDS ${delay_libraries} ${delay_folder}/delay-loaded.txt)

add_custom_command(TARGET folionix POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DPROGRAM=$<TARGET_FILE:folionix>
            -P ${CMAKE_SOURCE_DIR}/cmake/KnownDllsOnly.cmake
    VERBATIM)
