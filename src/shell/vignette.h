// The tinted glow round the edges of every screen.
#pragma once

#include "engine/display/group.h"

namespace shell {

struct Shell;

/// Always covers the whole window, whatever becomes of its size. A build without the vignette never shows it.
class Vignette {
public:
    /// It starts shown, in the edition's outline colour.
    Vignette(engine::Group& parent, Shell& shell, double alpha = 1);

    void show(bool isShown) { image->isVisible = isShown && isUsingVig; }

    engine::Owned<engine::Image> image;

private:
    bool isUsingVig;
    engine::Scope whileAlive;
};

}  // namespace shell
