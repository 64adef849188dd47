// The first page: the edition's name, in motion.
#pragma once

#include <memory>
#include <vector>

#include "shell/shell.h"

namespace levelselect {

/// The burst of zoom blur with which the spinner edition's logo answers a touch.
class LogoPulse {
public:
    void arm() { canPulseLogo = true; }
    /// Moves it on, and returns the blur from 0 to 1.
    double step(engine::Millis elapsed);

private:
    bool canPulseLogo = false;
    engine::Millis time{};
    double peak = 0.7;  ///< The first of a run is gentler than the rest.
};

class Logo {
public:
    virtual ~Logo() = default;
    virtual void update(engine::Millis elapsed) = 0;
};

/// The logo's largest pictures, for a screen before level select to hold, so that they are decoded by the time that
/// level select first draws them.
std::vector<engine::Picture> logoPictures(shell::Shell& shell);

std::unique_ptr<Logo> makeLogo(engine::Group& strip, shell::Shell& shell, const sheets::ImageSheet& sheet,
                               LogoPulse& pulse, engine::PointerListener<engine::TapEvent> onTap);

}  // namespace levelselect
