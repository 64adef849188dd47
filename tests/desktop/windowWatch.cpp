/*
 * Asks the X server, over a connection of its own, to report what happens to the root window's
 * children, and answers from Xlib's queue of those reports. nextShown drops the events it passes
 * over, ends of windows included, so hasSeenEnd finds just the ends that are still in the queue.
 */
#include "desktop/windowWatch.h"

#include <stdexcept>

#include <X11/Xlib.h>
#include <poll.h>

namespace support {

WindowWatch::WindowWatch() : connection(XOpenDisplay(nullptr)) {
    if (!connection) throw std::runtime_error("cannot watch the display");
    XSelectInput(connection, DefaultRootWindow(connection), SubstructureNotifyMask);
    // Waits until the server has taken the request; otherwise a window shown straight after
    // construction could be missed.
    XSync(connection, False);
}

WindowWatch::~WindowWatch() {
    XCloseDisplay(connection);
}

unsigned long WindowWatch::nextShown(std::chrono::milliseconds limit) {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Xlib may already have read events off the socket, where poll can't see them, so its
        // queue is emptied before each wait.
        while (XPending(connection) > 0) {
            XEvent event;
            XNextEvent(connection, &event);
            if (event.type == MapNotify) return event.xmap.window;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
        pollfd waiting{.fd = ConnectionNumber(connection), .events = POLLIN};
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) != 1) return 0;
    }
}

std::string WindowWatch::titleOf(unsigned long window) const {
    // At four bytes to a unit, a longer title is cut after 1024 bytes.
    constexpr long longestTitle = 256;  // in 32-bit units
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* text = nullptr;
    const Atom name = XInternAtom(connection, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(connection, "UTF8_STRING", False);
    if (XGetWindowProperty(connection, window, name, 0, longestTitle, False, utf8, &type, &format, &count, &left,
                           &text) != Success ||
        !text) {
        return {};
    }
    std::string title(reinterpret_cast<const char*>(text), count);
    XFree(text);
    return title;
}

void WindowWatch::focus(unsigned long window) const {
    XSetInputFocus(connection, window, RevertToPointerRoot, CurrentTime);
    XSync(connection, False);
}

bool WindowWatch::hasSeenEnd(unsigned long window) {
    XSync(connection, False);
    // Takes each end that it looks at out of the queue, those of other windows too.
    for (XEvent event; XCheckTypedEvent(connection, DestroyNotify, &event);) {
        if (event.xdestroywindow.window == window) return true;
    }
    return false;
}

}  // namespace support
