// desktop_identity.cpp: the window's class, process and icon for the desktop.
#include "game/desktop_identity.h"

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/program_location.h"
#include "platform/window_identity.h"

namespace {

// The sizes of the installed icon that the window carries.
const int ICON_SIZES[] = {32, 48, 64, 128};

// The icon file as 0xAARRGGBB pixels, top row first; false when it cannot be read.
bool read_icon(const std::string& path, WindowIcon& icon) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return false;
    SDL_PixelFormat argb = {};
    argb.BitsPerPixel = 32;
    argb.BytesPerPixel = 4;
    argb.Rmask = 0x00FF0000u;
    argb.Gmask = 0x0000FF00u;
    argb.Bmask = 0x000000FFu;
    argb.Amask = 0xFF000000u;
    argb.Rshift = 16;
    argb.Gshift = 8;
    argb.Bshift = 0;
    argb.Ashift = 24;
    SDL_Surface* converted = SDL_ConvertSurface(loaded, &argb, SDL_SWSURFACE);
    SDL_FreeSurface(loaded);
    if (converted == nullptr) return false;
    icon.width = converted->w;
    icon.height = converted->h;
    icon.argb.resize(size_t(icon.width) * size_t(icon.height));
    SDL_LockSurface(converted);
    for (int y = 0; y < icon.height; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(converted->pixels) + size_t(y) * converted->pitch;
        for (int x = 0; x < icon.width; ++x) {
            uint32_t pixel;
            std::memcpy(&pixel, row + size_t(x) * 4, 4);
            icon.argb[size_t(y) * size_t(icon.width) + size_t(x)] = pixel;
        }
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return true;
}

}  // namespace

void set_desktop_identity() {
    std::vector<WindowIcon> icons;
    for (int size : ICON_SIZES) {
        std::string side = std::to_string(size);
        // PREFIX/share/icons beside PREFIX/bin; a build tree keeps a copy at the same place.
        std::string path = find_above_program("share/icons/hicolor/" + side + "x" + side + "/apps/glaciball.png");
        WindowIcon icon;
        if (!path.empty() && read_icon(path, icon)) icons.push_back(std::move(icon));
    }
    set_window_identity("glaciball", icons);
}
