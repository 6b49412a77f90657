"""The chapter map layouts as the chapters give them: bg's declared size, the stage points in creation
order (kind, id, x, y[, frame]), the title bar and pointname places, the overlay, the scenery counts per
texture in order of first use (texture, count[, mirrored]), the fixed images, and the order of the
groups inside bg."""

SIZES = {
    "worldmap_boat": (49, 43), "worldmap_city1": (80, 66), "worldmap_city2": (142, 106),
    "worldmap_city3": (225, 143), "worldmap_desert1": (69, 53), "worldmap_desert2": (122, 71),
    "worldmap_desert3": (105, 73), "worldmap_desert4": (118, 59), "worldmap_desert5": (63, 30),
    "worldmap_desert6": (111, 50), "worldmap_desert7": (62, 37), "worldmap_desert8": (101, 63),
    "worldmap_dong": (57, 60), "worldmap_farmland1": (87, 61), "worldmap_farmland2": (72, 54),
    "worldmap_grave1": (38, 37), "worldmap_grave2": (34, 31), "worldmap_grave3": (45, 42),
    "worldmap_grave4": (51, 41), "worldmap_grave5": (181, 129), "worldmap_house1": (83, 70),
    "worldmap_house2": (87, 77), "worldmap_house3": (111, 73), "worldmap_house4": (115, 76),
    "worldmap_house5": (30, 35), "worldmap_house6": (44, 33), "worldmap_lake1": (126, 137),
    "worldmap_lake2": (130, 126), "worldmap_mountain1": (120, 64), "worldmap_mountain2": (134, 91),
    "worldmap_mountain3": (108, 135), "worldmap_mountain4": (136, 74), "worldmap_mountain5": (184, 134),
    "worldmap_mountain6": (111, 78), "worldmap_mountain7": (180, 103), "worldmap_mountain8": (129, 97),
    "worldmap_mountain9": (35, 28), "worldmap_rift1": (257, 100), "worldmap_rift2": (194, 138),
    "worldmap_sheep": (17, 18), "worldmap_tree1": (237, 155), "worldmap_tree2": (161, 138),
    "worldmap_tree3": (116, 114), "worldmap_tree4": (82, 63), "worldmap_tree5": (86, 43),
    "worldmap_tree6": (42, 53), "worldmap_tree7": (47, 53), "worldmap_tree8": (46, 40),
    "worldmap_tree9": (98, 74), "worldmap_tree10": (177, 131), "worldmap_tree12": (43, 37),
    "worldmap_tree13": (47, 48),
}

LAST = "ui_touxiangdi02_03"

CHAPTERS = [
    {
        "id": 1, "bg": (803, 510), "title": (36, 32), "pointname": (39, 40), "pointname_after": "last",
        "overlay": "yanse_huang",
        "points": [
            ("boss", 15, 668, 55, LAST), ("boss", 12, 602, 209), ("boss", 9, 400, 268), ("boss", 6, 199, 139),
            ("boss", 3, 201, 266), ("plain", 14, 583, 93), ("plain", 13, 542, 166), ("plain", 11, 593, 337),
            ("plain", 10, 503, 364), ("plain", 8, 323, 240), ("plain", 7, 339, 155), ("plain", 5, 121, 151),
            ("plain", 4, 121, 239), ("plain", 2, 185, 377), ("plain", 1, 113, 415),
        ],
        "scenery": [
            ("worldmap_mountain3", 4, 1), ("worldmap_mountain5", 3, 1), ("worldmap_desert8", 3),
            ("worldmap_rift2", 1), ("worldmap_mountain1", 2), ("worldmap_mountain2", 4), ("worldmap_tree6", 12),
            ("worldmap_tree9", 2), ("worldmap_tree10", 2), ("worldmap_grave4", 1), ("worldmap_tree8", 11),
            ("worldmap_farmland2", 4), ("worldmap_mountain9", 2), ("worldmap_house5", 1), ("worldmap_house3", 1),
        ],
        "fixed": [("worldmap_mountain2", 509, -5, False), ("worldmap_mountain3", 803, 210, True)],
        "bg_order": [("ground",), ("scenery",), ("dots",), ("title",), ("bases",), ("overlay",)],
    },
    {
        "id": 2, "bg": (803, 510), "title": (36, 32), "pointname": (36, 40), "pointname_after": "last",
        "overlay": "yanse_lv",
        "points": [
            ("boss", 27, 375, 314), ("boss", 24, 532, 94), ("plain", 19, 44, 190), ("plain", 20, 137, 175),
            ("plain", 17, 141, 359), ("plain", 16, 200, 423), ("plain", 26, 360, 226), ("plain", 28, 509, 381),
            ("plain", 29, 604, 343), ("plain", 25, 454, 184), ("plain", 22, 348, 79), ("plain", 23, 448, 75),
            ("boss", 30, 672, 245, LAST), ("boss", 21, 218, 96), ("boss", 18, 20, 278),
        ],
        # Less the two late images of the lower left corner.
        "scenery": [
            ("worldmap_lake2", 1, 1), ("worldmap_mountain1", 4), ("worldmap_rift1", 1), ("worldmap_tree10", 2),
            ("worldmap_tree9", 2, 1), ("worldmap_desert7", 3), ("worldmap_rift2", 1), ("worldmap_mountain5", 3),
            ("worldmap_grave4", 1), ("worldmap_mountain9", 3), ("worldmap_tree8", 3), ("worldmap_house5", 1),
            ("worldmap_farmland2", 4), ("worldmap_house6", 1), ("worldmap_house3", 1), ("worldmap_desert8", 2),
            ("worldmap_desert6", 1), ("worldmap_tree6", 2), ("worldmap_mountain4", 2), ("worldmap_mountain3", 2, 1),
        ],
        "fixed": [("worldmap_mountain5", 536, -3, False), ("worldmap_mountain3", 787, -5, True)],
        "bg_order": [
            ("ground",), ("scenery",), ("bases", [19, 16, 17, 25, 28, 20, 22, 23, 29, 26]),
            ("except", [(17, 18), (21, 22), (23, 24), (24, 25)]), ("title",), ("dots",),
            ("image", "worldmap_mountain3", 0, 365, 108, 135), ("image", "worldmap_mountain1", 57, 436, 120, 64),
            ("overlay",),
        ],
    },
    {
        "id": 3, "bg": (811, 511), "title": (278, 17), "pointname": (279, 24), "pointname_after": "last",
        "overlay": "yanse_lan", "trail": "left",
        "points": [
            ("plain", 40, 535, 370), ("plain", 38, 640, 275), ("plain", 37, 617, 201), ("plain", 35, 440, 124),
            ("plain", 34, 354, 126), ("plain", 32, 142, 112), ("plain", 31, 66, 105), ("plain", 44, 152, 316),
            ("plain", 43, 235, 327), ("plain", 41, 454, 334), ("boss", 45, 123, 399, LAST), ("boss", 33, 222, 104),
            ("boss", 36, 536, 88), ("boss", 39, 627, 344), ("boss", 42, 320, 338),
        ],
        "scenery": [
            ("worldmap_mountain4", 2), ("worldmap_tree9", 9), ("worldmap_city1", 1), ("worldmap_desert6", 3),
            ("worldmap_desert8", 2), ("worldmap_rift1", 1), ("worldmap_desert7", 4), ("worldmap_tree6", 12),
            ("worldmap_rift2", 1), ("worldmap_mountain9", 1), ("worldmap_mountain5", 1), ("worldmap_desert3", 5),
            ("worldmap_mountain1", 11), ("worldmap_tree8", 4), ("worldmap_mountain3", 4, 2),
        ],
        "fixed": [("worldmap_mountain3", 801, 113, True), ("worldmap_mountain3", 804, 231, True)],
        "bg_order": [("ground",), ("scenery",), ("dots",), ("title",), ("bases",), ("overlay",)],
    },
    {
        "id": 4, "bg": (811, 521), "title": (188, 17), "pointname": (188, 23), "pointname_after": None,
        "overlay": "yanse_zi", "trail": "left", "dots_per_step": {(53, 54): 2},
        "points": [
            ("plain", 53, 281, 313), ("plain", 58, 565, 225), ("plain", 59, 618, 147), ("plain", 56, 533, 371),
            ("plain", 55, 452, 389), ("plain", 47, 114, 88), ("plain", 46, 74, 23), ("plain", 49, 193, 263),
            ("plain", 50, 99, 269), ("plain", 52, 208, 354), ("boss", 60, 674, 47, LAST), ("boss", 48, 125, 145),
            ("boss", 57, 601, 304), ("boss", 54, 340, 343), ("boss", 51, 90, 348),
        ],
        "scenery": [
            ("worldmap_tree13", 21), ("worldmap_mountain1", 5), ("worldmap_tree12", 3), ("worldmap_mountain2", 1),
            ("worldmap_mountain5", 8, 1), ("worldmap_mountain3", 4), ("worldmap_city3", 1), ("worldmap_tree9", 4),
            ("worldmap_tree10", 1), ("worldmap_tree8", 3), ("worldmap_house4", 1), ("worldmap_desert2", 3),
            ("worldmap_house2", 1),
        ],
        "fixed": [("worldmap_mountain5", 233, -5, False), ("worldmap_mountain5", 811, 371, True),
                  ("worldmap_tree9", 309, 442, False), ("worldmap_tree9", 404, 437, False),
                  ("worldmap_mountain1", 356, 447, False), ("worldmap_desert2", 682, 0, False),
                  ("worldmap_desert2", 686, 300, False), ("worldmap_mountain3", 0, 69, False),
                  ("worldmap_mountain3", 0, 167, False), ("worldmap_city3", 414, 3, False)],
        "bg_order": [("ground",), ("scenery",), ("title",), ("except", ["trail"]),
                     ("bases", [46, 47, 49, 50, 52, 53, 55, 56, 58, 59]), ("dots",), ("overlay",)],
    },
    {
        "id": 5, "bg": (803, 511), "title": (528, 418), "pointname": (527, 424), "pointname_after": None,
        "overlay": "yanse_hong", "dots_per_step": {(68, 69): 2},
        "trail_dots": [(90, 27), (109, 44), (136, 49)],
        "points": [
            ("plain", 68, 282, 330), ("plain", 73, 481, 165), ("plain", 74, 523, 88), ("plain", 71, 523, 346),
            ("plain", 70, 454, 286), ("plain", 61, 153, 33), ("plain", 62, 249, 89), ("plain", 64, 167, 240),
            ("plain", 65, 139, 312), ("plain", 67, 208, 354), ("boss", 75, 600, 30, LAST), ("boss", 63, 159, 127),
            ("boss", 72, 511, 231), ("boss", 69, 355, 340), ("boss", 66, 80, 358),
        ],
        # Less the late lake; the mountain2 at (416, -5) is placed as the topmost image in the group order.
        "scenery": [
            ("worldmap_mountain3", 8, 8), ("worldmap_tree7", 19), ("worldmap_desert5", 3), ("worldmap_desert3", 1),
            ("worldmap_desert2", 7, 1), ("worldmap_desert4", 7), ("worldmap_mountain2", 1, 1),
            ("worldmap_desert1", 8), ("worldmap_grave1", 4), ("worldmap_city1", 1), ("worldmap_grave3", 3),
            ("worldmap_house1", 1), ("worldmap_grave4", 2), ("worldmap_tree13", 8), ("worldmap_mountain5", 1),
            ("worldmap_house4", 1), ("worldmap_house2", 1), ("worldmap_farmland1", 2), ("worldmap_house6", 3),
            ("worldmap_farmland2", 5, 1),
        ],
        "fixed": [("worldmap_mountain2", 505, 9, -0.9992523193359375), ("worldmap_mountain5", 0, 372, False),
                  ("worldmap_mountain3", 395, 0, True)],
        "bg_order": [("ground",), ("scenery",), ("image", "worldmap_mountain2", 416, -5, 136, 91), ("dots",),
                     ("bases", [61, 62, 64, 65, 67, 68, 70, 71, 73]), ("image", "worldmap_lake2", 383, 51, 130, 126),
                     ("bases", [74]), ("title",), ("overlay",)],
    },
    {
        "id": 6, "bg": (808, 510), "title": (375, 24), "pointname": (376, 31), "pointname_after": "last",
        "overlay": "yanse_huang",
        "points": [
            ("plain", 83, 408, 228), ("plain", 88, 663, 210), ("plain", 89, 611, 126), ("plain", 86, 563, 433),
            ("plain", 85, 462, 441), ("plain", 76, 58, 399), ("plain", 80, 187, 101), ("plain", 79, 113, 141),
            ("plain", 77, 77, 332), ("plain", 82, 358, 151), ("boss", 90, 655, 33, LAST), ("boss", 78, 68, 206),
            ("boss", 87, 609, 306), ("boss", 84, 368, 329), ("boss", 81, 266, 42),
        ],
        "scenery": [
            ("worldmap_grave2", 2), ("worldmap_mountain7", 1), ("worldmap_desert8", 6), ("worldmap_tree7", 44),
            ("worldmap_rift1", 1, 1), ("worldmap_grave4", 2), ("worldmap_desert6", 4), ("worldmap_desert2", 5),
            ("worldmap_grave5", 1), ("worldmap_grave3", 2), ("worldmap_desert4", 4), ("worldmap_mountain5", 1),
            ("worldmap_dong", 1),
        ],
        "fixed": [("worldmap_tree7", 183, -5, False), ("worldmap_tree7", 420, -1, False),
                  ("worldmap_tree7", 761, 250, False), ("worldmap_desert8", 704, 330, False),
                  ("worldmap_rift1", 669, 164, True), ("worldmap_grave5", 178, 159, False)],
        "bg_order": [("ground",), ("scenery",), ("except", [(86, 87)]), ("title",), ("bases",), ("dots",),
                     ("overlay",)],
    },
    {
        "id": 7, "bg": (807, 516), "title": (109, 417), "pointname": (109, 423), "pointname_after": "last",
        "overlay": "yanse_lv", "trail_dots": [(65, 433), (55, 453), (36, 470)], "extra_dots": [(390, 377)],
        "points": [
            ("plain", 98, 388, 228), ("plain", 103, 694, 202), ("plain", 104, 651, 124), ("plain", 101, 583, 383),
            ("plain", 100, 492, 391), ("plain", 91, 58, 389), ("plain", 95, 177, 91), ("plain", 94, 164, 172),
            ("plain", 92, 108, 332), ("plain", 97, 368, 151), ("boss", 105, 512, 33, LAST), ("boss", 93, 178, 256),
            ("boss", 102, 629, 276), ("boss", 99, 368, 319), ("boss", 96, 266, 52),
        ],
        "scenery": [
            ("worldmap_mountain5", 7), ("worldmap_house1", 1), ("worldmap_tree8", 4), ("worldmap_grave4", 2),
            ("worldmap_desert6", 8), ("worldmap_mountain1", 1), ("worldmap_mountain4", 5), ("worldmap_mountain7", 1),
            ("worldmap_desert3", 4), ("worldmap_desert8", 1), ("worldmap_grave3", 1), ("worldmap_mountain3", 3, 2),
            ("worldmap_dong", 2, 1), ("worldmap_tree9", 1),
        ],
        "fixed": [("worldmap_mountain5", 336, -5, False), ("worldmap_mountain5", 623, 373, False),
                  ("worldmap_mountain4", 526, 437, False), ("worldmap_mountain3", 805, 307, True),
                  ("worldmap_mountain3", 506, 52, True), ("worldmap_dong", 477, 141, True)],
        "bg_order": [("ground",), ("scenery",), ("dots",), ("bases",), ("title",), ("overlay",)],
    },
    {
        "id": 8, "bg": (807, 519), "title": (278, 422), "pointname": (278, 429), "pointname_after": "last",
        "overlay": "yanse_lan", "trail_count": 2,
        "points": [
            ("plain", 115, 495, 216), ("plain", 118, 546, 113), ("plain", 119, 629, 70), ("plain", 113, 434, 323),
            ("plain", 112, 326, 304), ("plain", 106, 120, 413), ("plain", 110, 199, 124), ("plain", 109, 122, 101),
            ("plain", 107, 70, 335), ("plain", 116, 408, 173), ("boss", 120, 697, 126, LAST), ("boss", 108, 58, 194),
            ("boss", 117, 414, 52), ("boss", 114, 539, 268), ("boss", 111, 195, 218),
        ],
        "scenery": [
            ("worldmap_desert6", 2), ("worldmap_dong", 1), ("worldmap_grave3", 2), ("worldmap_grave4", 1),
            ("worldmap_mountain1", 9), ("worldmap_mountain2", 5), ("worldmap_mountain3", 13, 11),
            ("worldmap_mountain4", 2), ("worldmap_mountain7", 1), ("worldmap_rift2", 1), ("worldmap_tree8", 8),
        ],
        "fixed": [("worldmap_mountain1", 65, -5, False), ("worldmap_mountain1", 194, -5, False),
                  ("worldmap_mountain1", 518, -4, False), ("worldmap_mountain1", 687, 12, False),
                  ("worldmap_mountain1", 430, 0, False), ("worldmap_mountain2", 146, 423, False),
                  ("worldmap_mountain3", 527, 379, True), ("worldmap_mountain3", 482, 372, True),
                  ("worldmap_mountain3", 108, 92, True), ("worldmap_mountain3", 799, 200, True),
                  ("worldmap_mountain3", 0, 369, False), ("worldmap_rift2", 330, 205, False)],
        "bg_order": [("ground",), ("scenery",), ("dots",), ("bases",), ("title",), ("overlay",)],
    },
    {
        # Repeats chapter 4's scenery, title bar, name field and bg size.
        "id": 21, "bg": (811, 521), "title": (188, 17), "pointname": (188, 23), "pointname_after": None,
        "overlay": "yanse_zi", "trail": "left", "scenery_from": 4,
        "dots_per_step": {(288, 289): 8, (289, 290): 15, (290, 291): 8, (291, 292): 8, (292, 293): 6,
                          (293, 294): 7, (294, 295): 6},
        "base_dx": {290: (5, 4)},
        "points": [
            ("plain", 294, 590, 174), ("plain", 292, 473, 393), ("plain", 288, 74, 23), ("plain", 290, 111, 367),
            ("boss", 295, 674, 47, LAST), ("boss", 289, 125, 145), ("boss", 293, 594, 298), ("boss", 291, 264, 317),
        ],
        "bg_order": [("ground",), ("scenery",), ("title",), ("dots",), ("bases", [288, 290, 292, 294]),
                     ("overlay",)],
    },
    {
        "id": 101, "bg": (803, 506), "title": (36, 32), "pointname": (35, 34), "pointname_after": None,
        "overlay": "yanse_huang", "trail": "down", "trail_count": 19,
        "dots_per_step": {(1001, 1002): 12, (1002, 1003): 16},
        "points": [("dungeon", 1001, 130, 156), ("dungeon", 1002, 374, 306), ("dungeon", 1003, 541, 89)],
        "scenery": [
            ("worldmap_mountain3", 4, 1), ("worldmap_mountain5", 2, 1), ("worldmap_rift2", 1), ("worldmap_desert8", 2),
            ("worldmap_mountain1", 2), ("worldmap_mountain2", 3), ("worldmap_tree6", 11), ("worldmap_tree9", 2),
            ("worldmap_tree10", 2), ("worldmap_tree8", 10), ("worldmap_farmland2", 4), ("worldmap_mountain9", 2),
            ("worldmap_house5", 1), ("worldmap_house3", 1),
        ],
        "fixed": [("worldmap_mountain3", 803, 132, True), ("worldmap_mountain5", 308, 0, True),
                  ("worldmap_mountain5", 3, 11, False), ("worldmap_rift2", 0, 269, False),
                  ("worldmap_tree10", 379, 0, False), ("worldmap_tree6", 440, 453, False)],
        "bg_order": [("ground",), ("scenery",), ("dots",), ("title",), ("overlay",)],
    },
    {
        # Repeats chapter 5's scenery, title bar, name field and bg size.
        "id": 22, "bg": (803, 511), "title": (528, 418), "pointname": (527, 424), "pointname_after": None,
        "overlay": "yanse_hong", "trail": "left", "trail_count": 5, "scenery_from": 5,
        "dots_per_step": {(296, 297): 7, (297, 298): 15, (298, 299): 7, (299, 300): 6, (300, 301): 9,
                          (301, 302): 7, (302, 303): 4},
        "base_dx": {300: (4, 4), 296: (6, 5)},
        "points": [
            ("plain", 302, 510, 102), ("plain", 300, 433, 288), ("plain", 296, 197, 49), ("plain", 298, 129, 355),
            ("boss", 303, 600, 30, LAST), ("boss", 297, 159, 127), ("boss", 301, 511, 235), ("boss", 299, 270, 321),
        ],
        "bg_order": [("ground",), ("scenery",), ("image", "worldmap_mountain2", 416, -5, 136, 91), ("dots", 42),
                     ("image", "worldmap_lake2", 383, 51, 130, 126), ("dots",), ("bases",), ("title",),
                     ("overlay",)],
    },
    {
        # Repeats chapter 6's scenery, title bar, name field and bg size; no overlay.
        "id": 23, "bg": (808, 510), "title": (375, 24), "pointname": (376, 31), "pointname_after": "last",
        "overlay": None, "trail": "down", "trail_count": 5, "scenery_from": 6,
        "dots_per_step": {(a, a + 1): 8 for a in range(304, 311)},
        "base_dx": {308: (4, 5), 310: (5, 6)},
        "points": [
            ("plain", 308, 392, 214), ("plain", 310, 615, 383), ("plain", 306, 187, 101), ("plain", 304, 46, 376),
            ("boss", 305, 69, 196), ("boss", 311, 613, 120), ("boss", 309, 373, 358), ("boss", 307, 266, 42),
        ],
        "bg_order": [("ground",), ("scenery",), ("dots",), ("bases",), ("title",)],
    },
    {
        # Repeats chapter 7's scenery, title bar, name field and bg size.
        "id": 24, "bg": (807, 516), "title": (109, 417), "pointname": (109, 423), "pointname_after": "last",
        "overlay": "yanse_lv", "trail_dots": [(65, 433), (55, 453), (36, 470)], "scenery_from": 7,
        "dots_per_step": {(a, a + 1): 8 for a in range(312, 319)},
        "points": [
            ("plain", 316, 368, 310), ("plain", 318, 661, 177), ("plain", 312, 58, 389), ("plain", 314, 184, 117),
            ("boss", 319, 512, 33, LAST), ("boss", 313, 177, 270), ("boss", 317, 559, 351), ("boss", 315, 342, 122),
        ],
        "bg_order": [("ground",), ("scenery",), ("dots",), ("bases",), ("title",), ("overlay",)],
    },
    {
        # Repeats chapter 8's scenery, title bar, name field and bg size.
        "id": 25, "bg": (807, 519), "title": (278, 422), "pointname": (278, 429), "pointname_after": "last",
        "overlay": "yanse_lan", "trail_dots": [(123, 474), (125, 456)], "scenery_from": 8,
        "dots_per_step": {(320, 321): 6, (321, 322): 6, (322, 323): 8, (323, 324): 7, (324, 325): 5,
                          (325, 326): 18, (326, 327): 10},
        "base_dx": {324: (4, 5)},
        "points": [
            ("plain", 326, 513, 80), ("plain", 324, 435, 323), ("plain", 320, 120, 413), ("plain", 322, 135, 75),
            ("boss", 327, 697, 126, LAST), ("boss", 321, 62, 212), ("boss", 325, 535, 238), ("boss", 323, 221, 222),
        ],
        "bg_order": [("ground",), ("scenery",), ("dots",), ("bases", [322, 320, 324, 326]), ("title",),
                     ("overlay",)],
    },
    {
        # Repeats chapter 1's scenery, title bar, name field, overlay and bg size.
        "id": 18, "bg": (803, 510), "title": (36, 32), "pointname": (39, 40), "pointname_after": 266,
        "overlay": "yanse_huang", "trail": "down", "trail_count": 11, "scenery_from": 1,
        "dots_per_step": {(265, 266): 15, (266, 267): 14, (267, 268): 4, (268, 269): 4, (269, 270): 6,
                          (270, 271): 5},
        "base_dx": {266: (5, 6)},
        "points": [
            ("boss", 271, 675, 61), ("boss", 269, 578, 259), ("boss", 265, 182, 288), ("plain", 270, 553, 122),
            ("plain", 268, 494, 352), ("plain", 266, 205, 143), ("boss", 267, 369, 255),
        ],
        "bg_order": [("ground",), ("scenery",), ("dots", 41), ("title",), ("bases", [270]), ("dots", 6),
                     ("bases", [266]), ("dots", 8), ("bases", [268]), ("dots",), ("overlay",)],
    },
    {
        # Repeats chapter 2's scenery (all 42 pieces in one run here), title bar, name field and bg size.
        "id": 19, "bg": (803, 510), "title": (36, 32), "pointname": (36, 40), "pointname_after": "last",
        "overlay": "yanse_lv", "trail": "down", "scenery_from": 2,
        "dots_per_step": {(a, a + 1): 9 for a in range(272, 279)},
        "base_dx": {272: (5, 6), 274: (5, 6)},
        "points": [
            ("boss", 277, 372, 320), ("plain", 274, 221, 137), ("plain", 272, 177, 417), ("plain", 278, 533, 375),
            ("plain", 276, 439, 195), ("boss", 279, 672, 245, LAST), ("boss", 275, 373, 64), ("boss", 273, 20, 278),
        ],
        "bg_order": [("ground",), ("scenery",), ("image", "worldmap_mountain3", 0, 365, 108, 135),
                     ("image", "worldmap_mountain1", 57, 436, 120, 64), ("bases",), ("dots",), ("title",),
                     ("overlay",)],
    },
    {
        # Repeats chapter 3's scenery, title bar, name field and bg size.
        "id": 20, "bg": (811, 511), "title": (278, 17), "pointname": (279, 24), "pointname_after": "last",
        "overlay": "yanse_lan", "trail": "left", "trail_count": 6, "scenery_from": 3,
        "dots_per_step": {(280, 281): 4, (281, 282): 5, (282, 283): 5, (283, 284): 6, (284, 285): 12,
                          (285, 286): 6, (286, 287): 14},
        "base_dx": {284: (5, 4)},
        "points": [
            ("plain", 284, 610, 255), ("plain", 282, 401, 139), ("plain", 280, 117, 95), ("plain", 286, 336, 372),
            ("boss", 281, 217, 101), ("boss", 283, 536, 88), ("boss", 285, 477, 320), ("boss", 287, 133, 392),
        ],
        "bg_order": [("ground",), ("scenery",), ("dots", 45), ("title",), ("bases", [280, 286, 284, 282]),
                     ("dots",), ("overlay",)],
    },
]
