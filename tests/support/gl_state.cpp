// gl_state.cpp: GL state snapshots and their comparison.
#include "tests/support/gl_state.h"

namespace {

// The value starts at 0 because GL writes nothing when it rejects a query.
GLint integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// Compares element by element, since == on two arrays would compare their addresses. N is deduced
// from both arguments, so arrays of different lengths do not compile.
template <typename T, size_t N>
bool same(const T (&a)[N], const T (&b)[N]) {
    for (size_t i = 0; i < N; ++i)
        if (!(a[i] == b[i])) return false;
    return true;
}

}  // namespace

// Needs a current GL context. It only queries, so taking a snapshot does not disturb the state
// being compared.
GlState read_gl_state() {
    GlState s{};
    s.texture_2d = glIsEnabled(GL_TEXTURE_2D);
    s.blend = glIsEnabled(GL_BLEND);
    s.depth_test = glIsEnabled(GL_DEPTH_TEST);
    s.alpha_test = glIsEnabled(GL_ALPHA_TEST);
    s.lighting = glIsEnabled(GL_LIGHTING);
    s.cull_face = glIsEnabled(GL_CULL_FACE);
    s.blend_src = integer(GL_BLEND_SRC);
    s.blend_dst = integer(GL_BLEND_DST);
    s.alpha_func = integer(GL_ALPHA_TEST_FUNC);
    s.matrix_mode = integer(GL_MATRIX_MODE);
    // The binding belongs to the active texture unit, as do the texture enable and environment
    // values read here; other units are not looked at.
    s.bound_texture = integer(GL_TEXTURE_BINDING_2D);
    s.list_base = integer(GL_LIST_BASE);
    s.shade_model = integer(GL_SHADE_MODEL);
    // Depths catch what the matrices cannot: glPushMatrix copies the top matrix, so a push without
    // its pop leaves the modelview values equal while the depth goes from 1 to 2.
    s.modelview_depth = integer(GL_MODELVIEW_STACK_DEPTH);
    s.projection_depth = integer(GL_PROJECTION_STACK_DEPTH);
    s.texture_depth = integer(GL_TEXTURE_STACK_DEPTH);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &s.texture_env_mode);
    // GL writes as many values as the name calls for, whatever the array's size: four for the
    // viewport and for each colour, sixteen for each matrix.
    glGetIntegerv(GL_VIEWPORT, s.viewport);
    glGetFloatv(GL_ALPHA_TEST_REF, &s.alpha_ref);
    glGetFloatv(GL_CURRENT_COLOR, s.colour);
    glGetTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, s.texture_env_colour);
    glGetFloatv(GL_MODELVIEW_MATRIX, s.modelview);
    glGetFloatv(GL_PROJECTION_MATRIX, s.projection);
    glGetFloatv(GL_TEXTURE_MATRIX, s.texture_matrix);
    return s;
}

// Names the fields that differ, separated by spaces and in the order checked below, such as "blend
// matrix_mode"; an empty string means the snapshots agree. A test can thus compare the result with
// "" and see the culprits in its failure message.
std::string gl_state_changes(const GlState& a, const GlState& b) {
    std::string out;
    // The space goes in front of every name but the first, so the list has none at either end.
    auto note = [&out](bool differs, const char* name) {
        if (!differs) return;
        if (!out.empty()) out += ' ';
        out += name;
    };
    note(a.texture_2d != b.texture_2d, "texture_2d");
    note(a.blend != b.blend, "blend");
    note(a.depth_test != b.depth_test, "depth_test");
    note(a.alpha_test != b.alpha_test, "alpha_test");
    note(a.lighting != b.lighting, "lighting");
    note(a.cull_face != b.cull_face, "cull_face");
    note(a.blend_src != b.blend_src, "blend_src");
    note(a.blend_dst != b.blend_dst, "blend_dst");
    note(a.alpha_func != b.alpha_func, "alpha_func");
    note(a.matrix_mode != b.matrix_mode, "matrix_mode");
    note(a.bound_texture != b.bound_texture, "bound_texture");
    note(a.list_base != b.list_base, "list_base");
    note(a.shade_model != b.shade_model, "shade_model");
    note(a.modelview_depth != b.modelview_depth, "modelview_depth");
    note(a.projection_depth != b.projection_depth, "projection_depth");
    note(a.texture_depth != b.texture_depth, "texture_depth");
    note(a.texture_env_mode != b.texture_env_mode, "texture_env_mode");
    note(!same(a.viewport, b.viewport), "viewport");
    // Floats are compared without tolerance, here and in the arrays: a matrix multiplied and then
    // multiplied back may be reported for its rounding, whereas one restored by a pop is not.
    note(a.alpha_ref != b.alpha_ref, "alpha_ref");
    note(!same(a.colour, b.colour), "colour");
    note(!same(a.texture_env_colour, b.texture_env_colour), "texture_env_colour");
    note(!same(a.modelview, b.modelview), "modelview");
    note(!same(a.projection, b.projection), "projection");
    note(!same(a.texture_matrix, b.texture_matrix), "texture_matrix");
    return out;
}
