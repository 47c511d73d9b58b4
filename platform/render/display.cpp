/*
 * Opens an SDL renderer over a window or an in-memory surface and turns what was drawn into PNG
 * data. Both factories fill an Impl step by step and pass it to a Display only once a renderer
 * exists, so an early return lets the Impl destructor release whatever was already made. After
 * drawing, Present ends the frame and Read copies it into a Capture. The PNG writers work from
 * that capture alone and share one check of its size.
 */
#include "platform/render/display.hpp"

#include <SDL_image.h>

#include <cstdlib>
#include <cstring>

#include "platform/core/log.hpp"
#include "platform/render/display_impl.hpp"

namespace plat {
namespace {

// A variable that is set but empty counts as unset, so DISPLAY="" alone gives false.
bool HasDisplayEnvironment() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

bool IsHeadlessDriver(const char* driver) {
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

} // namespace

// The renderer goes before the surface or window it draws on, and the video subsystem goes last.
// Each step is guarded because a factory may give up with only some of these made.
Display::Impl::~Impl() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Display::~Display() = default;

std::unique_ptr<Display> Display::Offscreen(int width, int height) {
    auto impl = std::make_unique<Impl>();
    // A size below one pixel is raised to one: 0 by -5 becomes a 1 by 1 picture, which SurfaceOf
    // still accepts.
    impl->width = width < 1 ? 1 : width;
    impl->height = height < 1 ? 1 : height;
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, impl->width, impl->height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (impl->surface) impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    // One test covers both steps, since the renderer stays null when the surface could not be
    // made.
    if (!impl->renderer) {
        Log::Error("offscreen display: ", SDL_GetError());
        return nullptr;
    }
    // SDL renderers start with blending off, and translucent fills would then overwrite the pixels
    // beneath them.
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<Display>(new Display(std::move(impl)));
}

std::unique_ptr<Display> Display::Window(const std::string& title, int width, int height, std::string& error,
                                         bool onScreenlessDriver) {
    if (!onScreenlessDriver && !HasDisplayEnvironment()) {
        error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // Set only after SDL started, so every later early return gives back exactly the reference
    // taken here.
    impl->videoStarted = true;
    // SDL can start on such a driver even with DISPLAY set, for example when
    // SDL_VIDEODRIVER=dummy, and the window would then be visible nowhere.
    if (!onScreenlessDriver && IsHeadlessDriver(SDL_GetCurrentVideoDriver())) {
        error = std::string("no display: the video driver is ") + SDL_GetCurrentVideoDriver();
        return nullptr;
    }
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The fallback for machines without acceleration does not ask for vsync.
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
    auto display = std::unique_ptr<Display>(new Display(std::move(impl)));
    // The size is still 0 by 0 here. It comes from the renderer because a high-DPI window can have
    // more pixels than the width and height asked for.
    display->RefreshSize();
    return display;
}

bool Display::windowed() const { return impl_->window != nullptr; }
int Display::width() const { return impl_->width; }
int Display::height() const { return impl_->height; }

// A failed query or an empty size keeps the last good size and returns false. Going from 800x600
// to 1024x768 returns true once, and the next call returns false.
bool Display::RefreshSize() {
    if (!impl_->window) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(impl_->renderer, &w, &h) != 0 || w < 1 || h < 1) return false;
    const bool changed = w != impl_->width || h != impl_->height;
    impl_->width = w;
    impl_->height = h;
    return changed;
}

void Display::Present() {
    if (impl_->window) SDL_RenderPresent(impl_->renderer);
    else SDL_RenderFlush(impl_->renderer);
}

Capture Display::Read() const {
    Capture out;
    out.width = impl_->width;
    out.height = impl_->height;
    out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    // RGBA32 is the byte order R, G, B, A in memory on every platform, which is Rgba's layout.
    static_assert(sizeof(Rgba) == 4);
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), out.width * 4) != 0) {
        Log::Error("reading the frame back: ", SDL_GetError());
        // A failed read still returns a full-size capture, in opaque black, because a default Rgba
        // has alpha 255.
        out.pixels.assign(out.pixels.size(), Rgba{});
    }
    return out;
}

bool Display::SavePng(const std::string& path, std::string& error) const { return WritePng(Read(), path, error); }

namespace {

// A surface over the capture's pixels (SDL only reads them), or null with `error` set.
SDL_Surface* SurfaceOf(const Capture& capture, std::string& error) {
    // SDL reads by width, height and pitch and knows nothing of the vector's length, so a 4 by 3
    // capture must hold exactly 12 pixels.
    if (capture.width < 1 || capture.height < 1 || capture.pixels.size() != static_cast<size_t>(capture.width) * static_cast<size_t>(capture.height)) {
        error = "nothing to write";
        return nullptr;
    }
    // The cast drops a const that the API does not express.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(capture.pixels.data()), capture.width,
                                                              capture.height, 32, capture.width * 4, SDL_PIXELFORMAT_RGBA32);
    // The surface borrows the pixels: freeing it leaves them alone, and the capture must outlive
    // it.
    if (!surface) error = SDL_GetError();
    return surface;
}

// SDL expects the number of items written, not bytes: size 4 and count 10 append 40 bytes and
// return 10.
size_t AppendBytes(SDL_RWops* out, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(out->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

} // namespace

bool WritePng(const Capture& capture, const std::string& path, std::string& error) {
    SDL_Surface* surface = SurfaceOf(capture, error);
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) error = std::string("cannot write ") + path + ": " + IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

bool EncodePng(const Capture& capture, std::string& png, std::string& error) {
    SDL_Surface* surface = SurfaceOf(capture, error);
    if (!surface) return false;
    // Cleared only once the capture is accepted, so a refused capture leaves the caller's old
    // bytes in place.
    png.clear();
    SDL_RWops* out = SDL_AllocRW();
    bool ok = out != nullptr;
    if (ok) {
        out->type = SDL_RWOPS_UNKNOWN;
        // The stream can only be appended to: its size is unknown, seeking fails and reading
        // yields nothing.
        out->size = [](SDL_RWops*) -> Sint64 { return -1; };
        out->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
        out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        out->write = &AppendBytes;
        out->close = [](SDL_RWops* rw) {
            SDL_FreeRW(rw);
            return 0;
        };
        out->hidden.unknown.data1 = &png;
        // The final 1 hands the stream over to be closed by the call, which runs the close
        // callback above, so it is not freed again here.
        ok = IMG_SavePNG_RW(surface, out, 1) == 0;
    }
    if (!ok) error = std::string("cannot encode the picture: ") + (out ? IMG_GetError() : SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace plat
