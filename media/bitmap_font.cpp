// bitmap_font.cpp: loading a bitmap font's description and sheet.
#include "media/bitmap_font.h"

#include <GL/gl.h>

#include "frame/utils.h"
#include "media/detail/file_bytes.h"
#include "media/image.h"

namespace {

std::string missing_message(const std::string& path) { return path + " non trouv\xE9"; }

// The drawing samples columns left to right - 1 and rows top to bottom - 1 of
// the sheet; rows count from 1, so a bottom of height + 1 is the last row.
bool within_sheet(const BitmapGlyph& g, int32_t width, int32_t height) {
    return g.left_column >= 0 && g.left_column <= g.right_column && g.right_column <= width && g.top_row >= 0 &&
           g.top_row <= g.bottom_row && g.bottom_row <= int64_t(height) + 1;
}

// Ends the program when a glyph the description gave lies outside the sheet,
// which would draw whatever the texture's edge holds.
void require_glyphs_on_sheet(const BitmapFont& font, const std::bitset<BITMAP_GLYPHS>& given,
                             const std::string& description) {
    for (int code = 0; code < BITMAP_GLYPHS; ++code) {
        const BitmapGlyph& g = font.glyphs[code];
        if (!given.test(size_t(code)) || within_sheet(g, font.sheet_width, font.sheet_height)) continue;
        fatal_error(description + ": glyph " + std::to_string(code) + " outside the sheet (columns " +
                    std::to_string(g.left_column) + " to " + std::to_string(g.right_column) + ", rows " +
                    std::to_string(g.top_row) + " to " + std::to_string(g.bottom_row) + " on a sheet of " +
                    std::to_string(font.sheet_width) + " x " + std::to_string(font.sheet_height) + ")");
    }
}

// A glyph that starts at column 0 counts as absent and one of no columns
// draws nothing: without any other, every bitmap text would be blank.
bool some_glyph_has_width(const BitmapFont& font, const std::bitset<BITMAP_GLYPHS>& given) {
    for (int code = 0; code < BITMAP_GLYPHS; ++code) {
        const BitmapGlyph& g = font.glyphs[code];
        if (given.test(size_t(code)) && g.left_column != 0 && g.right_column > g.left_column) return true;
    }
    return false;
}

}  // namespace

bool load_bitmap_font(BitmapFont& font, const std::string& name) {
    const std::string description = name + ".txt";
    const std::string sheet = name + ".bmp";
    if (!file_utils.file_exists(description)) fatal_error(missing_message(description));
    if (!file_utils.file_exists(sheet)) fatal_error(missing_message(sheet));
    std::string text;
    std::string unread = load_file_bytes(description, text);
    if (!unread.empty()) fatal_error(description + ": " + unread);
    if (text.empty()) fatal_error(description + ": is empty");
    // A text without a block, or one cut before its first glyph line, would
    // leave every bitmap text blank.
    std::bitset<BITMAP_GLYPHS> given = read_bitmap_font_description(font, text.data(), text.size());
    if (given.none()) fatal_error(description + ": no glyphs");
    if (!some_glyph_has_width(font, given)) fatal_error(description + ": no glyph has a width");
    if (font.texture != 0) {
        GLuint old = font.texture;
        glDeleteTextures(1, &old);
        font.texture = 0;
    }
    image_loader.read_bmp_size(sheet, font.sheet_width, font.sheet_height);
    image_loader.bmp_to_texture_glow(sheet, font.texture);
    require_glyphs_on_sheet(font, given, description);
    return true;
}
