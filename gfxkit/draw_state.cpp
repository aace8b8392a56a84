// draw_state.cpp: saving and restoring GL state, the default 3D state and the
// pixel-space projection.
#include "gfxkit/draw_state.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "frame/canvas.h"
#include "media/sprite.h"

namespace {

// Saves GL state into records, puts it back, and sets up fixed 3D and pixel-space states. Both
// records read the context into plain fields and later write those fields back, so a restore is
// right only after a capture or save. A record holds one state: a second save overwrites the
// first, so nested drawing needs a record for each level.
uint8_t enabled(GLenum capability) { return glIsEnabled(capability) ? 1 : 0; }

void set_enabled(GLenum capability, uint8_t on) {
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

}  // namespace

void Graphics::set_3d_defaults() {
    glDisable(GL_BLEND);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glShadeModel(GL_FLAT);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
    // The two filters belong to the texture bound at this moment, not to the context, so textures
    // bound later keep their own.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void Graphics::set_2d_projection(int32_t width, int32_t height, bool y_down) {
    canvas.set_viewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    // The old projection is replaced, not pushed, and the model-view matrix is selected afterwards
    // but not reset, so its transform still applies to 2D drawing.
    glLoadIdentity();
    // Swapping bottom and top flips the axis: with height 600, y = 0 is the top edge and y = 600
    // the bottom one.
    if (y_down)
        gluOrtho2D(0, width, height, 0);
    else
        gluOrtho2D(0, width, 0, height);
    glMatrixMode(GL_MODELVIEW);
}

GlStateSnapshot::GlStateSnapshot() { capture(); }

void GlStateSnapshot::capture() {
    texture_on = enabled(GL_TEXTURE_2D);
    blend_on = enabled(GL_BLEND);
    GLint value = 0;
    glGetIntegerv(GL_SHADE_MODEL, &value);
    shade_model = value;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &value);
    env_mode = value;
    glGetFloatv(GL_CURRENT_COLOR, colour);
}

void GlStateSnapshot::restore() {
    set_enabled(GL_TEXTURE_2D, texture_on);
    set_enabled(GL_BLEND, blend_on);
    glShadeModel(GLenum(shade_model));
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, env_mode);
    glColor4f(colour[0], colour[1], colour[2], colour[3]);
}

// There is no constructor that captures here, unlike the snapshot, so this must run before
// restore.
void SavedDrawState::save() {
    depth_on = enabled(GL_DEPTH_TEST);
    texture_on = enabled(GL_TEXTURE_2D);
    blend_on = enabled(GL_BLEND);
    GLint value = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &value);
    env_mode = value;
    glGetTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, env_colour);
    glGetIntegerv(GL_SHADE_MODEL, &value);
    shade_model = value;
    glGetFloatv(GL_CURRENT_COLOR, colour);
    // Read and set back through the canvas, so both calls count in the same pixels.
    canvas.read_viewport(viewport);
}

void SavedDrawState::restore() {
    set_enabled(GL_DEPTH_TEST, depth_on);
    set_enabled(GL_TEXTURE_2D, texture_on);
    set_enabled(GL_BLEND, blend_on);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, env_mode);
    glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, env_colour);
    glShadeModel(GLenum(shade_model));
    glColor4fv(colour);
    canvas.set_viewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}
