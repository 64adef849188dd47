// Linked into every sanitized program, and read by its runtime before the options in the environment.
//
// This compiler's runtime follows each thread's blocks of dynamic thread-local storage by guessing, from the 16 bytes
// before a block, where the C library's header for it lies. A block that the C library took from the sanitizer's own
// allocator at an address 16 past a page holds the allocator's header there instead, so the guess makes a range of
// terabytes that the leak check then reads and dies in ("Tracer caught signal 11"), at random, once a library loaded
// at run time such as the graphics driver gets storage of that kind. Without the guess, those blocks are still found,
// as the dynamic linker's allocations, and scanned as reachable.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
