"""The bridal procession on the road, as it stands before its clip begins: the same people as the clip's first frame."""

from bridal_party import party, road
from ink import *  # noqa: F403

GROUND = 334
# The road spans the picture; the party, whose chair stands some 430 above it, is drawn small enough to fit.
ROAD_SCALE = 1200 / 1080
PARTY_SCALE = (GROUND - 6) / 430


def procession():
    left = (1200 - 1080 * PARTY_SCALE) / 2
    return svg(1200, 360, group(road(), x=0, y=GROUND, scale=ROAD_SCALE), group(party(0), x=left, y=GROUND, scale=PARTY_SCALE),
               view=(1200, 360))


def pictures():
    yield "Marry/Procession/procession_party", procession()
