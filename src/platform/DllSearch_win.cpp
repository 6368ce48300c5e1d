// Windows looks for a DLL that is not one of its KnownDLLs in the program's own folder first, so
// a dwmapi.dll beside folionix.exe on a shared folder or a USB stick would run as the reader.
// The build delay-loads every such DLL (cmake/DelayLoad.cmake); from here on, those loads and
// every later one search the system folder only.
#include <windows.h>

namespace {

// A TLS callback: Windows runs it once the DLLs the program imports (KnownDLLs all) are loaded,
// and before the program's entry point: before the C runtime starts, before any static
// initialiser (Qt's among them), so before the first call into a delay-loaded DLL.
void NTAPI searchSystemFolderOnly(PVOID, DWORD reason, PVOID)
{
    if (reason != DLL_PROCESS_ATTACH)
        return;
    // Never run with the program's folder searched.
    if (!SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32))
        TerminateProcess(GetCurrentProcess(), ERROR_DLL_INIT_FAILED);
}

} // namespace

extern "C" {

// The linker lists the .CRT$XL* callbacks by section name, and within one name the program's own
// objects ahead of the libraries: in XLB this one is the first to run.
__attribute__((used, section(".CRT$XLB"))) PIMAGE_TLS_CALLBACK folionix_search_system_folder_only =
    searchSystemFolderOnly;

// The program has a TLS directory, which lists the callbacks, only while _tls_used is linked in.
extern const IMAGE_TLS_DIRECTORY _tls_used;
__attribute__((used)) const void *const folionix_tls_directory = &_tls_used;

} // extern "C"
