#!/usr/bin/env python3
"""Writes the bonus battles' data: the obstacle templates (shared with the game modes' battlefields), their
materials, battle 105's spirit effect and sound, and the scenes "Campagne1_Bataille_101" to "_113".

Each scene takes its controllers from story battle 12's scene and carries its own board, armies, lanes,
obstacle families and reinforcements; the script draws the battlefield when the scene is created. An obstacle
template's first character is its role: "0" a decoration, "2" a blocker giving full cover, "1" a blocker
without cover. Run it again after changing a table below.
"""
import copy
import json
from pathlib import Path

DATA = Path(__file__).resolve().parent.parent / "data"
X_STEP, Z_STEP = 0.75, 0.86603

MATERIALS = {
    "Obstacle_Tronc": "#6B4A2B", "Obstacle_Feuillage": "#2F7A36", "Obstacle_Buisson": "#4E9A3A",
    "Obstacle_Souche": "#8A6A44", "Obstacle_Pierre": "#8C8C86", "Obstacle_Fleurs": "#E8C040",
    "Obstacle_Rocher": "#6E6A64", "Obstacle_Caillou": "#A09A90", "Obstacle_Touffe": "#9AB85A",
    "Obstacle_Sapin": "#1F5A3A", "Obstacle_Neige": "#EEF3F8", "Obstacle_Mur": "#B8A78C",
    "Obstacle_Toit": "#A8442E", "Obstacle_Maison": "#D9C7A0", "Obstacle_Bois": "#7A5530",
    "Obstacle_Puits": "#9C9890", "EspritDeath": "#A8D8F0",
}


def part(name, shape, size, material, y, upright=False, x=0.0, z=0.0):
    # Cylinders and cones stand along their local z axis: turned upright by their own object.
    obj = {"name": name, "position": [x, y, z],
           "components": [{"type": "Renderer",
                           "fields": {"shape": shape, "size": size, "material": "Materials/" + material}}]}
    if upright:
        obj["rotation"] = [-90, 0, 0]
    return obj


OBSTACLES = {
    # Woods
    "1Arbre": [part("Tronc", "Cylinder", [0.25, 0.25, 0.5], "Obstacle_Tronc", 0.25, True),
               part("Feuillage", "Cone", [0.9, 0.9, 1.1], "Obstacle_Feuillage", 1.05, True)],
    "0Buisson": [part("Buisson", "Sphere", [0.5, 0.4, 0.5], "Obstacle_Buisson", 0.2)],
    "1Souche": [part("Souche", "Cylinder", [0.45, 0.45, 0.3], "Obstacle_Souche", 0.15, True)],
    "1Pierre": [part("Pierre", "Box", [0.5, 0.35, 0.45], "Obstacle_Pierre", 0.17)],
    "0Fleurs": [part("Fleur1", "Sphere", [0.15, 0.15, 0.15], "Obstacle_Fleurs", 0.08, x=-0.15),
                part("Fleur2", "Sphere", [0.15, 0.15, 0.15], "Obstacle_Fleurs", 0.08, x=0.15, z=0.1),
                part("Fleur3", "Sphere", [0.15, 0.15, 0.15], "Obstacle_Fleurs", 0.08, z=-0.15)],
    # Rocks
    "2Rocher": [part("Rocher", "Sphere", [0.95, 0.8, 0.9], "Obstacle_Rocher", 0.4)],
    "0Cailloux": [part("Caillou1", "Sphere", [0.2, 0.15, 0.2], "Obstacle_Caillou", 0.07, x=-0.12),
                  part("Caillou2", "Sphere", [0.16, 0.12, 0.16], "Obstacle_Caillou", 0.06, x=0.14, z=0.08)],
    "2RocherPetit": [part("Rocher", "Sphere", [0.7, 0.55, 0.65], "Obstacle_Rocher", 0.27)],
    "0Touffe": [part("Touffe", "Cone", [0.3, 0.3, 0.3], "Obstacle_Touffe", 0.15, True)],
    # Snow
    "1Sapin": [part("Tronc", "Cylinder", [0.2, 0.2, 0.4], "Obstacle_Tronc", 0.2, True),
               part("Aiguilles", "Cone", [0.75, 0.75, 1.4], "Obstacle_Sapin", 1.1, True),
               part("Neige", "Cone", [0.35, 0.35, 0.4], "Obstacle_Neige", 1.65, True)],
    "0Congere": [part("Congere", "Sphere", [0.6, 0.2, 0.45], "Obstacle_Neige", 0.08)],
    "1SapinPetit": [part("Aiguilles", "Cone", [0.55, 0.55, 0.9], "Obstacle_Sapin", 0.45, True)],
    "2RocherNeige": [part("Rocher", "Sphere", [0.9, 0.75, 0.85], "Obstacle_Rocher", 0.37),
                     part("Neige", "Sphere", [0.6, 0.2, 0.55], "Obstacle_Neige", 0.72)],
    # Town
    "1Maison": [part("Murs", "Box", [0.8, 0.6, 0.8], "Obstacle_Maison", 0.3),
                part("Toit", "Cone", [1.0, 1.0, 0.5], "Obstacle_Toit", 0.85, True)],
    "2Mur": [part("Mur", "Box", [0.95, 0.75, 0.3], "Obstacle_Mur", 0.37)],
    "1Charrette": [part("Caisse", "Box", [0.75, 0.3, 0.45], "Obstacle_Bois", 0.35),
                   part("Roue1", "Cylinder", [0.35, 0.35, 0.08], "Obstacle_Tronc", 0.18, z=0.26),
                   part("Roue2", "Cylinder", [0.35, 0.35, 0.08], "Obstacle_Tronc", 0.18, z=-0.26)],
    "1Puits": [part("Margelle", "Cylinder", [0.7, 0.7, 0.4], "Obstacle_Puits", 0.2, True),
               part("Toit", "Box", [0.8, 0.08, 0.3], "Obstacle_Toit", 0.8)],
}

WOODS = ["1Arbre", "0Buisson", "1Souche", "1Pierre", "0Fleurs"]
ROCKS = ["2Rocher", "0Cailloux", "2RocherPetit", "0Touffe"]
SNOW = ["1Sapin", "0Congere", "1SapinPetit", "2RocherNeige"]
TOWN = ["1Maison", "2Mur", "1Charrette", "1Puits"]

PLAYER = ["HeroCendor", "HighPriestess", "Militiaman", "Militiaman", "Bowman", "Bowman", "Horseman",
          "Horseman", "Mage", "Priestess"]

# Story battle N's setting and enemies: board, lanes, families as (list, min, max, alternates), urban
# (min, max) or None, the computer's army, the reinforcements and their turn, the player's army size.
BATTLES = {
    1: dict(size=(20, 16), lanes=1, nature=[(WOODS, 3, 5, 2), (ROCKS, 2, 4, 1)], urban=None,
            enemies={"SkirmisherOrc": 5, "LancerOrc": 3, "Troll": 2},
            reinforcements=["SkirmisherOrc", "SkirmisherOrc", "LancerOrc"], turn=4, player=8),
    2: dict(size=(22, 16), lanes=2, nature=[(WOODS, 3, 5, 2), (ROCKS, 2, 3, 1)], urban=None,
            enemies={"GoblinFootsoldier": 5, "GoblinSniper": 3, "GoblinShaman": 2, "ExplosiveGoblin": 1},
            reinforcements=["GoblinFootsoldier"] * 3 + ["GoblinSniper"], turn=3, player=8),
    3: dict(size=(24, 18), lanes=2, nature=[(ROCKS, 2, 4, 2), (WOODS, 2, 4, 1)], urban=(5, 9),
            enemies={"SkirmisherOrc": 4, "LancerOrc": 4, "OrcShaman": 2, "SkullThrower": 1},
            reinforcements=["LancerOrc", "LancerOrc", "SkirmisherOrc", "SkirmisherOrc"], turn=4, player=9),
    4: dict(size=(22, 18), lanes=1, nature=[(ROCKS, 3, 5, 2), (WOODS, 2, 4, 2)], urban=None,
            enemies={"SkirmisherOrc": 4, "LancerOrc": 3, "Troll": 2, "GoblinSniper": 2},
            reinforcements=["SkirmisherOrc", "LancerOrc", "Troll"], turn=0, player=9),
    5: dict(size=(24, 18), lanes=2, nature=[(ROCKS, 3, 5, 2), (SNOW, 2, 4, 1)], urban=None,
            enemies={"EspritCC": 6, "EspritDist": 4},
            reinforcements=["EspritCC", "EspritCC", "EspritDist"], turn=5, player=10, spirits=True),
    6: dict(size=(22, 18), lanes=2, nature=[(WOODS, 2, 4, 1), (ROCKS, 2, 3, 1)], urban=(6, 10),
            enemies={"GoblinFootsoldier": 6, "GoblinSniper": 3, "ExplosiveGoblin": 2, "GoblinShaman": 1},
            reinforcements=["GoblinFootsoldier"] * 3 + ["ExplosiveGoblin"], turn=3, player=9),
    7: dict(size=(26, 20), lanes=2, nature=[(ROCKS, 3, 5, 2), (SNOW, 3, 5, 2)], urban=None,
            enemies={"SkirmisherOrc": 5, "LancerOrc": 4, "SkullThrower": 2, "Troll": 1},
            reinforcements=["SkirmisherOrc"] * 3 + ["LancerOrc"] * 2 + ["Troll"], turn=4, player=10),
    8: dict(size=(24, 20), lanes=1, nature=[(WOODS, 3, 5, 2), (ROCKS, 3, 5, 1)], urban=None,
            enemies={"Troll": 3, "SkirmisherOrc": 4, "LancerOrc": 3, "GoblinSniper": 2},
            reinforcements=["Troll", "SkirmisherOrc", "SkirmisherOrc"], turn=5, player=10),
    9: dict(size=(26, 20), lanes=2, nature=[(ROCKS, 3, 5, 2), (WOODS, 2, 4, 1)], urban=(5, 10),
            enemies={"SkirmisherOrc": 5, "LancerOrc": 4, "OrcShaman": 2, "Troll": 2},
            reinforcements=["LancerOrc", "LancerOrc", "SkirmisherOrc", "SkirmisherOrc"], turn=4, player=10),
    10: dict(size=(24, 18), lanes=2, nature=[(WOODS, 3, 5, 2), (ROCKS, 2, 4, 2)], urban=None,
             enemies={"SkirmisherOrc": 5, "LancerOrc": 3, "GoblinSniper": 2, "SkullThrower": 1},
             reinforcements=["SkirmisherOrc", "LancerOrc", "GoblinSniper"], turn=0, player=9),
    11: dict(size=(26, 20), lanes=2, nature=[(ROCKS, 2, 4, 1), (WOODS, 2, 4, 1)], urban=(6, 10),
             enemies={"GoblinFootsoldier": 5, "GoblinSniper": 3, "Troll": 2, "ExplosiveGoblin": 2,
                      "GoblinShaman": 1},
             reinforcements=["GoblinFootsoldier", "GoblinFootsoldier", "ExplosiveGoblin", "GoblinSniper"],
             turn=3, player=10),
    12: dict(size=(22, 16), lanes=1, nature=[(WOODS, 3, 5, 2), (ROCKS, 2, 4, 1)], urban=None,
             enemies={"SkirmisherOrc": 3, "LancerOrc": 3, "GoblinFootsoldier": 3, "GoblinSniper": 2},
             reinforcements=["SkirmisherOrc", "SkirmisherOrc", "GoblinFootsoldier", "GoblinFootsoldier"],
             turn=4, player=9),
    13: dict(size=(26, 20), lanes=2, nature=[(SNOW, 3, 5, 2), (ROCKS, 3, 5, 2)], urban=None,
             enemies={"SkirmisherOrc": 4, "LancerOrc": 4, "OrcShaman": 2, "SkullThrower": 2, "Troll": 1},
             reinforcements=["LancerOrc", "LancerOrc", "SkirmisherOrc", "SkirmisherOrc", "OrcShaman"], turn=5,
             player=10),
}


def write(path, doc):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(doc, indent=1) + "\n")


def rows_in(column, length):
    # Even columns sit half a row up and hold one tile fewer.
    return length if column % 2 == 1 else length - 1


def tile_pos(c, d, width, length):
    x = X_STEP * c - (width - 1) * X_STEP / 2
    z = (0 if c % 2 == 1 else Z_STEP / 2) + Z_STEP * d - (length - 1) * Z_STEP / 2
    return [round(x, 5), 0, round(z, 5)]


def tile(c, d, width, length):
    fields = {"type": 0, "x": c, "y": d - (c + 1) // 2, "z": -(c // 2) - d}
    if d <= 1:
        fields["deployAreaID"] = 0
    elif d >= length - 2:
        fields["deployAreaID"] = 1
    return {"name": f"Tile_{c}x{d}", "template": "ScenePrefab/HexTile", "layer": 28,
            "position": tile_pos(c, d, width, length), "rotation": [-90, 0, 0],
            "components": [{"type": "Tile", "fields": fields}]}


def write_kit(materials, obstacles=None):
    """Writes a writer's materials and its obstacle templates."""
    for name, colour in materials.items():
        write(DATA / "materials" / f"{name}.json", {"name": name, "color": colour})
    for name, parts in (obstacles or {}).items():
        write(DATA / "templates" / "Obstacles" / f"{name}.json", {"name": name, "children": parts})


def generated_board(grid, width, length, tile_of):
    """Sizes the kit's board for a battlefield its script draws, lays tile_of(c, d) on every cell and takes
    away the kit's canvas."""
    for child in grid["children"]:
        if child["name"] == "GridManager":
            # The generated boulders and walls are the look of their full cover: the board's own cover
            # obstacle is only its collider.
            child["components"][0]["fields"].update({"width": width, "length": length,
                                                     "obstacleHexF": "ScenePrefab/ObstacleHexCover"})
        elif child["name"] == "HexGrid":
            child["children"] = [tile_of(c, d) for c in range(width) for d in range(rows_in(c, length))]
    grid["children"] = [c for c in grid["children"] if c["name"] != "UIObject"]


def nature_fields(families):
    """The script's fields of the natural obstacle families, each given as (templates, min, max, alternates)."""
    fields = {}
    for k, (family, lo, hi, alt) in enumerate(families, start=1):
        fields.update({f"ObstaclesNature{k}": ["Obstacles/" + t for t in family], f"NbrObsNature{k}Min": lo,
                       f"NbrObsNature{k}Max": hi, f"NbrMaxObsNature{k}Alt": alt})
    return fields


def reinforcement_tiles(width, length):
    middle = width // 2
    return [f"Vyrn_HexGrid/HexGrid/Tile_{c}x{length - 2}" for c in range(middle - 3, middle + 4)]


def scene(n, spec, base):
    width, length = spec["size"]
    objects = copy.deepcopy(base["objects"])
    by_name = {o["name"]: o for o in objects}
    by_name["GameControl"]["components"][0]["fields"]["enableManualUnitDeployment"] = False
    factions = by_name["FactionManager"]["components"][0]["fields"]["factionList"]
    factions[0]["startingUnitList"] = ["Units/" + u for u in PLAYER[:spec["player"]]]
    factions[1]["startingUnitList"] = ["Units/" + u for u, k in spec["enemies"].items() for _ in range(k)]
    by_name["AIManager"]["components"][0]["fields"]["mode"] = 2
    rig = by_name["CameraRig"]["components"][0]["fields"]
    # Battle 12's view, able to pan across the wider boards.
    rig.update({"minPosX": -max(10.0, width * X_STEP / 2 + 1), "maxPosX": max(10.0, width * X_STEP / 2 + 1)})

    grid = by_name["Vyrn_HexGrid"]
    grid["components"] = [{"type": "SupportBatailles"}]
    fields = {"NumeroBataille": 100 + n, "travees": [0] * spec["lanes"]}
    fields.update(nature_fields(spec["nature"]))
    if spec["urban"]:
        fields.update({"ObstaclesUrbains": ["Obstacles/" + t for t in TOWN], "NbrObsUrbainMin": spec["urban"][0],
                       "NbrObsUrbainMax": spec["urban"][1]})
    fields.update({"TilesRenforts": reinforcement_tiles(width, length),
                   "UnitesRenforts": ["Units/" + u for u in spec["reinforcements"]], "TourRenforts": spec["turn"]})
    if spec.get("spirits"):
        fields.update({"EspritCC": "Units/EspritCC", "SonResurection": "Battle/Resurection",
                       "EspritDeathEffect": "Effects/EspritDeath"})
    grid["components"].append({"type": "Campagne1_Bataille_Bonus_script", "fields": fields})
    # No banner in a bonus battle: the kit's canvas as it is.
    generated_board(grid, width, length, lambda c, d: tile(c, d, width, length))
    return {"objects": objects}


def main():
    write_kit(MATERIALS, OBSTACLES)
    write(DATA / "templates" / "Effects" / "EspritDeath.json",
          {"name": "EspritDeath", "components": [
              {"type": "Renderer", "fields": {"shape": "Capsule", "size": [0.5, 0.5, 1.2],
                                               "material": "Materials/EspritDeath"}},
              {"type": "ParticleSystem", "fields": {"duration": 1.2, "lifetime": 0.8, "destroyOnEnd": True,
                                                     "emissionRate": 40, "startColor": "#A8D8F0",
                                                     "startSize": 0.25}}]})
    write(DATA / "sounds" / "Battle" / "Resurection.json",
          {"name": "Resurection", "tone": {"frequency": 330, "duration": 1.5, "waveform": "sine", "volume": 0.6}})
    base = json.loads((DATA / "scenes" / "Campagne1_Bataille_12.json").read_text())
    for n, spec in BATTLES.items():
        write(DATA / "scenes" / f"Campagne1_Bataille_{100 + n}.json", scene(n, spec, base))


if __name__ == "__main__":
    main()
