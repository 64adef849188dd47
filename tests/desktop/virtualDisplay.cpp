/*
 * Runs an Xvfb server as a child process, and reads and drives its windows over one Xlib
 * connection. The server picks a free display number and writes it to a pipe; the constructor
 * waits for it, connects, and then sets DISPLAY, so programs to be shown here must start
 * afterwards. The error handler installed there holds for the whole process and ignores X errors,
 * so a window that has gone shows up as a zero or null result. Methods that send input or requests
 * flush the connection themselves, and return without waiting for the window to react.
 */
#include "desktop/virtualDisplay.h"

#include <array>
#include <chrono>
#include <csignal>
#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace support {
namespace {

/// Time enough for the server to start on a machine that is busy with many builds.
constexpr auto serverStartLimit = std::chrono::seconds(60);

/// Waits for the line in which the server names its display, and returns the number in it.
std::string readDisplayNumber(int pipe) {
    std::string line;
    const auto giveUp = std::chrono::steady_clock::now() + serverStartLimit;
    // One byte is read at a time, and the time left is worked out anew for each, so the limit
    // covers the whole line. The number "99" arrives as "99\n" and is returned as "99". If the
    // server exits, read returns 0 and the missing line break leads to the exception.
    while (!line.ends_with('\n')) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
        pollfd waiting{.fd = pipe, .events = POLLIN};
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) != 1) break;
        char letter = 0;
        if (read(pipe, &letter, 1) != 1) break;
        line += letter;
    }
    if (!line.ends_with('\n')) throw std::runtime_error("Xvfb named no display: is it installed?");
    line.pop_back();
    return line;
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) throw std::runtime_error("no pipe for Xvfb");
    // The server inherits the pipe's write end under the same descriptor number, so that number is
    // passed to it as text.
    const std::string writeEnd = std::to_string(pipe[1]);
    std::array<const char*, 10> arguments{"Xvfb",      "-displayfd", writeEnd.c_str(), "-screen", "0", "1280x800x24",
                                          "-nolisten", "tcp",        nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    // It complains of folders it can't own, which says nothing about the test.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failure = posix_spawnp(&server, "Xvfb", &actions, nullptr, const_cast<char**>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy closed, the server holds the write end, and its exit ends the wait in
    // readDisplayNumber at once instead of after the full limit.
    close(pipe[1]);
    if (failure != 0) {
        close(pipe[0]);
        throw std::runtime_error("cannot start Xvfb: is it installed?");
    }

    try {
        const std::string name = ":" + readDisplayNumber(pipe[0]);
        close(pipe[0]);
        connection = XOpenDisplay(name.c_str());
        int unused = 0;
        // Input is faked through the XTest extension, so a server without it is refused here. The
        // four numbers it reports are not needed.
        if (!connection || !XTestQueryExtension(connection, &unused, &unused, &unused, &unused)) {
            throw std::runtime_error(fmt::format("cannot use the display {} that Xvfb started", name));
        }
        // Set once the connection has worked, so a failed start leaves DISPLAY as it was.
        display.emplace("DISPLAY", name);
        // A window that closes as it is looked at would otherwise end the test: the call that meets it says so.
        XSetErrorHandler([](_XDisplay* /*connection*/, XErrorEvent* /*error*/) { return 0; });
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the server is stopped and
        // reaped here before the error goes on.
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
        throw;
    }
}

VirtualDisplay::~VirtualDisplay() {
    // DISPLAY is given up first, while the server still runs. The connection closes before the
    // server is stopped, because Xlib ends the whole process when it finds its server gone.
    display.reset();
    XCloseDisplay(connection);
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

unsigned long VirtualDisplay::findWindow(const std::string& title) const {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // Lists the root's direct children, which is where top-level windows are as long as no window
    // manager puts them into frames of its own.
    XQueryTree(connection, DefaultRootWindow(connection), &root, &parent, &children, &count);
    Window found = 0;
    for (unsigned int child = 0; child < count && !found; ++child) {
        XWindowAttributes attributes;
        char* name = nullptr;
        // The call returns 0 for a window that closed after the list was made. IsViewable leaves
        // out windows that are not mapped, such as hidden helper windows with the same title.
        if (!XGetWindowAttributes(connection, children[child], &attributes) || attributes.map_state != IsViewable) {
            continue;
        }
        // Xlib allocates the name, so it is freed whether or not it matches. The list of children
        // is freed after the loop for the same reason.
        if (XFetchName(connection, children[child], &name) && name) {
            if (title == name) found = children[child];
            XFree(name);
        }
    }
    if (children) XFree(children);
    return found;
}

engine::Vec2 VirtualDisplay::originOf(unsigned long window) const {
    int x = 0;
    int y = 0;
    Window child = 0;
    // Translates the window's own point (0, 0) into the root window's coordinates, which are the
    // screen's pixels.
    XTranslateCoordinates(connection, window, DefaultRootWindow(connection), 0, 0, &x, &y, &child);
    return {static_cast<double>(x), static_cast<double>(y)};
}

engine::Bitmap VirtualDisplay::picture(unsigned long window) const {
    // Zeroed so that a window that has gone gives a size of 0 by 0 rather than stray values.
    XWindowAttributes attributes{};
    XGetWindowAttributes(connection, window, &attributes);
    const engine::PixelSize size{attributes.width, attributes.height};
    // Gives null when the window has closed, is not viewable or does not lie wholly on the screen.
    // GameProcess::windowPicture relies on the exception that follows.
    XImage* image = XGetImage(connection, window, 0, 0, size.width, size.height, AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("cannot read the window's picture");

    engine::Bitmap bitmap = engine::Bitmap::blank(size);
    // Advances by 4 bytes a pixel across row ends, so the bitmap's rows must follow each other
    // without padding.
    auto* out = bitmap.pixels.data();
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x, out += 4) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // The shifts fit the layout of the 24-bit screen asked for above, with red in the top
            // byte: 0x336699 becomes 51, 102, 153. A screen with other masks would need other
            // shifts.
            out[0] = static_cast<std::uint8_t>((pixel & image->red_mask) >> 16);
            out[1] = static_cast<std::uint8_t>((pixel & image->green_mask) >> 8);
            out[2] = static_cast<std::uint8_t>(pixel & image->blue_mask);
            out[3] = 255;
        }
    }
    XDestroyImage(image);
    return bitmap;
}

void VirtualDisplay::resize(unsigned long window, engine::PixelSize size) const {
    XResizeWindow(connection, window, size.width, size.height);
    // Xlib queues requests. No reply is awaited here, so without the flush the request could stay
    // in the queue.
    XFlush(connection);
}

void VirtualDisplay::askToClose(unsigned long window) const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    // This is the close request of the window manager conventions: the message type is
    // WM_PROTOCOLS, the first value names the protocol and the second is the time. Format 32 makes
    // the data five longs.
    event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask, the event goes to the client that created the window, whatever
    // events it has selected.
    XSendEvent(connection, window, False, NoEventMask, &event);
    XFlush(connection);
}

void VirtualDisplay::movePointer(engine::Vec2 pixel) const {
    // The -1 stands for the screen that the pointer is on. Positions are rounded to the nearest
    // pixel, so 10.6 becomes 11.
    XTestFakeMotionEvent(connection, -1, static_cast<int>(std::lround(pixel.x)), static_cast<int>(std::lround(pixel.y)),
                         CurrentTime);
    XFlush(connection);
}

void VirtualDisplay::holdButton(bool isDown) const {
    // The button stays down until a second call with false, so a click takes two calls and a drag
    // has movePointer between them.
    XTestFakeButtonEvent(connection, Button1, isDown ? True : False, CurrentTime);
    XFlush(connection);
}

void VirtualDisplay::holdKey(const std::string& name, bool isDown) const {
    // An unknown name becomes no keysym, and that has no key code, so both failures arrive as 0.
    // The code stands for the key itself, without Shift: on a usual layout "A" presses the same
    // key as "a".
    const KeyCode key = XKeysymToKeycode(connection, XStringToKeysym(name.c_str()));
    if (key == 0) throw std::invalid_argument(fmt::format("X knows no key named \"{}\"", name));
    XTestFakeKeyEvent(connection, key, isDown ? True : False, CurrentTime);
    XFlush(connection);
}

}  // namespace support
