// The engine as an app sees it, and as a host drives it.
#pragma once

#include "engine/audio/mixer.h"
#include "engine/device/device.h"
#include "engine/display/display.h"
#include "engine/net/network.h"
#include "engine/scenes/sceneManager.h"

namespace engine {

/// How a host shows and sounds the app.
struct Outputs {
    PixelSize pixels;
    bool willDraw = false;
    AudioOutput audio = AudioOutput::silent;
};

class Engine {
public:
    Engine(ContentSettings settings, Device& device, const Outputs& outputs);

    /// One frame of everything but drawing. Does nothing while suspended.
    void step(Millis elapsed = frameLength);

    void send(const TouchEvent& event);
    void send(const KeyEvent& event) { broadcast(events.key, event); }
    void send(const AxisEvent& event) { broadcast(events.axis, event); }
    void send(const MouseEvent& event) { broadcast(events.mouse, event); }
    void send(const AccelerometerEvent& event) { broadcast(events.accelerometer, event); }
    /// A suspend while suspended, or a resume while running, is dropped.
    void send(SystemEvent event);
    void resize(PixelSize pixels);

    [[nodiscard]] bool isSuspended() const { return suspended; }

    Device& device;
    Clock clock;
    Events events;
    Mixer mixer;
    Network network;
    Display display;
    SceneManager scenes;

private:
    template <class... Event>
    void broadcast(const Signal<Event...>& signal, const Event&... event) {
        signal.emit(event...);
        scenes.settle();
    }

    bool suspended = false;
};

}  // namespace engine
