// image_load.cpp: picture files into textures (BMP through our own reader,
// every other format through SDL_image), and the Image records they fill.
#include <GL/gl.h>
#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

#include <cstring>
#include <vector>

#include "frame/utils.h"
#include "frame/window.h"
#include "media/image.h"
#include "media/texture_upload.h"
#include "platform/platform.h"

namespace {

// The layout the upload hands to GL: bytes red, green, blue (and alpha).
SDL_PixelFormat byte_order_format(bool with_alpha) {
    SDL_PixelFormat format;
    std::memset(&format, 0, sizeof format);
    format.BitsPerPixel = with_alpha ? 32 : 24;
    format.BytesPerPixel = with_alpha ? 4 : 3;
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    format.Rmask = 0x000000FF;
    format.Gmask = 0x0000FF00;
    format.Bmask = 0x00FF0000;
    format.Amask = with_alpha ? 0xFF000000 : 0;
#else
    format.Rmask = with_alpha ? 0xFF000000 : 0xFF0000;
    format.Gmask = with_alpha ? 0x00FF0000 : 0x00FF00;
    format.Bmask = with_alpha ? 0x0000FF00 : 0x0000FF;
    format.Amask = with_alpha ? 0x000000FF : 0;
#endif
    return format;
}

bool is_jpeg(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(os_path(path).c_str(), "rb");
    if (file == nullptr) return false;
    bool jpeg = IMG_isJPG(file) != 0;
    SDL_RWclose(file);
    return jpeg;
}

// SDL_image hands a four-channel JPEG over as its raw, inverted (Adobe) CMYK
// bytes labelled as RGBA; turns them into the colours they stand for.
void cmyk_to_rgb(SDL_Surface* surface) {
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        uint8_t* row = static_cast<uint8_t*>(surface->pixels) + size_t(surface->pitch) * size_t(y);
        for (int x = 0; x < surface->w; ++x) {
            uint8_t* p = row + size_t(x) * 4;
            unsigned k = p[3];
            Uint32 rgb = SDL_MapRGBA(surface->format, Uint8(p[0] * k / 255), Uint8(p[1] * k / 255),
                                     Uint8(p[2] * k / 255), 255);
            std::memcpy(p, &rgb, 4);
        }
    }
    SDL_UnlockSurface(surface);
}

// Decodes the file, converts it to bytes red-green-blue(-alpha) whatever the
// decoder gave (palette, grey, no alpha...) and uploads it to a new texture.
uint32_t decoded_texture(const std::string& path, bool with_alpha, int32_t& width, int32_t& height) {
    SDL_Surface* decoded = IMG_Load(os_path(path).c_str());
    if (decoded == nullptr) fatal_error(path);
    if (decoded->format->BytesPerPixel == 4 && is_jpeg(path)) cmyk_to_rgb(decoded);
    SDL_PixelFormat format = byte_order_format(with_alpha);
    SDL_Surface* surface = SDL_ConvertSurface(decoded, &format, SDL_SWSURFACE);
    SDL_FreeSurface(decoded);
    if (surface == nullptr) fatal_error(path);
    width = surface->w;
    height = surface->h;
    size_t row_bytes = size_t(width) * format.BytesPerPixel;
    std::vector<uint8_t> packed(row_bytes * size_t(height));
    SDL_LockSurface(surface);
    const uint8_t* rows = static_cast<const uint8_t*>(surface->pixels);
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(packed.data() + row_bytes * size_t(y), rows + size_t(surface->pitch) * size_t(y), row_bytes);
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    uint32_t texture = make_nearest_texture();
    if (with_alpha)
        upload_packed_rows(GL_RGBA8, width, height, GL_RGBA, packed.data());
    else
        upload_packed_rows(GL_RGB8, width, height, GL_RGB, packed.data());
    return texture;
}

}  // namespace

void load_image(Image& image, const std::string& path, bool blend) {
    if (!file_utils.file_exists(path)) fatal_error(path);
    image_loader.load_texture(path, image.texture, image.width, image.height, blend);
    image.blend = blend ? 1 : 0;
}

void ImageLoader::load_texture(const std::string& path, uint32_t& texture_out, int32_t& width_out,
                               int32_t& height_out, bool blend) {
    if (!file_utils.file_exists(path)) fatal_error(path);
    std::string extension = path_utils.file_extension(path);
    text_utils.to_lower(extension);
    uint32_t texture = 0;
    int32_t width = 0, height = 0;
    if (extension == "bmp") {
        if (blend)
            bmp_to_texture_keyed(path, texture);
        else
            bmp_to_texture(path, texture);
        read_bmp_size(path, width, height);
    } else {
        texture = decoded_texture(path, extension == "png", width, height);
    }
    texture_out = texture;
    width_out = width;
    height_out = height;
}

void WindowSize::load_image_slot(const std::string& path, int slot, bool blend) {
    if (slot < 0 || slot >= IMAGE_SLOTS) fatal_error(path + ": no picture slot " + text_utils.int_to_text(slot));
    load_image(image_table[slot], path, blend);
}
