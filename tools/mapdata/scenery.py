"""Where the scattered scenery of a chapter lies, as the chapter describes its page ("mountains line the
left edge", "a wood in the right half"): per chapter, rules in order, each a tuple of texture-name
prefixes and the zones (x0, y0, x1, y1) in which the centres of those pieces fall, taken in turn. The
first rule naming a texture holds; pieces no rule names, and pieces the chapter places itself, keep the
plain scatter or their own place."""

ZONES = {
    9: [
        # Mountains along the left edge, the top edge and the upper part of the right edge.
        (("worldmap_mountain",), [(10, 60, 70, 470), (100, 0, 700, 40), (740, 40, 800, 240)]),
        # One wood of all the trees in the right half, around the city and the boat.
        (("worldmap_tree", "worldmap_city", "worldmap_boat"), [(440, 90, 780, 470)]),
        # Desert, graves and houses between.
        (("worldmap_desert", "worldmap_grave", "worldmap_house"), [(110, 90, 700, 470)]),
    ],
    17: [
        # Mountains along the top edge; a column of three between the road's two right-hand stretches.
        (("worldmap_mountain1", "worldmap_mountain5"), [(60, 10, 760, 40)]),
        (("worldmap_mountain3",), [(610, 150, 640, 300), (330, 200, 460, 300)]),
        # The block of mountains and trees in the middle that the road runs around.
        (("worldmap_mountain2", "worldmap_mountain7", "worldmap_tree3"), [(330, 190, 460, 310)]),
        # Two trees near the top-right corner, one by the house at the left.
        (("worldmap_tree7",), [(720, 20, 780, 60), (740, 60, 790, 90), (20, 270, 40, 300)]),
        (("worldmap_house",), [(20, 290, 40, 320)]),
        # The cave among mountains in the lower left; the lake and boat among trees in the lower right.
        (("worldmap_dong",), [(120, 430, 160, 470)]),
        (("worldmap_lake", "worldmap_boat", "worldmap_tree4", "worldmap_tree5"), [(640, 390, 760, 460)]),
        # Graves at the left and at the right edge.
        (("worldmap_grave3", "worldmap_grave4"), [(20, 120, 40, 180), (770, 300, 790, 440)]),
    ],
    101: [
        # Mountains down the left edge from the top-left corner.
        (("worldmap_mountain3",), [(40, 60, 60, 460)]),
        # Mountains, two patches of desert and a large group of trees along the top.
        (("worldmap_mountain1", "worldmap_mountain2", "worldmap_desert"), [(140, 20, 700, 70)]),
        (("worldmap_tree10",), [(450, 80, 480, 90), (380, 240, 420, 260)]),
        # The second large group of trees in the middle.
        (("worldmap_tree9",), [(330, 220, 470, 280)]),
        # A wood of small trees along the bottom, left of the middle.
        (("worldmap_tree6",), [(110, 440, 390, 480)]),
        # A village of two houses among four fields and small trees in the lower right.
        (("worldmap_house", "worldmap_farmland", "worldmap_tree8"), [(540, 350, 760, 480)]),
        # The right edge closed by mountains.
        (("worldmap_mountain9",), [(770, 260, 790, 460)]),
    ],
    102: [
        # The lake and the large tree in the upper left.
        (("worldmap_lake", "worldmap_tree10"), [(60, 60, 180, 140)]),
        # Mountains along the top from the middle to the top-right corner and down the right side.
        (("worldmap_mountain5", "worldmap_mountain1"), [(420, 20, 740, 50), (740, 100, 770, 360)]),
        (("worldmap_mountain3",), [(30, 440, 60, 470), (760, 430, 790, 460)]),
        (("worldmap_mountain4",), [(230, 450, 360, 470)]),
        # Desert beside the bottom mountains right of the middle.
        (("worldmap_desert8", "worldmap_desert6"), [(420, 450, 520, 480)]),
        # Two rifts across the middle, with desert, trees and small mountains around them.
        (("worldmap_rift",), [(260, 240, 300, 260), (540, 220, 580, 240)]),
        (("worldmap_desert7", "worldmap_tree6", "worldmap_tree9", "worldmap_mountain9"),
         [(220, 190, 360, 300), (480, 170, 640, 290)]),
        # The village with farmland and trees in the lower middle; a grave right of the middle.
        (("worldmap_house6", "worldmap_house3", "worldmap_farmland", "worldmap_tree8"), [(310, 370, 470, 440)]),
        (("worldmap_house5",), [(700, 230, 740, 260)]),
        (("worldmap_grave",), [(520, 320, 560, 340)]),
    ],
    103: [
        # Mountains along the whole top edge; a wood among and below them in the upper-right corner.
        (("worldmap_mountain1",), [(60, 20, 760, 40)]),
        (("worldmap_tree9", "worldmap_tree8"), [(640, 40, 760, 140)]),
        # A forest with the city in it in the centre.
        (("worldmap_tree6", "worldmap_city"), [(330, 190, 480, 300)]),
        # The left part desert, with a mountain at the left edge and a rift left of the centre.
        (("worldmap_desert",), [(40, 120, 260, 480)]),
        (("worldmap_mountain5",), [(90, 250, 100, 260)]),
        (("worldmap_rift1",), [(280, 250, 300, 270)]),
        # The second rift along the middle of the bottom edge.
        (("worldmap_rift2",), [(390, 430, 410, 440)]),
        (("worldmap_mountain4",), [(700, 330, 740, 380)]),
    ],
}
