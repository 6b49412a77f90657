"""Where the scattered scenery of a chapter lies, as the chapter describes its page ("mountains line the
left edge", "a wood in the right half"): per chapter, rules in order, each a tuple of texture-name
prefixes and the zones (x0, y0, x1, y1) in which the centres of those pieces fall, taken in turn. The
first rule naming a texture holds; pieces no rule names, and pieces the chapter places itself, keep the
plain scatter or their own place."""

ZONES = {
    # Chapter 2's scenery, as chapter 19 repeats and describes it.
    2: [
        (("worldmap_lake", "worldmap_tree10", "worldmap_tree9"), [(70, 70, 200, 160)]),
        (("worldmap_mountain5",), [(300, 20, 480, 40), (700, 60, 760, 110)]),
        (("worldmap_rift1",), [(240, 250, 260, 260)]),
        (("worldmap_rift2",), [(570, 240, 590, 260)]),
        (("worldmap_tree6",), [(100, 240, 120, 260), (600, 330, 640, 360)]),
        (("worldmap_farmland", "worldmap_house5", "worldmap_house6", "worldmap_tree8"), [(130, 330, 330, 400)]),
        (("worldmap_desert", "worldmap_mountain9", "worldmap_grave", "worldmap_house3"), [(450, 150, 760, 380)]),
        (("worldmap_mountain1", "worldmap_mountain4"), [(250, 460, 560, 480)]),
        (("worldmap_mountain3",), [(740, 440, 760, 460)]),
    ],
    # Chapter 4's scenery, as chapters 21 and 104 repeat and describe it.
    4: [
        (("worldmap_tree13", "worldmap_tree12"),
         [(380, 20, 660, 140), (380, 20, 660, 140), (80, 450, 720, 480), (20, 250, 60, 420)]),
        (("worldmap_mountain5",), [(270, 40, 300, 60), (300, 200, 460, 300), (300, 200, 460, 300),
                                   (700, 200, 720, 220), (120, 450, 600, 470), (300, 200, 460, 300)]),
        (("worldmap_mountain1", "worldmap_mountain2"), [(300, 200, 460, 300), (120, 450, 600, 470)]),
        (("worldmap_mountain3",), [(30, 300, 50, 420)]),
        (("worldmap_tree10", "worldmap_tree9"), [(360, 220, 430, 270)]),
        (("worldmap_tree8", "worldmap_house4"), [(25, 240, 50, 430)]),
        (("worldmap_house2",), [(760, 180, 780, 200)]),
        (("worldmap_desert",), [(500, 470, 560, 480)]),
    ],
    # Chapter 5's scenery, as chapter 22 repeats and describes it.
    5: [
        (("worldmap_mountain3",), [(380, 70, 420, 330)]),
        (("worldmap_farmland", "worldmap_house6", "worldmap_house2"), [(70, 130, 330, 330)]),
        (("worldmap_tree7",), [(25, 60, 80, 330)]),
        (("worldmap_tree13",), [(600, 100, 760, 250)]),
        (("worldmap_grave", "worldmap_house1", "worldmap_house4"), [(470, 150, 760, 380)]),
        (("worldmap_city",), [(640, 380, 700, 420)]),
        (("worldmap_desert",), [(470, 80, 780, 380), (100, 470, 700, 490)]),
    ],
    # Chapter 6's scenery, as chapter 23 repeats and describes it.
    6: [
        (("worldmap_tree7",), [(20, 20, 200, 160)] * 7 + [(775, 40, 790, 480)] * 2 + [(390, 95, 480, 125)]),
        (("worldmap_mountain5",), [(620, 280, 680, 300)]),
        (("worldmap_mountain7",), [(280, 380, 320, 400)]),
        (("worldmap_dong",), [(300, 440, 320, 450)]),
    ],
    # Chapter 7's scenery, as chapter 24 repeats and describes it.
    7: [
        (("worldmap_desert",), [(20, 60, 90, 460)]),
        (("worldmap_mountain1",), [(60, 30, 70, 40)]),
        (("worldmap_mountain5", "worldmap_mountain7"), [(300, 170, 500, 300), (100, 450, 700, 470)]),
        (("worldmap_mountain4",), [(100, 450, 700, 470)]),
        (("worldmap_dong",), [(330, 260, 480, 300)]),
        (("worldmap_tree9",), [(420, 460, 440, 470)]),
        (("worldmap_mountain3",), [(740, 30, 760, 40)]),
        (("worldmap_house", "worldmap_tree8"), [(680, 100, 770, 160)]),
        (("worldmap_grave",), [(110, 150, 250, 400), (780, 250, 790, 300)]),
    ],
    # Chapter 8's scenery, as chapter 25 repeats and describes it.
    8: [
        (("worldmap_mountain1",), [(60, 10, 760, 40)]),
        (("worldmap_mountain3",), [(60, 450, 760, 470), (60, 450, 760, 470), (30, 120, 50, 330)]),
        (("worldmap_mountain2",), [(200, 100, 460, 150)]),
        (("worldmap_tree8",), [(20, 230, 50, 420)] * 3 + [(140, 40, 200, 55)]),
        (("worldmap_dong",), [(150, 40, 170, 50)]),
        (("worldmap_grave",), [(320, 280, 330, 300), (600, 200, 780, 340)]),
        (("worldmap_desert", "worldmap_mountain4", "worldmap_mountain7"), [(600, 200, 780, 360)]),
    ],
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
