// text_fast.cpp: UTF-8 text from a font's glyph atlas, one vertex array a
// page of the atlas (another each 1024 glyphs of a long text) for a line or
// for several at one scale: the quads draw_text's display lists would draw
// (as two triangles each, which the GL draws with less work than quads), in
// the same projection, matrices and GL switches, with the state put back
// afterwards.
#include "media/text_fast.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <vector>

#include "frame/canvas.h"
#include "media/glyph_atlas.h"
#include "media/utf8.h"

namespace {

// Glyphs a page's vertices hold at most before they are drawn: the memory of
// the path stays this small (96 bytes a glyph) whatever the text's length.
const size_t GLYPHS_A_DRAW = 1024;
const size_t FLOATS_A_GLYPH = 24;

// x, y, s, t of each vertex, one buffer a page; kept between calls so that
// drawing allocates nothing.
std::vector<std::vector<GLfloat>>& vertex_buffers() {
    static std::vector<std::vector<GLfloat>>& buffers = *new std::vector<std::vector<GLfloat>>;
    return buffers;
}

const AtlasGlyph& glyph_of(const GlyphAtlas& atlas, uint32_t code) {
    return code < 256 ? atlas.glyphs[code] : atlas_glyph(atlas, code);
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

// The GL state the path draws in, set on the first draw of a text and put
// back after its last: only what differs is changed, and only that is put
// back, so that a caller drawing text after text keeps the GL's state
// untouched between them.
struct TextState {
    bool set = false;
    GLint mode = GL_MODELVIEW, alpha_function = GL_ALWAYS, source = GL_ONE, destination = GL_ZERO, bound = 0;
    GLfloat alpha_reference = 0;
    GLboolean lighting = false, texturing = false, alpha_test = false, blending = false;
    bool same_alpha = false, same_blend = false;
    GLuint texture = 0;  // bound by the last draw

    void begin(float x, float y, float scale) {
        set = true;
        int32_t viewport[4];  // canvas pixels when the program draws on one
        canvas.read_viewport(viewport);
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        // A projection in window pixels, and the scale applied to the glyphs,
        // not to the start point, as draw_text sets them.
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

        lighting = glIsEnabled(GL_LIGHTING);
        texturing = glIsEnabled(GL_TEXTURE_2D);
        alpha_test = glIsEnabled(GL_ALPHA_TEST);
        blending = glIsEnabled(GL_BLEND);
        glGetIntegerv(GL_ALPHA_TEST_FUNC, &alpha_function);
        glGetFloatv(GL_ALPHA_TEST_REF, &alpha_reference);
        glGetIntegerv(GL_BLEND_SRC, &source);
        glGetIntegerv(GL_BLEND_DST, &destination);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        texture = GLuint(bound);
        same_alpha = alpha_function == GL_GREATER && alpha_reference == 0.0f;
        same_blend = source == GL_SRC_ALPHA && destination == GL_ONE_MINUS_SRC_ALPHA;
        if (lighting) glDisable(GL_LIGHTING);
        if (!texturing) glEnable(GL_TEXTURE_2D);
        if (!alpha_test) glEnable(GL_ALPHA_TEST);
        if (!same_alpha) glAlphaFunc(GL_GREATER, 0);
        if (!blending) glEnable(GL_BLEND);
        if (!same_blend) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_NORMAL_ARRAY);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    }

    void draw(GLuint page_texture, std::vector<GLfloat>& v) {
        if (texture != page_texture) glBindTexture(GL_TEXTURE_2D, texture = page_texture);
        glVertexPointer(2, GL_FLOAT, 4 * sizeof(GLfloat), v.data());
        glTexCoordPointer(2, GL_FLOAT, 4 * sizeof(GLfloat), v.data() + 2);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(v.size() / 4));
        v.clear();
    }

    void end() {
        if (!set) return;
        glPopClientAttrib();
        if (GLuint(bound) != texture) glBindTexture(GL_TEXTURE_2D, GLuint(bound));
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
    }
};

// The quads of one line in the font's pixels, its pen starting (ox, oy) from
// the point the GL is placed at (x, y), as the lists place them: each as the
// triangles (top left, bottom left, bottom right) and (top left, bottom
// right, top right), gathered by page. A page's vertices are drawn when they
// are full; the state is set before the first draw. The pen's advance.
float gather_line(const GlyphAtlas& atlas, const std::string& utf8, float ox, float oy, TextState& state, float x,
                  float y, float scale) {
    std::vector<std::vector<GLfloat>>& buffers = vertex_buffers();
    float pen = 0;
    for (const char *p = utf8.data(), *end = p + utf8.size(); p < end;) {
        const AtlasGlyph& g = glyph_of(atlas, next_code_point(p, end));
        if (g.width > 0 && g.rows > 0) {
            if (g.page >= buffers.size()) buffers.resize(g.page + 1);
            std::vector<GLfloat>& v = buffers[g.page];
            if (v.capacity() == 0) v.reserve(GLYPHS_A_DRAW * FLOATS_A_GLYPH);
            float x0 = ox + pen + g.left, x1 = x0 + g.width;
            float y0 = oy + g.bottom, y1 = y0 + g.rows;
            v.insert(v.end(), {x0, y1, g.s0, g.t0, x0, y0, g.s0, g.t1, x1, y0, g.s1, g.t1,
                               x0, y1, g.s0, g.t0, x1, y0, g.s1, g.t1, x1, y1, g.s1, g.t0});
            if (v.size() >= GLYPHS_A_DRAW * FLOATS_A_GLYPH) {
                if (!state.set) state.begin(x, y, scale);
                state.draw(atlas_page_texture(atlas, g.page), v);
            }
        }
        pen += g.pen_advance;
    }
    return pen;
}

// What gather_line left of each page drawn, and the state put back.
void draw_gathered(const GlyphAtlas& atlas, TextState& state, float x, float y, float scale) {
    std::vector<std::vector<GLfloat>>& buffers = vertex_buffers();
    for (size_t page = 0; page < buffers.size(); ++page) {
        if (buffers[page].empty()) continue;
        if (!state.set) state.begin(x, y, scale);
        state.draw(atlas_page_texture(atlas, uint32_t(page)), buffers[page]);
    }
    state.end();
}

}  // namespace

float draw_text_fast(const Font& font, float x, float y, const std::string& utf8, float scale) {
    // A font never created has no glyphs; its list base of 0 would reach other fonts' lists.
    if (font.face == nullptr) return 0;
    const GlyphAtlas& atlas = glyph_atlas(font);
    if (atlas.texture == 0) return draw_through_display_lists(font, x, y, utf8, scale, true);
    for (std::vector<GLfloat>& v : vertex_buffers()) v.clear();
    TextState state;
    float pen = gather_line(atlas, utf8, 0, 0, state, x, y, scale);
    draw_gathered(atlas, state, x, y, scale);
    return scale * pen;
}

void draw_text_fast_lines(const Font& font, const std::vector<FastTextLine>& lines, float scale) {
    if (font.face == nullptr || lines.empty() || scale == 0) return;
    const GlyphAtlas& atlas = glyph_atlas(font);
    if (atlas.texture == 0) {
        for (const FastTextLine& line : lines) draw_through_display_lists(font, line.x, line.y, line.utf8, scale, true);
        return;
    }
    // The GL placed at the first line's start; the others' starts in the font's pixels from it.
    const float x = lines[0].x, y = lines[0].y;
    for (std::vector<GLfloat>& v : vertex_buffers()) v.clear();
    TextState state;
    for (const FastTextLine& line : lines)
        gather_line(atlas, line.utf8, (line.x - x) / scale, (line.y - y) / scale, state, x, y, scale);
    draw_gathered(atlas, state, x, y, scale);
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
