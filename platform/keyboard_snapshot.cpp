// keyboard_snapshot.cpp: per-key down and toggle bits, fed by GLUT key events
// and by the native window's X key events. GLUT reports ordinary keys as
// characters and the others as special codes, X as key symbols; all are
// translated here into the one virtual-key space of the key table.
#include "platform/keyboard_snapshot.h"
#include "platform/detail/input_method.h"
#include "platform/key_codes.h"
#include "platform/terminal_text.h"

#include <GL/freeglut.h>
#include <X11/keysym.h>

namespace {

bool key_down[256];
bool key_toggle[256];
std::string& typed() {
    static std::string& waiting = *new std::string;  // kept until the end, as the key bits are
    return waiting;
}

struct CharKey {
    unsigned char ch;
    int code;
};

// Characters a French keyboard sends from its digit row and punctuation keys,
// unshifted and shifted, so that a key's down and up events (which may report
// different characters when Shift changes in between) meet on one code.
const CharKey CHAR_KEYS[] = {
    // clang-format off
    {'&', '1'},  {0xE9, '2'}, {'"', '3'},  {'\'', '4'}, {'(', '5'},
    {'-', '6'},  {0xE8, '7'}, {'_', '8'},  {0xE7, '9'}, {0xE0, '0'},
    {'$', keys::DOLLAR},        {0xA3, keys::DOLLAR},       {0xA4, keys::DOLLAR},
    {'=', keys::EQUALS},        {'+', keys::EQUALS},        {'}', keys::EQUALS},
    {',', keys::COMMA},         {'?', keys::COMMA},
    {';', keys::SEMICOLON},     {'.', keys::SEMICOLON},
    {':', keys::COLON},         {'/', keys::COLON},
    {0xF9, keys::U_GRAVE},      {'%', keys::U_GRAVE},
    {')', keys::RIGHT_PAREN},   {0xB0, keys::RIGHT_PAREN},  {']', keys::RIGHT_PAREN},
    {'*', keys::STAR},          {0xB5, keys::STAR},
    {'^', keys::CIRCUMFLEX},    {0xA8, keys::CIRCUMFLEX},
    {0xB2, keys::SQUARED},
    {'!', keys::EXCLAMATION},   {0xA7, keys::EXCLAMATION},
    {'<', keys::ANGLE},         {'>', keys::ANGLE},
    {'#', '3'},  {'{', '4'},  {'[', '5'},  {'|', '6'},  {'`', '7'},
    {'\\', '8'}, {'@', '0'},  {'~', '2'},
    {8, keys::BACKSPACE},       {9, keys::TAB},             {13, keys::ENTER},
    {27, keys::ESCAPE},         {' ', keys::SPACE},         {127, keys::DELETE},
    // clang-format on
};

struct SpecialKey {
    int glut_key;
    int code;
};

const SpecialKey SPECIAL_KEYS[] = {
    // clang-format off
    {GLUT_KEY_F1, keys::F1},           {GLUT_KEY_F2, keys::F2},
    {GLUT_KEY_F3, keys::F3},       {GLUT_KEY_F4, keys::F4},
    {GLUT_KEY_F5, keys::F5},       {GLUT_KEY_F6, keys::F6},
    {GLUT_KEY_F7, keys::F7},       {GLUT_KEY_F8, keys::F8},
    {GLUT_KEY_F9, keys::F9},       {GLUT_KEY_F10, keys::F10},
    {GLUT_KEY_F11, keys::F11},     {GLUT_KEY_F12, keys::F12},
    {GLUT_KEY_LEFT, keys::LEFT},       {GLUT_KEY_UP, keys::UP},
    {GLUT_KEY_RIGHT, keys::RIGHT},     {GLUT_KEY_DOWN, keys::DOWN},
    {GLUT_KEY_PAGE_UP, keys::PAGE_UP}, {GLUT_KEY_PAGE_DOWN, keys::PAGE_DOWN},
    {GLUT_KEY_HOME, keys::HOME},       {GLUT_KEY_END, keys::END},
    {GLUT_KEY_INSERT, keys::INSERT},   {GLUT_KEY_NUM_LOCK, keys::NUM_LOCK},
    {GLUT_KEY_DELETE, keys::DELETE},
    {GLUT_KEY_SHIFT_L, keys::LEFT_SHIFT},     {GLUT_KEY_SHIFT_R, keys::RIGHT_SHIFT},
    {GLUT_KEY_CTRL_L, keys::LEFT_CONTROL},    {GLUT_KEY_CTRL_R, keys::RIGHT_CONTROL},
    {GLUT_KEY_ALT_L, keys::LEFT_ALT},         {GLUT_KEY_ALT_R, keys::RIGHT_ALT},
    // clang-format on
};

struct SymbolKey {
    unsigned long keysym;
    int code;
};

// X key symbols outside Latin-1. The native window reads each key's symbol
// without modifiers, so a press and its release always meet on one code.
const SymbolKey SYMBOL_KEYS[] = {
    // clang-format off
    {XK_BackSpace, keys::BACKSPACE}, {XK_Tab, keys::TAB},       {XK_Return, keys::ENTER},
    {XK_KP_Enter, keys::ENTER},      {XK_Escape, keys::ESCAPE}, {XK_Delete, keys::DELETE},
    {XK_Caps_Lock, keys::CAPS_LOCK}, {XK_Num_Lock, keys::NUM_LOCK}, {XK_Insert, keys::INSERT},
    {XK_Left, keys::LEFT},           {XK_Up, keys::UP},         {XK_Right, keys::RIGHT},
    {XK_Down, keys::DOWN},           {XK_Page_Up, keys::PAGE_UP}, {XK_Page_Down, keys::PAGE_DOWN},
    {XK_Home, keys::HOME},           {XK_End, keys::END},
    // The keypad's keys as read without Num Lock, which GLUT too reports
    // as the arrows and the block above them.
    {XK_KP_Left, keys::LEFT},        {XK_KP_Up, keys::UP},      {XK_KP_Right, keys::RIGHT},
    {XK_KP_Down, keys::DOWN},        {XK_KP_Prior, keys::PAGE_UP}, {XK_KP_Next, keys::PAGE_DOWN},
    {XK_KP_Home, keys::HOME},        {XK_KP_End, keys::END},    {XK_KP_Insert, keys::INSERT},
    {XK_KP_Delete, keys::DELETE},
    {XK_Shift_L, keys::LEFT_SHIFT},  {XK_Shift_R, keys::RIGHT_SHIFT},
    {XK_Control_L, keys::LEFT_CONTROL}, {XK_Control_R, keys::RIGHT_CONTROL},
    {XK_Alt_L, keys::LEFT_ALT},      {XK_Alt_R, keys::RIGHT_ALT}, {XK_ISO_Level3_Shift, keys::RIGHT_ALT},
    {XK_dead_circumflex, keys::CIRCUMFLEX}, {XK_dead_diaeresis, keys::CIRCUMFLEX},
    // clang-format on
};

// The side-specific modifier codes and the generic code each also sets.
struct ModifierPair {
    int left, right, generic;
};
const ModifierPair MODIFIERS[] = {
    {keys::LEFT_SHIFT, keys::RIGHT_SHIFT, keys::SHIFT},
    {keys::LEFT_CONTROL, keys::RIGHT_CONTROL, keys::CONTROL},
    {keys::LEFT_ALT, keys::RIGHT_ALT, keys::ALT},
};

void press(int code, bool down) {
    if (code <= 0 || code > 255) return;
    if (down && !key_down[code]) key_toggle[code] = !key_toggle[code];
    key_down[code] = down;
}

void on_char_down(unsigned char key, int, int) {
    set_key_down(key_code_of_char(key, glutGetModifiers()), true);
    if (glut_typing_through_input_method()) return;  // its characters came from the input method
    // GLUT's character is Latin-1: its code point is its value.
    std::string character;
    append_utf8(character, key);
    type_text(character);
}
void on_char_up(unsigned char key, int, int) { set_key_down(key_code_of_char(key, glutGetModifiers()), false); }
void on_special_down(int key, int, int) { set_key_down(key_code_of_special(key), true); }
void on_special_up(int key, int, int) { set_key_down(key_code_of_special(key), false); }

}  // namespace

void set_key_down(int code, bool down) {
    press(code, down);
    for (const ModifierPair& m : MODIFIERS) {
        if (code == m.left || code == m.right) press(m.generic, key_down[m.left] || key_down[m.right]);
    }
}

void reset_keyboard_state() {
    for (int k = 0; k < 256; ++k) {
        key_down[k] = false;
        key_toggle[k] = false;
    }
    typed().clear();
}

void type_text(const std::string& utf8) {
    std::string kept;
    for (size_t i = 0; i < utf8.size(); ++i) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x20 || byte == 0x7F) continue;
        // U+0080-U+009F, the C1 controls, are 0xC2 0x80-0x9F.
        unsigned next = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0u;
        if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
            ++i;
            continue;
        }
        kept += char(byte);
    }
    // Whole or not at all, so that no character is cut.
    std::string& waiting = typed();
    if (waiting.size() + kept.size() <= TYPED_TEXT_BYTES) waiting += kept;
}

void take_typed_text(std::string& into) {
    std::string& waiting = typed();
    into.assign(waiting);
    waiting.clear();
}

void read_keyboard_state(uint8_t state[256]) {
    for (int k = 0; k < 256; ++k) state[k] = uint8_t((key_down[k] ? 0x80 : 0) | (key_toggle[k] ? 1 : 0));
}

int key_code_of_char(unsigned char key, int glut_modifiers) {
    if (key >= 'a' && key <= 'z') return key - 'a' + keys::A;
    if (key >= 'A' && key <= 'Z') return key - 'A' + keys::A;
    if (key >= '0' && key <= '9') return key;
    // With Ctrl held, letters arrive as control characters 1-26.
    if ((glut_modifiers & GLUT_ACTIVE_CTRL) && key >= 1 && key <= 26) return key - 1 + keys::A;
    for (const CharKey& k : CHAR_KEYS) {
        if (k.ch == key) return k.code;
    }
    return 0;
}

int key_code_of_special(int glut_special_key) {
    for (const SpecialKey& k : SPECIAL_KEYS) {
        if (k.glut_key == glut_special_key) return k.code;
    }
    return 0;
}

int key_code_of_keysym(unsigned long keysym) {
    if (keysym >= XK_F1 && keysym <= XK_F12) return int(keysym - XK_F1) + keys::F1;
    if (keysym >= 0x20 && keysym <= 0xFF) return key_code_of_char(static_cast<unsigned char>(keysym), 0);
    for (const SymbolKey& k : SYMBOL_KEYS) {
        if (k.keysym == keysym) return k.code;
    }
    return 0;
}

int key_code_of_x_button(unsigned button) {
    const int codes[] = {0, keys::MOUSE_LEFT, keys::MOUSE_MIDDLE, keys::MOUSE_RIGHT};
    return button < 4 ? codes[button] : 0;
}

void attach_keyboard_to_window() {
    attach_typing_to_glut_window();
    glutIgnoreKeyRepeat(1);
    glutKeyboardFunc(on_char_down);
    glutKeyboardUpFunc(on_char_up);
    glutSpecialFunc(on_special_down);
    glutSpecialUpFunc(on_special_up);
}
