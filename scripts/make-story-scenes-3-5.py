#!/usr/bin/env python3
"""Writes the scenes of story battles 3 and 5 (data/scenes/Campagne1_Bataille_3.json and _5.json) with the
helpers of make-story-scenes.py, the writer of the other story scenes but 6 and 7: the battle kit of battle
12's scene, each on a board of its own size, placed armies, the tiles, scenery and presentation objects their
scripts name, and their dialogue lines. Run it again after changing the layouts below."""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("story_scenes", os.path.join(HERE, "make-story-scenes.py"))
S = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(S)

CANVAS = "Vyrn_HexGrid/UIObject/MainCanvas/"
CENDOR, PRETRESSE = S.CENDOR, S.PRETRESSE
ORC, ESPRIT = "Gen/Circle/A03020", "Gen/Circle/A0C8E8"


def camera_bounds(objects, w, h):
    rig = objects[0]["components"][0]["fields"]
    rig.update({"minPosX": -w * S.XS / 2, "maxPosX": w * S.XS / 2, "minPosZ": -h * S.ZS / 2,
                "maxPosZ": h * S.ZS / 2})


def toggle(parent, name, pos, first, second, controller="Decors/Bascule", extra=()):
    """Scenery under `parent` (its path from the scene root) with an animator whose clip swaps its first
    look for its second."""
    first["name"], second["name"] = "Avant", "Apres"
    second["active"] = False
    here = parent + name
    return {"name": name, "position": list(pos),
            "components": [{"type": "Animator", "fields": {"controller": controller}},
                           {"type": "UIfonctionsAnimationEvents",
                            "fields": {"MonObjet1": here + "/Avant", "MonObjet2": here + "/Apres"}}] + list(extra),
            "children": [first, second]}


def marker(name, at, g, active=True):
    return S.shape(name, S.world(at, 0.05, g=g), (0.8, 0.02, 0.8), "Materials/Selectron", "Cylinder",
                   rot=(-90, 0, 0), active=active)


def grid_overrides(extra_canvas, g, selectrons=()):
    o = S.canvas_overrides(extra_canvas)
    return [o] + [{"name": "Selectron_%d" % k, "position": S.world(at, 0.1, g=g), "active": True}
                  for k, at in selectrons]


def eclaireur(name, at, g):
    # The scout template wears the computer's colour: the player's scouts wear the player's.
    o = S.unit(name, "Units/Scout", at, g=g)
    o["components"] = [{"type": "Renderer", "fields": {"material": "Materials/Unit_Player"}}]
    return o


# --- battle 3: the flooded city ---------------------------------------------------------------------------

def bataille3(base):
    g = S.Grid(22, 26, 1.0)
    W, H = g.w, g.h
    objects, gm = S.kit(base, "Campagne1_Bataille_3", False, g)
    camera_bounds(objects, W, H)
    S.trigger_mode(objects)
    porteA, porteB, trigger = (9, 8), (10, 8), (9, 9)
    baliste1, baliste2, premiere = (5, 10), (13, 10), (9, 11)
    clapetG, clapetD, clapets = (4, 21), (18, 21), (11, 22)
    cachee1, cachee2, observation = (7, 23), (9, 23), (8, 21)
    # The south wall with door 1 and a breach at the far east, and the west wall.
    walls = {(c, 8) for c in range(2, 19)} | {(2, r) for r in range(9, H)}
    blocked = walls | {baliste1, baliste2, cachee1, cachee2}
    player = [S.unit("Cendor", "Units/HeroCendor_Niveau11", (15, 3), g=g),
              S.unit("Pretresse", "Units/HighPriestess", (16, 2), g=g),
              eclaireur("Eclaireur1", (11, 5), g), eclaireur("Eclaireur2", (12, 5), g),
              S.unit("Milicien1", "Units/Militiaman", (14, 5), g=g),
              S.unit("Milicien2", "Units/Militiaman", (17, 5), g=g),
              S.unit("Archer1", "Units/Bowman", (14, 2), g=g), S.unit("Archer2", "Units/Bowman", (18, 3), g=g),
              S.unit("Cavalier1", "Units/Horseman", (19, 4), g=g), S.unit("Cavalier2", "Units/Horseman", (20, 2), g=g),
              S.unit("Milicien3", "Units/Militiaman", (13, 3), g=g), S.unit("Archer3", "Units/Bowman", (17, 1), g=g)]
    # The ballistas behind the wall are in the bowmen's reach from outside.
    computer = [S.unit("MaPremiereBalliste", "Units/BallisticGoblin", premiere, 180, g=g),
                S.unit("Garnison1", "Units/SkirmisherOrc", (6, 12), 180, g=g),
                S.unit("Garnison2", "Units/LancerOrc", (12, 12), 180, g=g),
                S.unit("Garnison3", "Units/SkirmisherOrc", (17, 12), 180, g=g),
                S.unit("Garnison5", "Units/LancerOrc", (17, 17), 180, g=g),
                S.unit("Garnison6", "Units/SkirmisherOrc", (13, 20), 180, g=g)]
    objects[7]["components"] = [S.factions(player, computer)]

    def leaf(name, at, dx, trig_child=False):
        closed = S.shape("x", (dx, 0.6, 0), (0.7, 1.2, 0.12), "Materials/Obstacle_Bois")
        opened = S.shape("x", (dx * 1.6, 0.6, -0.35), (0.12, 1.2, 0.7), "Materials/Obstacle_Bois")
        if not trig_child:
            return toggle("Ville/", name, S.world(at, g=g), closed, opened)
        # Door 2's leaves carry their animator on a hinge child.
        return {"name": name, "position": S.world(at, g=g),
                "children": [toggle("Ville/" + name + "/", "Charniere", (0, 0, 0), closed, opened)]}

    def lever(name, at):
        return toggle("Ville/", name, S.world(at, 0.0, g=g),
                      S.shape("x", (0.35, 0.5, 0.35), (0.08, 0.6, 0.08), "Materials/Obstacle_Mur", rot=(0, 0, 30)),
                      S.shape("x", (0.35, 0.5, 0.35), (0.08, 0.6, 0.08), "Materials/Obstacle_Mur", rot=(0, 0, -30)))

    lower_town = [S.tile_pos(c, r, g=g) for c in range(3, W) for r in range(9, 18) if r in S.tile_rows(c, g)]
    fires = [S.shape("Feu%d" % i, (p[0], 0.3, p[2]), (0.3, 0.6, 0.3), "Materials/Obstacle_Fleurs", "Cone",
                     rot=(-90, 0, 0)) for i, p in enumerate(lower_town[5::17])]
    smokes = [S.shape("Fumee%d" % i, (p[0], 1.2, p[2]), (0.6, 0.6, 0.6), "Materials/Brouillard", "Sphere")
              for i, p in enumerate(lower_town[5::17])]
    eau = toggle("Ville/", "Eau", (0, 0, 0), {"name": "x"},
                 S.shape("x", (0.0, 0.15, 3.0 * S.ZS), (W * S.XS - 2.2, 0.05, 9 * S.ZS), "Materials/HexTile_Range"))
    scenery = {"name": "Ville", "children": [
        {"name": "Remparts", "children": [
            S.shape("Mur_%dx%d" % t, S.world(t, 0.7, g=g), (0.8, 1.4, 0.8), "Materials/Obstacle_Mur")
            for t in sorted(walls - {porteA, porteB})]},
        leaf("Batant1Porte1", porteA, 0.0), leaf("Batant2Porte1", porteB, 0.0),
        leaf("Batant1Porte2", (8, 24), -0.4, True),
        leaf("Batant2Porte2", (8, 24), 0.4, True),
        lever("TriggerPorte1", trigger), lever("TriggerClapetGauche", clapetG),
        lever("TriggerClapetDroit", clapetD),
        toggle("Ville/", "PlaqueGauche", S.world(clapetG, g=g),
               S.shape("x", (0, 0.05, 0.4), (0.6, 0.05, 0.2), "Materials/Obstacle_Pierre"),
               S.shape("x", (0, 0.4, 0.4), (0.6, 0.6, 0.05), "Materials/Obstacle_Pierre")),
        toggle("Ville/", "PlaqueDroit", S.world(clapetD, g=g),
               S.shape("x", (0, 0.05, 0.4), (0.6, 0.05, 0.2), "Materials/Obstacle_Pierre"),
               S.shape("x", (0, 0.4, 0.4), (0.6, 0.6, 0.05), "Materials/Obstacle_Pierre")),
        eau,
        {"name": "Feux", "children": fires},
        {"name": "Fumees", "active": False, "children": smokes},
        S.shape("Caisse1", S.world(baliste1, 0.35, g=g), (0.7, 0.7, 0.7), "Materials/Obstacle_Bois"),
        S.shape("Caisse2", S.world(baliste2, 0.35, g=g), (0.7, 0.7, 0.7), "Materials/Obstacle_Bois"),
        S.shape("EffetCaisse1", S.world(baliste1, 0.2, g=g), (0.1, 0.1, 0.1), "Materials/Obstacle_Bois", "Sphere",
                active=False,
                components=[{"type": "ParticleSystem", "fields": {"duration": 1.0, "lifetime": 0.8, "emissionRate": 60,
                                                                  "startColor": "#7A5530", "startSize": 0.2}}]),
        S.shape("EffetCaisse2", S.world(baliste2, 0.2, g=g), (0.1, 0.1, 0.1), "Materials/Obstacle_Bois", "Sphere",
                active=False,
                components=[{"type": "ParticleSystem", "fields": {"duration": 1.0, "lifetime": 0.8, "emissionRate": 60,
                                                                  "startColor": "#7A5530", "startSize": 0.2}}]),
        marker("HexClignoPorte1", trigger, g), marker("HexClignoClapetG", clapetG, g),
        marker("HexClignoClapetD", clapetD, g),
        marker("SelectronMaPremiereBalliste", premiere, g, active=False),
    ]}
    top = (H + 1.5) * S.ZS - H / 2 * S.ZS

    def path(name, at, dx):
        end = S.tile_pos(*at, g=g)
        return {"name": name, "components": [{"type": "TweenPath", "fields": {"points": [
            [end[0] + dx, 0, top], [end[0] + dx * 0.5, 0, (top + end[2]) / 2], end]}}]}

    sounds = {"SonDeclencheur": "Bataille3/Declencheur", "SonPorteBois": "Bataille3/PorteBois",
              "SonPorteMetal": "Bataille3/PorteMetal", "SonCaisse": "Bataille3/Caisse",
              "SonDeclencheurReussite": "Bataille3/DeclencheurReussite", "SonInnondation": "Bataille3/Innondation",
              "SonPshit": "Bataille3/Pshit", "MaMusiqueDeFin": "Bataille3/MusiqueInnondation"}
    fields = dict(sounds)
    fields.update({
        "Cendor": "Armee/Cendor", "Pretresse": "Armee/Pretresse",
        "TriggerPorte1": "Ville/TriggerPorte1", "TriggerClapetGauche": "Ville/TriggerClapetGauche",
        "TriggerClapetDroit": "Ville/TriggerClapetDroit",
        "Porte1_Trigger": S.tile_path(*trigger), "Porte1TileA": S.tile_path(*porteA), "Porte1TileB": S.tile_path(*porteB),
        "HexClignoPorte1": "Ville/HexClignoPorte1", "HexClignoClapetG": "Ville/HexClignoClapetG",
        "HexClignoClapetD": "Ville/HexClignoClapetD",
        "Batant1Porte1": "Ville/Batant1Porte1", "Batant2Porte1": "Ville/Batant2Porte1",
        "Batant1Porte2": "Ville/Batant1Porte2", "Batant2Porte2": "Ville/Batant2Porte2",
        "MaPremiereBalliste": "Horde/MaPremiereBalliste",
        "SelectronMaPremiereBalliste": "Ville/SelectronMaPremiereBalliste",
        "UniteBaliste": "Units/BallisticGoblin", "TileBaliste1": S.tile_path(*baliste1),
        "TileBaliste2": S.tile_path(*baliste2),
        "Caisse1": "Ville/Caisse1", "Caisse2": "Ville/Caisse2", "EffetCaisse1": "Ville/EffetCaisse1",
        "EffetCaisse2": "Ville/EffetCaisse2",
        "TileClapets": S.tile_path(*clapets), "TileClapetG": S.tile_path(*clapetG), "TileClapetD": S.tile_path(*clapetD),
        "PlaqueGauche": "Ville/PlaqueGauche", "PlaqueDroit": "Ville/PlaqueDroit",
        "TrollPorteBaliste": "Units/TrollPorteBaliste", "TileEquipeCachee1": S.tile_path(*cachee1),
        "TileEquipeCachee2": S.tile_path(*cachee2), "TileObservationEquipeCachee": S.tile_path(*observation),
        "Eau": "Ville/Eau", "Feux": "Ville/Feux", "Fumees": "Ville/Fumees",
        "MonOrcMarteau": "Units/OrcLanceur"})
    # Lines 3 to 5 show the objectives with the camera on their places.
    portraits = [CENDOR, PRETRESSE, CENDOR, CENDOR, CENDOR, CENDOR, PRETRESSE, ORC, CENDOR, ORC, PRETRESSE]
    tiles = [None, None, None, trigger, premiere, clapets, None, None, None, None, None]
    grid = {"name": "Vyrn_HexGrid", "template": "ScenePrefab/Vyrn_HexGrid", "components": [
        {"type": "SupportBatailles", "fields": dict(
            S.lines([820, 821, 822, 1017, 1001, 1008, 823, 824, 825, 826, 827], portraits, tiles),
            TextAdvisor=[209, 210, 212], SpritesAdvisor=["", "", ""])},
        {"type": "Campagne1_Bataille_3_script", "fields": fields}],
        "children": [gm, S.board(blocked, g=g)] + grid_overrides([], g, [(1, clapetG), (2, clapetD)])}
    return {"objects": objects + [{"name": "Armee", "children": player}, {"name": "Horde", "children": computer},
                                  scenery, path("PathEnnemi1", cachee1, -0.6), path("PathEnnemi2", cachee2, 0.6),
                                  grid]}


# --- battle 5: the vaults of the spirits ----------------------------------------------------------------

def bataille5(base):
    g = S.G1
    W, H = g.w, g.h
    objects, gm = S.kit(base, "Campagne1_Bataille_5", False, g)
    camera_bounds(objects, W, H)
    S.trigger_mode(objects)
    mur = [(8, 12), (9, 12), (10, 12), (8, 13), (9, 13), (10, 13)]
    boss, gauche, droite, pretre = (9, 12), (4, 12), (14, 12), (9, 4)
    player = [S.unit("Cendor", "Units/HeroCendor_Niveau9", (8, 2), g=g),
              S.unit("Pretresse", "Units/HighPriestess", (9, 1), g=g),
              # The side's only Priestess: the two blows of the first turn kill him.
              S.unit("MonPretreSacrifie", "Units/Priestess", pretre,
                     fields={"defaultHP": 10, "HP": 10, "Armure": 0}, g=g),
              S.unit("Milicien1", "Units/Militiaman", (7, 3), g=g),
              S.unit("Milicien2", "Units/Militiaman", (11, 3), g=g),
              S.unit("Archer1", "Units/Bowman", (6, 2), g=g), S.unit("Archer2", "Units/Bowman", (12, 2), g=g),
              S.unit("Cavalier1", "Units/Horseman", (10, 2), g=g), S.unit("Cavalier2", "Units/Horseman", (5, 3), g=g),
              S.unit("Milicien3", "Units/Militiaman", (13, 3), g=g), S.unit("Archer3", "Units/Bowman", (8, 0), g=g),
              S.unit("Milicien4", "Units/Militiaman", (4, 2), g=g)]
    computer = [S.unit("MonAgresseur1", "Units/Scout", (9, 5), 180, g=g),
                S.unit("Gobelin1", "Units/GoblinFootsoldier", (5, 8), 180, g=g),
                S.unit("Escarmoucheur", "Units/SkirmisherOrc", (9, 9), 180, g=g)]
    objects[7]["components"] = [S.factions(player, computer)]
    # The wall's tiles and the pylons' are switched off until the boss wave lights them.
    board = S.board(set(), g=g, off=set(mur) | {gauche, droite})
    pierre = "Materials/Obstacle_Rocher"
    wall_x = [S.tile_pos(*t, g=g)[0] for t in mur]
    wall = toggle("Caveau/", "MonMur", (sum(wall_x) / len(wall_x), 0, S.tile_pos(*boss, g=g)[2] + 0.4),
                  S.shape("x", (0, 1.0, 0), (2.6, 2.0, 0.5), pierre),
                  {"name": "x", "children": [S.shape("Gravat%d" % i, (-1.0 + i * 0.5, 0.2, 0.2 * (i % 2)),
                                                     (0.45, 0.35, 0.45), pierre, "Sphere") for i in range(5)]},
                  controller="Decors/Eboulement", extra=[{"type": "ShakeCamera"}])

    def glow(name, at):
        return S.shape(name, S.world(at, 0.8, g=g), (0.1, 0.1, 0.1), "Materials/EffetVoyage", "Sphere",
                       active=False, components=[{"type": "ParticleSystem", "fields": {"duration": 30, "lifetime": 1.0,
                                                                         "emissionRate": 20, "startColor": "#80A0FF",
                                                                         "startSize": 0.3}}])
    scenery = {"name": "Caveau", "children": [
        wall,
        S.shape("MonEffetDestructionMur", S.world(boss, 0.5, g=g), (0.1, 0.1, 0.1), pierre, "Sphere",
                active=False, components=[{"type": "ParticleSystem", "fields": {
                    "duration": 2.0, "lifetime": 1.2, "emissionRate": 80, "startColor": "#8C8C86", "startSize": 0.4}}]),
        S.shape("ObjetBorneGauche", S.world(gauche, 0.9, g=g), (0.4, 1.8, 0.4), pierre, "Cylinder", rot=(-90, 0, 0)),
        S.shape("ObjetBorneDroite", S.world(droite, 0.9, g=g), (0.4, 1.8, 0.4), pierre, "Cylinder", rot=(-90, 0, 0)),
        glow("EffetBonusArmure1", boss), glow("EffetBonusArmure2", boss),
        S.shape("EffetAttack", S.world(pretre, 0.5, g=g), (0.1, 0.1, 0.1), "Materials/Unit_Computer", "Sphere",
                active=False, components=[{"type": "ParticleSystem", "fields": {
                    "duration": 0.6, "lifetime": 0.5, "emissionRate": 60, "startColor": "#E04030", "startSize": 0.25}}]),
    ] + [S.shape("Pilier%d" % i, (x, 1.5, z), (0.6, 3.0, 0.6), pierre)
         for i, (x, z) in enumerate([(-6.5, 5.5), (6.5, 5.5), (-6.5, -4.5), (6.5, -4.5)])]}
    nom_boss = S.boss_title(376, 378, ("#80A0FF", "#F0E0C0"))
    fields = {
        "Cendor": "Armee/Cendor", "Pretresse": "Armee/Pretresse", "MonPretreSacrifie": "Armee/MonPretreSacrifie",
        "MonAgresseur1": "Horde/MonAgresseur1", "EffetAttack": "Caveau/EffetAttack",
        "EspritCC": "Units/EspritCC", "EspritDist": "Units/EspritDist", "EspritBoss": "Units/EspritBoss",
        "MaBossTile": S.tile_path(*boss), "MaBossMusique": "Battle/MusiqueBoss", "SonFin": "Battle/MusiqueFin",
        "MonMur": "Caveau/MonMur", "MonEffetDestructionMur": "Caveau/MonEffetDestructionMur",
        "MonMurCasse": [S.tile_path(*t) for t in mur],
        "AnimationNomBoss": CANVAS + "AnimationNomBoss", "TypeBorne": "Units/Borne",
        "TileBorneGauche": S.tile_path(*gauche), "TileBorneDroite": S.tile_path(*droite),
        "ObjetBorneGauche": "Caveau/ObjetBorneGauche", "ObjetBorneDroite": "Caveau/ObjetBorneDroite",
        "EffetBonusArmure1": "Caveau/EffetBonusArmure1", "EffetBonusArmure2": "Caveau/EffetBonusArmure2",
        "BonusArmure": "Bataille5/BonusArmure", "MalusArmure": "Bataille5/MalusArmure",
        "AllumagePylone": "Bataille5/AllumagePylone", "Eboulement": "Bataille5/Eboulement",
        "SonResurection": "Battle/Resurection"}
    grid = {"name": "Vyrn_HexGrid", "template": "ScenePrefab/Vyrn_HexGrid", "components": [
        {"type": "SupportBatailles", "fields": dict(
            S.lines([838, 839, 840, 841], [PRETRESSE, CENDOR, PRETRESSE, CENDOR], [None, pretre, None, None]),
            TextAdvisor=[217, 218, 220], SpritesAdvisor=["", "", ""])},
        {"type": "Campagne1_Bataille_5_script", "fields": fields}],
        "children": [gm, board] + grid_overrides([nom_boss], g)}
    return {"objects": objects + [{"name": "Armee", "children": player}, {"name": "Horde", "children": computer},
                                  scenery, grid]}


def main():
    S.write_scenes((("Campagne1_Bataille_3", bataille3), ("Campagne1_Bataille_5", bataille5)))


if __name__ == "__main__":
    main()
