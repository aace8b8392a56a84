// text_fast.cpp: UTF-8 text from a font's glyph atlas, one vertex array a
// string: the quads draw_text's display lists would draw (as two triangles
// each, which the GL draws with less work than quads), in the same
// projection, matrices and GL switches, with the state put back afterwards.
#include "media/text_fast.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <vector>

#include "frame/canvas.h"
#include "media/glyph_atlas.h"
#include "media/utf8.h"

namespace {

// x, y, s, t of each vertex; kept between calls so that drawing allocates nothing.
std::vector<GLfloat>& vertex_buffer() {
    static std::vector<GLfloat>& buffer = *new std::vector<GLfloat>;
    return buffer;
}

const AtlasGlyph& glyph_of(const GlyphAtlas& atlas, uint32_t code) {
    return atlas.glyphs[code < 256 ? code : uint32_t(ATLAS_REPLACEMENT)];
}

// A GL that cannot hold the font in one texture: the text as Latin-1, '?' for
// what Latin-1 lacks, through draw_text, with the state it changes put back.
float draw_through_display_lists(const Font& font, float x, float y, const std::string& utf8, float scale, bool draw) {
    std::string latin1;
    for (const char *p = utf8.data(), *end = p + utf8.size(); p < end;) {
        uint32_t code = next_code_point(p, end);
        latin1 += code < 256 ? char(code) : '?';
    }
    if (draw) {
        GLint mode = GL_MODELVIEW;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT);
        draw_text(font, x, y, latin1, scale);
        glPopAttrib();
        glMatrixMode(GLenum(mode));
    }
    return text_width(font, latin1, scale);
}

}  // namespace

float draw_text_fast(const Font& font, float x, float y, const std::string& utf8, float scale) {
    // A font never created has no glyphs; its list base of 0 would reach other fonts' lists.
    if (font.face == nullptr) return 0;
    const GlyphAtlas& atlas = glyph_atlas(font);
    if (atlas.texture == 0) return draw_through_display_lists(font, x, y, utf8, scale, true);

    // The quads in the font's pixels from the pen's start, as the lists place
    // them, each as the triangles (top left, bottom left, bottom right) and
    // (top left, bottom right, top right).
    std::vector<GLfloat>& v = vertex_buffer();
    v.clear();
    float pen = 0;
    for (const char *p = utf8.data(), *end = p + utf8.size(); p < end;) {
        const AtlasGlyph& g = glyph_of(atlas, next_code_point(p, end));
        if (g.width > 0 && g.rows > 0) {
            float x0 = pen + g.left, x1 = x0 + g.width;
            float y0 = g.bottom, y1 = y0 + g.rows;
            v.insert(v.end(), {x0, y1, g.s0, g.t0, x0, y0, g.s0, g.t1, x1, y0, g.s1, g.t1,
                               x0, y1, g.s0, g.t0, x1, y0, g.s1, g.t1, x1, y1, g.s1, g.t0});
        }
        pen += g.pen_advance;
    }
    if (v.empty()) return scale * pen;

    int32_t viewport[4];  // canvas pixels when the program draws on one
    canvas.read_viewport(viewport);
    GLint mode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    // A projection in window pixels, and the scale applied to the glyphs, not
    // to the start point, as draw_text sets them.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluOrtho2D(viewport[0], viewport[2], viewport[1], viewport[3]);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glScalef(scale, scale, 1);
    GLfloat scaled[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, scaled);
    glLoadIdentity();
    glTranslatef(x, y, 0);
    glMultMatrixf(scaled);

    // Only what differs is changed, and only that is put back: a caller that
    // draws text after text keeps the GL's state untouched between them.
    GLboolean lighting = glIsEnabled(GL_LIGHTING), texturing = glIsEnabled(GL_TEXTURE_2D);
    GLboolean alpha_test = glIsEnabled(GL_ALPHA_TEST), blending = glIsEnabled(GL_BLEND);
    GLint alpha_function = GL_ALWAYS, source = GL_ONE, destination = GL_ZERO, bound = 0;
    GLfloat alpha_reference = 0;
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &alpha_function);
    glGetFloatv(GL_ALPHA_TEST_REF, &alpha_reference);
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    bool same_alpha = alpha_function == GL_GREATER && alpha_reference == 0.0f;
    bool same_blend = source == GL_SRC_ALPHA && destination == GL_ONE_MINUS_SRC_ALPHA;
    if (lighting) glDisable(GL_LIGHTING);
    if (!texturing) glEnable(GL_TEXTURE_2D);
    if (!alpha_test) glEnable(GL_ALPHA_TEST);
    if (!same_alpha) glAlphaFunc(GL_GREATER, 0);
    if (!blending) glEnable(GL_BLEND);
    if (!same_blend) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (GLuint(bound) != atlas.texture) glBindTexture(GL_TEXTURE_2D, atlas.texture);

    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 4 * sizeof(GLfloat), v.data());
    glTexCoordPointer(2, GL_FLOAT, 4 * sizeof(GLfloat), v.data() + 2);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(v.size() / 4));
    glPopClientAttrib();

    if (GLuint(bound) != atlas.texture) glBindTexture(GL_TEXTURE_2D, GLuint(bound));
    if (!same_blend) glBlendFunc(GLenum(source), GLenum(destination));
    if (!blending) glDisable(GL_BLEND);
    if (!same_alpha) glAlphaFunc(GLenum(alpha_function), alpha_reference);
    if (!alpha_test) glDisable(GL_ALPHA_TEST);
    if (!texturing) glDisable(GL_TEXTURE_2D);
    if (lighting) glEnable(GL_LIGHTING);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GLenum(mode));
    return scale * pen;
}

float text_width_fast(const Font& font, const std::string& utf8, float scale) {
    if (font.face == nullptr) return 0;
    const GlyphAtlas& atlas = glyph_atlas(font);
    if (atlas.texture == 0) return draw_through_display_lists(font, 0, 0, utf8, scale, false);
    float pen = 0;
    for (const char *p = utf8.data(), *end = p + utf8.size(); p < end;)
        pen += glyph_of(atlas, next_code_point(p, end)).pen_advance;
    return scale * pen;
}

float draw_text_fast_centred(const Font& font, float x, float y, const std::string& utf8, float scale) {
    float width = text_width_fast(font, utf8, scale);
    return draw_text_fast(font, x - width / 2, y - scale * float(font.size) / 2, utf8, scale);
}
