// scene_text.cpp: placeholder until its toolkit part is in.
#include <GL/gl.h>

#include "examples/toolkit_tour/tour.h"

void text_scene_start() {}

void text_scene_frame() {}
