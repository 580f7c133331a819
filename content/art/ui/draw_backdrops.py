"""The paper that screens are laid on, and the paintings behind the front end."""

from ink import *
from landscape import *


def river_valley():
    sky = linear("sky", "#E9D9B0", PAPER, "#E4D8AE", "#A9C5AE", "#7FAE9F") + rect(0, 0, 1080, 1920, "url(#sky)", None)
    far = "".join(massif(seed, x, 900, 520, height, 0.68, 3) for seed, x, height in ((1, 90, 380), (2, 480, 250), (3, 760, 330), (4, 1040, 420)))
    middle = massif(5, 880, 1130, 620, 560, 0.28) + mist(760, 1090, 900, 150) + massif(11, 190, 1270, 760, 800, 0.04, 8)
    shore = (linear("shore", "#8DB58A", "#C9B981") + path("M1080 1190Q860 1170 700 1230Q540 1260 470 1310Q560 1350 720 1338Q900 1380 1080 1350Z", "url(#shore)", GREEN_DARK, 2))
    manor = (pine(1010, 1230, 1.3, True) + hall(860, 1246, 130, 3) + pine(690, 1262, 0.9) + hall(760, 1288, 120) + hall(965, 1296, 130, 2)
             + hall(860, 1322, 150) + blossom(650, 1312, 1.0) + blossom(1040, 1338, 1.1, seed=2) + blossom(575, 1316, 0.7, seed=3))
    near = massif(23, 40, 2010, 620, 470, 0, 4) + massif(8, 1060, 2000, 560, 330, 0, 4) + pine(90, 1800, 2.4)
    return svg(1080, 1920, sky, circle(870, 430, 78, VERMILION, None, opacity=0.72), mist(900, 490, 480, 70), far, geese(690, 590),
               mist(540, 890, 1500, 170), middle, mist(200, 1250, 760, 110), ripples(1, 0, 1330, 1040, 560, 90), shore, manor,
               boat(330, 1400, 1.2), near, paper_grain(1080, 1920))


def page():
    hills = "".join(massif(seed, x, 1960, 520, height, 0.72, 3) for seed, x, height in ((3, 110, 330), (6, 560, 190), (9, 980, 400)))
    return svg(1080, 1920, rect(0, 0, 1080, 1920, PAPER, None), group(hills, opacity=0.55), paper_grain(1080, 1920, 0.12))


def header():
    hills = "".join(massif(seed, x, 205, 330, height, 0.1, 3) for seed, x, height in ((2, 60, 170), (7, 290, 100), (4, 800, 110), (12, 1020, 180)))
    return svg(1080, 168, linear("band", BLUE_DARK, "#35706C") + rect(0, 0, 1080, 168, "url(#band)", None), group(hills, opacity=0.4),
               rect(0, 156, 1080, 12, WOOD_DARK, None), path("M0 157H1080", stroke=GOLD, width=3))


def pictures():
    yield "UI/Backdrop/backdrop_river_valley", river_valley()
    yield "UI/Backdrop/backdrop_page", page()
    yield "UI/Backdrop/backdrop_header", header()
