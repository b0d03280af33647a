#!/usr/bin/env python3
"""Writes the scenes of story battles 1, 2, 4, 8, 9, 10, 11 and 13 (data/scenes/Campagne1_Bataille_<N>.json):
the battle kit of battle 12's scene on a hex board of each battle's size, placed armies, tiles, presentation
objects, dialogue lines and scenery. Battles 3, 5, 6 and 7 have writers of their own; the first two borrow
these helpers. Run it again after changing the layouts below."""
import collections
import copy
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SCENES = os.path.join(ROOT, "data", "scenes")
XS, ZS = 0.75, 0.866025
# A board's columns, rows and tile size; every helper that places something takes the battle's board.
Grid = collections.namedtuple("Grid", "w h s")
G1 = Grid(18, 14, 1.0)


def tile_rows(c, g=G1):
    # Even columns hold every row, odd ones all but the first, half a row up.
    return range(0, g.h) if c % 2 == 0 else range(1, g.h)


def tile_pos(c, r, g=G1):
    x = (c - g.w / 2 + 0.5) * XS * g.s
    k = r if c % 2 == 0 else r - 1
    z = (k - g.h / 2 + (1.0 if c % 2 == 0 else 1.5)) * ZS * g.s
    return [round(x, 5), 0, round(z, 5)]


def cube(c, r):
    x, y = c, r - (c + 1) // 2
    return x, y, -x - y


def distance(a, b):
    p, q = cube(*a), cube(*b)
    return max(abs(p[0] - q[0]), abs(p[1] - q[1]), abs(p[2] - q[2]))


def tile_path(c, r):
    return "Vyrn_HexGrid/HexGrid/Tile_%dx%d" % (c, r)


def board(blocked, g=G1, off=()):
    # Tiles in `off` are switched off at load (unwalkable and hidden) until a script lights them.
    tiles = []
    for c in range(g.w):
        for r in tile_rows(c, g):
            x, y, z = cube(c, r)
            fields = {"type": 0, "x": x, "y": y, "z": z}
            if (c, r) in blocked or (c, r) in off:
                fields["walkable"] = False
            tile = {"name": "Tile_%dx%d" % (c, r), "template": "ScenePrefab/HexTile", "layer": 28,
                    "position": tile_pos(c, r, g), "rotation": [-90, 0, 0],
                    "components": [{"type": "Tile", "fields": fields}]}
            if g.s != 1.0:
                tile["scale"] = [g.s, g.s, g.s]
            if (c, r) in off:
                tile["active"] = False
            tiles.append(tile)
    return {"name": "HexGrid", "layer": 28,
            "components": [{"type": "BoxCollider", "fields": {"size": [5000, 0, 5000]}}], "children": tiles}


def unit(name, template, at, yaw=0, fields=None, g=G1):
    o = {"name": name, "template": template, "position": tile_pos(*at, g=g), "rotation": [0, yaw, 0]}
    if fields:
        o["components"] = [{"type": "Unit", "fields": fields}]
    return o


def shape(name, pos, size, material, shape_name="Box", rot=(0, 0, 0), components=(), children=(), active=True):
    o = {"name": name, "position": list(pos), "rotation": list(rot),
         "components": [{"type": "Renderer", "fields": {"shape": shape_name, "size": list(size),
                                                        "material": material}}] + list(components)}
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def kit(base, scene_name, fog, g=G1):
    objs = {o["name"]: copy.deepcopy(o) for o in base["objects"]}
    rig = objs["CameraRig"]
    rig["children"][0]["components"][0]["fields"]["fieldOfView"] = 36
    gc = objs["GameControl"]["components"][0]["fields"]
    gc["enableManualUnitDeployment"] = False
    gc["enableFogOfWar"] = fog
    grid = objs["Vyrn_HexGrid"]
    gm = grid["children"][0]
    gm["components"][0]["fields"]["width"] = g.w
    gm["components"][0]["fields"]["length"] = g.h
    if g.s != 1.0:
        gm["components"][0]["fields"]["tileSize"] = g.s
    order = ["CameraRig", "GameControl", "DamageTable", "AudioManager", "VisualEffectManager",
             "ObjectPoolManager", "TurnControl", "FactionManager", "EffectTracker", "PerkManager",
             "AbilityManagerUnit", "AbilityManagerFaction", "AIManager"]
    return [objs[n] for n in order], gm


def factions(player, computer):
    return {"type": "FactionManager", "fields": {"factionList": [
        {"ID": 0, "name": "Norvane", "color": "#2F6FD6", "isPlayerFaction": True,
         "allUnitList": ["Armee/" + u["name"] for u in player]},
        {"ID": 1, "name": "Horde", "color": "#C8402E", "isPlayerFaction": False,
         "allUnitList": ["Horde/" + u["name"] for u in computer]}]}}


def lines(slots, portraits, tiles):
    return {"TextStoryTelling": slots, "VignettesStoryTelling": portraits,
            "TileStoryTelling": [tile_path(*t) if t else None for t in tiles],
            "SelectronStoryTelling": [bool(t) for t in tiles]}


CENDOR, PRETRESSE, AZUK, ECLAIREUR = "Gen/Circle/E0B040", "Gen/Circle/F0F0F0", "Gen/Circle/A03020", "Gen/Circle/60C0C0"


def canvas_overrides(extra):
    # The black screen shows at load; the script's timer fades it out.
    return {"name": "UIObject", "children": [{"name": "MainCanvas", "children": [
        {"name": "EcranNoir", "active": True}] + extra}]}


def ui_text(name, anchors, slot, size, color):
    return {"name": name, "components": [
        {"type": "RectTransform", "fields": {"anchorMin": anchors[0], "anchorMax": anchors[1]}},
        {"type": "Text", "fields": {"fontSize": size, "alignment": 4, "color": color}},
        {"type": "UItexteImmediat", "fields": {"RefTexte": slot}}]}


def boss_title(name_slot, title_slot, colors=("#E04030", "#F0E0C0"), fonts=(64, 34), box=(700, 160)):
    # The boss's name over his title, hidden until his arrival shows it.
    return {"name": "AnimationNomBoss", "active": False,
            "components": [{"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.62], "anchorMax": [0.5, 0.62],
                                                                "sizeDelta": list(box)}}],
            "children": [ui_text("Nom", ([0, 0.45], [1, 1]), name_slot, fonts[0], colors[0]),
                         ui_text("Titre", ([0, 0], [1, 0.45]), title_slot, fonts[1], colors[1])]}


def trigger_mode(objects):
    # The computer's units wait until they are triggered: seen, struck, or set off by the script.
    ai = next(o for o in objects if o["name"] == "AIManager")
    ai["components"][0]["fields"]["mode"] = 1


def path(name, points, named=False):
    # A path goes by its object's name; `named` spells the name out in its fields as well.
    fields = {"name": name} if named else {}
    fields["points"] = [list(q) for q in points]
    return {"name": name, "components": [{"type": "TweenPath", "fields": fields}]}


def fire(name, pos, color, size=0.4, active=False):
    return shape(name, pos, (0.1, 0.1, 0.1), "Materials/EffetVoyage", "Sphere", active=active,
                 components=[{"type": "ParticleSystem", "fields": {"duration": 2.0, "lifetime": 1.0, "loop": True,
                                                                   "emissionRate": 60, "startColor": color,
                                                                   "startSize": size}}])


def war_machine(test_scene):
    # The banner button of the test battle's canvas, with no machine until a script gives one.
    def find(o):
        if o.get("name") == "Machines_De_Guerre":
            return o
        for ch in o.get("children", []):
            r = find(ch)
            if r:
                return r
    for o in test_scene["objects"]:
        m = find(o)
        if m:
            m = copy.deepcopy(m)
            for c in m["components"]:
                if c["type"] == "Machines_De_Guerre":
                    c["fields"]["MaMachine"] = 0
            return m
    raise SystemExit("no Machines_De_Guerre in the test battle")


def cells(g=G1):
    return [(c, r) for c in range(g.w) for r in tile_rows(c, g)]


def neighbours(t, g=G1):
    return [n for n in cells(g) if distance(t, n) == 1]


def reachable(start, blocked, g=G1):
    seen, todo = {start}, [start]
    while todo:
        for n in neighbours(todo.pop(), g):
            if n not in seen and n not in blocked:
                seen.add(n)
                todo.append(n)
    return seen


def world(t, dy=0.0, dz=0.0, g=G1):
    p = tile_pos(*t, g=g)
    return [p[0], round(p[1] + dy, 5), round(p[2] + dz, 5)]


# Doors, roofs and mechanisms: the trigger "Action" plays a clip whose events switch the closed look off and
# the open look on.
OUVERTURE = {"parameters": [{"name": "Action", "type": "trigger"}],
             "clips": [{"name": "Ouverture", "length": 0.6, "events": [
                 {"time": 0.3, "method": "DesactivationObjet", "argument": "int", "value": 1},
                 {"time": 0.3, "method": "ActivationObjet", "argument": "int", "value": 2}]}],
             "states": [{"name": "Ferme", "transitions": [{"to": "Ouvert", "trigger": "Action"}]},
                        {"name": "Ouvert", "clip": "Ouverture"}],
             "defaultState": "Ferme"}
CLIGNOTE = {"clips": [{"name": "Clignote", "length": 0.8, "loop": True, "events": [
                {"time": 0.0, "method": "ActivationObjet", "argument": "int", "value": 1},
                {"time": 0.4, "method": "DesactivationObjet", "argument": "int", "value": 1}]}],
            "states": [{"name": "Clignote", "clip": "Clignote"}], "defaultState": "Clignote"}


def anime(name, root, pos, closed, opened, material="Materials/Obstacle_Bois", open_material=None, rot=(0, 0, 0)):
    # `closed` and `opened` are (offset, size) of the two looks; `root` is the object's path in the scene.
    looks = [shape("Ferme", closed[0], closed[1], material),
             shape("Ouvert", opened[0], opened[1], open_material or material, active=False)]
    return {"name": name, "position": list(pos), "rotation": list(rot),
            "components": [{"type": "Animator", "fields": copy.deepcopy(OUVERTURE)},
                           {"type": "UIfonctionsAnimationEvents", "fields": {
                               "MonObjet1": root + "/" + name + "/Ferme", "MonObjet2": root + "/" + name + "/Ouvert"}}],
            "children": looks}


def porte(name, root, t, g):
    # A door leaf standing on a tile that swings aside.
    return anime(name, root, world(t, g=g), ((0, 0.6, 0), (0.7, 1.2, 0.12)), ((0.35, 0.6, 0.3), (0.12, 1.2, 0.6)))


def clignotant(name, root, t, g):
    return {"name": name, "position": world(t, 0.05, g=g),
            "components": [{"type": "Animator", "fields": copy.deepcopy(CLIGNOTE)},
                           {"type": "UIfonctionsAnimationEvents", "fields": {"MonObjet1": root + "/" + name + "/Marque"}}],
            "children": [shape("Marque", (0, 0, 0), (0.8, 0.8, 0.8), "Materials/Selectron", "Marker")]}


def grid_kit(gm, tiles, canvas, support, script, extra=()):
    return {"name": "Vyrn_HexGrid", "template": "ScenePrefab/Vyrn_HexGrid", "components": [support, script],
            "children": [gm, tiles, canvas] + list(extra)}


def camera_bounds(objects, g):
    # The rig pans over the whole board, whatever its size.
    half_w = (g.w / 2 + 1) * XS * g.s
    half_h = (g.h / 2 + 1) * ZS * g.s
    objects[0]["components"][0]["fields"].update(
        {"minPosX": -round(half_w, 2), "maxPosX": round(half_w, 2),
         "minPosZ": round(12.5 - half_h, 2), "maxPosZ": round(12.5 + half_h, 2)})


BARRAGE = {"ObjetCible": "ScenePrefab/CibleCatapulte", "ObjetImpact": "Effects/ImpactCatapulte",
           "Son_Catapulte_Installation": "Catapultes/Installation", "Son_Catapulte_Impact": "Catapultes/Impact"}


def cone(name, pos, size, material, **kw):
    return shape(name, pos, size, material, "Cone", **kw)


def sapin(name, pos, height=2.0):
    return shape(name, (pos[0], height * 0.15, pos[2]), (0.2, height * 0.3, 0.2), "Materials/Obstacle_Tronc",
                 "Cylinder", children=[cone("Branches", (0, height * 0.45, 0), (0.9, height * 0.8, 0.9),
                                            "Materials/Obstacle_Sapin"),
                                       cone("Neige", (0, height * 0.8, 0), (0.45, height * 0.3, 0.45),
                                            "Materials/Obstacle_Neige")])


GARDE, ORAK, ECLAIREUR2, MAGE = "Gen/Circle/5070B0", "Gen/Circle/40A040", "Gen/Circle/C0A060", "Gen/Circle/8050C0"
CHEVAL, INGENIEUR = "Gen/Circle/8B5A2B", "Gen/Circle/6080E0"


def bataille1(base):
    objects, gm = kit(base, "Campagne1_Bataille_1", False)
    boss, alt1, alt2 = (16, 7), (15, 6), (15, 8)
    player = [unit("Cendor", "Units/HeroCendor", (2, 7)), unit("Pretresse", "Units/HighPriestess", (1, 7)),
              unit("Milicien1", "Units/Militiaman", (3, 6)), unit("Milicien2", "Units/Militiaman", (3, 8)),
              unit("Archer1", "Units/Bowman", (1, 5)), unit("Archer2", "Units/Bowman", (1, 9)),
              unit("Cavalier1", "Units/Horseman", (3, 4)), unit("Cavalier2", "Units/Horseman", (3, 10))]
    computer = [unit("Escarmoucheur1", "Units/SkirmisherOrc", (10, 5), 180),
                unit("Escarmoucheur2", "Units/SkirmisherOrc", (10, 9), 180),
                unit("Lancier1", "Units/LancerOrc", (11, 6), 180), unit("Lancier2", "Units/LancerOrc", (11, 8), 180),
                unit("Gobelin1", "Units/GoblinFootsoldier", (10, 7), 180),
                unit("Gobelin2", "Units/GoblinFootsoldier", (12, 5), 180),
                unit("Gobelin3", "Units/GoblinFootsoldier", (12, 9), 180)]
    objects[7]["components"] = [factions(player, computer)]
    t = lambda c, r: tile_pos(c, r)
    crowd = [shape("Spectateur%d" % i, (5.5 + 0.7 * (i % 4), 0.4, 6.9 + 0.5 * (i // 4)), (0.35, 0.8, 0.35),
                   "Materials/Unit_Computer", "Token") for i in range(8)]
    scenery = {"name": "Decors", "children": [
        shape("TourGuet1", (-5.5, 1.5, 7.2), (1.2, 3.0, 1.2), "Materials/HexTile_Unwalkable", children=[
            shape("Tourelle", (0, 1.8, 0), (1.0, 0.5, 0.3), "Materials/Unit_Computer",
                  components=[{"type": "RandomRotate_Turret", "fields": {"rotateAxis": 1, "min": -40, "max": 40}}])]),
        shape("TourGuet2", (8.5, 1.5, 7.2), (1.2, 3.0, 1.2), "Materials/HexTile_Unwalkable", children=[
            shape("Tourelle", (0, 1.8, 0), (1.0, 0.5, 0.3), "Materials/Unit_Computer",
                  components=[{"type": "RandomRotate_Turret", "fields": {"rotateAxis": 1, "min": -60, "max": 20}}])]),
        {"name": "Palissade", "position": [0, 0, -7.0],
         "components": [{"type": "MeshFilter"}, {"type": "Renderer", "fields": {"material": "Materials/HexTile_Unwalkable"}},
                        {"type": "CombineMesh"}],
         "children": [shape("Pieu%d" % i, (-7 + i * 1.0, 0.6, 0), (0.3, 1.2, 0.3), "Materials/HexTile_Unwalkable",
                            components=[{"type": "MeshFilter"}]) for i in range(15)]},
        shape("Etendard", (-7.0, 2.0, 0.0), (0.8, 0.5, 0.05), "Materials/Unit_Player",
              components=[{"type": "Rotate", "fields": {"speed": 25}}]),
        {"name": "FlechesEnflammees", "components": [{"type": "ClasseProjectileDecors", "fields": {
            "MonProjectileDecors": "ScenePrefab/FlecheEnflammee", "MaFrequenceMin": 1.5, "MaFrequenceMax": 4,
            "XMin": -9, "XMax": 9, "YMin": 5, "YMax": 8, "ZMin": -2, "ZMax": 8, "AngleMin": 60, "AngleMax": 120}}]},
    ]}
    presentation = [
        {"name": "Encourageurs", "active": False, "children": crowd},
        shape("MonBossExplo", (0, 0, 0), (0.1, 0.1, 0.1), "Materials/EffetVoyage", "Sphere", active=False,
              components=[{"type": "ParticleSystem", "fields": {"duration": 2.5, "lifetime": 1.2, "emissionRate": 90,
                                                                "startColor": "#FF7A1F", "startSize": 0.45}}]),
        {"name": "MonShake", "active": False, "components": [{"type": "AutoShakeCamera", "fields": {"Duree": 0.8}}]},
    ]
    nom_boss = boss_title(363, 365)
    grid = {"name": "Vyrn_HexGrid", "template": "ScenePrefab/Vyrn_HexGrid", "components": [
        {"type": "SupportBatailles", "fields": dict(
            lines(list(range(800, 810)),
                  [CENDOR, PRETRESSE, CENDOR, AZUK, CENDOR, AZUK, PRETRESSE, CENDOR, PRETRESSE, CENDOR],
                  [None, (11, 7), None, (16, 7), None, None, None, None, None, None]),
            TextAdvisor=[201, 202, 204], SpritesAdvisor=["", "", ""])},
        {"type": "Campagne1_Bataille_1_script", "fields": {
            "Cendor": "Armee/Cendor", "Pretresse": "Armee/Pretresse",
            "Orc_Boss": "Units/OrcBoss", "Troll_PorteBaliste": "Units/TrollPorteBaliste",
            "TileInitiale": tile_path(9, 7), "TileBoss": tile_path(*boss), "TileAltBoss1": tile_path(*alt1),
            "TileAltBoss2": tile_path(*alt2), "AnimationNomBoss": "Vyrn_HexGrid/UIObject/MainCanvas/AnimationNomBoss",
            "Encourageurs": "Encourageurs", "MonBossExplo": "MonBossExplo", "MonShake": "MonShake",
            "MaBossMusique": "Battle/MusiqueBoss", "SonFin": "Battle/MusiqueFin"}}],
        "children": [gm, board({boss, alt1, alt2}), canvas_overrides([nom_boss])]}
    return {"objects": objects + [{"name": "Armee", "children": player}, {"name": "Horde", "children": computer},
                                  scenery] + presentation + [grid]}


def bataille2(base):
    objects, gm = kit(base, "Campagne1_Bataille_2", True)
    crates = [(11, 6), (11, 10), (13, 8)]
    eclaireur = (8, 0)
    player = [unit("Cendor", "Units/HeroCendor", (2, 7)), unit("Pretresse", "Units/HighPriestess", (0, 8)),
              unit("Milicien1", "Units/Militiaman", (3, 7)), unit("Milicien2", "Units/Militiaman", (3, 9)),
              unit("Archer", "Units/Bowman", (2, 9)), unit("Cavalier", "Units/Horseman", (3, 5)),
              unit("Milicien3", "Units/Militiaman", (4, 8)),
              unit("MonEclaireur", "Units/Scout", eclaireur, fields={"sommeil": True})]
    for u in player[:-1]:
        at = next(t for t in cells() if tile_pos(*t) == u["position"])
        assert distance(at, eclaireur) >= 7, u["name"]
    computer = [unit("Fantassin1", "Units/GoblinFootsoldier", (13, 5), 180),
                unit("Fantassin2", "Units/GoblinFootsoldier", (14, 8), 180),
                unit("TireurElite1", "Units/GoblinSniper", (15, 6), 180),
                unit("TireurElite2", "Units/GoblinSniper", (16, 9), 180),
                unit("Chaman1", "Units/GoblinShaman", (16, 5), 180),
                unit("Chaman2", "Units/GoblinShaman", (15, 11), 180),
                unit("Bombe1", "Units/ExplosiveGoblin", (12, 7), 180),
                unit("Bombe2", "Units/ExplosiveGoblin", (12, 9), 180)]
    objects[7]["components"] = [factions(player, computer)]
    trees = [shape("Arbre%d" % i, (x, 1.2, z), (0.7, 2.4, 0.7), "Materials/HexTile_Unwalkable", "Token")
             for i, (x, z) in enumerate([(-7.5, 6.8), (-4, 7.1), (0.5, 7.0), (4.5, 6.9), (8, 7.2), (-7, -6.8),
                                         (-2.5, -7.1), (2, -6.9), (6.5, -7.0)])]
    scenery = {"name": "Foret", "children": trees + [
        {"name": "Caisses", "children": [
            shape("Caisse%d" % i, tile_pos(*c), (0.6, 0.6, 0.6), "Materials/HexTile_Unwalkable",
                  components=[{"type": "CaisseDestructible"}]) for i, c in enumerate(crates)]},
        {"name": "Vent", "position": [0, 0.5, 0], "components": [{"type": "GenerateurVent", "fields": {
            "MaHauteurMoyenne": 3, "FrequenceMax": 5, "ventBoucle": "ScenePrefab/VentBoucle",
            "ventDroit": "ScenePrefab/VentDroit"}}]},
        shape("Moulin", (-8.0, 1.5, -4.0), (0.8, 3.0, 0.8), "Materials/HexTile_Unwalkable", children=[
            shape("Ailes", (0, 1.6, -0.5), (2.6, 0.3, 0.05), "Materials/Unit_Player",
                  components=[{"type": "Rotate", "fields": {"speed": 40}}])]),
    ]}
    portraits = [PRETRESSE, CENDOR, PRETRESSE, CENDOR, ECLAIREUR, CENDOR, ECLAIREUR, PRETRESSE, ECLAIREUR]
    grid = {"name": "Vyrn_HexGrid", "template": "ScenePrefab/Vyrn_HexGrid", "components": [
        {"type": "SupportBatailles", "fields": dict(
            lines([810, 811, 815, 816, 812, 813, 814, 817, 818], portraits,
                  [None, None, eclaireur, None, eclaireur, None, None, None, None]),
            TextAdvisor=[205, 208], SpritesAdvisor=["", ""], GobExploEffet=None, GobExploSon=None)},
        {"type": "Campagne1_Bataille_2_script", "fields": {
            "Cendor": "Armee/Cendor", "Pretresse": "Armee/Pretresse", "MonEclaireur": "Armee/MonEclaireur"}}],
        "children": [gm, board(set(crates)), canvas_overrides([]),
                     {"name": "Machines_De_Guerre", "components": [
                         {"type": "Machines_De_Guerre", "fields": {"MaMachine": 0, "DestructionDecors": True}}]}]}
    return {"objects": objects + [{"name": "Armee", "children": player}, {"name": "Horde", "children": computer},
                                  scenery, grid]}


G4 = Grid(18, 22, 1.0)


def bataille4(base):
    g = G4
    objects, gm = kit(base, "Campagne1_Bataille_4", False, g)
    camera_bounds(objects, g)
    trigger_mode(objects)
    # Prison 1 on the left: a wall at x 4 with its door, a corridor at x 3 with the trigger, cells behind.
    porte1 = [(4, 11), (4, 12)]
    trigger1 = (3, 12)
    libres1 = [(2, 10), (2, 12), (2, 14)]
    prisonniers1 = [(1, 10), (1, 14)]
    # Prison 2 on the right: five wall tiles at x 13 that open with the second jailer, a hall, a door at
    # x 15, a corridor at x 16 with the trigger, cells at x 17.
    prison2 = [(13, r) for r in range(10, 15)]
    porte2 = [(15, 11), (15, 12)]
    trigger2 = (16, 12)
    libres2 = [(17, 11), (17, 13)]
    prisonniers2 = [(17, 10), (17, 14)]
    ecurie = {"Droite1": (14, 21), "Droite2": (15, 21), "Centre1": (8, 21), "Centre2": (9, 21), "Centre3": (10, 21),
              "Gauche1": (2, 21), "Gauche2": (3, 21), "Gauche3": (4, 21)}
    crates = [(9, 9), (11, 17), (6, 16)]
    walls = set()
    for r in range(8, 17):
        walls |= {(c, r) for c in range(0, 5)}
        walls |= {(c, r) for c in range(13, 18)}
    corridor1 = {(3, r) for r in range(9, 16)}
    hall2 = {(14, r) for r in range(9, 16)}
    corridor2 = {(16, r) for r in range(9, 16)}
    walls -= corridor1 | hall2 | corridor2 | set(libres1 + prisonniers1 + libres2 + prisonniers2 + prison2)
    walls -= {trigger1, trigger2}
    walls |= set(porte1 + porte2)
    walls &= set(cells(g))
    off = set(prison2 + libres1 + prisonniers1 + libres2 + prisonniers2)
    blocked = walls | set(crates) | set(ecurie.values())
    # Every spawn and trigger finds its way out once its doors are open; none before.
    yard = reachable((8, 4), blocked | off, g)
    assert trigger1 not in yard and trigger2 not in yard and (14, 12) not in yard
    opened = reachable((8, 4), (blocked | off) - set(porte1 + porte2 + prison2 + libres1 + prisonniers1 + libres2
                                                     + prisonniers2), g)
    for t in [trigger1, trigger2] + prisonniers1 + prisonniers2 + [prison2[2]]:
        assert t in opened, t
    for t in ecurie.values():
        assert any(n in yard for n in neighbours(t, g)), t

    player = [unit("Cendor", "Units/HeroCendor_Niveau10", (8, 4), g=g),
              unit("Pretresse", "Units/HighPriestess", (7, 4), g=g),
              unit("Milicien1", "Units/Militiaman", (9, 5), g=g), unit("Milicien2", "Units/Militiaman", (6, 5), g=g),
              unit("Archer1", "Units/Bowman", (8, 2), g=g), unit("Archer2", "Units/Bowman", (7, 2), g=g),
              unit("Cavalier1", "Units/Horseman", (10, 3), g=g), unit("Cavalier2", "Units/Horseman", (5, 3), g=g),
              unit("Cavalier3", "Units/Horseman", (11, 4), g=g), unit("Milicien3", "Units/Militiaman", (10, 5), g=g),
              unit("Archer3", "Units/Bowman", (9, 2), g=g), unit("Milicien4", "Units/Militiaman", (7, 5), g=g),
              unit("Cavalier4", "Units/Horseman", (6, 3), g=g), unit("Milicien5", "Units/Militiaman", (11, 5), g=g),
              unit("Archer4", "Units/Bowman", (10, 2), g=g), unit("Milicien6", "Units/Militiaman", (8, 5), g=g)]
    awake = {"trigger": True}
    computer = [unit("Geolier1", "Units/Bataille4/Geolier", (5, 12), 270, awake, g=g),
                unit("Garde1", "Units/Horseman", (12, 17), 200, {"trigger": False}, g=g),
                unit("Garde2", "Units/Horseman", (10, 18), 200, {"trigger": False}, g=g),
                unit("Escarmoucheur1", "Units/SkirmisherOrc", (10, 13), 180, awake, g=g),
                unit("Escarmoucheur2", "Units/SkirmisherOrc", (7, 14), 180, awake, g=g)]
    objects[7]["components"] = [factions(player, computer)]
    R1, R2, EC = "Prison1", "Prison2", "Ecuries"
    p1_centre, p2_centre = world((2, 12), g=g), world((15, 12), g=g)
    prison1 = {"name": R1, "children": [
        anime("ToitPrison1", R1, (p1_centre[0], 2.2, p1_centre[2]), ((0, 0, 0), (3.6, 0.2, 6.5)),
              ((-2.4, -0.8, 0), (0.2, 2.4, 6.5)), "Materials/Obstacle_Toit"),
        anime("TriggerPrison1", R1, world(trigger1, 0.0, 0.45, g=g), ((0, 0.5, 0), (0.15, 0.8, 0.15)),
              ((0, 0.5, 0), (0.15, 0.8, 0.15)), "Materials/Unit_Computer", "Materials/Selectron", rot=(0, 0, 0)),
        porte("PortePrison1BatantG", R1, porte1[0], g), porte("PortePrison1BatantD", R1, porte1[1], g),
        porte("PorteCellule1Prison1", R1, libres1[0], g), porte("PorteCellule2Prison1", R1, libres1[1], g),
        porte("PorteCellule3Prison1", R1, libres1[2], g),
        clignotant("HexClignoPortePrison1", R1, trigger1, g),
        shape("MonPrisonnier1", world(prisonniers1[0], 0.5, g=g), (0.4, 0.9, 0.4), "Materials/Unit_Player", "Token"),
        shape("MonPrisonnier2", world(prisonniers1[1], 0.5, g=g), (0.4, 0.9, 0.4), "Materials/Unit_Player", "Token")]}
    prison_2 = {"name": R2, "children": [
        anime("ToitPrison2", R2, (p2_centre[0], 2.2, p2_centre[2]), ((0, 0, 0), (3.6, 0.2, 6.5)),
              ((2.4, -0.8, 0), (0.2, 2.4, 6.5)), "Materials/Obstacle_Toit"),
        anime("TriggerPrison2", R2, world(trigger2, 0.0, 0.45, g=g), ((0, 0.5, 0), (0.15, 0.8, 0.15)),
              ((0, 0.5, 0), (0.15, 0.8, 0.15)), "Materials/Unit_Computer", "Materials/Selectron"),
        porte("PortePrison2BatantG", R2, porte2[0], g), porte("PortePrison2BatantD", R2, porte2[1], g),
        porte("PorteCellule1Prison2", R2, libres2[0], g), porte("PorteCellule2Prison2", R2, libres2[1], g),
        clignotant("HexClignoPortePrison2", R2, trigger2, g),
        shape("MonPrisonnier3", world(prisonniers2[0], 0.5, g=g), (0.4, 0.9, 0.4), "Materials/Unit_Player", "Token"),
        shape("MonPrisonnier4", world(prisonniers2[1], 0.5, g=g), (0.4, 0.9, 0.4), "Materials/Unit_Player", "Token")]}
    stable_door = lambda name, tiles: anime(
        name, EC, world(tiles[len(tiles) // 2], 0.0, 0.9, g=g), ((0, 0.7, 0), (0.75 * len(tiles) + 0.4, 1.4, 0.15)),
        ((0, 1.5, 0), (0.75 * len(tiles) + 0.4, 0.2, 0.6)))
    stables = {"name": EC, "children": [
        stable_door("PorteEcurie1", [ecurie["Centre1"], ecurie["Centre2"], ecurie["Centre3"]]),
        stable_door("PorteEcurie2", [ecurie["Gauche1"], ecurie["Gauche2"], ecurie["Gauche3"]]),
        stable_door("PorteEcurie3", [ecurie["Droite1"], ecurie["Droite2"]])] + [
        shape("Batiment" + k, world(v, 1.0, 1.8, g=g), (0.8, 2.0, 1.6), "Materials/Obstacle_Maison")
        for k, v in ecurie.items()]}
    order = ["Droite2", "Droite1", "Centre1", "Centre2", "Centre3", "Gauche3", "Gauche1", "Gauche2"]
    paths = {"name": "Chemins", "children": [
        path("PathEnnemi%d" % (i + 1), [world(ecurie[k], 0, 2.4, g=g), world(ecurie[k], 0, 1.2, g=g),
                                        world(ecurie[k], g=g)], named=True)
        for i, k in enumerate(order)]}
    decor = {"name": "Decors", "children": [
        {"name": "Caisses", "children": [
            shape("Caisse%d" % i, world(c, 0.3, g=g), (0.6, 0.6, 0.6), "Materials/Obstacle_Bois",
                  components=[{"type": "CaisseDestructible"}]) for i, c in enumerate(crates)]},
        shape("cheval", world((9, 18), 0.6, g=g), (0.5, 1.1, 1.1), "Materials/Obstacle_Bois", "Token", active=False),
        shape("Catapulte1", (-1.0, 1.2, 12.5), (1.6, 1.6, 2.4), "Materials/Unit_Computer"),
        shape("Catapulte2", (4.0, 1.2, 12.5), (1.6, 1.6, 2.4), "Materials/Unit_Computer")]}
    tile = lambda t: tile_path(*t)
    fields = {"Cendor": "Armee/Cendor", "Pretresse": "Armee/Pretresse", "Geolier1": "Horde/Geolier1",
              "SonPorte": "Bataille4/Porte", "SonDeclencheur": "Bataille4/Declencheur",
              "SonDeclencheurReussite": "Bataille4/DeclencheurReussite", "SonFin": "Battle/MusiqueFin",
              "CibleCatapulteTour1": tile((8, 6)), "MonGeolier": "Units/Bataille4/Geolier",
              "Porte1TileA": tile(porte1[0]), "Porte1TileB": tile(porte1[1]),
              "Porte2TileA": tile(porte2[0]), "Porte2TileB": tile(porte2[1]),
              "PortePrison1_Trigger": tile(trigger1), "PortePrison2_Trigger": tile(trigger2),
              "HexClignoPortePrison1": R1 + "/HexClignoPortePrison1", "HexClignoPortePrison2": R2 + "/HexClignoPortePrison2",
              "Porte1PrisonTileA": tile(libres1[0]), "Porte1PrisonTileB": tile(libres1[1]),
              "Porte1PrisonTileC": tile(libres1[2]), "Porte2PrisonTileA": tile(libres2[0]),
              "Porte2PrisonTileB": tile(libres2[1]),
              "UnitPrisonnier1": "Units/Militiaman", "UnitPrisonnier2": "Units/Bowman",
              "UnitPrisonnier3": "Units/Horseman", "UnitPrisonnier4": "Units/Militiaman",
              "MonOrcMarteau": "Units/OrcLanceur", "MonGoblinChamane": "Units/GoblinShaman",
              "cheval": "Decors/cheval"}
    fields.update(BARRAGE)
    for i, t in enumerate(prison2):
        fields["TilePrison2_%d" % (i + 1)] = tile(t)
    for i, t in enumerate(prisonniers1 + prisonniers2):
        fields["MonPrisonnier%d" % (i + 1)] = (R1 if i < 2 else R2) + "/MonPrisonnier%d" % (i + 1)
        fields["TileMonPrisonnier%d" % (i + 1)] = tile(t)
    for k, v in ecurie.items():
        fields["TileEcurie" + k] = tile(v)
    for n in ["ToitPrison1", "TriggerPrison1", "PortePrison1BatantG", "PortePrison1BatantD", "PorteCellule1Prison1",
              "PorteCellule2Prison1", "PorteCellule3Prison1"]:
        fields[n] = R1 + "/" + n
    for n in ["ToitPrison2", "TriggerPrison2", "PortePrison2BatantG", "PortePrison2BatantD", "PorteCellule1Prison2",
              "PorteCellule2Prison2"]:
        fields[n] = R2 + "/" + n
    for n in ["PorteEcurie1", "PorteEcurie2", "PorteEcurie3"]:
        fields[n] = EC + "/" + n
    portraits = [CENDOR, PRETRESSE, CENDOR, PRETRESSE, CENDOR, PRETRESSE, CENDOR, CHEVAL, CENDOR, PRETRESSE]
    support = {"type": "SupportBatailles", "fields": dict(
        lines(list(range(828, 838)), portraits, [None, trigger1, None, None, None, (8, 6), trigger2, (9, 18), None, None]),
        TextAdvisor=[213, 214, 216], SpritesAdvisor=["", "", ""])}
    grid = grid_kit(gm, board(blocked, g=g, off=off), canvas_overrides([]), support,
                    {"type": "Campagne1_Bataille_4_script", "fields": fields})
    return {"objects": objects + [{"name": "Armee", "children": player}, {"name": "Horde", "children": computer},
                                  prison1, prison_2, stables, paths, decor, grid]}


G8 = Grid(20, 20, 1.0)


def bataille8(base, test_scene):
    g = G8
    objects, gm = kit(base, "Campagne1_Bataille_8", False, g)
    p = lambda c, r: tile_pos(c, r, g)
    breaches = [
        # Tiles behind each barricade, the gap the attackers run through and where they come from.
        ([(9, 19), (10, 19), (10, 18), (9, 18), (8, 18), (11, 18)], (0.0, 0, 9.7), (0.0, 0, 13.0)),
        ([(19, 10), (19, 11), (18, 10), (18, 11), (19, 9)], (8.1, 0, 0.6), (11.5, 0, 0.6)),
        ([(0, 10), (0, 11), (1, 10), (1, 11), (0, 9)], (-8.1, 0, 0.6), (-11.5, 0, 0.6)),
    ]
    citadel = [(8, 2), (9, 2), (10, 2), (11, 2), (9, 3)]
    exits = [(8, 0), (9, 1), (10, 0)]
    houses = [(4, 4), (5, 4), (4, 5), (15, 4), (14, 4), (15, 5), (4, 14), (5, 14), (4, 15), (15, 14), (14, 14),
              (15, 15), (12, 9), (7, 10), (6, 1), (13, 1)]
    crates = [(9, 15), (13, 11), (6, 12), (16, 8)]
    player = [unit("Cendor", "Units/HeroCendor_Niveau6", (9, 6), g=g),
              unit("Pretresse", "Units/HighPriestess", (10, 5), g=g),
              unit("Milicien1", "Units/Militiaman", (8, 7), g=g), unit("Milicien2", "Units/Militiaman", (11, 7), g=g),
              unit("Archer1", "Units/Bowman", (9, 5), g=g), unit("Archer2", "Units/Bowman", (10, 4), g=g),
              unit("Cavalier", "Units/Horseman", (12, 6), g=g)]
    computer = [unit("Escarmoucheur", "Units/SkirmisherOrc", (9, 13), 180, g=g),
                unit("Gobelin", "Units/GoblinFootsoldier", (10, 13), 180, g=g),
                unit("Lancier", "Units/LancerOrc", (11, 13), 180, g=g)]
    objects[7]["components"] = [factions(player, computer)]
    paths = []
    for b, (tiles, gap, far) in enumerate(breaches):
        for i, t in enumerate(tiles):
            paths.append(path("Pathbarricade%d_%d" % (b + 1, i), [far, gap, p(*t)]))
    barricades = []
    for b, (_, gap, _) in enumerate(breaches):
        turn = [0, 90, 90][b]
        barricades += [
            shape("barricade%d" % (b + 1), (gap[0], 0.6, gap[2]), (2.2, 1.2, 0.4), "Materials/Obstacle_Bois",
                  rot=(0, turn, 0), children=[shape("Pieux", (0, 0.7, 0), (2.0, 0.3, 0.2), "Materials/Obstacle_Tronc",
                                                    "Token")]),
            shape("barricade%dDetruite" % (b + 1), (gap[0], 0.15, gap[2]), (2.4, 0.3, 0.9), "Materials/Obstacle_Caillou",
                  "Token", rot=(0, turn, 0), active=False),
            fire("Explobarricade%d" % (b + 1), (gap[0], 0.5, gap[2]), "#FF8A20", 0.7)]
    walls = [shape("MurNord", (-4.6, 1.0, 9.7), (7.6, 2.0, 0.5), "Materials/Obstacle_Mur"),
             shape("MurNord2", (4.6, 1.0, 9.7), (7.6, 2.0, 0.5), "Materials/Obstacle_Mur"),
             shape("MurEst", (8.1, 1.0, 5.6), (0.5, 2.0, 8.2), "Materials/Obstacle_Mur"),
             shape("MurEst2", (8.1, 1.0, -4.6), (0.5, 2.0, 8.4), "Materials/Obstacle_Mur"),
             shape("MurOuest", (-8.1, 1.0, 5.6), (0.5, 2.0, 8.2), "Materials/Obstacle_Mur"),
             shape("MurOuest2", (-8.1, 1.0, -4.6), (0.5, 2.0, 8.4), "Materials/Obstacle_Mur")]
    town = [shape("Maison%d" % i, (p(*t)[0], 0.5, p(*t)[2]), (0.7, 1.0, 0.7), "Materials/Obstacle_Maison",
                  children=[shape("Toit", (0, 0.7, 0), (0.8, 0.4, 0.8), "Materials/Obstacle_Toit", "Token")])
            for i, t in enumerate(houses)]
    keep = shape("Citadelle", (0, 2.0, -9.6), (5.0, 4.0, 1.6), "Materials/Obstacle_Pierre", children=[
        shape("Donjon", (0, 2.6, 0), (1.6, 1.4, 1.4), "Materials/Obstacle_Pierre", "Token"),
        shape("Porte", (0, -1.3, 0.85), (1.2, 1.4, 0.1), "Materials/Obstacle_Bois")])
    scenery = {"name": "Ville", "children": walls + town + [keep] + [
        {"name": "Caisses", "children": [
            shape("Caisse%d" % i, p(*c), (0.6, 0.6, 0.6), "Materials/HexTile_Unwalkable",
                  components=[{"type": "CaisseDestructible"}]) for i, c in enumerate(crates)]}]}
    sortie = {"name": "HexSortie", "active": False, "children": [
        shape("Sortie%d" % i, (p(*t)[0], 0.05, p(*t)[2]), (0.9, 0.9, 0.9), "Materials/Selectron", "HexTile",
              rot=(-90, 0, 0)) for i, t in enumerate(exits)]}
    lignes = lines(list(range(860, 869)),
                   [CENDOR, PRETRESSE, PRETRESSE, CENDOR, GARDE, CENDOR, CENDOR, PRETRESSE, CENDOR],
                   [None, None, None, None, (9, 16), None, (17, 10), None, None])
    grid = {"name": "Vyrn_HexGrid", "template": "ScenePrefab/Vyrn_HexGrid", "components": [
        {"type": "SupportBatailles", "fields": dict(lignes, TextAdvisor=[229, 230, 232], SpritesAdvisor=["", "", ""])},
        {"type": "Campagne1_Bataille_8_script", "fields": {
            "Cendor": "Armee/Cendor", "Pretresse": "Armee/Pretresse",
            "TourPremierGobExplosif": 2, "TourExplosionSecondeBarricade": 4, "TourExplosionTroisiemeBarricade": 6,
            "DensiteEnnemisBarricade1": 4, "DensiteEnnemisBarricade2": 3, "DensiteEnnemisBarricade3": 3,
            **{"barricade%d" % b: "Barricades/barricade%d" % b for b in (1, 2, 3)},
            **{"Explobarricade%d" % b: "Barricades/Explobarricade%d" % b for b in (1, 2, 3)},
            **{"barricade%dDetruite" % b: "Barricades/barricade%dDetruite" % b for b in (1, 2, 3)},
            "SonExploGob": "Battle/GobExplo", "SonSortie": "Battle/SonSortie",
            "TileIntro": tile_path(9, 16), "TileSecondeBarricade": tile_path(17, 10),
            "TileTroisiemeBarricade": tile_path(2, 10),
            **{"SpawnTilesBarricade%d" % (b + 1): [tile_path(*t) for t in breaches[b][0]] for b in range(3)},
            "SpawnTilesCitadelle": [tile_path(*t) for t in citadel],
            "OrcCC": "Units/SkirmisherOrc", "OrcDist": "Units/LancerOrc", "Gob": "Units/GoblinFootsoldier",
            "GobExplo": "Units/ExplosiveGoblin", "Patrouilleur": "Units/Patroller", "Guarde": "Units/NorvaneGuard",
            "MaMachine": "Vyrn_HexGrid/UIObject/MainCanvas/Machines_De_Guerre",
            "HexSortie": "HexSortie", "TilesSortie": [tile_path(*t) for t in exits]}}],
        "children": [gm, board(set(houses) | set(crates), g=g), canvas_overrides([war_machine(test_scene)])]}
    return {"objects": objects + [{"name": "Armee", "children": player}, {"name": "Horde", "children": computer},
                                  scenery, {"name": "Barricades", "children": barricades},
                                  {"name": "Chemins", "children": paths}, sortie, grid]}


G9 = Grid(20, 18, 3.4)


def bataille9(base):
    # Tiles of 3.4 so that the opening's camera points fall on the heroes' start (11.8, -20.46), the orcs'
    # side (23.6, 13.6) and the gate (-7, 14).
    g = G9
    objects, gm = kit(base, "Campagne1_Bataille_9", False, g)
    # The player may pan over the whole of the larger board.
    objects[0]["components"][0]["fields"].update({"minPosX": -25, "maxPosX": 25, "minPosZ": -24, "maxPosZ": 27})
    p = lambda c, r: tile_pos(c, r, g)
    orak, scout = (9, 16), (18, 0)
    wave = [((11, 16), "PathOrc1_11x16"), (orak, "PathOrak_9x16"), ((7, 15), "PathOrc2_7x15"),
            ((8, 15), "PathOrc4_8x15"), ((7, 16), "PathOrc3_7x16"), ((8, 16), "PathOrc5_8x16")]
    gate = (-7.0, 0, 14.0)
    player = [unit("Cendor", "Units/HeroCendor_Niveau5", (14, 1), g=g),
              unit("Pretresse", "Units/HighPriestess", (13, 1), g=g),
              unit("Milicien1", "Units/Militiaman", (14, 2), g=g), unit("Milicien2", "Units/Militiaman", (15, 2), g=g),
              unit("Archer1", "Units/Bowman", (13, 2), g=g), unit("Archer2", "Units/Bowman", (12, 1), g=g),
              unit("Cavalier", "Units/Horseman", (16, 1), g=g), unit("Mage", "Units/Mage", (15, 1), g=g)]
    computer = [unit("Escarmoucheur1", "Units/SkirmisherOrc", (17, 12), 180, g=g),
                unit("Escarmoucheur2", "Units/SkirmisherOrc", (19, 12), 180, g=g),
                unit("Lancier1", "Units/LancerOrc", (18, 13), 180, g=g),
                unit("Lancier2", "Units/LancerOrc", (16, 13), 180, g=g),
                unit("Lanceur", "Units/SkullThrower", (18, 15), 180, g=g),
                unit("Chaman", "Units/OrcShaman", (17, 14), 180, g=g),
                unit("Escarmoucheur3", "Units/SkirmisherOrc", (12, 11), 180, g=g)]
    objects[7]["components"] = [factions(player, computer)]
    paths = [path(name, [(p(*t)[0], 0, 33.0), (p(*t)[0], 0, 28.0), p(*t)]) for t, name in wave]
    paths.append(path("PathPatrouilleur_18x0", [(p(*scout)[0] + 5.0, 0, -28.0), (p(*scout)[0] + 2.0, 0, -25.0),
                                                 p(*scout)]))
    rocks = [(3, 5), (4, 5), (9, 8), (10, 8), (15, 7), (5, 11)]
    scenery = {"name": "Plaine", "children": [
        shape("Muraille%d" % i, (x, 1.5, 14.6), (w, 3.0, 1.0), "Materials/Obstacle_Mur")
        for i, (x, w) in enumerate([(-19.0, 14.0), (-0.5, 9.0), (14.5, 12.0)])] + [
        shape("TourPorte%d" % i, (gate[0] + dx, 2.5, gate[2]), (1.8, 5.0, 1.8), "Materials/Obstacle_Pierre", "Token")
        for i, dx in enumerate((-3.5, 3.5))] + [
        shape("Rocher%d" % i, (p(*t)[0], 0.8, p(*t)[2]), (2.2, 1.6, 2.0), "Materials/Obstacle_Rocher", "Sphere")
        for i, t in enumerate(rocks)]}
    porte = {"name": "MaPorteAnimee", "position": list(gate), "components": [
        {"type": "Animator", "fields": {"controller": "Kit/PorteB9"}},
        {"type": "ScriptPorteB9", "fields": {
            "FumeeChoc": "Effects/Dust", "SonChoc": "Battle/ChocPorte", "FumeeOuverture": "MaPorteAnimee/Fumee",
            "SonOuverture": "Battle/OuverturePorte", "FactionManager": "MaPorteAnimee/Torches"}}],
        "children": [
            shape("Battant", (0, 2.0, 0), (4.6, 4.0, 0.4), "Materials/Obstacle_Bois"),
            fire("Fumee", (0, 1.0, -1.0), "#9A9A9A", 1.2),
            {"name": "Torches", "active": False, "children": [
                fire("Torche%d" % i, (dx, 3.5, -0.6), "#FFB040", 0.4, True) for i, dx in enumerate((-2.6, 2.6))]}]}
    vague = {"name": "Vague1", "active": False, "children": [
        shape("Etendard%d" % i, (gate[0] + dx, 2.5, gate[2] + 4.0), (0.2, 5.0, 0.2), "Materials/Unit_Computer",
              children=[shape("Drapeau", (0.7, 1.8, 0), (1.4, 1.0, 0.05), "Materials/Unit_Computer")])
        for i, dx in enumerate((-5.0, 0.0, 5.0))]}
    presentation = [
        shape("MonBossExplo", (0, 0, 0), (0.1, 0.1, 0.1), "Materials/EffetVoyage", "Sphere", active=False,
              components=[{"type": "ParticleSystem", "fields": {"duration": 2.5, "lifetime": 1.2, "emissionRate": 90,
                                                                "startColor": "#60E040", "startSize": 1.2}}]),
        {"name": "MonShake", "active": False, "components": [{"type": "AutoShakeCamera", "fields": {"Duree": 0.8}}]},
    ]
    slots = [870, 871, 872, 873, 874, 1023, 875, 876, 877, 878]
    lignes = lines(slots, [CENDOR, ORAK, PRETRESSE, GARDE, CENDOR, PRETRESSE, PRETRESSE, ECLAIREUR2, CENDOR, CENDOR],
                   [None, None, None, None, None, None, orak, scout, None, None])
    grid = {"name": "Vyrn_HexGrid", "template": "ScenePrefab/Vyrn_HexGrid", "components": [
        {"type": "SupportBatailles", "fields": dict(lignes, TextAdvisor=[233, 236], SpritesAdvisor=["", ""])},
        {"type": "Campagne1_Bataille_9_script", "fields": {
            "Cendor": "Armee/Cendor", "Pretresse": "Armee/Pretresse", "MaPorteAnimee": "MaPorteAnimee",
            "Vague1": "Vague1", "MonSoigneurOrc": "Units/OrcShaman", "MonLancierOrc": "Units/LancerOrc",
            "MonJavelinierOrc": "Units/SkullThrower", "MonSoigneurBoss": "Units/Orak",
            "DestinationGauche": tile_path(5, 8), "DestinationCentre": tile_path(11, 6),
            "AnimationNomBoss": "Vyrn_HexGrid/UIObject/MainCanvas/AnimationNomBoss",
            "MaBossMusique": "Battle/MusiqueBoss", "SonFin": "Battle/MusiqueFin", "MonPatrouilleur": "Units/Scout",
            "TilePatrouilleur": tile_path(*scout), "MonShake": "MonShake", "MonBossExplo": "MonBossExplo"}}],
        "children": [gm, board({orak, scout} | set(rocks), g=g, off={scout}),
                     canvas_overrides([boss_title(337, 339)])]}
    return {"objects": objects + [{"name": "Armee", "children": player}, {"name": "Horde", "children": computer},
                                  scenery, porte, vague, {"name": "Chemins", "children": paths}] + presentation + [grid]}


G10 = Grid(20, 16, 1.0)


def bataille10(base):
    g = G10
    objects, gm = kit(base, "Campagne1_Bataille_10", False, g)
    p = lambda c, r: tile_pos(c, r, g)
    reserve, catapulte, boat = (4, 9), (15, 12), (10, 1)
    water = {(c, r) for c in range(g.w) for r in tile_rows(c, g) if r == 0 or (c % 2 == 1 and r == 1)}
    rocks = [(7, 7), (8, 7), (12, 9), (13, 8), (3, 13), (17, 5)]
    player = [unit("Cendor", "Units/HeroCendor_Niveau4", (9, 3), g=g),
              unit("Pretresse", "Units/HighPriestess", (10, 3), g=g),
              unit("Mage", "Units/Invocateur", (11, 3), g=g),
              unit("Milicien1", "Units/Militiaman", (8, 4), g=g), unit("Milicien2", "Units/Militiaman", (12, 4), g=g),
              unit("Archer", "Units/Bowman", (10, 2), g=g), unit("Cavalier", "Units/Horseman", (7, 3), g=g)]
    computer = [unit("GardeReserve1", "Units/SkirmisherOrc", (5, 9), 180, g=g),
                unit("GardeReserve2", "Units/GoblinFootsoldier", (3, 10), 180, g=g),
                unit("GardeReserve3", "Units/LancerOrc", (4, 10), 180, g=g),
                unit("GardeCatapulte1", "Units/LancerOrc", (14, 12), 180, g=g),
                unit("GardeCatapulte2", "Units/SkirmisherOrc", (16, 12), 180, g=g),
                unit("GardeCatapulte3", "Units/GoblinSniper", (15, 13), 180, g=g)]
    objects[7]["components"] = [factions(player, computer)]
    bx, bz = p(*boat)[0], -8.2
    figures = [("Cendor", "#E0B040", (bx - 0.6, 0.6, bz)), ("Pretresse", "#F0F0F0", (bx, 0.6, bz)),
               ("Mage", "#8050C0", (bx + 0.6, 0.6, bz))]
    landing = {"Cendor": p(9, 2), "Pretresse": p(11, 2), "Mage": p(8, 2)}
    bateau = {"name": "Bateau", "position": [bx, 0, bz], "components": [
        {"type": "Animator", "fields": {"controller": "Kit/Bateau"}},
        {"type": "AccostageBateau", "fields": {
            "Cendor": "Bateau/Cendor", "Pretresse": "Bateau/Pretresse", "Mage": "Bateau/Mage", "FactionM": "FactionM"}}],
        "children": [shape("Coque", (0, 0.3, 0), (3.2, 0.6, 1.2), "Materials/Obstacle_Bois", "Token"),
                     shape("Mat", (0, 1.5, 0), (0.15, 2.4, 0.15), "Materials/Obstacle_Tronc"),
                     shape("Voile", (0.05, 1.7, 0), (0.05, 1.4, 1.1), "Materials/Panneau")] + [
            dict(shape(n, (x - bx, y, z - bz), (0.3, 0.6, 0.3), "Materials/Unit_Player", "Token"),
                 components=[{"type": "Renderer", "fields": {"shape": "Token", "size": [0.3, 0.6, 0.3],
                                                             "material": "Materials/Unit_Player"}},
                             {"type": "Animator", "fields": {"controller": "Units/Unit"}}])
            for n, _, (x, y, z) in figures]}
    paths = [path(n + "Path", [(x, 0.6, z), (x, 0.6, z + 1.2), (landing[n][0], 0.6, landing[n][2])])
             for n, _, (x, y, z) in figures]
    scenery = {"name": "Rivage", "children": [
        shape("Mer", (0, -0.05, -8.4), (16.0, 0.05, 2.6), "Materials/Brouillard"),
        {"name": "Reserves", "children": [
            shape("Rondins%d" % i, (p(*reserve)[0] + dx, 0.25 + 0.3 * k, p(*reserve)[2] + 0.55), (0.9, 0.25, 0.25),
                  "Materials/Obstacle_Tronc", rot=(0, 0, 90)) for i, (dx, k) in enumerate([(-0.3, 0), (0.3, 0), (0, 1)])]},
        shape("Catapulte", (p(*catapulte)[0], 0.4, p(*catapulte)[2] + 0.6), (0.9, 0.4, 0.6), "Materials/Obstacle_Bois",
              children=[shape("Bras", (0, 0.5, 0), (0.1, 0.9, 0.1), "Materials/Obstacle_Tronc", rot=(30, 0, 0))])] + [
        shape("Rocher%d" % i, (p(*t)[0], 0.3, p(*t)[2]), (0.7, 0.6, 0.7), "Materials/Obstacle_Rocher", "Sphere")
        for i, t in enumerate(rocks)]}
    fires = [fire("FeuReserve", (p(*reserve)[0], 0.5, p(*reserve)[2] + 0.55), "#FF6A10", 0.5),
             fire("FeuCatapulte", (p(*catapulte)[0], 0.7, p(*catapulte)[2] + 0.6), "#FF6A10", 0.5)]
    lignes = lines(list(range(879, 884)), [CENDOR, CENDOR, CENDOR, PRETRESSE, PRETRESSE], [None] * 5)
    grid = {"name": "Vyrn_HexGrid", "template": "ScenePrefab/Vyrn_HexGrid", "components": [
        {"type": "SupportBatailles", "fields": dict(lignes, TextAdvisor=[237, 238, 240], SpritesAdvisor=["", "", ""])},
        {"type": "Campagne1_Bataille_10_script", "fields": {
            "Cendor": "Armee/Cendor", "Pretresse": "Armee/Pretresse", "TileStep1": tile_path(*reserve),
            "TileStep2": tile_path(*catapulte), "TileStep3": tile_path(*boat), "FeuReserve": "FeuReserve",
            "FeuCatapulte": "FeuCatapulte", "Bateau": "Bateau"}}],
        "children": [gm, board(water | set(rocks), g=g), canvas_overrides([])]}
    return {"objects": objects + [{"name": "Armee", "children": player}, {"name": "Horde", "children": computer},
                                  scenery, bateau, {"name": "FactionM"}, {"name": "Chemins", "children": paths}]
            + fires + [grid]}


G11 = Grid(30, 14, 1.0)


def bataille11(base):
    g = G11
    objects, gm = kit(base, "Campagne1_Bataille_11", False, g)
    camera_bounds(objects, g)
    pont = {(c, r) for c in range(21, 25) for r in tile_rows(c, g) if 2 <= r <= 11}
    riviere = {(c, r) for c in range(21, 25) for r in tile_rows(c, g)} - pont
    # Nothing walkable on the near side outside x 1..20, y 1..13: a hero left there is always seen.
    bords = {(0, r) for r in tile_rows(0, g)} | {(c, 0) for c in range(0, 21) if c % 2 == 0}
    systemes = [(19, 3), (19, 10), (26, 3), (26, 10)]
    vagues = [(1, r) for r in (2, 4, 6, 8, 10, 12)]
    rochers = [(15, 2), (9, 11), (27, 7)]
    blocked = riviere | bords | set(rochers)
    assert not (set(systemes) & pont)
    far = reachable((12, 6), blocked, g)
    assert (27, 3) in far and all(t in far for t in systemes + vagues)
    # The engineer waits at the back, out of the catapults' reach, until he is needed.
    player = [unit("Cendor", "Units/HeroCendor_Niveau3", (14, 6), g=g),
              unit("Pretresse", "Units/HighPriestess", (17, 7), g=g),
              unit("Ingenieur", "Units/Engineer", (20, 12), g=g), unit("Milicien1", "Units/Militiaman", (12, 5), g=g),
              unit("Milicien2", "Units/Militiaman", (12, 7), g=g), unit("Milicien3", "Units/Militiaman", (12, 9), g=g),
              unit("Archer1", "Units/Bowman", (14, 8), g=g), unit("Archer2", "Units/Bowman", (14, 4), g=g),
              unit("Cavalier1", "Units/Horseman", (13, 3), g=g), unit("Cavalier2", "Units/Horseman", (13, 10), g=g)]
    ennemis = [unit("Lancier1", "Units/Bataille11/LancerOrc", (3, 4), 90, g=g),
               unit("Lancier2", "Units/Bataille11/LancerOrc", (3, 9), 90, g=g),
               unit("Escarmoucheur1", "Units/SkirmisherOrc", (4, 6), 90, {"trigger": True}, g=g),
               unit("Chaman1", "Units/Bataille11/OrcShaman", (2, 7), 90, g=g)]
    fm = factions(player, [])
    fm["fields"]["factionList"][1]["allUnitList"] = ["Ennemis/" + u["name"] for u in ennemis]
    objects[7]["components"] = [fm]
    # The kit's markers 1 to 4 stand on the systems from the load.
    markers = [{"name": "Selectron_%d" % n, "active": True, "position": world(t, 0.1, g=g)}
               for n, t in enumerate(systemes, 1)]
    S = "Systemes"
    systemes_obj = {"name": S, "children": [
        anime("Declencheur%d" % n, S, world(t, 0, 0.4, g=g), ((0, 0.5, 0), (0.2, 1.0, 0.2)),
              ((0, 0.3, 0), (0.6, 0.2, 0.2)), "Materials/Obstacle_Bois", "Materials/Selectron")
        for n, t in enumerate(systemes, 1)] + [
        shape("FumeeTrigger%d" % n, world(t, 0.5, g=g), (0.1, 0.1, 0.1), "Materials/RenderSmoke_Token", "Sphere",
              active=False, components=[{"type": "ParticleSystem", "fields": {
                  "duration": 3, "lifetime": 1.5, "emissionRate": 20, "startColor": "#B0B0B0", "startSize": 0.3}}])
        for n, t in enumerate(systemes, 1)]}
    tete = (world((20, 6), g=g)[0] + 0.4, 0, world((20, 6), g=g)[2] + 0.4)
    bridge_x = (world((21, 6), g=g)[0] + world((24, 6), g=g)[0]) / 2
    pont_obj = {"name": "Pont", "children": [
        shape("PortePont", (tete[0], 1.0, tete[2]), (0.2, 2.0, 3.0), "Materials/Obstacle_Bois"),
        shape("PortePontCassee", (tete[0], 0.2, tete[2]), (0.8, 0.4, 3.0), "Materials/Obstacle_Bois", active=False),
        # The bridge's railings on either side of its tiles, which stay in sight; the fallen ones tilted.
        {"name": "Aha", "children": [
            shape("Rambarde%d" % k, (round(bridge_x + dx, 3), 0.3, 0.4), (0.12, 0.6, 9.0), "Materials/Obstacle_Bois")
            for k, dx in enumerate((-1.7, 1.7))]},
        {"name": "AhaAnime", "active": False, "children": [
            shape("Rambarde%d" % k, (round(bridge_x + dx, 3), -0.4, 0.4), (0.12, 0.6, 9.0), "Materials/Obstacle_Bois",
                  rot=(0, 0, angle)) for k, dx, angle in ((0, -1.7, 35), (1, 1.7, -35))]},
        shape("FumeeAha", (round(bridge_x, 3), 0.5, 0.4), (0.1, 0.1, 0.1), "Materials/RenderSmoke_Token", "Sphere",
              active=False, components=[{"type": "ParticleSystem", "fields": {
                  "duration": 4, "lifetime": 2, "emissionRate": 60, "startColor": "#A09080", "startSize": 0.6}}])]}
    catapultes = {"name": "Catapultes", "children": [
        shape("Catapulte%d" % n, (-12.5, 1.0, z), (1.6, 1.6, 2.2), "Materials/Unit_Computer", active=False)
        for n, z in ((1, -3.5), (2, 0.5), (3, 4.5))]}
    paths = {"name": "Chemins", "children": []}
    for n, t in enumerate(vagues):
        x, _, z = end = world(t, g=g)
        paths["children"].append(path("Path%d" % (n + 1), [[x - 2.4, 0, z], [x - 1.2, 0, z], end], named=True))
    decor = {"name": "Decors", "children": [
        shape("Rocher%d" % i, world(t, 0.4, g=g), (0.7, 0.8, 0.7), "Materials/Obstacle_Rocher", "Token")
        for i, t in enumerate(rochers)]}
    tile = lambda t: tile_path(*t)
    fields = {"Cendor": "Armee/Cendor", "Pretresse": "Armee/Pretresse", "SonDeclencheur": "Bataille4/Declencheur",
              "SonChoc": "Bataille11/Choc", "PortePont": "Pont/PortePont", "PortePontCassee": "Pont/PortePontCassee",
              "Ennemis": "Ennemis", "MatileTop": tile((22, 10)), "MatileBottom": tile((22, 3)),
              "TilesEnnemis": [tile(t) for t in vagues],
              "EnnemiTroll": "Units/Bataille11/Troll", "EnnemiSoigneur": "Units/Bataille11/OrcShaman",
              "EnnemiLanceur": "Units/Bataille11/LancerOrc", "EnnemiGobMonte": "Units/MountedGoblin",
              "Aha": "Pont/Aha", "AhaAnime": "Pont/AhaAnime", "FumeeAha": "Pont/FumeeAha"}
    fields.update(BARRAGE)
    for n, t in enumerate(systemes, 1):
        fields["TileSysteme%d" % n] = tile(t)
        fields["Declencheur%d" % n] = S + "/Declencheur%d" % n
        fields["FumeeTrigger%d" % n] = S + "/FumeeTrigger%d" % n
    for n in (1, 2, 3):
        fields["Catapulte%d" % n] = "Catapultes/Catapulte%d" % n
    support = {"type": "SupportBatailles", "fields": dict(
        lines([884, 885, 886], [INGENIEUR, PRETRESSE, CENDOR], [None, None, None]),
        TextAdvisor=[241, 244, 214], SpritesAdvisor=["", "", ""])}
    # The river and the board's edge show as gaps.
    grid = grid_kit(gm, board(set(rochers), g=g, off=riviere | bords), canvas_overrides([]), support,
                    {"type": "Campagne1_Bataille_11_script", "fields": fields}, markers)
    return {"objects": objects + [{"name": "Armee", "children": player},
                                  {"name": "Ennemis", "active": False, "children": ennemis},
                                  systemes_obj, pont_obj, catapultes, paths, decor, grid]}


G13 = Grid(28, 24, 1.0)


def bataille13(base):
    g = G13
    objects, gm = kit(base, "Campagne1_Bataille_13", False, g)
    rig = objects[0]
    rig["position"] = [0, 0, 8]
    rig["components"][0]["fields"].update({"minPosX": -10, "maxPosX": 10, "minPosZ": 5, "maxPosZ": 26})
    camera = rig["children"][0]
    camera["components"][0]["fields"]["fieldOfView"] = 40
    camera["components"].append({"type": "AudioSource", "fields": {"clip": "Battle/MusiqueMontagnesNoires",
                                                                   "loop": True, "playOnAwake": False}})
    orcs, monstre = (17, 15), (12, 12)
    cendor_fin, pretresse_fin = (13, 10), (15, 10)
    rochers = [(4, 9), (5, 9), (9, 14), (22, 8), (23, 8), (19, 13), (2, 17), (25, 16)]
    # At level 1 the hero is at his strongest; a stored hero of the campaign replaces these stats.
    heros = {"defaultHP": 40, "HP": 40, "damageMin": 7, "damageMax": 10, "Armure": 3}
    player = [unit("Cendor", "Units/HeroCendor_Niveau1", (13, 2), fields=heros, g=g),
              unit("Pretresse", "Units/HighPriestess", (14, 1), fields={"defaultHP": 26, "HP": 26, "Armure": 2}, g=g),
              unit("Milicien1", "Units/Militiaman", (12, 3), g=g), unit("Milicien2", "Units/Militiaman", (15, 3), g=g),
              unit("Cavalier3", "Units/Horseman", (14, 3), g=g),
              unit("Archer1", "Units/Bowman", (11, 2), g=g), unit("Archer2", "Units/Bowman", (16, 2), g=g),
              unit("Cavalier1", "Units/Horseman", (10, 3), g=g), unit("Cavalier2", "Units/Horseman", (17, 3), g=g),
              unit("Pretresse2", "Units/Priestess", (13, 1), g=g)]
    computer = [unit("Eclaireur1", "Units/OrcEclaireur", (9, 16), 180, g=g),
                unit("Eclaireur2", "Units/OrcEclaireur", (18, 16), 180, g=g),
                unit("Eclaireur3", "Units/OrcEclaireur", (13, 15), 180, g=g),
                unit("Lanceur1", "Units/OrcLanceur", (11, 18), 180, g=g),
                unit("Lanceur2", "Units/OrcLanceur", (15, 18), 180, g=g),
                unit("Lanceur3", "Units/OrcLanceur", (20, 18), 180, g=g),
                unit("Soigneur1", "Units/OrcShaman", (12, 19), 180, g=g),
                unit("Soigneur2", "Units/OrcShaman", (16, 19), 180, g=g),
                unit("LanceurCranes", "Units/SkullThrower", (14, 20), 180, g=g)]
    objects[7]["components"] = [factions(player, computer)]
    montagnes = [cone("Montagne%d" % i, (x, h / 2, z), (w, h, w), "Materials/Obstacle_Rocher", children=[
                     cone("Sommet", (0, h * 0.32, 0), (w * 0.42, h * 0.36, w * 0.42), "Materials/Obstacle_Neige")])
                 for i, (x, z, w, h) in enumerate([(-13, 14, 7, 8), (-6, 15.5, 8, 10), (1, 16, 9, 12), (8, 15, 8, 9),
                                                   (14, 14.5, 7, 8), (-15, 5, 6, 6), (15.5, 4, 6, 7), (-15, -5, 5, 5),
                                                   (15, -6, 5, 5)])]
    sapins = [sapin("Sapin%d" % i, (x, 0, z), hgt) for i, (x, z, hgt) in enumerate(
        [(-11.5, 11, 2.4), (-9, 11.6, 2.0), (-4, 11.4, 2.6), (3.5, 11.5, 2.2), (9.5, 11.2, 2.5), (11.5, 10.8, 2.0),
         (-11.5, -3, 2.2), (11.6, -1, 2.4), (-11.4, -10.5, 2.0), (-6, -11, 2.3), (5, -11.2, 2.1), (11, -10.4, 2.6)])]
    rocs = [shape("Roc%d" % i, world(t, 0.32, g=g), (0.85, 0.65, 0.8), "Materials/Obstacle_Rocher",
                  "Sphere", children=[shape("Neige", (0, 0.33, 0), (0.6, 0.18, 0.55), "Materials/Obstacle_Neige",
                                            "Sphere")]) for i, t in enumerate(rochers)]
    decors_debut = {"name": "DecorsDebut", "children": montagnes + sapins + rocs + [
        {"name": "Vent", "position": [0, 0.8, 0], "components": [{"type": "GenerateurVent", "fields": {
            "MaHauteurMoyenne": 4, "FrequenceMax": 4, "ventBoucle": "ScenePrefab/VentBoucle",
            "ventDroit": "ScenePrefab/VentDroit"}}]}]}
    cx, cz = (tile_pos(*cendor_fin, g=g)[0] + tile_pos(*pretresse_fin, g=g)[0]) / 2, tile_pos(*cendor_fin, g=g)[2]
    lanternes = [shape("Lanterne%d" % i, (cx + dx, 0.9, cz + dz), (0.06, 1.8, 0.06), "Materials/Obstacle_Tronc",
                       "Cylinder", children=[shape("Flamme", (0, 1.0, 0), (0.3, 0.3, 0.3), "Materials/Lanterne", "Sphere")])
                 for i, (dx, dz) in enumerate([(-3, -1.5), (3, -1.5), (-3, 2.5), (3, 2.5), (0, -2.6)])]
    tables = [shape("Table%d" % i, (cx + dx, 0.4, cz + dz), (2.2, 0.1, 0.8), "Materials/Obstacle_Bois", children=[
                  shape("Pied%d" % k, (px, -0.2, 0), (0.1, 0.4, 0.6), "Materials/Obstacle_Bois")
                  for k, px in enumerate((-0.9, 0.9))] + [
                  shape("Assiette%d" % k, (px, 0.07, 0), (0.25, 0.03, 0.25), "Materials/Os", "Cylinder")
                  for k, px in enumerate((-0.6, 0, 0.6))]) for i, (dx, dz) in enumerate([(-2.2, -0.6), (2.2, -0.6)])]
    decors_fin = {"name": "DecorsFin", "active": False, "children": [
        shape("Tente", (cx, 1.0, cz + 2.6), (3.2, 2.0, 2.2), "Materials/Tente", children=[
            cone("Toit", (0, 1.5, 0), (4.0, 1.4, 3.0), "Materials/Tente"),
            shape("Fanion", (0, 2.6, 0), (0.5, 0.3, 0.03), "Materials/Unit_Player",
                  components=[{"type": "Rotate", "fields": {"speed": 30}}])])] + tables + lanternes}
    petit_depart = tile_pos(12, 17, g=g)
    presentation = [
        {"name": "MonPetitMonstre", "active": False, "position": petit_depart, "rotation": [0, 180, 0],
         "components": [{"type": "Renderer", "fields": {"shape": "Token", "size": [0.4, 0.6, 0.4],
                                                         "material": "Materials/PetitMonstre"}},
                        {"type": "Animator", "fields": {"controller": "Units/Unit"}}]},
        cone("MonBossExplo", (0, 0, 0), (0.2, 0.4, 0.2), "Materials/EffetVoyage", active=False,
             components=[{"type": "ParticleSystem", "fields": {"duration": 3.0, "lifetime": 1.5, "emissionRate": 70,
                                                               "startColor": "#7CFF6A", "startSize": 0.55}}]),
        {"name": "MonShake", "active": False, "components": [{"type": "AutoShakeCamera", "fields": {"Duree": 1.0}}]},
    ]
    nom_boss = boss_title(385, 387, ("#8CF060", "#D8D4C0"), (60, 32), (760, 170))
    texte = {"name": "MonTexte", "active": False,
             "components": [{"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.7], "anchorMax": [0.5, 0.7],
                                                                 "sizeDelta": [800, 180]}}],
             "children": [ui_text("Ligne1", ([0, 0.5], [1, 1]), 163, 54, "#FFF4D8"),
                          ui_text("Ligne2", ([0, 0], [1, 0.5]), 164, 40, "#FFE9A8")]}
    masque = {"name": "MonMaskNoir", "active": False, "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 110}},
        {"type": "Image", "fields": {"color": "#000000", "raycastTarget": False}}]}
    speakers = [CENDOR, PRETRESSE, CENDOR, PRETRESSE, CENDOR, CENDOR, PRETRESSE, CENDOR, PRETRESSE, CENDOR,
                PRETRESSE, PRETRESSE, CENDOR, PRETRESSE, CENDOR, PRETRESSE]
    line_tiles = [None, None, None, monstre, monstre, orcs] + [None] * 10
    canvas = "Vyrn_HexGrid/UIObject/MainCanvas/"
    grid = {"name": "Vyrn_HexGrid", "template": "ScenePrefab/Vyrn_HexGrid", "components": [
        {"type": "SupportBatailles", "fields": dict(lines(list(range(750, 766)), speakers, line_tiles),
                                                    TextAdvisor=[249, 250, 252], SpritesAdvisor=["", "", ""])},
        {"type": "Campagne1_Bataille_13_script", "fields": {
            "Cendor": "Armee/Cendor", "Pretresse": "Armee/Pretresse",
            "MonPetitMonstre": "MonPetitMonstre", "MonGrosMonstre": "Units/Imp", "MaTileMonstre": tile_path(*monstre),
            "FXTransforme": "Effects/Transforme", "MaTileOrcs": tile_path(*orcs), "OrcNecro": "Units/OrcNecro",
            "OrcSquelette": "Units/OrcSquelette", "OrcSoigneur": "Units/OrcShaman", "OrcEclaireur": "Units/OrcEclaireur",
            "OrcLanceur": "Units/OrcLanceur", "TasNeige": "ScenePrefab/TasNeige", "TasNeigeGros": "ScenePrefab/TasNeigeGros",
            "MaBossMusique": "Battle/MusiqueNecro", "AnimationNomBoss": canvas + "AnimationNomBoss",
            "SonFin": "Battle/MusiqueFin", "MonShake": "MonShake", "MonBossExplo": "MonBossExplo",
            "MusiqueDeFete": "Battle/MusiqueFete", "MonTexte": canvas + "MonTexte", "DecorsDebut": "DecorsDebut",
            "DecorsFin": "DecorsFin", "TileCendorFin": tile_path(*cendor_fin),
            "TilePretresseFin": tile_path(*pretresse_fin), "MonMaskNoir": canvas + "MonMaskNoir"}}],
        "children": [gm, board(set(rochers) | {orcs}, g=g), canvas_overrides([nom_boss, texte, masque])]}
    return {"objects": objects + [{"name": "Armee", "children": player}, {"name": "Horde", "children": computer},
                                  decors_debut, decors_fin] + presentation + [grid]}


def read_scene(name):
    with open(os.path.join(SCENES, name + ".json")) as f:
        return json.load(f)


def write_scenes(builds):
    """Writes each (name, build) scene, built on battle 12's kit."""
    base = read_scene("Campagne1_Bataille_12")
    for name, build in builds:
        with open(os.path.join(SCENES, name + ".json"), "w") as f:
            json.dump(build(base), f, indent=1)
            f.write("\n")


def main():
    test_scene = read_scene("Bataille_Test")
    write_scenes((("Campagne1_Bataille_1", bataille1), ("Campagne1_Bataille_2", bataille2),
                  ("Campagne1_Bataille_4", bataille4), ("Campagne1_Bataille_8", lambda b: bataille8(b, test_scene)),
                  ("Campagne1_Bataille_9", bataille9), ("Campagne1_Bataille_10", bataille10),
                  ("Campagne1_Bataille_11", bataille11), ("Campagne1_Bataille_13", bataille13)))


if __name__ == "__main__":
    main()
