/// @file
/// sprite_batch.h: pictures collected over a frame and drawn together, a few
/// GL draws instead of one per picture, with the pixels draw_image gives.
/// Each frame: add_sprite(batch, image_table[1], x, y, 0.25f, 0.25f, angle, colour)
/// for every picture, then draw_sprite_batch(batch), which empties the batch
/// (its memory is kept for the next frame).
///
/// Draw order: sprites are drawn grouped by texture and blend flag, one
/// vertex array draw a group. With SpriteOrder::KEEP_OVERLAPS (the default) a
/// sprite is drawn after every earlier-added sprite whose bounding box touches
/// its own, so overlapping sprites stack exactly as draw_image calls in the
/// same order would stack them; only sprites apart from each other move, which
/// changes no pixel. With SpriteOrder::BY_PICTURE the groups are drawn in the
/// order their pictures were first added, each in the order of its sprites:
/// fewer draws when many sprites overlap, for scenes where a picture's
/// sprites should all lie over those of the pictures added before it.
#pragma once
#include <cstdint>
#include <vector>

#include "media/image.h"

/// Multiplies the picture's colours, as the current colour does for draw_image.
struct SpriteColour {
    float r, g, b, a;
};

/// One picture as draw_image would draw it.
struct Sprite {
    uint32_t texture;  ///< KEEP_TEXTURE: the texture bound when the batch is drawn
    bool blend;
    float x, y;   ///< centre
    float w, h;   ///< size: the picture's times the scales
    float angle;  ///< degrees, counter-clockwise about the centre
    SpriteColour colour;
};

enum class SpriteOrder { KEEP_OVERLAPS, BY_PICTURE };

struct SpriteBatch {
    SpriteOrder order = SpriteOrder::KEEP_OVERLAPS;
    std::vector<Sprite> sprites;
    /// Work of draw_sprite_batch, kept so that a frame allocates nothing.
    std::vector<int> group_of, group_first, cells;
    std::vector<float> vertices;
    std::vector<uint32_t> indices;
    int groups_drawn = 0;  ///< vertex array draws of the last draw_sprite_batch
};

/// Adds the picture centred on (x, y), its size times the scales, turned by
/// angle degrees, as draw_image draws it with the current colour set to colour.
void add_sprite(SpriteBatch& batch, const Image& image, float x, float y, float scale_x, float scale_y, float angle,
                SpriteColour colour = {1, 1, 1, 1});
/// Draws the sprites in the current model-view matrix at z = 0 and empties the
/// batch. The GL state is left as it was.
void draw_sprite_batch(SpriteBatch& batch);
