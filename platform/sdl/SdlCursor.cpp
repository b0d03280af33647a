/*
 * Brings SDL's pointer into line with the engine's Cursor. Update compares the image and hot spot,
 * the visibility and the lock with the copies kept from the last call and passes on what differs,
 * so an unchanged frame makes no SDL call. MakeCursor turns a name into an SDL cursor, which the
 * object owns until it is replaced or destroyed.
 */
#include "platform/sdl/SdlCursor.h"

#include <SDL_image.h>

#include <filesystem>

#include "platform/Log.h"
#include "platform/Paths.h"

namespace engine::sdl {
namespace {

SDL_Cursor* MakeCursor(const std::string& name, const Vector2& hotspot) {
    const std::filesystem::path root = Paths::AssetDir();
    const std::filesystem::path candidates[] = {root / "sprites" / (name + ".png"), root / (name + ".png"),
                                                root / name};
    for (const auto& file : candidates) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        SurfacePtr image(IMG_Load(file.string().c_str()));
        // A file that exists but cannot be decoded ends the search; later candidates are not
        // tried.
        if (!image) break;
        return SDL_CreateColorCursor(image.get(), static_cast<int>(hotspot.x), static_cast<int>(hotspot.y));
    }
    Log::Warning("Cursor image '" + name + "' not found; the system arrow stays");
    return nullptr;
}

}  // namespace

SdlCursor::~SdlCursor() {
    if (cursor_) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_FreeCursor(cursor_);
    }
}

void SdlCursor::Update() {
    if (Cursor::image() != image_ || Cursor::hotspot() != hotspot_) {
        image_ = Cursor::image();
        hotspot_ = Cursor::hotspot();
        SDL_Cursor* next = image_.empty() ? nullptr : MakeCursor(image_, hotspot_);
        // The replacement is set before the old cursor is freed, so the one in use is not pulled
        // away.
        SDL_SetCursor(next ? next : SDL_GetDefaultCursor());
        if (cursor_) SDL_FreeCursor(cursor_);
        cursor_ = next;
    }
    if (Cursor::visible() != visible_) {
        visible_ = Cursor::visible();
        SDL_ShowCursor(visible_ ? SDL_ENABLE : SDL_DISABLE);
    }
    if (Cursor::lockState() != lock_) {
        lock_ = Cursor::lockState();
        SDL_SetRelativeMouseMode(lock_ == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowGrab(window_, lock_ == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
    }
}

}  // namespace engine::sdl
