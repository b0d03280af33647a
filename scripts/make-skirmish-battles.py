#!/usr/bin/env python3
"""Writes the skirmish battle scenes: "BatailleMode_2" + biome + size (Classic, biomes 1 to 3, sizes 0 to 2)
and "BatailleMode_3" + biome + "2" (Defence), with the obstacle templates they add under
data/templates/Obstacles/ (same naming rule as the bonus battles': "0" a decoration, "2" a blocker giving
full cover, "1" a blocker without cover).

Each scene takes its controllers from story battle 12's scene, as the bonus and daily battles do. The shop
stores both armies in Data; the scene's own armies are played when it is opened on its own. Biomes as on the
settings screen: 1 green country, 2 grey rock and mountain, 3 snow. Run it again after changing a table below.
"""
import importlib.util
import json
from pathlib import Path

HERE = Path(__file__).resolve().parent


def _load(name, file):
    spec = importlib.util.spec_from_file_location(name, HERE / file)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


bonus = _load("bonus", "make-bonus-battles.py")
daily = _load("daily", "make-daily-battles.py")
DATA, part, write, rows_in = bonus.DATA, bonus.part, bonus.write, bonus.rows_in

MATERIALS = {"Obstacle_Glace": "#BFE3F2", "Obstacle_Givre": "#E4F2F8", "Obstacle_Ruine": "#7C7872",
             "Obstacle_Chalet": "#8A5A3A"}

OBSTACLES = {
    # Grey mountain ruins
    "1Colonne": [part("Fut", "Cylinder", [0.3, 0.3, 1.1], "Obstacle_Ruine", 0.55, True),
                 part("Chapiteau", "Box", [0.45, 0.12, 0.45], "Obstacle_Ruine", 1.15)],
    "2MurEffondre": [part("Base", "Box", [0.95, 0.45, 0.35], "Obstacle_Ruine", 0.22),
                     part("Pan", "Box", [0.45, 0.35, 0.3], "Obstacle_Ruine", 0.6, x=-0.2)],
    # Snow
    "2BlocGlace": [part("Bloc", "Box", [0.7, 0.6, 0.65], "Obstacle_Glace", 0.3)],
    "0Givre": [part("Givre", "Cylinder", [0.55, 0.55, 0.03], "Obstacle_Givre", 0.015, True)],
    "1Glacon": [part("Glacon", "Cone", [0.35, 0.35, 0.8], "Obstacle_Glace", 0.4, True)],
    "1Chalet": [part("Murs", "Box", [0.8, 0.55, 0.8], "Obstacle_Chalet", 0.27),
                part("Toit", "Cone", [1.0, 1.0, 0.5], "Obstacle_Neige", 0.8, True)],
    "2MurNeige": [part("Mur", "Box", [0.95, 0.6, 0.35], "Obstacle_Neige", 0.3)],
}

# Per biome: two natural families (main obstacle, decoration, small ones) and the urban family.
BIOMES = {
    1: dict(nature=(["1Arbre", "0Buisson", "1Souche", "1Pierre", "0Fleurs"],
                    ["1Chene", "0Fleurs", "1Souche", "1Arbre"]),
            urban=["1Maison", "2Mur", "1Charrette", "1Puits"],
            look=dict(fog="#A8B8C8", ambient="#E8E4D0"), meteo=("Pluie", "#8CA0C0", 40),
            reinforcements=["Militiaman", "Bowman", "Horseman"]),
    2: dict(nature=(["2Rocher", "0Cailloux", "2RocherPetit", "0Touffe"],
                    ["2MontagneNoire", "0Eboulis", "2RocNoir", "1Aiguille"]),
            urban=["1Colonne", "2MurEffondre", "2Mur", "1Charrette"],
            look=dict(fog="#8A8A90", ambient="#C4C4C8"), meteo=("Cendres", "#5A5A60", 14),
            reinforcements=["SkirmisherOrc", "LancerOrc", "GoblinSniper"]),
    3: dict(nature=(["1Sapin", "0Congere", "1SapinPetit", "2RocherNeige"],
                    ["2BlocGlace", "0Givre", "1Glacon", "2RocherNeige"]),
            urban=["1Chalet", "2MurNeige", "1Charrette", "1Puits"],
            look=dict(fog="#D8E4EC", ambient="#E8F0F8"), meteo=("Neige", "#F4F8FC", 30),
            reinforcements=["SkirmisherOrc", "Troll", "GoblinFootsoldier"]),
}

# Per size: the board, the lanes, the counts (min, max, small ones) of the two natural families and the
# urban (min, max), and the default armies. The shop names size 0 up to 6 units a side, 1 up to 12, 2 more.
SIZES = {
    0: dict(board=(18, 12), lanes=1, nature=((2, 4, 2), (1, 3, 1)), urban=(1, 3),
            player=["Militiaman", "Militiaman", "Bowman", "Priestess", "Horseman"],
            computer=["SkirmisherOrc", "SkirmisherOrc", "GoblinSniper", "GoblinFootsoldier", "OrcShaman"]),
    1: dict(board=(22, 14), lanes=1, nature=((3, 5, 2), (2, 4, 2)), urban=(2, 4),
            player=["Militiaman", "Militiaman", "Militiaman", "Bowman", "Bowman", "Horseman", "Priestess",
                    "Mage", "Scout"],
            computer=["SkirmisherOrc", "SkirmisherOrc", "LancerOrc", "GoblinFootsoldier", "GoblinFootsoldier",
                      "GoblinSniper", "GoblinSniper", "OrcShaman", "Troll"]),
    2: dict(board=(26, 16), lanes=2, nature=((4, 6, 3), (3, 5, 2)), urban=(3, 5),
            player=["Militiaman"] * 4 + ["Bowman"] * 3 + ["Horseman"] * 2 + ["Priestess"] * 2 +
                   ["Mage", "Scout", "Engineer", "Invocateur"],
            computer=["SkirmisherOrc"] * 3 + ["LancerOrc"] * 2 + ["GoblinFootsoldier"] * 3 +
                     ["GoblinSniper"] * 2 + ["OrcShaman", "Troll", "GoblinShaman", "MountedTroll",
                                             "ExplosiveGoblin"]),
}
# The Defence battles: the largest board, fewer obstacles, the computer's own area and its return row.
DEFENCE = dict(nature=((3, 5, 2), (2, 4, 1)), urban=(2, 4))
# The Classic scenes whose computer gets reinforcements, and the turn they arrive at.
REINFORCEMENT_TURNS = {(1, 1): 4, (1, 2): 5, (2, 1): 5, (2, 2): 6, (3, 1): 6, (3, 2): 4}

GRID = "Vyrn_HexGrid"
CANVAS = GRID + "/UIObject/MainCanvas"
NEXT_AFTER_VICTORY = "Mode_Free_Victoire"
NEXT_AFTER_DEFEAT = "MainMenu"


tile_path = daily.tile_path


def tile(c, d, width, length, computer_rows):
    # The Classic script marks the computer's area among TilesDeployAI; Defence has the scene's own.
    t = daily.tile(c, d, width, length)
    if d in computer_rows:
        t["components"][0]["fields"]["deployAreaID"] = 1
    return t


def candidates(width, length, rows):
    # Column by column, so that neighbouring list positions stand close on the board.
    return [tile_path(c, d) for c in range(width) for d in rows if d < rows_in(c, length)]


def scene(mode, biome, size, base, war_machine):
    spec = SIZES[size]
    width, length = spec["board"]
    defence = mode == 3
    counts = DEFENCE if defence else spec
    objects, by_name = daily.controllers(base, spec["player"], spec["computer"], width)

    b = BIOMES[biome]
    fields = {"NumeroBataille": int(f"{mode}{biome}{size}"), "travees": [0] * spec["lanes"]}
    fields.update(bonus.nature_fields((family, *n) for family, n in zip(b["nature"], counts["nature"])))
    fields.update({"ObstaclesUrbains": ["Obstacles/" + t for t in b["urban"]],
                   "NbrObsUrbainMin": counts["urban"][0], "NbrObsUrbainMax": counts["urban"][1]})
    turn = 0 if defence else REINFORCEMENT_TURNS.get((biome, size), 0)
    back = [tile_path(c, length - 1) for c in range(width // 2 - 5, width // 2 + 6) if length - 1 < rows_in(c, length)]
    fields.update({"TilesRenforts": back if turn else [],
                   "UnitesRenforts": ["Units/" + u for u in b["reinforcements"]] if turn else [],
                   "TourRenforts": turn, "MaMachines_De_Guerre": CANVAS + "/Machines_De_Guerre",
                   "meteo": GRID + "/Meteo", "SonResurection": "Battle/Resurection", "EspritCC": "Units/EspritCC",
                   "EspritDeathEffect": "Effects/EspritDeath"})
    if defence:
        # The army stands a little forward; the fallen come back along the back edge.
        area = set(range(length - 5, length - 2))
        fields["TilesDeployRenfortsAI"] = candidates(width, length, [length - 2, length - 1])
        script = "Mode_Death_script"
    else:
        area = set()
        fields["TilesDeployAI"] = candidates(width, length, [length - 3, length - 2, length - 1])
        script = "Mode_Free_script"

    grid = by_name[GRID]
    grid["components"] = [{"type": "SupportBatailles"}, {"type": script, "fields": fields}]
    bonus.generated_board(grid, width, length, lambda c, d: tile(c, d, width, length, area))
    grid["children"].append(daily.weather(b["meteo"]))
    grid["children"].append({"name": "UIObject", "children": [{"name": "MainCanvas", "children": [
        # No story calendar in a skirmish battle.
        {"name": "CompteurCalendrier", "active": False},
        war_machine,
        # A skirmish has no turning back of time: a victory goes straight on to its own screen.
        {"name": "GameOver", "components": [{"type": "UIGameOver", "fields": {
            "MonLevelSuivant": NEXT_AFTER_VICTORY, "MonLevelSuivantDefaite": NEXT_AFTER_DEFEAT,
            "EffetRewind": False}}],
         "children": [{"name": "Rewind", "components": [{"type": "UI_ScriptAnimationFinBatailleBack", "fields": {
             "MonLevelSuivant": NEXT_AFTER_VICTORY}}]}]}]}]})
    return daily.scene_doc(b["look"], objects)


def main():
    bonus.write_kit(MATERIALS, OBSTACLES)
    base = json.loads((DATA / "scenes" / "Campagne1_Bataille_12.json").read_text())
    war_machine = daily.machine(json.loads((DATA / "scenes" / "Bataille_Test.json").read_text()))
    for biome in BIOMES:
        for size in SIZES:
            write(DATA / "scenes" / f"BatailleMode_2{biome}{size}.json", scene(2, biome, size, base, war_machine))
        write(DATA / "scenes" / f"BatailleMode_3{biome}2.json", scene(3, biome, 2, base, war_machine))


if __name__ == "__main__":
    main()
