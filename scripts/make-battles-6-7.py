#!/usr/bin/env python3
"""Writes story battles 6 and 7: their scenes "Campagne1_Bataille_6" and "Campagne1_Bataille_7", the hero's
templates at their levels, the new kinds they field (the Mounted Troll, the Norvane Guard), the awake
copies of the goblins and orcs their scripts send in, and their props, effects and sounds.

Each scene takes its controllers from story battle 12's scene and the board geometry from the bonus battles'
writer; the armies stand on their tiles. Run it again after changing a table below.
"""
import copy
import importlib.util
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parent
_spec = importlib.util.spec_from_file_location("bonus", ROOT / "make-bonus-battles.py")
bonus = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(bonus)
DATA, X_STEP, Z_STEP = bonus.DATA, bonus.X_STEP, bonus.Z_STEP
write, rows_in, part, tile_pos = bonus.write, bonus.rows_in, bonus.part, bonus.tile_pos

MATERIALS = {
    "Egout_Grille": "#2A2622", "Egout_Lumiere": "#FFD25A", "Egout_Tag": "#FF7A1A",
    "Rempart_Pierre": "#A89C88", "Rempart_Escalier": "#C8B48A", "Catapulte_Impact": "#FF9A3A",
    "Unit_Troll_Monte": "#5E7A3A",
}

# Speakers' portraits: generated discs in each speaker's colour.
CENDOR, PRETRESSE, GARDE = "Gen/Circle/E0B040", "Gen/Circle/F0F0F0", "Gen/Circle/4070C0"


def tile(c, d, width, length, walkable=True):
    # The armies stand on their tiles: no deployment areas.
    t = bonus.tile(c, d, width, length)
    fields = t["components"][0]["fields"]
    fields.pop("deployAreaID", None)
    if not walkable:
        fields["walkable"] = False
    return t


def tref(c, d):
    return f"Vyrn_HexGrid/HexGrid/Tile_{c}x{d}"


def prop(name, pos, parts, active=True, extra=None):
    obj = {"name": name, "position": pos, "children": parts}
    if not active:
        obj["active"] = False
    if extra:
        obj["components"] = extra
    return obj


def particles(colour, duration, size, rate=40):
    # Plays once when shown, then takes itself away.
    return {"type": "ParticleSystem", "fields": {"duration": duration, "lifetime": 0.8, "destroyOnEnd": True,
                                                  "emissionRate": rate, "startColor": colour, "startSize": size}}


def units_object(name, entries, width, length):
    children = []
    for label, template, (c, d), yaw in entries:
        children.append({"name": label, "template": template, "position": tile_pos(c, d, width, length),
                         "rotation": [0, yaw, 0]})
    return {"name": name, "children": children}


def base_scene(base, width, length, ai_mode):
    objects = copy.deepcopy(base["objects"])
    by_name = {o["name"]: o for o in objects}
    by_name["GameControl"]["components"][0]["fields"]["enableManualUnitDeployment"] = False
    by_name["AIManager"]["components"][0]["fields"]["mode"] = ai_mode
    rig = by_name["CameraRig"]["components"][0]["fields"]
    half_x = width * X_STEP / 2 + 1
    rig.update({"minPosX": -half_x, "maxPosX": half_x})
    extra_z = max(0.0, (length - 12) * Z_STEP / 2)
    rig.update({"minPosZ": round(5 - extra_z, 3), "maxPosZ": round(25 + extra_z, 3)})
    return objects, by_name


def set_board(grid, width, length, unwalkable=()):
    for child in grid["children"]:
        if child["name"] == "GridManager":
            child["components"][0]["fields"].update({"width": width, "length": length})
        elif child["name"] == "HexGrid":
            child["children"] = [tile(c, d, width, length, (c, d) not in unwalkable)
                                 for c in range(width) for d in range(rows_in(c, length))]


def factions(by_name, player, enemy):
    fl = by_name["FactionManager"]["components"][0]["fields"]["factionList"]
    fl[0].pop("startingUnitList", None)
    fl[1].pop("startingUnitList", None)
    fl[0]["allUnitList"] = player
    fl[1]["allUnitList"] = enemy


def dialogue(lines):
    return {"TextStoryTelling": [s for s, _, _ in lines], "VignettesStoryTelling": [p for _, p, _ in lines],
            "TileStoryTelling": [t for _, _, t in lines], "SelectronStoryTelling": [t is not None for _, _, t in lines]}


def path(name, points):
    return {"name": name, "components": [{"type": "TweenPath", "fields": {"name": name, "points": points}}]}


# --- battle 6 -------------------------------------------------------------------------------------------

B6_SIZE = (26, 12)
# Sewer tiles, their spawn points (2, 2 and 3), and the mouth each goblin climbs out of.
B6_SEWERS = [
    {"tile": (8, 8), "spawns": [(7, 9), (9, 9)]},
    {"tile": (12, 3), "spawns": [(11, 3), (13, 3)], "visual": (12, 4)},
    {"tile": (21, 9), "spawns": [(20, 9), (22, 9), (21, 10)]},
]


def battle6(base):
    width, length = B6_SIZE
    objects, by_name = base_scene(base, width, length, 1)
    grid = by_name["Vyrn_HexGrid"]
    set_board(grid, width, length)
    player = [("Cendor", "Units/HeroCendor_Niveau8", (2, 5), 0), ("Pretresse", "Units/HighPriestess", (1, 4), 0),
              ("Milicien1", "Units/Militiaman", (3, 6), 0), ("Milicien2", "Units/Militiaman", (3, 4), 0),
              ("Archer1", "Units/Bowman", (1, 6), 0), ("Archer2", "Units/Bowman", (0, 5), 0),
              ("Cavalier", "Units/Horseman", (2, 7), 0)]
    enemy = [("Gobelin1", "Units/GoblinFootsoldier", (10, 6), 240), ("Gobelin2", "Units/GoblinFootsoldier", (11, 7), 240),
             ("Gobelin3", "Units/GoblinFootsoldier", (10, 8), 240), ("Tireur1", "Units/GoblinSniper", (12, 7), 240),
             ("Tireur2", "Units/GoblinSniper", (13, 6), 240), ("Shaman", "Units/GoblinShaman", (16, 6), 240)]
    objects.insert(objects.index(grid), units_object("Armee", player, width, length))
    objects.insert(objects.index(grid), units_object("Gobelins", enemy, width, length))
    factions(by_name, ["Armee/" + p[0] for p in player], ["Gobelins/" + e[0] for e in enemy])

    decor, paths = [], []
    for n, sewer in enumerate(B6_SEWERS, start=1):
        c, d = sewer["tile"]
        at = tile_pos(c, d, width, length)
        decor.append(prop(f"Grille{n}", at, [part("Grille", "Cylinder", [0.7, 0.7, 0.06], "Egout_Grille", 0.03, True)]))
        decor.append(prop(f"Tag{n}", [at[0], 1.4, at[2]],
                          [part("Fleche", "Cone", [0.3, 0.3, 0.45], "Egout_Tag", 0.0, True)], active=n == 1))
        decor.append(prop(f"Lumiere{n}", [at[0], 0.25, at[2]],
                          [part("Lueur", "Sphere", [0.35, 0.35, 0.35], "Egout_Lumiere", 0.0)]))
        decor.append(prop(f"Eboulement{n}", [at[0], 0.6, at[2]], [], active=False,
                          extra=[particles("#9A8A74", 1.2, 0.35, 60)]))
        decor.append(prop(f"Rocher{n}", [at[0], 0, at[2]],
                          [part("Rocher", "Sphere", [0.8, 0.55, 0.75], "Obstacle_Rocher", 0.22)], active=False))
        # Each goblin climbs out of the sewer's mouth onto its spawn tile.
        mouth = [at[0], -0.6, at[2]]
        for (sc, sd) in sewer["spawns"] + ([sewer["tile"]] if n == 3 else []):
            end = tile_pos(sc, sd, width, length)
            mid = [round((mouth[0] + end[0]) / 2, 5), 0.35, round((mouth[2] + end[2]) / 2, 5)]
            paths.append(path(f"PathTile_{sc}x{sd}", [mouth, mid, end]))
    objects.insert(objects.index(grid), {"name": "Egouts", "children": decor})
    objects.insert(objects.index(grid), {"name": "Chemins", "children": paths})

    lines = [(842, CENDOR, None), (843, GARDE, None), (844, PRETRESSE, None),
             (845, CENDOR, tref(*B6_SEWERS[0]["tile"])), (846, CENDOR, None), (847, PRETRESSE, None),
             (768, CENDOR, None)]
    sb = dict(dialogue(lines), TextAdvisor=[224], SpritesAdvisor=[""])
    fields = {"Cendor": "Armee/Cendor", "Pretresse": "Armee/Pretresse",
              "GobelinCC": "Eveilles/GoblinFootsoldier", "GobelinDist": "Eveilles/GoblinSniper",
              "GobelinMonteTroll": "Eveilles/MountedTroll",
              "TileVisualEgout2": tref(*B6_SEWERS[1]["visual"]),
              "SonEboulementPetit": "Battle/EboulementPetit", "SonReussite": "Battle/Reussite"}
    for n, sewer in enumerate(B6_SEWERS, start=1):
        fields[f"TileEgout{n}"] = tref(*sewer["tile"])
        fields[f"SpawnTilesEgout{n}"] = [tref(*t) for t in sewer["spawns"]]
        for key, obj in (("TagEgout", "Tag"), ("LumiereEgout", "Lumiere"), ("EboulementEgout", "Eboulement"),
                         ("RocherEgout", "Rocher")):
            fields[f"{key}{n}"] = f"Egouts/{obj}{n}"
    grid["components"] = [{"type": "SupportBatailles", "fields": sb},
                          {"type": "Campagne1_Bataille_6_script", "fields": fields}]
    return {"objects": objects}


# --- battle 7 -------------------------------------------------------------------------------------------

B7_SIZE = (20, 18)
# The wall runs along row 1; its stairs, one per spawn spot, lead over it.
B7_STAIRS = [(2, 1), (6, 1), (10, 1), (14, 1), (18, 1)]
# Spot k's rectangle, a few rows above stair k; its units jump in from beyond the far edge.
B7_SPOTS = [(0, 3, 13, 16), (4, 7, 13, 16), (8, 11, 13, 16), (12, 15, 13, 16), (16, 19, 13, 16)]
B7_WAVES = [
    ["SkirmisherOrc", "GoblinFootsoldier", "GoblinFootsoldier", "GoblinSniper"],
    ["SkirmisherOrc", "GoblinFootsoldier", "GoblinSniper"],
    ["LancerOrc", "GoblinFootsoldier", "GoblinFootsoldier", "GoblinSniper"],
    ["SkirmisherOrc", "SkirmisherOrc", "GoblinFootsoldier", "GoblinSniper"],
    ["LancerOrc", "GoblinFootsoldier", "GoblinFootsoldier", "GoblinSniper", "GoblinSniper"],
    ["SkirmisherOrc", "SkirmisherOrc", "GoblinFootsoldier"],
    ["LancerOrc", "SkirmisherOrc", "GoblinFootsoldier", "GoblinFootsoldier", "GoblinSniper"],
    ["SkirmisherOrc", "LancerOrc", "GoblinFootsoldier", "GoblinSniper"],
    ["SkirmisherOrc", "SkirmisherOrc", "GoblinFootsoldier", "GoblinFootsoldier", "GoblinSniper", "GoblinSniper"],
    ["LancerOrc", "LancerOrc", "SkirmisherOrc", "GoblinFootsoldier", "GoblinSniper", "GoblinSniper"],
]
B7_IMPACTS = [(3, 14), (7, 12), (10, 15), (13, 11), (16, 14), (9, 9)]


def battle7(base):
    width, length = B7_SIZE
    objects, by_name = base_scene(base, width, length, 1)
    grid = by_name["Vyrn_HexGrid"]
    wall = {(c, 1) for c in range(width)} - set(B7_STAIRS)
    set_board(grid, width, length, wall)

    player = [("Cendor", "Units/HeroCendor_Niveau7", (9, 0), 0), ("Pretresse", "Units/HighPriestess", (11, 0), 0),
              ("Garde1", "Units/NorvaneGuard", (2, 2), 0), ("Garde2", "Units/NorvaneGuard", (6, 2), 0),
              ("Garde3", "Units/NorvaneGuard", (14, 2), 0), ("Garde4", "Units/NorvaneGuard", (18, 2), 0),
              ("Archer1", "Units/Bowman", (4, 0), 0), ("Archer2", "Units/Bowman", (8, 0), 0),
              ("Archer3", "Units/Bowman", (12, 0), 0), ("Archer4", "Units/Bowman", (16, 0), 0),
              ("Milicien1", "Units/Militiaman", (4, 3), 0), ("Milicien2", "Units/Militiaman", (15, 3), 0),
              ("Milicien3", "Units/Militiaman", (10, 2), 0), ("Archer5", "Units/Bowman", (10, 0), 0)]
    objects.insert(objects.index(grid), units_object("Armee", player, width, length))
    factions(by_name, ["Armee/" + p[0] for p in player], [])

    decor = []
    for (c, d) in sorted(wall):
        at = tile_pos(c, d, width, length)
        decor.append(prop(f"Mur_{c}", at, [part("Pierre", "Box", [0.75, 0.9, 0.7], "Rempart_Pierre", 0.45)]))
    for k, (c, d) in enumerate(B7_STAIRS, start=1):
        at = tile_pos(c, d, width, length)
        decor.append(prop(f"Escalier{k}", at, [part("Marche1", "Box", [0.6, 0.15, 0.25], "Rempart_Escalier", 0.08, z=0.2),
                                               part("Marche2", "Box", [0.6, 0.3, 0.25], "Rempart_Escalier", 0.15),
                                               part("Marche3", "Box", [0.6, 0.45, 0.25], "Rempart_Escalier", 0.22, z=-0.2)]))
    impacts = []
    for i, (c, d) in enumerate(B7_IMPACTS, start=1):
        impacts.append({"name": f"Impact{i}", "position": tile_pos(c, d, width, length)})
    paths = []
    # Over the wall and down into the town beyond the near edge, headed as each stair's run is.
    for k, (c, d) in enumerate(B7_STAIRS, start=1):
        at = tile_pos(c, d, width, length)
        side = {2: -0.9, 4: 0.9}.get(k, 0.0)
        paths.append(path(f"PathEscalier{k}", [at, [at[0] + side * 0.3, 1.0, at[2] - 0.6],
                                                [at[0] + side, 0.2, at[2] - 1.8], [at[0] + side * 1.5, -0.5, at[2] - 3.0]]))
    objects.insert(objects.index(grid), {"name": "Remparts", "children": decor})
    objects.insert(objects.index(grid), {"name": "Catapultes", "children": impacts})
    objects.insert(objects.index(grid), {"name": "Chemins", "children": paths})

    far = (length - 1) * Z_STEP / 2 + 3.0
    spots = []
    for (xmin, xmax, ymin, ymax) in B7_SPOTS:
        x = tile_pos((xmin + xmax) // 2, 0, width, length)[0]
        spots.append({"xmin": xmin, "xmax": xmax, "ymin": ymin, "ymax": ymax, "Origine": [x, 2.0, round(far, 5)],
                      "Escaliers": []})
    lines = [(848, PRETRESSE, None), (849, PRETRESSE, None), (850, PRETRESSE, None), (853, GARDE, None),
             (854, CENDOR, None)]
    sb = dict(dialogue(lines), TextAdvisor=[225, 226, 228], SpritesAdvisor=["", "", ""])
    fields = {"Cendor": "Armee/Cendor", "Pretresse": "Armee/Pretresse",
              "Vagues": [{"UnitesEnnemies": ["Eveilles/" + u for u in wave]} for wave in B7_WAVES],
              "SpawnSpots": spots, "ListeEscaliers": [tref(*s) for s in B7_STAIRS],
              "TourMax": 20, "NbrOrcsDefaite": 5,
              "UIDecompteOrcs": "Vyrn_HexGrid/UIObject/MainCanvas/DecompteOrcs",
              "TextNbrOrcsPasses": "Vyrn_HexGrid/UIObject/MainCanvas/DecompteOrcs/Passes",
              "TextNbrOrcsDefaite": "Vyrn_HexGrid/UIObject/MainCanvas/DecompteOrcs/Defaite",
              "SonOrcPlus": "Battle/OrcPlus", "MaCatapulte": "Effects/CatapulteImpact",
              "LocCatapultes": [f"Catapultes/Impact{i}" for i in range(1, len(B7_IMPACTS) + 1)],
              "Son_Catapulte_Impact": "Battle/CatapulteImpact"}
    grid["components"] = [{"type": "SupportBatailles", "fields": sb},
                          {"type": "Campagne1_Bataille_7_script", "fields": fields}]
    counter_panel = {
        "name": "DecompteOrcs", "active": False,
        "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                                            "anchoredPosition": [16, -150], "sizeDelta": [150, 56]}},
                       {"type": "Image", "fields": {"color": "#3A1E14", "raycastTarget": False}},
                       {"type": "CanvasGroup"}, {"type": "Animator", "fields": {"controller": "Kit/DecompteOrcs"}}],
        "children": [
            {"name": "Passes", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0.5, 1], "pivot": [0.5, 0.5],
                                                     "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}},
                {"type": "Text", "fields": {"fontSize": 34, "color": "#FF8A5A", "alignment": 5, "raycastTarget": False}}]},
            {"name": "Defaite", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                     "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}},
                {"type": "Text", "fields": {"fontSize": 34, "color": "#FFE9A8", "alignment": 3, "raycastTarget": False}}]}]}
    for child in grid["children"]:
        if child["name"] == "UIObject":
            child["children"][0].setdefault("children", []).append(counter_panel)
    grid["children"].append({"name": "Compteur", "components": [
        {"type": "UICompteurTour", "fields": {"LimiteTours": True, "TourMax": 20, "VainqueurTourMax": 0}}]})
    return {"objects": objects}


# --- shared data ----------------------------------------------------------------------------------------

def unit_variant(base, fields, renderer=None):
    comps = [{"type": "Unit", "fields": fields}]
    if renderer:
        comps.insert(0, {"type": "Renderer", "fields": renderer})
    return {"template": base, "components": comps}


def main():
    bonus.write_kit(MATERIALS)
    for level in (8, 7):
        write(DATA / "templates" / "Units" / f"HeroCendor_Niveau{level}.json",
              unit_variant("Units/HeroCendor", {"NiveauPersonnage": level}))
    write(DATA / "templates" / "Units" / "MountedTroll.json",
          dict(unit_variant("Units/Troll", {"RefTexte": 356, "prefabID": 56, "value": 7, "defaultHP": 24, "HP": 24,
                                            "moveRange": 4, "damageMin": 4, "damageMax": 7, "abilityIDList": [],
                                            "iconSprite": "Gen/Hex/5E7A3A"},
                            {"shape": "Token", "size": [0.75, 1.3, 0.75], "material": "Materials/Unit_Troll_Monte"}),
               name="MountedTroll"))
    write(DATA / "templates" / "Units" / "NorvaneGuard.json",
          dict(unit_variant("Units/Militiaman", {"RefTexte": 331, "prefabID": 31, "value": 4, "defaultHP": 15, "HP": 15,
                                                 "damageMin": 3, "damageMax": 5, "iconSprite": "Gen/Hex/4070C0",
                                                 "Recul": True}),
               name="NorvaneGuard"))
    # The scripts' reinforcements march at once.
    for kind in ("GoblinFootsoldier", "GoblinSniper", "MountedTroll", "SkirmisherOrc", "LancerOrc"):
        write(DATA / "templates" / "Eveilles" / f"{kind}.json", unit_variant("Units/" + kind, {"trigger": True}))
    write(DATA / "templates" / "Effects" / "CatapulteImpact.json",
          {"name": "CatapulteImpact", "components": [
              {"type": "Renderer", "fields": {"shape": "Sphere", "size": [1.2, 0.6, 1.2], "material": "Materials/Catapulte_Impact"}},
              particles("#FF9A3A", 0.6, 0.5, 50), {"type": "AutoDestroyObject", "fields": {"Delay": 1.5}}]})
    for name, tone in {"EboulementPetit": {"frequency": 90, "duration": 1.2, "waveform": "noise", "volume": 0.8},
                       "Reussite": {"frequency": 660, "duration": 0.6, "waveform": "sine", "volume": 0.6},
                       "OrcPlus": {"frequency": 180, "duration": 0.4, "waveform": "square", "volume": 0.6},
                       "CatapulteImpact": {"frequency": 60, "duration": 0.8, "waveform": "noise", "volume": 0.9}}.items():
        write(DATA / "sounds" / "Battle" / f"{name}.json", {"name": name, "tone": tone})
    write(DATA / "animation" / "Kit" / "DecompteOrcs.json",
          {"clips": [{"name": "Apparition", "length": 0.6, "loop": False, "events": [
              {"time": 0.0, "method": "SetAlpha", "argument": "float", "value": 0.2},
              {"time": 0.15, "method": "SetAlpha", "argument": "float", "value": 1.0},
              {"time": 0.3, "method": "SetAlpha", "argument": "float", "value": 0.5},
              {"time": 0.45, "method": "SetAlpha", "argument": "float", "value": 1.0}]}],
           "states": [{"name": "Apparition", "clip": "Apparition"}], "defaultState": "Apparition"})
    base = json.loads((DATA / "scenes" / "Campagne1_Bataille_12.json").read_text())
    write(DATA / "scenes" / "Campagne1_Bataille_6.json", battle6(base))
    write(DATA / "scenes" / "Campagne1_Bataille_7.json", battle7(base))


if __name__ == "__main__":
    main()
