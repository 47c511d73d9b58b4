/*
 * Feeds SDL's window and mouse events to the scene, the input system, the audio output and the
 * screen size. Pump empties the queue on each call, converting mouse positions through ToScreen,
 * while Wait only sleeps until there is something to pump. Two flags outlast a call: one records a
 * request to quit, the other that the window is minimised.
 */
#include "platform/render/window_events.hpp"

#include <SDL.h>

#include "platform/audio/audio_output.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/display.hpp"
#include "platform/render/display_impl.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/screen.hpp"

namespace plat {
namespace {

// Window coordinates (points, y down) to screen points (pixels, y up); they differ on high-DPI screens.
Vec2 ToScreen(Display& display, int x, int y) {
    int w = 0, h = 0;
    SDL_GetWindowSize(display.impl().window, &w, &h);
    // A 800 x 600 window on a 1600 x 1200 pixel display has a ratio of 2, so a click at (100, 50)
    // becomes (200, 1100). A window size of zero falls back to a ratio of 1 instead of dividing by
    // it.
    const float sx = w > 0 ? static_cast<float>(display.width()) / static_cast<float>(w) : 1.f;
    const float sy = h > 0 ? static_cast<float>(display.height()) / static_cast<float>(h) : 1.f;
    return {static_cast<float>(x) * sx, static_cast<float>(display.height()) - static_cast<float>(y) * sy};
}

} // namespace

// Passing null leaves the event in the queue, so the next Pump still sees it.
void WindowEvents::Wait(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

void WindowEvents::Pump(Scene& scene) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        // Only sets the flag; the events still queued behind it are handled as usual.
        case SDL_QUIT: quit_ = true; break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                scene.Extension<InputSystem>().PointerDown(ToScreen(display_, e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                scene.Extension<InputSystem>().PointerUp(ToScreen(display_, e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            scene.Extension<InputSystem>().PointerMove(ToScreen(display_, e.motion.x, e.motion.y));
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
                // The flag makes pause and resume strictly alternate, even if SDL repeats an
                // event.
                if (!minimised_) {
                    minimised_ = true;
                    AudioOutput::Instance().SetPaused(true);
                    scene.RaiseApplicationPause(true);
                }
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
                // Any of these three events can be the first sign that the window is back, so the
                // first one resumes and the rest find the flag cleared. The window flag is checked
                // too, because such an event alone does not prove the window is no longer
                // minimised.
                if (minimised_ && !(SDL_GetWindowFlags(display_.impl().window) & SDL_WINDOW_MINIMIZED)) {
                    minimised_ = false;
                    AudioOutput::Instance().SetPaused(false);
                    scene.RaiseApplicationPause(false);
                }
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST: scene.RaiseApplicationFocus(false); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: scene.RaiseApplicationFocus(true); break;
            case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // The screen size is passed on only when RefreshSize returns true.
                if (display_.RefreshSize()) Screen::SetSize(display_.width(), display_.height());
                break;
            default: break;
            }
            break;
        default: break;
        }
    }
}

} // namespace plat
