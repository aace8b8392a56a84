// start_up.cpp: the table of the game's assets and the loop that loads them.
#include "game/start_up.h"

#include "frame/utils.h"
#include "media/font.h"
#include "media/image.h"

namespace {

enum class AssetKind { PICTURE, FONT };

struct Asset {
    AssetKind kind;
    const char* path;
    int slot;         // image_table slot of a picture, font_table entry of a font
    bool blend;       // pictures: black transparent and blended
    int size;         // fonts: points
    int second_slot;  // pictures shown twice: the other slot, else 0
};

// In loading order. A picture shown in two slots is read and decoded once,
// and each slot gets a texture of its own.
const Asset GAME_ASSETS[] = {
    {AssetKind::PICTURE, "Images/Terrain.jpg", 13, false, 0, 0},
    {AssetKind::PICTURE, "Images/Ballon.bmp", 14, true, 0, 0},
    {AssetKind::FONT, "Images/KG.ttf", 1, false, 40, 0},  // small_font
    {AssetKind::FONT, "Images/KG.ttf", 2, false, 80, 0},  // large_font
    {AssetKind::PICTURE, "Images/PA1.bmp", 1, true, 0, 0},
    {AssetKind::PICTURE, "Images/PA2.bmp", 2, true, 0, 3},
    {AssetKind::PICTURE, "Images/PA3.bmp", 4, true, 0, 5},
    {AssetKind::PICTURE, "Images/PA4.bmp", 6, true, 0, 0},
    {AssetKind::PICTURE, "Images/PT1.bmp", 7, true, 0, 0},
    {AssetKind::PICTURE, "Images/PT2.bmp", 8, true, 0, 9},
    {AssetKind::PICTURE, "Images/PT3.bmp", 10, true, 0, 11},
    {AssetKind::PICTURE, "Images/PT4.bmp", 12, true, 0, 0},
    {AssetKind::PICTURE, "Images/Pitchora_images/HL2.jpg", 20, false, 0, 0},
};

}  // namespace

void load_game_assets() {
    for (const Asset& asset : GAME_ASSETS) {
        // Images/ of the working directory, else the installed one.
        std::string path = file_utils.data_file(asset.path, "glaciball");
        // Whatever ends the program names the file on standard error.
        LoadingFile loading(path);
        if (asset.kind == AssetKind::PICTURE) {
            Image* slots[] = {&image_table[asset.slot], &image_table[asset.second_slot]};
            load_image_copies(slots, asset.second_slot != 0 ? 2 : 1, path, asset.blend);
            continue;
        }
        // A font that cannot be opened ends the program like a missing
        // picture: its error, uncaught, goes to fatal_error.
        create_font(font_table[asset.slot], path, asset.size);
    }
}
