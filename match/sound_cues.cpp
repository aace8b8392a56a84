// sound_cues.cpp: the cues raised since the program last took them.
#include "match/sound_cues.h"

uint32_t sound_cues = 0;

uint32_t take_sound_cues() {
    uint32_t cues = sound_cues;
    sound_cues = 0;
    return cues;
}
