// The slider that sets the sensitivity, between a marker that bobs lazily and one that jitters.
#pragma once

#include "services/services.h"
#include "shell/shell.h"

namespace screens {

/// Where each marker is in its bob, in radians. The screen keeps them from one visit to the next.
struct MarkerPhases {
    double easy = 0;
    double hard = 0;
};

class SensitivitySlider {
public:
    /// `phases` must outlive the slider.
    SensitivitySlider(engine::Group& parent, shell::Shell& shell, services::Analytics& analytics, MarkerPhases& phases);

    /// Moves the knob sideways by that many units, as if it had been dragged there and let go.
    void nudge(double distance);
    /// One frame of the markers' bobbing, which the screen runs only while it is shown.
    void bobMarkers();

    [[nodiscard]] bool isDragged() const { return dragTouch.has_value(); }
    [[nodiscard]] engine::Vec2 knobPlace() const { return sliderKnob->position; }

private:
    struct Marker {
        engine::Ref<engine::Box> shape;
        double radiansPerFrame;
        double& phase;
    };

    void addMarker(const char* name, double x, engine::Colour colour, double radiansPerFrame, double& phase);
    static void place(const Marker& marker);
    bool sliderTouch(const engine::TouchEvent& touch);
    void moveKnobTo(double x);
    void applySensitivity();

    shell::Shell& shell;
    services::Analytics& analytics;
    engine::Owned<engine::Group> group;
    engine::Ref<engine::Image> sliderKnob;
    std::vector<Marker> markers;
    std::optional<int> dragTouch;
};

}  // namespace screens
