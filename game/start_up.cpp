// start_up.cpp: the table of the game's assets and the loop that loads them.
#include "game/start_up.h"

#include <stdexcept>

#include "frame/utils.h"
#include "frame/window.h"
#include "media/font.h"
#include "media/image.h"

namespace {

enum class AssetKind { PICTURE, FONT };

struct Asset {
    AssetKind kind;
    const char* path;
    int slot;    // image_table slot of a picture, font_table entry of a font
    bool blend;  // pictures: black transparent and blended
    int size;    // fonts: points
};

// In loading order. Pictures shown in two slots are loaded once per slot.
const Asset GAME_ASSETS[] = {
    {AssetKind::PICTURE, "Images/Terrain.jpg", 13, false, 0},
    {AssetKind::PICTURE, "Images/Ballon.bmp", 14, true, 0},
    {AssetKind::FONT, "Images/KG.ttf", 1, false, 40},  // small_font
    {AssetKind::FONT, "Images/KG.ttf", 2, false, 80},  // large_font
    {AssetKind::PICTURE, "Images/PA1.bmp", 1, true, 0},
    {AssetKind::PICTURE, "Images/PA2.bmp", 2, true, 0},
    {AssetKind::PICTURE, "Images/PA2.bmp", 3, true, 0},
    {AssetKind::PICTURE, "Images/PA3.bmp", 4, true, 0},
    {AssetKind::PICTURE, "Images/PA3.bmp", 5, true, 0},
    {AssetKind::PICTURE, "Images/PA4.bmp", 6, true, 0},
    {AssetKind::PICTURE, "Images/PT1.bmp", 7, true, 0},
    {AssetKind::PICTURE, "Images/PT2.bmp", 8, true, 0},
    {AssetKind::PICTURE, "Images/PT2.bmp", 9, true, 0},
    {AssetKind::PICTURE, "Images/PT3.bmp", 10, true, 0},
    {AssetKind::PICTURE, "Images/PT3.bmp", 11, true, 0},
    {AssetKind::PICTURE, "Images/PT4.bmp", 12, true, 0},
    {AssetKind::PICTURE, "Images/Pitchora_images/HL2.jpg", 20, false, 0},
};

}  // namespace

void load_game_assets() {
    for (const Asset& asset : GAME_ASSETS) {
        // Images/ of the working directory, else the installed one.
        std::string path = file_utils.data_file(asset.path, "glaciball");
        if (asset.kind == AssetKind::PICTURE) {
            window_size.load_image_slot(path, asset.slot, asset.blend);
            continue;
        }
        // A font that cannot be opened ends the program like a missing picture.
        try {
            create_font(font_table[asset.slot], path, asset.size);
        } catch (const std::runtime_error& error) {
            fatal_error(error.what());
        }
    }
}
