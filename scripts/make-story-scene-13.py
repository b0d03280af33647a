#!/usr/bin/env python3
"""Writes the scene of story battle 13 (data/scenes/Campagne1_Bataille_13.json): the battle kit
of battle 12's scene on a hex board of its own size, placed armies, tiles,
presentation objects, dialogue lines and scenery. Run it again after changing the layouts below."""
import contextlib
import copy
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SCENES = os.path.join(ROOT, "data", "scenes")
W, H = 18, 14
XS, ZS = 0.75, 0.866025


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


def board(blocked, extra=None):
    tiles = []
    for c in range(W):
        for r in tile_rows(c):
            x, y, z = cube(c, r)
            fields = {"type": 0, "x": x, "y": y, "z": z}
            if (c, r) in blocked:
                fields["walkable"] = False
            tiles.append({"name": "Tile_%dx%d" % (c, r), "template": "ScenePrefab/HexTile", "layer": 28,
                          "position": tile_pos(c, r), "rotation": [-90, 0, 0],
                          "components": [{"type": "Tile", "fields": fields}]})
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


@contextlib.contextmanager
def plateau(w, h):
    # The helpers above read the board size when called: a battle with a board of its own sets it here.
    global W, H
    saved = W, H
    W, H = w, h
    try:
        yield
    finally:
        W, H = saved


def ui_text(name, anchors, slot, size, color):
    return {"name": name, "components": [
        {"type": "RectTransform", "fields": {"anchorMin": anchors[0], "anchorMax": anchors[1]}},
        {"type": "Text", "fields": {"fontSize": size, "alignment": 4, "color": color}},
        {"type": "UItexteImmediat", "fields": {"RefTexte": slot}}]}


def cone(name, pos, size, material, **kw):
    return shape(name, pos, size, material, "Cone", **kw)


def sapin(name, pos, height=2.0):
    return shape(name, (pos[0], height * 0.15, pos[2]), (0.2, height * 0.3, 0.2), "Materials/Obstacle_Tronc",
                 "Cylinder", children=[cone("Branches", (0, height * 0.45, 0), (0.9, height * 0.8, 0.9),
                                            "Materials/Obstacle_Sapin"),
                                       cone("Neige", (0, height * 0.8, 0), (0.45, height * 0.3, 0.45),
                                            "Materials/Obstacle_Neige")])


def bataille13(base):
    with plateau(28, 24):
        return _bataille13(base)


def _bataille13(base):
    objects, gm = kit(base, "Campagne1_Bataille_13", False)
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
    player = [unit("Cendor", "Units/HeroCendor_Niveau1", (13, 2), fields=heros),
              unit("Pretresse", "Units/HighPriestess", (14, 1), fields={"defaultHP": 26, "HP": 26, "Armure": 2}),
              unit("Milicien1", "Units/Militiaman", (12, 3)), unit("Milicien2", "Units/Militiaman", (15, 3)),
              unit("Cavalier3", "Units/Horseman", (14, 3)),
              unit("Archer1", "Units/Bowman", (11, 2)), unit("Archer2", "Units/Bowman", (16, 2)),
              unit("Cavalier1", "Units/Horseman", (10, 3)), unit("Cavalier2", "Units/Horseman", (17, 3)),
              unit("Pretresse2", "Units/Priestess", (13, 1))]
    computer = [unit("Eclaireur1", "Units/OrcEclaireur", (9, 16), 180), unit("Eclaireur2", "Units/OrcEclaireur", (18, 16), 180),
                unit("Eclaireur3", "Units/OrcEclaireur", (13, 15), 180),
                unit("Lanceur1", "Units/OrcLanceur", (11, 18), 180), unit("Lanceur2", "Units/OrcLanceur", (15, 18), 180),
                unit("Lanceur3", "Units/OrcLanceur", (20, 18), 180),
                unit("Soigneur1", "Units/OrcShaman", (12, 19), 180), unit("Soigneur2", "Units/OrcShaman", (16, 19), 180),
                unit("LanceurCranes", "Units/SkullThrower", (14, 20), 180)]
    objects[7]["components"] = [factions(player, computer)]
    montagnes = [cone("Montagne%d" % i, (x, h / 2, z), (w, h, w), "Materials/Obstacle_Rocher", children=[
                     cone("Sommet", (0, h * 0.32, 0), (w * 0.42, h * 0.36, w * 0.42), "Materials/Obstacle_Neige")])
                 for i, (x, z, w, h) in enumerate([(-13, 14, 7, 8), (-6, 15.5, 8, 10), (1, 16, 9, 12), (8, 15, 8, 9),
                                                   (14, 14.5, 7, 8), (-15, 5, 6, 6), (15.5, 4, 6, 7), (-15, -5, 5, 5),
                                                   (15, -6, 5, 5)])]
    sapins = [sapin("Sapin%d" % i, (x, 0, z), hgt) for i, (x, z, hgt) in enumerate(
        [(-11.5, 11, 2.4), (-9, 11.6, 2.0), (-4, 11.4, 2.6), (3.5, 11.5, 2.2), (9.5, 11.2, 2.5), (11.5, 10.8, 2.0),
         (-11.5, -3, 2.2), (11.6, -1, 2.4), (-11.4, -10.5, 2.0), (-6, -11, 2.3), (5, -11.2, 2.1), (11, -10.4, 2.6)])]
    rocs = [shape("Roc%d" % i, (tile_pos(*t)[0], 0.32, tile_pos(*t)[2]), (0.85, 0.65, 0.8), "Materials/Obstacle_Rocher",
                  "Sphere", children=[shape("Neige", (0, 0.33, 0), (0.6, 0.18, 0.55), "Materials/Obstacle_Neige",
                                            "Sphere")]) for i, t in enumerate(rochers)]
    decors_debut = {"name": "DecorsDebut", "children": montagnes + sapins + rocs + [
        {"name": "Vent", "position": [0, 0.8, 0], "components": [{"type": "GenerateurVent", "fields": {
            "MaHauteurMoyenne": 4, "FrequenceMax": 4, "ventBoucle": "ScenePrefab/VentBoucle",
            "ventDroit": "ScenePrefab/VentDroit"}}]}]}
    cx, cz = (tile_pos(*cendor_fin)[0] + tile_pos(*pretresse_fin)[0]) / 2, tile_pos(*cendor_fin)[2]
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
    petit_depart = tile_pos(12, 17)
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
    nom_boss = {"name": "AnimationNomBoss", "active": False,
                "components": [{"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.62], "anchorMax": [0.5, 0.62],
                                                                    "sizeDelta": [760, 170]}}],
                "children": [ui_text("Nom", ([0, 0.45], [1, 1]), 385, 60, "#8CF060"),
                             ui_text("Titre", ([0, 0], [1, 0.45]), 387, 32, "#D8D4C0")]}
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
        "children": [gm, board(set(rochers) | {orcs}), canvas_overrides([nom_boss, texte, masque])]}
    return {"objects": objects + [{"name": "Armee", "children": player}, {"name": "Horde", "children": computer},
                                  decors_debut, decors_fin] + presentation + [grid]}


def main():
    with open(os.path.join(SCENES, "Campagne1_Bataille_12.json")) as f:
        base = json.load(f)
    for name, build in (("Campagne1_Bataille_13", bataille13),):
        with open(os.path.join(SCENES, name + ".json"), "w") as f:
            json.dump(build(base), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
