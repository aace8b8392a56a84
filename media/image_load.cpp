// image_load.cpp: picture files into textures (BMP through our own reader,
// every other format through SDL_image), and the Image records they fill.
#include <GL/gl.h>
#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

#include <cstring>

#include "frame/utils.h"
#include "frame/window.h"
#include "media/detail/file_bytes.h"
#include "media/detail/picture_readers.h"
#include "media/detail/texture_upload.h"
#include "media/image.h"

namespace {

// A PNG or JPEG header lies in the file's first bytes: they are judged before
// the rest is read. A picture's file holds at most its pixels at four bytes
// each and this much besides (metadata, a thumbnail).
const uint64_t HEADER_BYTES = 1 << 20;
const uint64_t MOST_BYTES_BESIDES_PIXELS = 64 << 20;

// Ends through fatal_error when the size a header claims is larger than the
// GL takes, or the file is larger than such a picture can be.
void check_file_size(const std::string& path, uint64_t file_size, int64_t width, int64_t height) {
    check_texture_size(path, width, height);
    if (double(file_size) > double(width) * double(height) * 4 + double(MOST_BYTES_BESIDES_PIXELS))
        fatal_error(path + ": " + std::to_string(file_size) + " bytes, more than a picture of " +
                    std::to_string(width) + " x " + std::to_string(height) + " can hold");
}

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

// A surface whose bytes are already laid out as the format says; a colour
// key or a palette still needs the conversion.
bool already_laid_out(const SDL_Surface& surface, const SDL_PixelFormat& wanted) {
    const SDL_PixelFormat& has = *surface.format;
    return (surface.flags & SDL_SRCCOLORKEY) == 0 && has.palette == nullptr &&
           has.BitsPerPixel == wanted.BitsPerPixel && has.Rmask == wanted.Rmask && has.Gmask == wanted.Gmask &&
           has.Bmask == wanted.Bmask && has.Amask == wanted.Amask;
}

// Why SDL_image could not decode the file: a name that promises a format
// its bytes do not have, or the decoder's own words.
std::string undecodable(const std::string& path, const std::string& extension, SDL_RWops* bytes) {
    SDL_RWseek(bytes, 0, RW_SEEK_SET);
    if ((extension == "jpg" || extension == "jpeg") && IMG_isJPG(bytes) == 0) return path + ": is not a JPEG";
    SDL_RWseek(bytes, 0, RW_SEEK_SET);
    if (extension == "png" && IMG_isPNG(bytes) == 0) return path + ": is not a PNG";
    const char* words = IMG_GetError();
    return path + ": " + (words != nullptr && words[0] != '\0' ? words : "cannot be decoded");
}

// Decodes the file and converts it to bytes red-green-blue(-alpha) whatever
// the decoder gave (palette, grey, no alpha...). A size its header gives is
// checked before the rest of the file is read and before decoding, so a
// damaged header cannot make the reader or the decoder allocate gigabytes,
// and so are a JPEG's data,
// whose missing rows SDL_image would fill with one flat colour and whose
// damage it would pass over.
PictureRows decoded_rows(const std::string& path, const std::string& extension, bool with_alpha) {
    std::string file;
    uint64_t file_size = 0;
    std::string unread = load_file_bytes(path, file, HEADER_BYTES, &file_size);
    if (!unread.empty()) fatal_error(path + ": " + unread);
    if (file.empty()) fatal_error(path + ": is empty");
    int64_t header_width = 0, header_height = 0;
    bool judged = read_header_size(reinterpret_cast<const uint8_t*>(file.data()), file.size(), header_width,
                                   header_height);
    if (judged) check_file_size(path, file_size, header_width, header_height);
    if (file_size > file.size()) {
        unread = load_file_bytes(path, file);
        if (!unread.empty()) fatal_error(path + ": " + unread);
    }
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(file.data());
    if (!judged && read_header_size(bytes, file.size(), header_width, header_height))
        check_file_size(path, file.size(), header_width, header_height);
    std::string damage = jpeg_data_fault(bytes, file.size());
    if (!damage.empty()) fatal_error(path + ": " + damage);
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), int(file.size()));
    if (source == nullptr) fatal_error(path + ": not enough memory for the picture");
    bool jpeg = IMG_isJPG(source) != 0;  // the position is kept
    std::string type = extension;
    SDL_Surface* decoded = IMG_LoadTyped_RW(source, 0, &type[0]);
    if (decoded == nullptr) {
        std::string why = undecodable(path, extension, source);
        SDL_RWclose(source);
        fatal_error(why);
    }
    SDL_RWclose(source);
    check_texture_size(path, decoded->w, decoded->h);
    if (decoded->format->BytesPerPixel == 4 && jpeg) cmyk_to_rgb(decoded);
    SDL_PixelFormat format = byte_order_format(with_alpha);
    SDL_Surface* surface = decoded;
    // Decoders often give the upload's layout already (JPEG as RGB bytes).
    if (!already_laid_out(*decoded, format)) {
        surface = SDL_ConvertSurface(decoded, &format, SDL_SWSURFACE);
        SDL_FreeSurface(decoded);
        if (surface == nullptr) fatal_error(path);
    }
    PictureRows picture{with_alpha ? GL_RGBA8 : GL_RGB8,
                        GLenum(with_alpha ? GL_RGBA : GL_RGB),
                        surface->w,
                        surface->h,
                        nullptr,
                        nullptr};
    size_t row_bytes = size_t(picture.width) * format.BytesPerPixel;
    SDL_LockSurface(surface);
    const uint8_t* rows = static_cast<const uint8_t*>(surface->pixels);
    if (size_t(surface->pitch) == row_bytes) {
        // Rows without padding are uploaded from the surface itself.
        picture.owner.reset(surface, [](void* locked) {
            SDL_UnlockSurface(static_cast<SDL_Surface*>(locked));
            SDL_FreeSurface(static_cast<SDL_Surface*>(locked));
        });
        picture.pixels = rows;
        return picture;
    }
    uint8_t* packed = picture_buffer(path, row_bytes * size_t(picture.height), picture);
    for (int32_t y = 0; y < picture.height; ++y)
        std::memcpy(packed + row_bytes * size_t(y), rows + size_t(surface->pitch) * size_t(y), row_bytes);
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return picture;
}

// The file's rows as they are uploaded: "bmp" (any case) by our reader, keyed
// when blend; "png" as RGBA, every other extension as RGB.
PictureRows picture_rows(const std::string& path, bool blend) {
    std::string extension = path_utils.file_extension(path);
    text_utils.to_lower(extension);
    if (extension == "bmp") return read_bmp_rows(path, blend);
    return decoded_rows(path, extension, extension == "png");
}

}  // namespace

void load_image(Image& image, const std::string& path, bool blend) {
    Image* one[] = {&image};
    load_image_copies(one, 1, path, blend);
}

void load_image_copies(Image* const images[], int count, const std::string& path, bool blend) {
    if (!file_utils.file_exists(path)) fatal_error(path);
    LoadingFile loading(path);
    PictureRows picture = picture_rows(path, blend);
    for (int i = 0; i < count; ++i) {
        images[i]->texture = picture_texture(path, picture);
        images[i]->width = picture.width;
        images[i]->height = picture.height;
        images[i]->blend = blend ? 1 : 0;
    }
}

void ImageLoader::load_texture(const std::string& path, uint32_t& texture_out, int32_t& width_out, int32_t& height_out,
                               bool blend) {
    Image image{};
    load_image(image, path, blend);
    texture_out = image.texture;
    width_out = image.width;
    height_out = image.height;
}

void WindowSize::load_image_slot(const std::string& path, int slot, bool blend) {
    if (slot < 0 || slot >= IMAGE_SLOTS) fatal_error(path + ": no picture slot " + text_utils.int_to_text(slot));
    load_image(image_table[slot], path, blend);
}
