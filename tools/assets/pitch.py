"""The pitch seen from above (Terrain.jpg): mown grass, white lines on the window's border, goals with nets,
the labelled score plate."""
from PIL import Image, ImageChops, ImageDraw, ImageFont

from asset_common import noise

WIDTH, HEIGHT = 1024, 768
SS = 4                      # supersampling of the line and goal layers
# The lines the ball rebounds from: the game turns it back at x = 0 and 1024, y = 0 and 768.
GOAL_LEFT_X, GOAL_RIGHT_X = 0, WIDTH
TOUCH_LOW_Y, TOUCH_HIGH_Y = 0, HEIGHT
CENTRE_X, CENTRE_Y = 512, 384
# Where a goal counts: within SCORE_RADIUS of these goal-mouth centres.
SCORE_LEFT_X, SCORE_RIGHT_X = 51, 963
SCORE_RADIUS = 80
GOAL_HALF_WIDTH = 50        # posts at y = 334 and 434; the whole goal lies inside the scoring circle
NET_DEPTH = 20              # the net stands inside the goal line, its mouth toward the pitch
PENALTY_DEPTH, PENALTY_HALF_HEIGHT = 150, 180
PENALTY_SPOT_DEPTH = 110
CENTRE_CIRCLE_RADIUS = 84
CORNER_RADIUS = 12
LINE_WIDTH = 3
STRIPE_WIDTH = (GOAL_RIGHT_X - GOAL_LEFT_X) / 16
# The score as the game draws it: 40-point digits (at 96 dpi) with their baseline at y = 700,
# the left goal's count (the computer's goals) in red at x = 25, the right goal's (the user's) in green at 75.
SCORE_PIXELS = 40 * 96 / 72
SCORE_BASELINE = 700
SCORE_PLACES = ((25, "ORDI", (255, 100, 80)), (75, "VOUS", (150, 255, 150)))
# The plate: the two counts' cells, split at x = 64, then the match clock's cell, from x = 146 on;
# the game draws the elapsed time centred in it (match/score_plate.cpp has the same figures).
PLATE_LEFT, COUNT_DIVIDER, CLOCK_DIVIDER, PLATE_RIGHT = 14, 64, 146, 256
CLOCK_LABEL = ("TEMPS", (196, 226, 246))
LABEL_PIXELS = 13
LABEL_GAP = 4               # between the digits' top and the labels' baseline

GRASS_LIGHT = (96, 166, 66)
GRASS_DARK = (72, 139, 50)
LINE_COLOUR = (246, 250, 246)
FROST = (214, 232, 242)


def to_image(x, y, scale=SS):
    """Game position (y up from the bottom) to supersampled picture position (rows down from the top)."""
    return x * scale, (HEIGHT - y) * scale


def box(x0, y0, x1, y1, scale=SS):
    (a, b), (c, d) = to_image(x0, y0, scale), to_image(x1, y1, scale)
    return [min(a, c), min(b, d), max(a, c), max(b, d)]


def circle_box(x, y, r):
    return box(x - r, y - r, x + r, y + r)


def draw_arc(draw, x, y, r, start, end, width):
    """Arc from game angle start to end (degrees, counter-clockwise from +x)."""
    draw.arc(circle_box(x, y, r), -end, -start, fill=255, width=width)


def grass():
    """Mown stripes across the pitch, faint cross-mowing, patchy growth and fine blade noise."""
    image = Image.new("RGB", (WIDTH, HEIGHT), GRASS_DARK)
    draw = ImageDraw.Draw(image)
    k = -2
    while GOAL_LEFT_X + k * STRIPE_WIDTH < WIDTH:
        x0 = GOAL_LEFT_X + k * STRIPE_WIDTH
        if k % 2 == 0:
            draw.rectangle([round(x0), 0, round(x0 + STRIPE_WIDTH) - 1, HEIGHT], fill=GRASS_LIGHT)
        k += 1
    cross = Image.new("L", (WIDTH, HEIGHT), 0)
    cross_draw = ImageDraw.Draw(cross)
    for row in range(0, HEIGHT, 96):
        cross_draw.rectangle([0, row, WIDTH, row + 47], fill=255)
    image = Image.composite(image.point(lambda v: min(255, int(v * 1.045))), image, cross)

    patches = noise((WIDTH, HEIGHT), 11, scale=48).point(lambda v: 128 + (v - 128) * 10 // 128)
    blades = noise((WIDTH, HEIGHT), 12, blur=0.6).point(lambda v: 128 + (v - 128) * 22 // 128)
    streaks = noise((WIDTH // 1, HEIGHT // 1), 13).resize((WIDTH, HEIGHT // 3)).resize((WIDTH, HEIGHT))
    streaks = streaks.point(lambda v: 128 + (v - 128) * 8 // 128)
    for layer in (patches, blades, streaks):
        image = ImageChops.add(image, Image.merge("RGB", (layer, layer, layer)), 1.0, -128)
    return image


def line_mask():
    """All pitch markings, antialiased, with the grass showing slightly through the paint."""
    big = Image.new("L", (WIDTH * SS, HEIGHT * SS), 0)
    draw = ImageDraw.Draw(big)
    w = LINE_WIDTH * SS
    draw.rectangle([0, 0, WIDTH * SS - 1, HEIGHT * SS - 1], outline=255, width=w)   # on the window's border
    half = w // 2
    draw.rectangle([CENTRE_X * SS - half, (HEIGHT - TOUCH_HIGH_Y) * SS, CENTRE_X * SS + half,
                    (HEIGHT - TOUCH_LOW_Y) * SS], fill=255)
    draw.ellipse(circle_box(CENTRE_X, CENTRE_Y, CENTRE_CIRCLE_RADIUS), outline=255, width=w)
    draw.ellipse(circle_box(CENTRE_X, CENTRE_Y, 4.5), fill=255)
    for goal_x, score_x, inward in ((GOAL_LEFT_X, SCORE_LEFT_X, 1), (GOAL_RIGHT_X, SCORE_RIGHT_X, -1)):
        front = goal_x + inward * PENALTY_DEPTH
        draw.rectangle(box(goal_x, CENTRE_Y - PENALTY_HALF_HEIGHT, front, CENTRE_Y + PENALTY_HALF_HEIGHT),
                       outline=255, width=w)
        spot_x = goal_x + inward * PENALTY_SPOT_DEPTH
        draw.ellipse(circle_box(spot_x, CENTRE_Y, 3.5), fill=255)
        facing = 0 if inward > 0 else 180
        draw_arc(draw, spot_x, CENTRE_Y, 80, facing - 60, facing + 60, w)
        draw.ellipse(circle_box(score_x, CENTRE_Y, SCORE_RADIUS), outline=255, width=w)
    for x, y, start in ((GOAL_LEFT_X, TOUCH_LOW_Y, 0), (GOAL_RIGHT_X, TOUCH_LOW_Y, 90),
                        (GOAL_RIGHT_X, TOUCH_HIGH_Y, 180), (GOAL_LEFT_X, TOUCH_HIGH_Y, 270)):
        draw_arc(draw, x, y, CORNER_RADIUS, start, start + 90, w)
    mask = big.resize((WIDTH, HEIGHT), Image.BOX)
    paint = noise((WIDTH, HEIGHT), 31, blur=0.5).point(lambda v: 200 + v * 40 // 255)
    return ImageChops.multiply(mask, paint)


def crease_mask():
    """The scoring zones: the discs of the scoring radius around each goal-mouth centre, cut by the goal line."""
    big = Image.new("L", (WIDTH * SS, HEIGHT * SS), 0)
    draw = ImageDraw.Draw(big)
    draw.ellipse(circle_box(SCORE_LEFT_X, CENTRE_Y, SCORE_RADIUS), fill=255)
    draw.ellipse(circle_box(SCORE_RIGHT_X, CENTRE_Y, SCORE_RADIUS), fill=255)
    return big.resize((WIDTH, HEIGHT), Image.BOX)


def goals_layer():
    """Both goals, their back on the goal line and their mouth toward the pitch: shaded ground under
    the net, the mesh, the frame and round posts, as RGBA."""
    big = Image.new("RGBA", (WIDTH * SS, HEIGHT * SS), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    low, high = CENTRE_Y - GOAL_HALF_WIDTH, CENTRE_Y + GOAL_HALF_WIDTH
    for back, inward in ((GOAL_LEFT_X, 1), (GOAL_RIGHT_X, -1)):
        goal_x = back + inward * NET_DEPTH     # the mouth, between the posts
        outward = -inward
        draw.rectangle(box(goal_x, low, back, high), fill=(10, 30, 12, 105))
        step = 5
        for i in range(1, NET_DEPTH // step):
            x = goal_x + outward * i * step
            draw.line([to_image(x, low), to_image(x, high)], fill=(236, 240, 236, 150), width=SS)
        y = low + step
        while y < high:
            draw.line([to_image(goal_x, y), to_image(back, y)], fill=(236, 240, 236, 150), width=SS)
            y += step
        frame = (250, 252, 250, 255)
        for y in (low, high):
            draw.line([to_image(goal_x, y), to_image(back, y)], fill=frame, width=3 * SS)
        draw.line([to_image(back, low), to_image(back, high)], fill=frame, width=3 * SS)
        for y in (low, high):
            draw.ellipse(circle_box(goal_x + 1.5 * outward, y - 1.5, 5.5), fill=(20, 40, 20, 90))
            draw.ellipse(circle_box(goal_x, y, 5), fill=(190, 196, 200, 255))
            draw.ellipse(circle_box(goal_x - 0.8, y + 0.8, 3.6), fill=(255, 255, 255, 255))
    return big.resize((WIDTH, HEIGHT), Image.BOX)


def score_top(font_path):
    """The highest row (game y) that any score digit reaches, as the game's font draws it."""
    face = ImageFont.truetype(font_path, round(SCORE_PIXELS))
    return SCORE_BASELINE + max(-face.getbbox(d, anchor="ls")[1] for d in "0123456789")


def score_panel(font_path):
    """A dark, frosted plate in the upper-left corner behind the two goal counts, each place labelled
    above its digits: "ORDI" over the red count, "VOUS" over the green one; then, past a second divider,
    the cell of the match clock, labelled "TEMPS"."""
    digit_face = ImageFont.truetype(font_path, round(SCORE_PIXELS))
    label_face = ImageFont.truetype(font_path, LABEL_PIXELS * SS)
    label_y = score_top(font_path) + LABEL_GAP
    top = label_y + LABEL_PIXELS + 4
    big = Image.new("RGBA", (WIDTH * SS, HEIGHT * SS), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    draw.rounded_rectangle(box(PLATE_LEFT, 686, PLATE_RIGHT, top), radius=10 * SS, fill=(14, 28, 50, 228),
                           outline=(196, 226, 246, 230), width=2 * SS)
    for x in (COUNT_DIVIDER, CLOCK_DIVIDER):
        draw.line([to_image(x, 694), to_image(x, top - 8)], fill=(120, 160, 196, 200), width=2 * SS)
    places = [(x + digit_face.getlength("0") / 2, label, colour) for x, label, colour in SCORE_PLACES]
    places.append(((CLOCK_DIVIDER + PLATE_RIGHT) / 2,) + CLOCK_LABEL)
    for centre, label, colour in places:
        draw.text(to_image(centre, label_y), label, font=label_face, fill=colour + (255,), anchor="ms")
    return big.resize((WIDTH, HEIGHT), Image.BOX)


def make_pitch(font_path):
    """The whole 1024 x 768 pitch picture; font_path is the game's font, for the score labels."""
    image = grass()
    crease = crease_mask().point(lambda v: v * 60 // 255)
    image = Image.composite(Image.new("RGB", image.size, FROST), image, crease)
    image = Image.composite(Image.new("RGB", image.size, LINE_COLOUR), image, line_mask())
    image = image.convert("RGBA")
    image.alpha_composite(goals_layer())
    image.alpha_composite(score_panel(font_path))
    return image.convert("RGB")
