#pragma once
// The window's events, turned into what the scene understands:
//   mouse buttons and motion  -> pointer down / up / move on the scene's InputSystem, at screen
//                                points (pixels, origin bottom-left)
//   minimised                 -> RaiseApplicationPause(true); restored -> RaiseApplicationPause(false)
//                                (the app stops game time in between, as a phone does)
//   focus lost / regained     -> RaiseApplicationFocus(false / true)
//   close                     -> quitRequested() (the app raises quit and flushes the store)
//   resized                   -> the display's size and plat::Screen follow
namespace plat {

class Display;
class Scene;

class WindowEvents {
public:
    explicit WindowEvents(Display& display) : display_(display) {}

    // Handles every event waiting.
    void Pump(Scene& scene);
    // Waits up to this long for an event (while minimised, instead of spinning).
    void Wait(int milliseconds);

    bool quitRequested() const { return quit_; }
    bool minimised() const { return minimised_; }

private:
    Display& display_;
    bool quit_ = false;
    bool minimised_ = false;
};

} // namespace plat
