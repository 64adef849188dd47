// Linked into every sanitized program. A graphics driver keeps caches for the life of the process; were it unloaded
// before the leak check, they would show as leaks that no suppression could name.

extern "C" int dlclose(void* /*library*/) {
    return 0;
}
