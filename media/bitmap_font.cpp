// bitmap_font.cpp: loading a bitmap font's description and sheet.
#include "media/bitmap_font.h"

#include <GL/gl.h>

#include <cstdio>

#include "frame/utils.h"
#include "media/image.h"
#include "platform/platform.h"

namespace {

std::string missing_message(const std::string& path) { return path + " non trouv\xE9"; }

std::string whole_file(const std::string& path) {
    FILE* file = std::fopen(os_path(path).c_str(), "rb");
    if (file == nullptr) fatal_error(missing_message(path));
    std::string text;
    char block[4096];
    size_t read = 0;
    while ((read = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, read);
    std::fclose(file);
    return text;
}

}  // namespace

bool load_bitmap_font(BitmapFont& font, const std::string& name) {
    const std::string description = name + ".txt";
    const std::string sheet = name + ".bmp";
    if (!file_utils.file_exists(description)) fatal_error(missing_message(description));
    if (!file_utils.file_exists(sheet)) fatal_error(missing_message(sheet));
    const std::string text = whole_file(description);
    read_bitmap_font_description(font, text.data(), text.size());
    if (font.texture != 0) {
        GLuint old = font.texture;
        glDeleteTextures(1, &old);
        font.texture = 0;
    }
    image_loader.read_bmp_size(sheet, font.sheet_width, font.sheet_height);
    image_loader.bmp_to_texture_glow(sheet, font.texture);
    return true;
}
