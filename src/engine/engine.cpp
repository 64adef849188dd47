/*
 * Passes time and events on to the app's parts, and settles the scenes after each, so that the
 * next one meets the scene it should.
 */
#include "engine/engine.h"

namespace engine {

Engine::Engine(ContentSettings settings, Device& device, const Outputs& outputs)
    : device(device),
      mixer(device.folders.resource, outputs.audio),
      display(clock, std::move(settings), device.folders.resource, outputs.pixels, outputs.willDraw),
      scenes(display) {}

void Engine::step(Millis elapsed) {
    if (suspended) return;
    network.poll();
    scenes.settle();
    clock.advance(elapsed);
    scenes.settle();
    mixer.advance(elapsed);
}

void Engine::send(const TouchEvent& event) {
    if (suspended) return;
    display.pointers.send(event);
    scenes.settle();
}

void Engine::send(SystemEvent event) {
    if (event == SystemEvent::suspend || event == SystemEvent::resume) {
        if (suspended == (event == SystemEvent::suspend)) return;
        suspended = !suspended;
        // Touches are dropped while suspended, releases among them, so one still held would
        // otherwise never end.
        display.pointers.cancelAll();
    }
    // The start event must find the first scene already current.
    scenes.settle();
    broadcast(events.system, event);
}

void Engine::resize(PixelSize pixels) {
    // The viewport divides by its pixels per unit, which a width or height of 0 would make 0.
    if (pixels == display.viewport.pixels || pixels.width < 1 || pixels.height < 1) return;
    display.viewport.pixels = pixels;
    broadcast(events.resize);
}

}  // namespace engine
