#!/usr/bin/env python3
"""Writes the scenes of story battles 4 and 11 (data/scenes/Campagne1_Bataille_<N>.json): the battle
kit of battle 12's scene on a hex board of each battle's size, placed armies, tiles, presentation objects,
dialogue lines and scenery. Run it again after changing the layouts below."""
import copy
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SCENES = os.path.join(ROOT, "data", "scenes")
W, H = 18, 14
XS, ZS = 0.75, 0.866025


def dimensions(w, h):
    # The board size every helper below lays out on.
    global W, H
    W, H = w, h


def tile_rows(c):
    # Even columns hold rows 0 to H-1, odd ones 1 to H-1, half a row up.
    return range(0, H) if c % 2 == 0 else range(1, H)


def tile_pos(c, r):
    x = (c - W / 2 + 0.5) * XS
    k = r if c % 2 == 0 else r - 1
    z = (k - H / 2 + (1.0 if c % 2 == 0 else 1.5)) * ZS
    return [round(x, 5), 0, round(z, 5)]


def cube(c, r):
    x, y = c, r - (c + 1) // 2
    return x, y, -x - y


def distance(a, b):
    p, q = cube(*a), cube(*b)
    return max(abs(p[0] - q[0]), abs(p[1] - q[1]), abs(p[2] - q[2]))


def tile_path(c, r):
    return "Vyrn_HexGrid/HexGrid/Tile_%dx%d" % (c, r)


def board(blocked, extra=None, off=()):
    # Tiles in `off` are switched off at load (unwalkable and hidden) until a script lights them.
    tiles = []
    for c in range(W):
        for r in tile_rows(c):
            x, y, z = cube(c, r)
            fields = {"type": 0, "x": x, "y": y, "z": z}
            if (c, r) in blocked or (c, r) in off:
                fields["walkable"] = False
            tile = {"name": "Tile_%dx%d" % (c, r), "template": "ScenePrefab/HexTile", "layer": 28,
                    "position": tile_pos(c, r), "rotation": [-90, 0, 0],
                    "components": [{"type": "Tile", "fields": fields}]}
            if (c, r) in off:
                tile["active"] = False
            tiles.append(tile)
    return {"name": "HexGrid", "layer": 28,
            "components": [{"type": "BoxCollider", "fields": {"size": [5000, 0, 5000]}}], "children": tiles}


def unit(name, template, at, yaw=0, fields=None):
    o = {"name": name, "template": template, "position": tile_pos(*at), "rotation": [0, yaw, 0]}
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


def kit(base, scene_name, fog):
    objs = {o["name"]: copy.deepcopy(o) for o in base["objects"]}
    rig = objs["CameraRig"]
    rig["children"][0]["components"][0]["fields"]["fieldOfView"] = 36
    gc = objs["GameControl"]["components"][0]["fields"]
    gc["enableManualUnitDeployment"] = False
    gc["enableFogOfWar"] = fog
    grid = objs["Vyrn_HexGrid"]
    gm = grid["children"][0]
    gm["components"][0]["fields"]["width"] = W
    gm["components"][0]["fields"]["length"] = H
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


def bataille1(base):
    dimensions(18, 14)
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
    nom_boss = {"name": "AnimationNomBoss", "active": False,
                "components": [{"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.62], "anchorMax": [0.5, 0.62],
                                                                    "sizeDelta": [700, 160]}}],
                "children": [
                    {"name": "Nom", "components": [
                        {"type": "RectTransform", "fields": {"anchorMin": [0, 0.45], "anchorMax": [1, 1]}},
                        {"type": "Text", "fields": {"fontSize": 64, "alignment": 4, "color": "#E04030"}},
                        {"type": "UItexteImmediat", "fields": {"RefTexte": 363}}]},
                    {"name": "Titre", "components": [
                        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0.45]}},
                        {"type": "Text", "fields": {"fontSize": 34, "alignment": 4, "color": "#F0E0C0"}},
                        {"type": "UItexteImmediat", "fields": {"RefTexte": 365}}]}]}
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
    dimensions(18, 14)
    objects, gm = kit(base, "Campagne1_Bataille_2", True)
    crates = [(11, 6), (11, 10), (13, 8)]
    eclaireur = (8, 0)
    player = [unit("Cendor", "Units/HeroCendor", (2, 7)), unit("Pretresse", "Units/HighPriestess", (0, 8)),
              unit("Milicien1", "Units/Militiaman", (3, 7)), unit("Milicien2", "Units/Militiaman", (3, 9)),
              unit("Archer", "Units/Bowman", (2, 9)), unit("Cavalier", "Units/Horseman", (3, 5)),
              unit("Milicien3", "Units/Militiaman", (4, 8)),
              unit("MonEclaireur", "Units/Scout", eclaireur, fields={"sommeil": True})]
    for u in player[:-1]:
        at = next((c, r) for c in range(W) for r in tile_rows(c) if tile_pos(c, r) == u["position"])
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


def cells():
    return [(c, r) for c in range(W) for r in tile_rows(c)]


def neighbours(t):
    return [n for n in cells() if distance(t, n) == 1]


def reachable(start, blocked):
    seen, todo = {start}, [start]
    while todo:
        for n in neighbours(todo.pop()):
            if n not in seen and n not in blocked:
                seen.add(n)
                todo.append(n)
    return seen


def world(t, dy=0.0, dz=0.0):
    p = tile_pos(*t)
    return [p[0], round(p[1] + dy, 5), round(p[2] + dz, 5)]


def path_obj(name, points):
    return {"name": name, "components": [{"type": "TweenPath", "fields": {"name": name, "points": points}}]}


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


def porte(name, root, t):
    # A door leaf standing on a tile that swings aside.
    return anime(name, root, world(t), ((0, 0.6, 0), (0.7, 1.2, 0.12)), ((0.35, 0.6, 0.3), (0.12, 1.2, 0.6)))


def clignotant(name, root, t):
    return {"name": name, "position": world(t, 0.05),
            "components": [{"type": "Animator", "fields": copy.deepcopy(CLIGNOTE)},
                           {"type": "UIfonctionsAnimationEvents", "fields": {"MonObjet1": root + "/" + name + "/Marque"}}],
            "children": [shape("Marque", (0, 0, 0), (0.8, 0.8, 0.8), "Materials/Selectron", "Marker")]}


def grid_kit(gm, tiles, canvas, support, script, extra=()):
    return {"name": "Vyrn_HexGrid", "template": "ScenePrefab/Vyrn_HexGrid", "components": [support, script],
            "children": [gm, tiles, canvas] + list(extra)}


def camera_bounds(objects):
    # The rig pans over the whole board, whatever its size.
    half_w = (W / 2 + 1) * XS
    half_h = (H / 2 + 1) * ZS
    objects[0]["components"][0]["fields"].update(
        {"minPosX": -round(half_w, 2), "maxPosX": round(half_w, 2),
         "minPosZ": round(12.5 - half_h, 2), "maxPosZ": round(12.5 + half_h, 2)})


BARRAGE = {"ObjetCible": "ScenePrefab/CibleCatapulte", "ObjetImpact": "Effects/ImpactCatapulte",
           "Son_Catapulte_Installation": "Catapultes/Installation", "Son_Catapulte_Impact": "Catapultes/Impact"}
CHEVAL, INGENIEUR = "Gen/Circle/8B5A2B", "Gen/Circle/6080E0"


def bataille4(base):
    dimensions(18, 22)
    objects, gm = kit(base, "Campagne1_Bataille_4", False)
    camera_bounds(objects)
    objects[12]["components"][0]["fields"]["mode"] = 1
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
    walls &= set(cells())
    off = set(prison2 + libres1 + prisonniers1 + libres2 + prisonniers2)
    blocked = walls | set(crates) | set(ecurie.values())
    # Every spawn and trigger finds its way out once its doors are open; none before.
    yard = reachable((8, 4), blocked | off)
    assert trigger1 not in yard and trigger2 not in yard and (14, 12) not in yard
    opened = reachable((8, 4), (blocked | off) - set(porte1 + porte2 + prison2 + libres1 + prisonniers1 + libres2 + prisonniers2))
    for t in [trigger1, trigger2] + prisonniers1 + prisonniers2 + [prison2[2]]:
        assert t in opened, t
    for t in ecurie.values():
        assert any(n in yard for n in neighbours(t)), t

    player = [unit("Cendor", "Units/HeroCendor_Niveau10", (8, 4)), unit("Pretresse", "Units/HighPriestess", (7, 4)),
              unit("Milicien1", "Units/Militiaman", (9, 5)), unit("Milicien2", "Units/Militiaman", (6, 5)),
              unit("Archer1", "Units/Bowman", (8, 2)), unit("Archer2", "Units/Bowman", (7, 2)),
              unit("Cavalier1", "Units/Horseman", (10, 3)), unit("Cavalier2", "Units/Horseman", (5, 3)),
              unit("Cavalier3", "Units/Horseman", (11, 4)), unit("Milicien3", "Units/Militiaman", (10, 5)),
              unit("Archer3", "Units/Bowman", (9, 2)), unit("Milicien4", "Units/Militiaman", (7, 5)),
              unit("Cavalier4", "Units/Horseman", (6, 3)), unit("Milicien5", "Units/Militiaman", (11, 5)),
              unit("Archer4", "Units/Bowman", (10, 2)), unit("Milicien6", "Units/Militiaman", (8, 5))]
    awake = {"trigger": True}
    computer = [unit("Geolier1", "Units/Bataille4/Geolier", (5, 12), 270, awake),
                unit("Garde1", "Units/Horseman", (12, 17), 200, {"trigger": False}),
                unit("Garde2", "Units/Horseman", (10, 18), 200, {"trigger": False}),
                unit("Escarmoucheur1", "Units/SkirmisherOrc", (10, 13), 180, awake),
                unit("Escarmoucheur2", "Units/SkirmisherOrc", (7, 14), 180, awake)]
    objects[7]["components"] = [factions(player, computer)]
    R1, R2, EC = "Prison1", "Prison2", "Ecuries"
    p1_centre, p2_centre = world((2, 12)), world((15, 12))
    prison1 = {"name": R1, "children": [
        anime("ToitPrison1", R1, (p1_centre[0], 2.2, p1_centre[2]), ((0, 0, 0), (3.6, 0.2, 6.5)),
              ((-2.4, -0.8, 0), (0.2, 2.4, 6.5)), "Materials/Obstacle_Toit"),
        anime("TriggerPrison1", R1, world(trigger1, 0.0, 0.45), ((0, 0.5, 0), (0.15, 0.8, 0.15)),
              ((0, 0.5, 0), (0.15, 0.8, 0.15)), "Materials/Unit_Computer", "Materials/Selectron", rot=(0, 0, 0)),
        porte("PortePrison1BatantG", R1, porte1[0]), porte("PortePrison1BatantD", R1, porte1[1]),
        porte("PorteCellule1Prison1", R1, libres1[0]), porte("PorteCellule2Prison1", R1, libres1[1]),
        porte("PorteCellule3Prison1", R1, libres1[2]),
        clignotant("HexClignoPortePrison1", R1, trigger1),
        shape("MonPrisonnier1", world(prisonniers1[0], 0.5), (0.4, 0.9, 0.4), "Materials/Unit_Player", "Token"),
        shape("MonPrisonnier2", world(prisonniers1[1], 0.5), (0.4, 0.9, 0.4), "Materials/Unit_Player", "Token")]}
    prison_2 = {"name": R2, "children": [
        anime("ToitPrison2", R2, (p2_centre[0], 2.2, p2_centre[2]), ((0, 0, 0), (3.6, 0.2, 6.5)),
              ((2.4, -0.8, 0), (0.2, 2.4, 6.5)), "Materials/Obstacle_Toit"),
        anime("TriggerPrison2", R2, world(trigger2, 0.0, 0.45), ((0, 0.5, 0), (0.15, 0.8, 0.15)),
              ((0, 0.5, 0), (0.15, 0.8, 0.15)), "Materials/Unit_Computer", "Materials/Selectron"),
        porte("PortePrison2BatantG", R2, porte2[0]), porte("PortePrison2BatantD", R2, porte2[1]),
        porte("PorteCellule1Prison2", R2, libres2[0]), porte("PorteCellule2Prison2", R2, libres2[1]),
        clignotant("HexClignoPortePrison2", R2, trigger2),
        shape("MonPrisonnier3", world(prisonniers2[0], 0.5), (0.4, 0.9, 0.4), "Materials/Unit_Player", "Token"),
        shape("MonPrisonnier4", world(prisonniers2[1], 0.5), (0.4, 0.9, 0.4), "Materials/Unit_Player", "Token")]}
    stable_door = lambda name, tiles: anime(
        name, EC, world(tiles[len(tiles) // 2], 0.0, 0.9), ((0, 0.7, 0), (0.75 * len(tiles) + 0.4, 1.4, 0.15)),
        ((0, 1.5, 0), (0.75 * len(tiles) + 0.4, 0.2, 0.6)))
    stables = {"name": EC, "children": [
        stable_door("PorteEcurie1", [ecurie["Centre1"], ecurie["Centre2"], ecurie["Centre3"]]),
        stable_door("PorteEcurie2", [ecurie["Gauche1"], ecurie["Gauche2"], ecurie["Gauche3"]]),
        stable_door("PorteEcurie3", [ecurie["Droite1"], ecurie["Droite2"]])] + [
        shape("Batiment" + k, world(v, 1.0, 1.8), (0.8, 2.0, 1.6), "Materials/Obstacle_Maison")
        for k, v in ecurie.items()]}
    order = ["Droite2", "Droite1", "Centre1", "Centre2", "Centre3", "Gauche3", "Gauche1", "Gauche2"]
    paths = {"name": "Chemins", "children": [
        path_obj("PathEnnemi%d" % (i + 1), [world(ecurie[k], 0, 2.4), world(ecurie[k], 0, 1.2), world(ecurie[k])])
        for i, k in enumerate(order)]}
    decor = {"name": "Decors", "children": [
        {"name": "Caisses", "children": [
            shape("Caisse%d" % i, world(c, 0.3), (0.6, 0.6, 0.6), "Materials/Obstacle_Bois",
                  components=[{"type": "CaisseDestructible"}]) for i, c in enumerate(crates)]},
        shape("cheval", world((9, 18), 0.6), (0.5, 1.1, 1.1), "Materials/Obstacle_Bois", "Token", active=False),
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
    grid = grid_kit(gm, board(blocked, off=off), canvas_overrides([]), support,
                    {"type": "Campagne1_Bataille_4_script", "fields": fields})
    return {"objects": objects + [{"name": "Armee", "children": player}, {"name": "Horde", "children": computer},
                                  prison1, prison_2, stables, paths, decor, grid]}


def bataille11(base):
    dimensions(30, 14)
    objects, gm = kit(base, "Campagne1_Bataille_11", False)
    camera_bounds(objects)
    pont = {(c, r) for c in range(21, 25) for r in tile_rows(c) if 2 <= r <= 11}
    riviere = {(c, r) for c in range(21, 25) for r in tile_rows(c)} - pont
    # Nothing walkable on the near side outside x 1..20, y 1..13: a hero left there is always seen.
    bords = {(0, r) for r in tile_rows(0)} | {(c, 0) for c in range(0, 21) if c % 2 == 0}
    systemes = [(19, 3), (19, 10), (26, 3), (26, 10)]
    vagues = [(1, r) for r in (2, 4, 6, 8, 10, 12)]
    rochers = [(15, 2), (9, 11), (27, 7)]
    blocked = riviere | bords | set(rochers)
    assert not (set(systemes) & pont)
    far = reachable((12, 6), blocked)
    assert (27, 3) in far and all(t in far for t in systemes + vagues)
    # The engineer waits at the back, out of the catapults' reach, until he is needed.
    player = [unit("Cendor", "Units/HeroCendor_Niveau3", (14, 6)), unit("Pretresse", "Units/HighPriestess", (17, 7)),
              unit("Ingenieur", "Units/Engineer", (20, 12)), unit("Milicien1", "Units/Militiaman", (12, 5)),
              unit("Milicien2", "Units/Militiaman", (12, 7)), unit("Milicien3", "Units/Militiaman", (12, 9)),
              unit("Archer1", "Units/Bowman", (14, 8)), unit("Archer2", "Units/Bowman", (14, 4)),
              unit("Cavalier1", "Units/Horseman", (13, 3)), unit("Cavalier2", "Units/Horseman", (13, 10))]
    ennemis = [unit("Lancier1", "Units/Bataille11/LancerOrc", (3, 4), 90),
               unit("Lancier2", "Units/Bataille11/LancerOrc", (3, 9), 90),
               unit("Escarmoucheur1", "Units/SkirmisherOrc", (4, 6), 90, {"trigger": True}),
               unit("Chaman1", "Units/Bataille11/OrcShaman", (2, 7), 90)]
    fm = factions(player, [])
    fm["fields"]["factionList"][1]["allUnitList"] = ["Ennemis/" + u["name"] for u in ennemis]
    objects[7]["components"] = [fm]
    # The kit's markers 1 to 4 stand on the systems from the load.
    markers = [{"name": "Selectron_%d" % n, "active": True, "position": world(t, 0.1)}
               for n, t in enumerate(systemes, 1)]
    S = "Systemes"
    systemes_obj = {"name": S, "children": [
        anime("Declencheur%d" % n, S, world(t, 0, 0.4), ((0, 0.5, 0), (0.2, 1.0, 0.2)), ((0, 0.3, 0), (0.6, 0.2, 0.2)),
              "Materials/Obstacle_Bois", "Materials/Selectron") for n, t in enumerate(systemes, 1)] + [
        shape("FumeeTrigger%d" % n, world(t, 0.5), (0.1, 0.1, 0.1), "Materials/RenderSmoke_Token", "Sphere",
              active=False, components=[{"type": "ParticleSystem", "fields": {
                  "duration": 3, "lifetime": 1.5, "emissionRate": 20, "startColor": "#B0B0B0", "startSize": 0.3}}])
        for n, t in enumerate(systemes, 1)]}
    tete = (world((20, 6))[0] + 0.4, 0, world((20, 6))[2] + 0.4)
    bridge_x = (world((21, 6))[0] + world((24, 6))[0]) / 2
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
    paths = {"name": "Chemins", "children": [
        path_obj("Path%d" % (n + 1), [[world(t)[0] - 2.4, 0, world(t)[2]], [world(t)[0] - 1.2, 0, world(t)[2]],
                                      world(t)])
        for n, t in enumerate(vagues)]}
    decor = {"name": "Decors", "children": [
        shape("Rocher%d" % i, world(t, 0.4), (0.7, 0.8, 0.7), "Materials/Obstacle_Rocher", "Token")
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
    grid = grid_kit(gm, board(set(rochers), off=riviere | bords), canvas_overrides([]), support,
                    {"type": "Campagne1_Bataille_11_script", "fields": fields}, markers)
    return {"objects": objects + [{"name": "Armee", "children": player},
                                  {"name": "Ennemis", "active": False, "children": ennemis},
                                  systemes_obj, pont_obj, catapultes, paths, decor, grid]}


def main():
    with open(os.path.join(SCENES, "Campagne1_Bataille_12.json")) as f:
        base = json.load(f)
    for name, build in (("Campagne1_Bataille_4", bataille4), ("Campagne1_Bataille_11", bataille11)):
        with open(os.path.join(SCENES, name + ".json"), "w") as f:
            json.dump(build(base), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
