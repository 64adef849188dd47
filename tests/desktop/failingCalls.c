// Preloaded into the game by the tests of its failures: makes one call of a function fail, or every call of some take
// longer, as a driver or a system at its limits would. Set by the environment:
//
//   FAILING_CALL     SDL_GL_MakeCurrent, SDL_GL_CreateContext or pthread_create
//   FAILING_AT       which of the calls counted fails, from 1; 1 when unset
//   FAILING_THREAD   "main" counts only the calls on the process's first thread, "other" only those on the rest
//   FAILING_CONTEXT  "none" counts only the calls of SDL_GL_MakeCurrent that release a context
//   FAILING_CALLER   counts only the calls made from a library whose path holds these letters
//   FAILING_ERROR    the error number that a failing pthread_create gives; EAGAIN when unset
//   SLOW_CALLS       glCompileShader, glLinkProgram or both, split by a comma: each call of these
//   SLOW_MS          takes this many milliseconds more
//   SLOW_THREAD      "main" slows only the calls on the process's first thread, "other" only those on the rest
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static const char* failingCall;
static long failingAt = 1;
static const char* failingThread;
static int isCountingReleasesOnly;
static const char* failingCaller;
static int failingError = EAGAIN;
static const char* slowCalls;
static long slowMs;
static const char* slowThread;
static atomic_long counted;

__attribute__((constructor)) static void readSettings(void) {
    failingCall = getenv("FAILING_CALL");
    if (getenv("FAILING_AT")) failingAt = atol(getenv("FAILING_AT"));
    failingThread = getenv("FAILING_THREAD");
    isCountingReleasesOnly = getenv("FAILING_CONTEXT") && strcmp(getenv("FAILING_CONTEXT"), "none") == 0;
    failingCaller = getenv("FAILING_CALLER");
    if (getenv("FAILING_ERROR")) failingError = atoi(getenv("FAILING_ERROR"));
    slowCalls = getenv("SLOW_CALLS");
    if (getenv("SLOW_MS")) slowMs = atol(getenv("SLOW_MS"));
    slowThread = getenv("SLOW_THREAD");
}

static void* original(const char* name) {
    return dlsym(RTLD_NEXT, name);
}

static int isOnThread(const char* thread) {
    if (!thread) return 1;
    const int isMain = gettid() == getpid();
    return strcmp(thread, "main") == 0 ? isMain : !isMain;
}

static int isCalledFrom(const char* library, const void* caller) {
    if (!library) return 1;
    Dl_info info;
    return dladdr(caller, &info) && info.dli_fname && strstr(info.dli_fname, library);
}

/// Counts the call when it is of those to count, and says whether it is the one to fail.
static int isFailing(const char* function, int isRelease, const void* caller) {
    if (!failingCall || strcmp(failingCall, function) != 0) return 0;
    if (!isOnThread(failingThread) || (isCountingReleasesOnly && !isRelease)) return 0;
    if (!isCalledFrom(failingCaller, caller)) return 0;
    return atomic_fetch_add(&counted, 1) + 1 == failingAt;
}

static void failInSdl(void) {
    int (*setError)(const char*, ...) = (int (*)(const char*, ...))dlsym(RTLD_DEFAULT, "SDL_SetError");
    if (setError) setError("the test made this call fail");
}

static void slowDown(const char* function) {
    if (!slowCalls || !strstr(slowCalls, function) || !isOnThread(slowThread)) return;
    const struct timespec delay = {slowMs / 1000, (slowMs % 1000) * 1000000};
    nanosleep(&delay, NULL);
}

int SDL_GL_MakeCurrent(void* window, void* context) {
    if (isFailing("SDL_GL_MakeCurrent", context == NULL, __builtin_return_address(0))) {
        failInSdl();
        return -1;
    }
    int (*call)(void*, void*) = (int (*)(void*, void*))original("SDL_GL_MakeCurrent");
    return call(window, context);
}

void* SDL_GL_CreateContext(void* window) {
    if (isFailing("SDL_GL_CreateContext", 0, __builtin_return_address(0))) {
        failInSdl();
        return NULL;
    }
    void* (*call)(void*) = (void* (*)(void*))original("SDL_GL_CreateContext");
    return call(window);
}

int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*), void* argument) {
    if (isFailing("pthread_create", 0, __builtin_return_address(0))) return failingError;
    int (*call)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*) =
        (int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*))original("pthread_create");
    return call(thread, attributes, start, argument);
}

void glCompileShader(unsigned shader) {
    slowDown("glCompileShader");
    void (*call)(unsigned) = (void (*)(unsigned))original("glCompileShader");
    call(shader);
}

void glLinkProgram(unsigned program) {
    slowDown("glLinkProgram");
    void (*call)(unsigned) = (void (*)(unsigned))original("glLinkProgram");
    call(program);
}
