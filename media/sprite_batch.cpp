// sprite_batch.cpp: sprites grouped by texture and blend flag, their corners
// worked out here as draw_textured_quad's matrices place them, and each group
// drawn with one glDrawElements from client arrays.
#include "media/sprite_batch.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "media/sprite.h"

namespace {

const int GRID = 32;            // cells across and down the sprites' extent, for the overlap order
const float BOX_MARGIN = 1.0f;  // units added around each box, so that touching counts as overlapping
const int VERTEX_FLOATS = 8;    // x, y, s, t, r, g, b, a

// Texture and blend flag as one key, with the latest group drawn with them:
// a table with open addressing, as large as twice the sprites.
struct GroupTable {
    std::vector<uint64_t> keys;
    std::vector<int> groups;
    size_t mask = 0;
    void reset(size_t sprites) {
        size_t size = 16;
        while (size < 2 * sprites) size *= 2;
        keys.assign(size, 0);
        groups.assign(size, -1);
        mask = size - 1;
    }
    int& latest(uint64_t key) {
        size_t at = size_t((key * 0x9E3779B97F4A7C15ull) >> 40) & mask;
        while (groups[at] >= 0 && keys[at] != key) at = (at + 1) & mask;
        keys[at] = key;
        return groups[at];
    }
};

GroupTable& group_table() {
    static GroupTable& table = *new GroupTable;
    return table;
}

uint64_t key_of(const Sprite& s) { return uint64_t(s.texture) | (uint64_t(s.blend) << 32); }

// How far the turned sprite reaches from its centre across and up.
void reach(const Sprite& s, float& rx, float& ry) {
    float radians = float(double(s.angle) * M_PI / 180.0);
    float c = std::fabs(std::cos(radians)), sn = std::fabs(std::sin(radians));
    float hw = std::fabs(s.w) / 2, hh = std::fabs(s.h) / 2;
    rx = c * hw + sn * hh + BOX_MARGIN;
    ry = sn * hw + c * hh + BOX_MARGIN;
}

// Sprites in call order, each joining the latest group of its key unless a
// sprite it overlaps was put in a later group: then it starts a new group.
// The grid keeps, for each cell, the latest group of any sprite touching it.
void group_keeping_overlaps(SpriteBatch& batch, std::vector<int>& group_keys) {
    const std::vector<Sprite>& sprites = batch.sprites;
    float min_x = INFINITY, min_y = INFINITY, max_x = -INFINITY, max_y = -INFINITY;
    for (const Sprite& s : sprites) {
        float rx, ry;
        reach(s, rx, ry);
        if (!std::isfinite(s.x - rx) || !std::isfinite(s.x + rx) || !std::isfinite(s.y - ry) ||
            !std::isfinite(s.y + ry))
            continue;
        min_x = std::min(min_x, s.x - rx);
        max_x = std::max(max_x, s.x + rx);
        min_y = std::min(min_y, s.y - ry);
        max_y = std::max(max_y, s.y + ry);
    }
    float cells_per_x = max_x > min_x ? float(GRID) / (max_x - min_x) : 0;
    float cells_per_y = max_y > min_y ? float(GRID) / (max_y - min_y) : 0;
    auto cell = [](float at, float from, float per) {
        float c = (at - from) * per;
        return c >= float(GRID - 1) ? GRID - 1 : c > 0 ? int(c) : 0;  // NaN and beyond the ends clamp
    };
    std::vector<int>& cells = batch.cells;
    cells.assign(size_t(GRID) * GRID, -1);
    GroupTable& table = group_table();
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& s = sprites[i];
        float rx, ry;
        reach(s, rx, ry);
        bool placed = std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(rx) && std::isfinite(ry);
        // A sprite without a place of its own counts as covering every cell.
        int x0 = placed ? cell(s.x - rx, min_x, cells_per_x) : 0;
        int x1 = placed ? cell(s.x + rx, min_x, cells_per_x) : GRID - 1;
        int y0 = placed ? cell(s.y - ry, min_y, cells_per_y) : 0;
        int y1 = placed ? cell(s.y + ry, min_y, cells_per_y) : GRID - 1;
        int below = -1;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) below = std::max(below, cells[size_t(y * GRID + x)]);
        int& latest = table.latest(key_of(s));
        if (latest < 0 || latest < below) {
            latest = int(batch.group_first.size());
            batch.group_first.push_back(0);
            group_keys.push_back(int(i));
        }
        batch.group_of[i] = latest;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                int& c = cells[size_t(y * GRID + x)];
                c = std::max(c, latest);
            }
    }
}

void group_by_picture(SpriteBatch& batch, std::vector<int>& group_keys) {
    GroupTable& table = group_table();
    for (size_t i = 0; i < batch.sprites.size(); ++i) {
        int& group = table.latest(key_of(batch.sprites[i]));
        if (group < 0) {
            group = int(batch.group_first.size());
            batch.group_first.push_back(0);
            group_keys.push_back(int(i));
        }
        batch.group_of[i] = group;
    }
}

// The four corners of draw_textured_quad, turned and moved as its matrices
// would: glRotatef's sine and cosine of the angle, and no turn at 0.
void write_corners(const Sprite& s, float* v) {
    static const float CORNERS[4][4] = {{-1, -1, 0, 1}, {1, -1, 1, 1}, {1, 1, 1, 0}, {-1, 1, 0, 0}};
    float c = 1, sn = 0;
    if (s.angle != 0.0f) {
        float radians = float(double(s.angle) * M_PI / 180.0);
        sn = std::sin(radians);
        c = std::cos(radians);
    }
    for (const auto& corner : CORNERS) {
        float vx = corner[0] * s.w / 2, vy = corner[1] * s.h / 2;
        if (s.angle != 0.0f) {
            v[0] = c * vx + -sn * vy + s.x;
            v[1] = sn * vx + c * vy + s.y;
        } else {
            v[0] = vx + s.x;
            v[1] = vy + s.y;
        }
        v[2] = corner[2];
        v[3] = corner[3];
        v[4] = s.colour.r;
        v[5] = s.colour.g;
        v[6] = s.colour.b;
        v[7] = s.colour.a;
        v += VERTEX_FLOATS;
    }
}

}  // namespace

void add_sprite(SpriteBatch& batch, const Image& image, float x, float y, float scale_x, float scale_y, float angle,
                SpriteColour colour) {
    batch.sprites.push_back({image.texture, image.blend != 0, x, y, scale_x * float(image.width),
                             scale_y * float(image.height), angle, colour});
}

void draw_sprite_batch(SpriteBatch& batch) {
    size_t n = batch.sprites.size();
    batch.groups_drawn = 0;
    if (n == 0) return;
    batch.group_of.resize(n);
    batch.group_first.clear();
    std::vector<int> group_keys;  // a sprite of each group, for its texture and blend flag
    group_keys.reserve(16);
    group_table().reset(n);
    if (batch.order == SpriteOrder::KEEP_OVERLAPS)
        group_keeping_overlaps(batch, group_keys);
    else
        group_by_picture(batch, group_keys);

    // Each group's sprites together, in call order: counts, then starts.
    std::vector<int>& first = batch.group_first;
    for (int g : batch.group_of) ++first[size_t(g)];
    int start = 0;
    for (int& f : first) {
        int count = f;
        f = start;
        start += count;
    }
    batch.vertices.resize(n * 4 * VERTEX_FLOATS);
    std::vector<int> next(first);
    for (size_t i = 0; i < n; ++i)
        write_corners(batch.sprites[i], &batch.vertices[size_t(next[size_t(batch.group_of[i])]++) * 4 * VERTEX_FLOATS]);
    // Two triangles a sprite, (0, 1, 2) and (0, 2, 3), as the GL splits a quad.
    for (uint32_t q = uint32_t(batch.indices.size() / 6); q < n; ++q)
        batch.indices.insert(batch.indices.end(), {4 * q, 4 * q + 1, 4 * q + 2, 4 * q, 4 * q + 2, 4 * q + 3});

    GLboolean blending = glIsEnabled(GL_BLEND);
    GLint source = GL_ONE, destination = GL_ZERO, bound = 0;
    GLfloat colour[4];
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGetFloatv(GL_CURRENT_COLOR, colour);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glDisableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    const GLsizei stride = VERTEX_FLOATS * sizeof(GLfloat);
    glVertexPointer(2, GL_FLOAT, stride, batch.vertices.data());
    glTexCoordPointer(2, GL_FLOAT, stride, batch.vertices.data() + 2);
    glColorPointer(4, GL_FLOAT, stride, batch.vertices.data() + 4);
    int blend_now = -1;  // not set yet
    for (size_t g = 0; g < first.size(); ++g) {
        const Sprite& s = batch.sprites[size_t(group_keys[g])];
        if (s.texture != KEEP_TEXTURE)
            glBindTexture(GL_TEXTURE_2D, s.texture);
        else
            glBindTexture(GL_TEXTURE_2D, GLuint(bound));
        if (int(s.blend) != blend_now) {
            set_blending(s.blend);
            blend_now = s.blend;
        }
        int count = (g + 1 < first.size() ? first[g + 1] : int(n)) - first[g];
        glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_INT, batch.indices.data() + size_t(first[g]) * 6);
    }
    batch.groups_drawn = int(first.size());
    glPopClientAttrib();
    glColor4fv(colour);
    glBindTexture(GL_TEXTURE_2D, GLuint(bound));
    glBlendFunc(GLenum(source), GLenum(destination));
    if (blending)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    batch.sprites.clear();
}
