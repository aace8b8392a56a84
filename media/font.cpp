// font.cpp: TrueType fonts: FreeType rasterises codes 11-254 into one texture
// and one display list each; a string is drawn with one glCallLists.
#include "media/font.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "frame/canvas.h"
#include "media/detail/glyph_raster.h"
#include "media/detail/texture_upload.h"
#include "platform/directories.h"
#include "platform/os_path.h"

namespace {

const int FIRST_GLYPH = 11;
const int LAST_GLYPH = 254;
const int DPI = 96;

// What rasterising a face's glyphs shares: the file and size for messages,
// the bound on a glyph's bitmap, and one texel buffer reused by every glyph.
struct GlyphWork {
    const std::string& path;
    int size;
    unsigned largest;  // pixels across or down a glyph bitmap may have
    std::vector<uint8_t> texels;
    bool letter_seen;  // some letter A-Z has a visible pixel
};

// A FreeType failure, its message after the file's path.
std::runtime_error font_failure(const std::string& path, const char* failure) {
    return std::runtime_error(path + ": " + failure);
}

// Rasterises one code into textures[code] and compiles list list_base + code,
// which draws the glyph and moves the pen by its left bearing and advance;
// the advance in whole pixels.
float make_glyph(FT_Face face, uint8_t code, GLuint list_base, const GLuint* textures, GlyphWork& work) {
    if (code < FIRST_GLYPH) return 0;
    const FT_GlyphSlotRec& slot = render_glyph(face, code, work.largest, work.path, work.size);
    const FT_Bitmap& bitmap = slot.bitmap;
    int width = int(bitmap.width);
    int rows = int(bitmap.rows);
    int texture_width = power_of_two_at_least(width);
    int texture_height = power_of_two_at_least(rows);

    // Luminance and alpha both carry the coverage; the glyph sits top left,
    // and every other texel of the reused buffer is set to (0, 0).
    size_t row_bytes = size_t(texture_width) * 2;
    size_t texel_bytes = row_bytes * size_t(texture_height);
    if (work.texels.size() < texel_bytes) work.texels.resize(texel_bytes);
    uint8_t* texels = work.texels.data();
    uint8_t lit = copy_coverage(bitmap, texels, row_bytes);
    for (int j = 0; j < rows; ++j)
        std::memset(texels + row_bytes * size_t(j) + size_t(width) * 2, 0, row_bytes - size_t(width) * 2);
    std::memset(texels + row_bytes * size_t(rows), 0, texel_bytes - row_bytes * size_t(rows));
    if (code >= 'A' && code <= 'Z' && lit != 0) work.letter_seen = true;
    glBindTexture(GL_TEXTURE_2D, textures[code]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (!upload_packed_rows(GL_RGBA, texture_width, texture_height, GL_LUMINANCE_ALPHA, texels))
        throw std::runtime_error(work.path + ": glyph " + std::to_string(code) + " cannot be made a texture");

    float s = float(width) / float(texture_width);
    float t = float(rows) / float(texture_height);
    float advance = float(slot.advance.x >> 6);
    glNewList(list_base + code, GL_COMPILE);
    glBindTexture(GL_TEXTURE_2D, textures[code]);
    // The left bearing is not undone: the pen moves by it and the advance.
    glTranslatef(float(slot.bitmap_left), 0, 0);
    glPushMatrix();
    glTranslatef(0, float(slot.bitmap_top - rows), 0);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(0, float(rows));
    glTexCoord2f(0, t);
    glVertex2f(0, 0);
    glTexCoord2f(s, t);
    glVertex2f(float(width), 0);
    glTexCoord2f(s, 0);
    glVertex2f(float(width), float(rows));
    glEnd();
    glPopMatrix();
    glTranslatef(advance, 0, 0);
    glEndList();
    return advance;
}

void build_glyphs(Font& font, const std::string& path) {
    GlyphWork work{path, font.size, largest_glyph_pixels(font.size), {}, false};
    font.list_base = glGenLists(FONT_LISTS);
    glGenTextures(255, font.textures);
    for (int code = 10; code <= LAST_GLYPH; ++code)
        font.advances[code] = make_glyph(font.face, uint8_t(code), font.list_base, font.textures, work);
    // The font's own empty list for byte 255: it draws nothing and keeps the pen.
    glNewList(font.list_base + 255, GL_COMPILE);
    glEndList();
    // A damaged file can open and still give nothing but empty glyphs, or
    // glyphs that never move the pen (horizontal metrics of no use: no
    // advance widths, or all of them 0), which pile every text on one spot.
    if (!work.letter_seen) throw std::runtime_error(path + ": no visible glyphs");
    bool moves = false;
    for (int code = FIRST_GLYPH; code <= LAST_GLYPH; ++code) moves = moves || font.advances[code] > 0;
    if (!moves) throw std::runtime_error(path + ": no glyph advances (unusable horizontal metrics)");
}

}  // namespace

void create_font(Font& font, const std::string& path, int size) {
    if (FT_Init_FreeType(&font.library) != 0) throw font_failure(path, "FT_Init_FreeType failed");
    // FreeType would wait on a pipe for its writer, and read /dev/zero as a face.
    if (is_pipe_or_device(path)) throw font_failure(path, "is a pipe or a device, not a font file");
    if (FT_New_Face(font.library, os_path(path).c_str(), 0, &font.face) != 0)
        throw font_failure(path, "FT_New_Face failed (there is probably a problem with your font file)");
    FT_Set_Char_Size(font.face, size * 64, size * 64, DPI, DPI);
    font.size = size;
    build_glyphs(font, path);
}

void draw_text(const Font& font, float x, float y, const std::string& text, float scale) {
    // A projection in window pixels, whatever the current one.
    glPushAttrib(GL_TRANSFORM_BIT);
    int32_t viewport[4];  // canvas pixels when the program draws on one
    canvas.read_viewport(viewport);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluOrtho2D(viewport[0], viewport[2], viewport[1], viewport[3]);
    glPopAttrib();

    glPushAttrib(GL_LIST_BIT | GL_CURRENT_BIT | GL_ENABLE_BIT | GL_TRANSFORM_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glListBase(font.list_base);

    // The scale applies to the glyphs, not to the start point.
    glScalef(scale, scale, 1);
    GLfloat scaled[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, scaled);
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(x, y, 0);
    glMultMatrixf(scaled);
    glCallLists(GLsizei(text.size()), GL_UNSIGNED_BYTE, text.data());
    glPopMatrix();
    glPopAttrib();

    glPushAttrib(GL_TRANSFORM_BIT);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();

    // Left behind on purpose: blending off, model-view current.
    glDisable(GL_BLEND);
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

float text_width(const Font& font, const std::string& text, float scale) {
    float sum = 0;
    for (char c : text) sum += font.advances[static_cast<unsigned char>(c)];
    return scale * sum;
}

void draw_text_centred(const Font& font, float x, float y, const std::string& text, float scale) {
    float width = text_width(font, text, scale);
    draw_text(font, x - width / 2, y - scale * float(font.size) / 2, text, scale);
}
