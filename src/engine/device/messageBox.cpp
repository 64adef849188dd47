/*
 * Shows an SDL message box without a parent window, and reports SDL's failure as false.
 */
#include "engine/device/messageBox.h"

#include <SDL.h>

namespace engine {

bool showMessageBox(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace engine
