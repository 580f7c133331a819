"""Every texture of the portrait catalogue, by face set, layer and style."""

import age
import face
import hair
import headwear
import ink
import marks
import robes
from brush import canvas, feature, flip
from face import CHILD, MAN, WOMAN
from figures import FIGURES


def features(kind, eyes, brows, noses, mouths):
    for style, (eye, brow, nose, mouth) in enumerate(zip(eyes, brows, noses, mouths, strict=True), 1):
        yield "LeftEye", style, feature(face.eye(eye, kind))
        yield "RightEye", style, feature(flip(face.eye(eye, kind)))
        yield "LeftEyeball", style, feature(face.eyeball(eye, kind, 1))
        yield "RightEyeball", style, feature(flip(face.eyeball(eye, kind, -1)))
        yield "LeftEyebrow", style, feature(face.brow(brow, kind))
        yield "RightEyebrow", style, feature(flip(face.brow(brow, kind)))
        yield "Nose", style, feature(face.nose(nose, kind))
        yield "Mouth", style, feature(face.mouth(mouth, kind))


def person(kind, hair_styles, clothes):
    yield "Head", 1, canvas(face.head(kind))
    for style, pieces in enumerate(hair_styles, 1):
        for layer, piece in zip(("FrontHair", "BackHair", "FrontBangs", "HairOrnaments"), pieces):
            if piece:
                yield layer, style, canvas(piece)
    for style, cloth in enumerate(clothes, 1):
        yield "Cloth", style, canvas(cloth)
        yield "Body", style, canvas(face.body(kind))
    yield "FrontHorn", 1, canvas(marks.dragon_antlers())
    yield "FrontHorn", 2, canvas(marks.qilin_horn())
    yield "Tail", 1, canvas(marks.fox_tails())
    yield "ForeheadOrnament", 1, canvas(marks.vermilion_flame())


def adult(kind, hair_styles, wardrobe):
    yield from person(kind, hair_styles, [robes.robe(kind, *robe) for robe in wardrobe])
    yield from features(kind, face.EYES, face.BROWS, face.NOSES, face.MOUTHS)
    yield "Wrinkle", 1, canvas(face.wrinkles(kind))


def child(hair_styles, robe):
    yield from person(CHILD, hair_styles, [robe])
    yield from features(CHILD, face.CHILD_EYES, face.CHILD_BROWS, face.CHILD_NOSES, face.CHILD_MOUTHS)


def baby(bonnet, swaddle):
    yield "Head", 1, canvas(face.baby_head())
    yield "Cloth", 1, canvas(swaddle)
    yield "HairOrnaments", 1, canvas(bonnet)


def pictures():
    face_sets = {
        11: adult(MAN, hair.MEN, robes.MEN),
        12: adult(WOMAN, hair.WOMEN, robes.WOMEN),
        13: child(hair.BOYS, robes.child_robe("#6FA3BE", ink.BLUE_DARK, robes.clouds)),
        14: child(hair.GIRLS, robes.child_robe("#EE9A94", ink.VERMILION, robes.petals)),
        18: baby(headwear.tiger_bonnet(), robes.swaddle(ink.BLUE, robes.clouds)),
        19: baby(headwear.flower_bonnet(), robes.swaddle(ink.VERMILION, robes.petals)),
        **{face_set: [("Cloth", 1, canvas(figure))] for face_set, figure in FIGURES.items()},
    }
    for name, svg in age.pictures(canvas):
        yield f"Avatar/Texture/Age/avatar_age_{name}", svg
    for face_set, textures in face_sets.items():
        for layer, style, svg in textures:
            yield f"Avatar/Texture/Avatar_{face_set}/avatar_{face_set}_{layer}_{style}", svg
