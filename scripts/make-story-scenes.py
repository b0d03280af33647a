#!/usr/bin/env python3
"""Writes the scenes of story battles 1, 2, 8, 9 and 10 (data/scenes/Campagne1_Bataille_<N>.json): the
battle kit of battle 12's scene on a hex board of each battle's size, placed armies, tiles, presentation
objects, dialogue lines and scenery. Run it again after changing the layouts below."""
import collections
import copy
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SCENES = os.path.join(ROOT, "data", "scenes")
XS, ZS = 0.75, 0.866025
# A board's columns, rows and tile size; battles 1 and 2 share the first.
Grid = collections.namedtuple("Grid", "w h s")
G1 = Grid(18, 14, 1.0)
W, H = G1.w, G1.h


def tile_rows(c, g=G1):
    # Even columns hold rows 0 to H-1, odd ones 1 to H-1, half a row up.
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


def board(blocked, extra=None, g=G1, off=()):
    tiles = []
    for c in range(g.w):
        for r in tile_rows(c, g):
            x, y, z = cube(c, r)
            fields = {"type": 0, "x": x, "y": y, "z": z}
            if (c, r) in blocked:
                fields["walkable"] = False
            tile = {"name": "Tile_%dx%d" % (c, r), "template": "ScenePrefab/HexTile", "layer": 28,
                    "position": tile_pos(c, r, g), "rotation": [-90, 0, 0],
                    "components": [{"type": "Tile", "fields": fields}]}
            if g.s != 1.0:
                tile["scale"] = [g.s, g.s, g.s]
            # Switched off at load: hidden and unwalkable until a script lights it.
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


def boss_title(name_slot, title_slot):
    # The boss's name over his title, hidden until his arrival shows it.
    return {"name": "AnimationNomBoss", "active": False,
            "components": [{"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.62], "anchorMax": [0.5, 0.62],
                                                                "sizeDelta": [700, 160]}}],
            "children": [
                {"name": "Nom", "components": [
                    {"type": "RectTransform", "fields": {"anchorMin": [0, 0.45], "anchorMax": [1, 1]}},
                    {"type": "Text", "fields": {"fontSize": 64, "alignment": 4, "color": "#E04030"}},
                    {"type": "UItexteImmediat", "fields": {"RefTexte": name_slot}}]},
                {"name": "Titre", "components": [
                    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0.45]}},
                    {"type": "Text", "fields": {"fontSize": 34, "alignment": 4, "color": "#F0E0C0"}},
                    {"type": "UItexteImmediat", "fields": {"RefTexte": title_slot}}]}]}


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


def path(name, points):
    return {"name": name, "components": [{"type": "TweenPath", "fields": {"points": [list(q) for q in points]}}]}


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


GARDE, ORAK, ECLAIREUR2, MAGE = "Gen/Circle/5070B0", "Gen/Circle/40A040", "Gen/Circle/C0A060", "Gen/Circle/8050C0"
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


def main():
    with open(os.path.join(SCENES, "Campagne1_Bataille_12.json")) as f:
        base = json.load(f)
    with open(os.path.join(SCENES, "Bataille_Test.json")) as f:
        test_scene = json.load(f)
    builds = (("Campagne1_Bataille_1", bataille1), ("Campagne1_Bataille_2", bataille2),
              ("Campagne1_Bataille_8", lambda b: bataille8(b, test_scene)), ("Campagne1_Bataille_9", bataille9),
              ("Campagne1_Bataille_10", bataille10))
    for name, build in builds:
        with open(os.path.join(SCENES, name + ".json"), "w") as f:
            json.dump(build(base), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
