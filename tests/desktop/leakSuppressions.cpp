// Read by the leak checker of the sanitized build, and unused elsewhere.
//
// The window system's video driver starts the session bus's client library, which loses a buffer of about 1 KB that
// nothing outside the library ever held, so no call of ours could free it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
