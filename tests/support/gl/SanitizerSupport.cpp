// Running the rendering tests under AddressSanitizer: Mesa's software driver and SDL's D-Bus link keep a
// few allocations for the life of the process. Their names are suppressed below; the driver is held
// loaded so its frames still have a name when the leak check runs at exit (Mesa unloads it with the
// display otherwise). Nothing here changes a run without the sanitizer.

#include <dlfcn.h>

#include <initializer_list>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libGLX_mesa.so\nleak:libdbus-1.so\nleak:libX11.so\n";
}

namespace {

struct KeepDriverLoaded {
    KeepDriverLoaded() {
        for (const char* path : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/dri/swrast_dri.so"})
            if (dlopen(path, RTLD_NOW | RTLD_NODELETE))
                return;
    }
} g_keepDriverLoaded;

}  // namespace
