// The state records, the default 3D state and the pixel-space projection, in a
// real GL context.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>

#include "gfxkit/draw_state.h"
#include "media/sprite.h"
#include "tests/support/gl_window.h"

namespace {

const Rgba BLACK{0, 0, 0, 255}, WHITE{255, 255, 255, 255};

GLint integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

GLint env_mode() {
    GLint value = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &value);
    return value;
}

void expect_colour(float r, float g, float b, float a) {
    GLfloat c[4];
    glGetFloatv(GL_CURRENT_COLOR, c);
    EXPECT_FLOAT_EQ(c[0], r);
    EXPECT_FLOAT_EQ(c[1], g);
    EXPECT_FLOAT_EQ(c[2], b);
    EXPECT_FLOAT_EQ(c[3], a);
}

// The two sides of every setting the records cover: side 1 switches
// texturing, blending and depth testing on, side 0 off.
struct Side {
    GLenum shade_model, env_mode;
    float colour[4], env_colour[4];
    GLint viewport[4];
};
const Side sides[2] = {
    {GL_FLAT, GL_ADD, {1, 0, 0, 0.5f}, {0, 0, 0, 0}, {0, 0, 1024, 768}},
    {GL_SMOOTH, GL_DECAL, {0.25f, 0.5f, 0.75f, 1}, {0.5f, 0.25f, 1, 0.75f}, {10, 20, 300, 200}},
};
const GLenum switches[3] = {GL_TEXTURE_2D, GL_BLEND, GL_DEPTH_TEST};

void set_state(bool on) {
    const Side& s = sides[on];
    for (GLenum capability : switches) on ? glEnable(capability) : glDisable(capability);
    glShadeModel(s.shade_model);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GLint(s.env_mode));
    glColor4fv(s.colour);
    glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, s.env_colour);
    glViewport(s.viewport[0], s.viewport[1], s.viewport[2], s.viewport[3]);
}

// The snapshot covers neither depth testing, the environment colour nor the viewport.
void expect_state(bool on, bool with_depth_and_viewport) {
    const Side& s = sides[on];
    EXPECT_EQ(bool(glIsEnabled(GL_TEXTURE_2D)), on);
    EXPECT_EQ(bool(glIsEnabled(GL_BLEND)), on);
    EXPECT_EQ(integer(GL_SHADE_MODEL), GLint(s.shade_model));
    EXPECT_EQ(env_mode(), GLint(s.env_mode));
    expect_colour(s.colour[0], s.colour[1], s.colour[2], s.colour[3]);
    if (!with_depth_and_viewport) return;
    EXPECT_EQ(bool(glIsEnabled(GL_DEPTH_TEST)), on);
    GLfloat env[4];
    glGetTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, env);
    GLint box[4];
    glGetIntegerv(GL_VIEWPORT, box);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(env[i], s.env_colour[i]) << i;
        EXPECT_EQ(box[i], s.viewport[i]) << i;
    }
}

// Each side in turn: set it with one texture bound, capture, switch to the
// other side and another texture, restore. The side is back; the texture bound
// last stays bound.
void expect_round_trip(const std::function<void()>& capture, const std::function<void()>& restore,
                       bool with_depth_and_viewport) {
    GLuint textures[2];
    glGenTextures(2, textures);
    for (bool first : {true, false}) {
        set_state(first);
        glBindTexture(GL_TEXTURE_2D, textures[0]);
        capture();
        set_state(!first);
        glBindTexture(GL_TEXTURE_2D, textures[1]);
        restore();
        expect_state(first, with_depth_and_viewport);
        EXPECT_EQ(GLuint(integer(GL_TEXTURE_BINDING_2D)), textures[1]) << "the bound texture is not part of it";
    }
    glDeleteTextures(2, textures);
    set_state(false);
}

TEST(DrawState, SnapshotGivesBackWhatItCaptured) {
    open_test_window();
    set_state(true);
    GlStateSnapshot snapshot;  // construction captures
    set_state(false);
    snapshot.restore();
    expect_state(true, false);
    expect_round_trip([&] { snapshot.capture(); }, [&] { snapshot.restore(); }, false);
}

TEST(DrawState, SavedStateGivesBackWhatItSaved) {
    open_test_window();
    SavedDrawState saved;
    expect_round_trip([&] { saved.save(); }, [&] { saved.restore(); }, true);
}

TEST(DrawState, Defaults3d) {
    open_test_window();
    GLuint texture;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_BLEND);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
    glDisable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    glMatrixMode(GL_PROJECTION);
    graphics.set_3d_defaults();
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(integer(GL_MATRIX_MODE), GL_MODELVIEW);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(env_mode(), GL_REPLACE);
    EXPECT_EQ(integer(GL_SHADE_MODEL), GL_FLAT);
    for (GLenum off : std::initializer_list<GLenum>{GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_LIGHTING, GL_LIGHT0})
        EXPECT_FALSE(glIsEnabled(off)) << off;
    GLint min_filter = 0, mag_filter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min_filter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag_filter);
    EXPECT_EQ(min_filter, GL_LINEAR);
    EXPECT_EQ(mag_filter, GL_LINEAR);
    glDeleteTextures(1, &texture);
    glDisable(GL_DEPTH_TEST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

TEST(DrawState, ProjectionWithYDownOrUp) {
    open_test_window();
    struct Case {
        bool y_down;
        int lit_y, dark_y;  // rows of the left column: where (0, 0) lands, and the other end
    } cases[] = {{true, 767, 0}, {false, 0, 767}};
    for (const Case& c : cases) {
        clear_test_window();
        glTranslatef(0, 0, 0.5f);  // a model-view matrix of the caller's, kept
        graphics.set_2d_projection(1024, 768, c.y_down);
        EXPECT_EQ(integer(GL_MATRIX_MODE), GL_MODELVIEW);
        GLfloat m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        EXPECT_EQ(m[14], 0.5f);
        glLoadIdentity();
        // Four pixels wide, so that the corner pixel is covered whichever way y runs.
        graphics.draw_point_2d(0, 0, 4, 1, 1, 1);
        EXPECT_EQ(read_pixel(0, c.lit_y), WHITE) << c.y_down;
        EXPECT_EQ(read_pixel(0, c.dark_y), BLACK) << c.y_down;
        EXPECT_EQ(read_pixel(1023, c.lit_y), BLACK) << c.y_down;
    }
    // A smaller viewport: the same pixel units inside it.
    clear_test_window();
    graphics.set_2d_projection(100, 50, false);
    GLint box[4];
    glGetIntegerv(GL_VIEWPORT, box);
    EXPECT_EQ(box[2], 100);
    EXPECT_EQ(box[3], 50);
    graphics.draw_point_2d(99, 49, 2, 1, 1, 1);
    EXPECT_EQ(read_pixel(99, 49), WHITE);
    graphics.set_2d_projection(1024, 768, false);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace
