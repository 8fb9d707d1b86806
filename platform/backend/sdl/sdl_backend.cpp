#include "backend/sdl/sdl_backend.h"

#include "backend/backend.h"
#include "backend/sdl/audio_sdl.h"
#include "backend/sdl/sdl_keys.h"
#include "kernel/clock.h"
#include "kernel/fatal.h"
#include "res/pictures.h"
#include "user/input.h"
#include "user/screen.h"
#include "user/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace w32::plat {
namespace {

class SdlBackend : public Backend {
  public:
    // The window opens at the first call that needs it, so a copy of the game
    // that ends at once (another copy runs) never shows one.
    void Open() {
        if (window_) return;
        const WindowClass* mainClass = MainWindowClass();
        if (mainClass) NameWindowClass(mainClass->name);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) NoDisplay();
        // Created at the desktop's size as well as full screen, so that it
        // covers the screen even where no window manager honours the request.
        SDL_DisplayMode desktop{};
        if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) {
            desktop.w = kScreenWidth;
            desktop.h = kScreenHeight;
        }
        window_ = SDL_CreateWindow("Orlemarch II", 0, 0, desktop.w, desktop.h,
                                   SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS);
        if (!window_) NoDisplay();
        if (mainClass) ShowIcon(mainClass->icon);
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) NoDisplay();
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     kScreenWidth, kScreenHeight);
        if (!texture_) NoDisplay();
    }

    ~SdlBackend() override {
        if (!window_) return;
        for (auto* c : cursors_)
            if (c) SDL_FreeCursor(c);
        SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    void Present(const Surface& screen) override {
        Open();
        UpdateTitle();
        SDL_UpdateTexture(texture_, nullptr, screen.pixels.data(),
                          screen.width * int(sizeof(std::uint32_t)));
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    void PumpEvents() override {
        Open();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            Queue(e);
    }

    void WaitForEvents(std::uint64_t deadline) override {
        Open();
        auto& clock = Clock::Get();
        if (clock.IsVirtual()) {
            if (deadline != Clock::kNever) clock.AdvanceTo(deadline);
            return;
        }
        SDL_Event e;
        int got;
        if (deadline == Clock::kNever) {
            got = SDL_WaitEvent(&e);
        } else {
            std::uint64_t now = clock.Now();
            if (deadline <= now) return;
            got = SDL_WaitEventTimeout(&e, int(std::min<std::uint64_t>(deadline - now, 1000)));
        }
        if (got) Queue(e);
        PumpEvents();
    }

    void SetCursorShape(CursorShape shape) override {
        Open();
        if (shape == CursorShape::Hidden) {
            SDL_ShowCursor(SDL_DISABLE);
            return;
        }
        SDL_SystemCursor id = shape == CursorShape::Wait    ? SDL_SYSTEM_CURSOR_WAIT
                              : shape == CursorShape::IBeam ? SDL_SYSTEM_CURSOR_IBEAM
                                                            : SDL_SYSTEM_CURSOR_ARROW;
        auto& c = cursors_[id];
        if (!c) c = SDL_CreateSystemCursor(id);
        if (c) SDL_SetCursor(c);
        SDL_ShowCursor(SDL_ENABLE);
    }

    void SetFullScreen(bool on) override {
        Open();
        if (on) {
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else {
            SDL_SetWindowFullscreen(window_, 0);
            SDL_SetWindowSize(window_, kScreenWidth, kScreenHeight);
        }
    }

    void Raise() override {
        Open();
        SDL_RestoreWindow(window_);
        SDL_RaiseWindow(window_);
    }

  private:
    [[noreturn]] static void NoDisplay() {
        std::string why = "cannot open the game's window: ";
        why += SDL_GetError();
        why += ". It needs a display; without one, run it under xvfb-run.";
        Fatal(why.c_str());
    }

    // The main window is the first top-level window; the desktop knows the
    // program by its class: the class's name groups and labels the window
    // (matched against the desktop entry) and the class's icon shows it.
    static const WindowClass* MainWindowClass() {
        const auto& tops = TopLevelWindows();
        return tops.empty() ? nullptr : tops.front()->wndClass;
    }

    // X11's WM_CLASS and Wayland's application id, which SDL reads from the
    // environment when its video starts. A name already set there stays.
    static void NameWindowClass(const std::string& name) {
        setenv("SDL_VIDEO_X11_WMCLASS", name.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", name.c_str(), 0);
    }

    void ShowIcon(HICON icon) {
        const Surface* s = IconSurface(icon);
        if (!s) return;
        // The icon's pixels are 0xAARRGGBB words.
        SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint32_t*>(s->pixels.data()), s->width, s->height, 32,
            s->width * int(sizeof(std::uint32_t)), SDL_PIXELFORMAT_ARGB8888);
        if (!sdl) return;
        SDL_SetWindowIcon(window_, sdl);
        SDL_FreeSurface(sdl);
    }

    // The desktop shows the program under its main window's text.
    void UpdateTitle() {
        const auto& tops = TopLevelWindows();
        if (tops.empty() || tops.front()->text.empty() || tops.front()->text == title_) return;
        title_ = tops.front()->text;
        SDL_SetWindowTitle(window_, title_.c_str());
    }

    static int ClampX(int x) { return std::clamp(x, 0, kScreenWidth - 1); }
    static int ClampY(int y) { return std::clamp(y, 0, kScreenHeight - 1); }

    void Queue(const SDL_Event& e) {
        switch (e.type) {
        case SDL_MOUSEMOTION:
            QueueMouseMove(ClampX(e.motion.x), ClampY(e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
            auto b = e.button.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
            QueueMouseButton(ClampX(e.button.x), ClampY(e.button.y), b,
                             e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            unsigned vk = VirtualKeyOf(e.key.keysym.sym);
            if (!vk) break;
            bool down = e.type == SDL_KEYDOWN;
            Uint16 mods = e.key.keysym.mod;
            bool alt = (mods & KMOD_ALT) != 0;
            QueueKey(vk, down, alt, down ? TypedCharOf(e.key.keysym.sym, mods) : 0);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) QueueAppFocus(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) QueueAppFocus(false);
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) MarkExposed();
            break;
        case SDL_QUIT:
            QueueCloseRequest();
            break;
        default:
            break;
        }
    }

    void MarkExposed() { Present(ComposeScreen()); }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Cursor* cursors_[SDL_NUM_SYSTEM_CURSORS] = {};
    std::string title_;
};

} // namespace

void InstallSdlBackend() {
    // SDL would turn SIGINT and SIGTERM into its quit event, the window
    // manager's close request (WM_CLOSE, which asks or cancels): the layer
    // ends the program on them itself (user/end_request.h). The hint counts
    // before SDL's first subsystem starts, the audio device's included.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    InstallBackend(std::make_unique<SdlBackend>());
    sdl::OpenAudio(); // no audio device: the game plays on in silence
}

} // namespace w32::plat
