// tables.cpp: the global picture and font tables and the media service objects.
#include "media/font.h"
#include "media/image.h"
#include "media/sprite.h"

Image image_table[IMAGE_SLOTS];
ImageLoader image_loader;
Graphics graphics;

Font font_table[FONT_SLOTS];
Font& small_font = font_table[1];
Font& large_font = font_table[2];
