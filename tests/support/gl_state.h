// gl_state.h: a snapshot of the GL state that drawing operations change, put
// back or leave behind, so that a test reads it once and compares fields, or
// lists what changed between two snapshots.
#pragma once
#include <GL/gl.h>

#include <string>

struct GlState {
    bool texture_2d, blend, depth_test, alpha_test, lighting, cull_face;
    GLint blend_src, blend_dst, alpha_func, matrix_mode, bound_texture, list_base, shade_model;
    GLint modelview_depth, projection_depth, texture_depth, texture_env_mode, viewport[4];
    GLfloat alpha_ref, colour[4], texture_env_colour[4], modelview[16], projection[16], texture_matrix[16];
};

// The current context's state; leaves it unchanged.
GlState read_gl_state();
// The names of the fields in which a and b differ, space-separated; "" when none.
std::string gl_state_changes(const GlState& a, const GlState& b);
