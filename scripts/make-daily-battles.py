#!/usr/bin/env python3
"""Writes the daily challenge's battle data: the six scenes "BatailleDailyrun_1" to "_6", their obstacle
families under data/templates/Obstacles/ (same naming rule as the bonus battles': "0" a decoration, "2" a
blocker giving full cover, "1" a blocker without cover), the emeralds, the flag, the weather effects, the
emerald's sound and the daily block of the kit's victory panel.

Each scene takes its controllers from story battle 12's scene, as the bonus battles do. The record decides
counts, lanes and rules; the scene holds the board, the look, the families, the computer's deployment
candidates, the reinforcements and the default armies played when no shop stored any. Run it again after
changing a table below.
"""
import copy
import importlib.util
import json
from pathlib import Path

HERE = Path(__file__).resolve().parent
_spec = importlib.util.spec_from_file_location("bonus", HERE / "make-bonus-battles.py")
bonus = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(bonus)
DATA, part, write, rows_in, X_STEP = bonus.DATA, bonus.part, bonus.write, bonus.rows_in, bonus.X_STEP

WIDTH, LENGTH = 22, 16

MATERIALS = {
    "Obstacle_Basalte": "#3A3A40", "Obstacle_Eboulis": "#5C5A58", "Obstacle_Sable": "#D8B878",
    "Obstacle_Cactus": "#4F8A3C", "Obstacle_Gres": "#B07A48", "Obstacle_Eau": "#3E6A78",
    "Obstacle_Roseau": "#8A9A4A", "Obstacle_BoisMort": "#5A4A3A", "Obstacle_Foin": "#E0C058",
    "Obstacle_Grange": "#9A3A2A", "Obstacle_Cloture": "#A08058", "Obstacle_Chene": "#2E6A2E",
    "Emeraude_1": "#5CE08A", "Emeraude_3": "#22B866", "Emeraude_10": "#0E8A4A",
    "Drapeau_Mat": "#6B4A2B", "Drapeau_Toile": "#C8402E",
}

OBSTACLES = {
    # Black mountains
    "2MontagneNoire": [part("Roc", "Sphere", [1.0, 0.95, 0.95], "Obstacle_Basalte", 0.45),
                       part("Pic", "Cone", [0.6, 0.6, 0.8], "Obstacle_Basalte", 1.1, True)],
    "0Eboulis": [part("Eboulis1", "Sphere", [0.22, 0.14, 0.2], "Obstacle_Eboulis", 0.07, x=-0.1),
                 part("Eboulis2", "Sphere", [0.18, 0.12, 0.18], "Obstacle_Eboulis", 0.06, x=0.12, z=0.1)],
    "2RocNoir": [part("Roc", "Sphere", [0.7, 0.6, 0.65], "Obstacle_Basalte", 0.3)],
    "1Aiguille": [part("Aiguille", "Cone", [0.4, 0.4, 0.9], "Obstacle_Eboulis", 0.45, True)],
    # Scorpion desert
    "1Dune": [part("Dune", "Sphere", [1.0, 0.55, 0.95], "Obstacle_Sable", 0.22)],
    "0SableRide": [part("Ride", "Box", [0.6, 0.04, 0.2], "Obstacle_Sable", 0.02)],
    "2Bloc": [part("Bloc", "Box", [0.65, 0.5, 0.6], "Obstacle_Gres", 0.25)],
    "1Cactus": [part("Tige", "Cylinder", [0.18, 0.18, 0.9], "Obstacle_Cactus", 0.45, True),
                part("Bras", "Cylinder", [0.1, 0.1, 0.35], "Obstacle_Cactus", 0.55, True, x=0.14)],
    # Marshes
    "1Mare": [part("Mare", "Cylinder", [0.95, 0.95, 0.05], "Obstacle_Eau", 0.03, True)],
    "0Roseaux": [part("Roseau1", "Cone", [0.08, 0.08, 0.5], "Obstacle_Roseau", 0.25, True, x=-0.1),
                 part("Roseau2", "Cone", [0.08, 0.08, 0.45], "Obstacle_Roseau", 0.22, True, x=0.1, z=0.05)],
    "1ArbreMort": [part("Tronc", "Cylinder", [0.2, 0.2, 1.0], "Obstacle_BoisMort", 0.5, True),
                   part("Branche", "Box", [0.5, 0.06, 0.06], "Obstacle_BoisMort", 0.8)],
    "1Flaque": [part("Flaque", "Cylinder", [0.6, 0.6, 0.04], "Obstacle_Eau", 0.02, True)],
    # Norvane farmland
    "1Grange": [part("Murs", "Box", [0.9, 0.6, 0.85], "Obstacle_Grange", 0.3),
                part("Toit", "Cone", [1.05, 1.05, 0.45], "Obstacle_Bois", 0.82, True)],
    "0Foin": [part("Brins", "Box", [0.35, 0.05, 0.2], "Obstacle_Foin", 0.02)],
    "2MeuleDeFoin": [part("Meule", "Cylinder", [0.6, 0.6, 0.55], "Obstacle_Foin", 0.28, True)],
    "1Cloture": [part("Barre", "Box", [0.9, 0.08, 0.06], "Obstacle_Cloture", 0.35),
                 part("Piquet1", "Box", [0.07, 0.45, 0.07], "Obstacle_Cloture", 0.22, x=-0.4),
                 part("Piquet2", "Box", [0.07, 0.45, 0.07], "Obstacle_Cloture", 0.22, x=0.4)],
    # Norvane town: the bonus battles' town pieces
    # Forest
    "1Chene": [part("Tronc", "Cylinder", [0.3, 0.3, 0.6], "Obstacle_Tronc", 0.3, True),
               part("Feuillage", "Sphere", [1.0, 0.85, 1.0], "Obstacle_Chene", 1.0)],
}

FAMILIES = {
    1: ["2MontagneNoire", "0Eboulis", "2RocNoir", "1Aiguille"],
    2: ["1Dune", "0SableRide", "2Bloc", "1Cactus"],
    3: ["1ArbreMort", "0Roseaux", "1Mare", "1Flaque"],
    4: ["1Grange", "0Foin", "2MeuleDeFoin", "1Cloture"],
    5: ["1Maison", "0Cailloux", "2Mur", "1Charrette", "1Puits"],
    6: ["1Chene", "0Buisson", "1Souche", "1Arbre"],
}

# The look of each battlefield: render fog colour and ambient light, and its weather.
LOOKS = {
    1: dict(fog="#2A2A34", ambient="#8A8A96", meteo=("Cendres", "#5A5A60", 14)),
    2: dict(fog="#D8C090", ambient="#F0DCA8", meteo=("Sable", "#E0C890", 24)),
    3: dict(fog="#6A7A70", ambient="#A0B0A0", meteo=("Brume", "#C0CCC4", 10)),
    4: dict(fog="#A8B8C8", ambient="#E8E0C8", meteo=("Pollen", "#F0E070", 8)),
    5: dict(fog="#8A8A90", ambient="#C8C4BC", meteo=("Pluie", "#8CA0C0", 40)),
    6: dict(fog="#3A5A3A", ambient="#A8C0A0", meteo=("Feuilles", "#8A6A2A", 12)),
}

PLAYER = ["Militiaman", "Militiaman", "Bowman", "Bowman", "Horseman", "Mage", "Priestess", "Engineer"]
COMPUTER = {
    1: ["Invocateur", "EspritCC", "EspritDist", "SkirmisherOrc", "SkirmisherOrc", "LancerOrc", "LancerOrc", "Troll"],
    2: ["Invocateur", "EspritCC", "EspritDist", "GoblinFootsoldier", "GoblinFootsoldier", "GoblinSniper",
        "SkirmisherOrc", "LancerOrc"],
    3: ["Invocateur", "EspritCC", "EspritCC", "EspritDist", "SkirmisherOrc", "LancerOrc", "GoblinSniper",
        "GoblinShaman"],
    4: ["Invocateur", "EspritCC", "EspritDist", "LancerOrc", "LancerOrc", "SkirmisherOrc", "SkirmisherOrc",
        "GoblinSniper"],
    5: ["Invocateur", "EspritCC", "EspritDist", "EspritDist", "SkirmisherOrc", "LancerOrc", "Troll",
        "GoblinFootsoldier"],
    6: ["Invocateur", "EspritCC", "EspritDist", "SkirmisherOrc", "SkirmisherOrc", "LancerOrc", "GoblinSniper",
        "GoblinSniper"],
}
REINFORCEMENTS = {1: (["SkirmisherOrc", "LancerOrc"], 4), 2: (["GoblinFootsoldier", "GoblinSniper", "LancerOrc"], 3),
                  3: (["EspritCC", "SkirmisherOrc"], 5), 4: (["LancerOrc", "SkirmisherOrc", "GoblinSniper"], 4),
                  5: (["SkirmisherOrc", "Troll"], 3), 6: (["SkirmisherOrc", "LancerOrc", "GoblinSniper"], 5)}

GRID = "Vyrn_HexGrid"
CANVAS = GRID + "/UIObject/MainCanvas"
HUD = CANVAS + "/Dailyrun_HUD"


def tile_path(c, d):
    return f"{GRID}/HexGrid/Tile_{c}x{d}"


def tile(c, d, width=WIDTH, length=LENGTH):
    t = bonus.tile(c, d, width, length)
    fields = t["components"][0]["fields"]
    # The computer's area is marked by the battle script among TilesDeployAI.
    if fields.get("deployAreaID") == 1:
        del fields["deployAreaID"]
    return t


def deploy_ai_tiles():
    out = []
    for d in (LENGTH - 3, LENGTH - 2, LENGTH - 1):
        for c in range(6, 16):
            if d < rows_in(c, LENGTH):
                out.append(tile_path(c, d))
    return out


def rect(pos, size, anchor=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def text(name, pos, size, font=20, slot=None, colour="#FFFFFF", anchor=(0.5, 0.5), value=""):
    comps = [rect(pos, size, anchor), {"type": "Text", "fields": {"fontSize": font, "color": colour, "alignment": 4,
                                                                  "raycastTarget": False, "text": value}}]
    if slot is not None:
        comps.append({"type": "UItexteImmediat", "fields": {"RefTexte": slot}})
    return {"name": name, "components": comps}


def image(name, pos, size, colour, anchor=(0.5, 0.5), children=None, active=True):
    obj = {"name": name, "components": [rect(pos, size, anchor),
                                        {"type": "Image", "fields": {"color": colour, "raycastTarget": False}}]}
    if children:
        obj["children"] = children
    if not active:
        obj["active"] = False
    return obj


def hud():
    top_left = (0, 1)
    return {"name": "Dailyrun_HUD", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
                                             "sizeDelta": [0, 0]}}],
            "children": [
                image("Score", (120, -40), (200, 50), [0.06, 0.07, 0.12, 0.85], top_left, [
                    text("Label", (-45, 0), (100, 40), 18, 1231, "#C8E8C8"),
                    text("Valeur", (55, 0), (80, 40), 26, None, "#5CE08A", value="0")]),
                image("Icon_Jour", (250, -40), (44, 44), "#F2C94C", top_left),
                image("Icon_Nuit", (250, -40), (44, 44), "#3A4A8A", top_left, active=False),
                image("FenetreAnnonce", (0, 120), (520, 110), [0.06, 0.07, 0.12, 0.92], children=[
                    text("Texte", (0, 0), (500, 100), 24)], active=False),
            ]}


def machine(base_test):
    for o in base_test["objects"]:
        found = find(o, "Machines_De_Guerre")
        if found:
            m = copy.deepcopy(found)
            fields = m["components"][1]["fields"]
            fields.update({"TypeMachine": -1, "MaMachine": 0})
            # The aiming panel and the tooltip open only while the machine is used.
            for child in m["children"]:
                if child["name"] in ("Panel", "Tooltip", "Cancel"):
                    child["active"] = False
            return m
    raise SystemExit("no war machine in the test battle")


def find(o, name):
    if o["name"] == name:
        return o
    for c in o.get("children", []):
        r = find(c, name)
        if r:
            return r
    return None


def weather(meteo):
    name, colour, rate = meteo
    return {"name": "Meteo", "position": [0, 6, 0], "components": [
        {"type": "ParticleSystem", "fields": {"duration": 5.0, "loop": True, "lifetime": 3.0, "emissionRate": rate,
                                              "startColor": colour, "startSize": 0.12}}]}


def controllers(base, player, computer, width):
    """Story battle 12's controllers for a mode battle: manual deployment, one faction's turn at a time, both
    armies from Data with the scene's own as the default, the aggressive computer, a camera that pans the
    board. Returns the scene's objects and the same objects by name."""
    objects = copy.deepcopy(base["objects"])
    by_name = {o["name"]: o for o in objects}
    by_name["GameControl"]["components"][0]["fields"]["enableManualUnitDeployment"] = True
    by_name["TurnControl"]["components"][0]["fields"]["turnMode"] = 0
    factions = by_name["FactionManager"]["components"][0]["fields"]["factionList"]
    factions[0].update({"name": "Norvane", "loadFromData": True, "dataID": 0,
                        "startingUnitList": ["Units/" + u for u in player]})
    factions[1].update({"name": "Horde", "loadFromData": True, "dataID": 1,
                        "startingUnitList": ["Units/" + u for u in computer]})
    by_name["AIManager"]["components"][0]["fields"]["mode"] = 2
    rig = by_name["CameraRig"]["components"][0]["fields"]
    rig.update({"minPosX": -(width * X_STEP / 2 + 1), "maxPosX": width * X_STEP / 2 + 1})
    return objects, by_name


def scene(n, base, war_machine):
    objects, by_name = controllers(base, PLAYER, COMPUTER[n], WIDTH)

    grid = by_name[GRID]
    renforts, tour = REINFORCEMENTS[n]
    fields = {
        "NumeroBataille": 0, "travees": [], "Obstacles": ["Obstacles/" + t for t in FAMILIES[n]],
        "Text_Dailyrun_Point": HUD + "/Score/Valeur",
        "MonDailyrun_GameOver": CANVAS + "/GameOver/Victoire/Dailyrun",
        "TilesRenforts": [tile_path(c, LENGTH - 2) for c in range(8, 14)],
        "UnitesRenforts": ["Units/" + u for u in renforts], "TourRenforts": tour,
        "MaMachines_De_Guerre": CANVAS + "/Machines_De_Guerre",
        "Object_Points_1": "Dailyrun/Emeraude1", "Object_Points_3": "Dailyrun/Emeraude3",
        "Object_Points_10": "Dailyrun/Emeraude10", "Object_Drapeau": "Dailyrun/Drapeau",
        "TilesDeployAI": deploy_ai_tiles(), "meteo": GRID + "/Meteo", "MonUICompteurTour": GRID + "/Compteur",
        "SonEmmeraude": "Battle/Emeraude", "Fenetre_Annonce": HUD + "/FenetreAnnonce",
        "Text_Annonce": HUD + "/FenetreAnnonce/Texte", "Icon_Jour": HUD + "/Icon_Jour", "Icon_Nuit": HUD + "/Icon_Nuit",
        "SonResurection": "Battle/Resurection", "EspritCC": "Units/EspritCC", "EspritDeathEffect": "Effects/EspritDeath",
    }
    grid["components"] = [{"type": "SupportBatailles"},
                          {"type": "Norvane_SaisonLeaderboard"},
                          {"type": "Dailyrun_script", "fields": fields}]
    bonus.generated_board(grid, WIDTH, LENGTH, tile)
    grid["children"].append(weather(LOOKS[n]["meteo"]))
    grid["children"].append({"name": "UIObject", "children": [{"name": "MainCanvas", "children": [
        # No story calendar in a daily battle.
        {"name": "CompteurCalendrier", "active": False},
        hud(), war_machine,
        # Both endings and the victory's rewind lead back to the challenge screen.
        {"name": "GameOver", "components": [{"type": "UIGameOver", "fields": {
            "MonLevelSuivant": "Dailyrun_Parametres", "MonLevelSuivantDefaite": "Dailyrun_Parametres"}}],
         "children": [{"name": "Rewind", "components": [{"type": "UI_ScriptAnimationFinBatailleBack", "fields": {
             "MonLevelSuivant": "Dailyrun_Parametres"}}]}]}]}]})
    return scene_doc(LOOKS[n], objects)


def scene_doc(look, objects):
    # The look's fog colour and light, with the fog itself off.
    return {"settings": {"fog": False, "fogColor": look["fog"], "fogMode": "Exponential", "fogDensity": 0.03,
                         "ambientLight": look["ambient"]}, "objects": objects}


def daily_block():
    # References resolve from the template's root. Label slots: killed units, emeralds, (the objective's own line), multiplier, prestige, crown, multiplier,
    # total.
    rows = [("Kills", 133, "Text_valeur_prestige_kills"), ("Emeraudes", 1242, "Text_valeur_prestige_emeraudes"),
            ("Objectif", None, "Text_valeur_prestige_Objectif"),
            ("MultiplicateurRubis", 1251, "Text_valeur_multiplicateur_rubis"),
            ("TotalRubis", 1231, "Text_valeur_total_rubis"), ("Medaille", 1250, "Text_valeur_medaille"),
            ("MultiplicateurMedaille", 1251, "Text_valeur_multiplicateur_medaille"),
            ("TotalMedaille", 1252, "Text_valeur_total_medaille")]
    children, refs = [], {}
    for i, (name, slot, field) in enumerate(rows):
        y = 140 - 38 * i
        if slot is None:
            children.append(text(name + "_Label", (-90, y), (240, 34), 18, 12, "#C8C8D8"))
            refs["Text_valeur_prestige_Objectif_Label"] = "Victoire/Dailyrun/" + name + "_Label"
        else:
            children.append(text(name + "_Label", (-90, y), (240, 34), 18, slot, "#C8C8D8"))
        children.append(text(name, (130, y), (180, 34), 20))
        refs[field] = "Victoire/Dailyrun/" + name
    return {"name": "Dailyrun", "components": [
        rect((0, 250), (460, 330)), {"type": "Image", "fields": {"color": [0.06, 0.07, 0.12, 0.94]}},
        {"type": "Dailyrun_GameOver", "fields": refs}, {"type": "GameOverPanelVictoireScript"}],
            "children": children}


def gem(name, shape, size, material):
    return {"name": name, "children": [part("Gemme", shape, size, material, size[1] / 2 + 0.05)]}


def main():
    bonus.write_kit(MATERIALS, OBSTACLES)
    write(DATA / "templates" / "Dailyrun" / "Emeraude1.json", gem("Emeraude1", "Sphere", [0.2, 0.2, 0.2], "Emeraude_1"))
    write(DATA / "templates" / "Dailyrun" / "Emeraude3.json", gem("Emeraude3", "Box", [0.28, 0.32, 0.28], "Emeraude_3"))
    write(DATA / "templates" / "Dailyrun" / "Emeraude10.json",
          {"name": "Emeraude10", "children": [part("Gemme", "Cone", [0.4, 0.4, 0.55], "Emeraude_10", 0.05, True),
                                              part("Pointe", "Cone", [0.4, 0.4, 0.3], "Emeraude_10", 0.05)]})
    write(DATA / "templates" / "Dailyrun" / "Drapeau.json",
          {"name": "Drapeau", "children": [part("Mat", "Cylinder", [0.06, 0.06, 1.6], "Drapeau_Mat", 0.8, True),
                                           part("Toile", "Box", [0.5, 0.32, 0.03], "Drapeau_Toile", 1.4, x=0.27)]})
    write(DATA / "sounds" / "Battle" / "Emeraude.json",
          {"name": "Emeraude", "tone": {"frequency": 1320, "duration": 0.25, "waveform": "sine", "volume": 0.5}})
    gameover_path = DATA / "templates" / "UI" / "GameOver.json"
    gameover = json.loads(gameover_path.read_text())
    victoire = find(gameover, "Victoire")
    victoire["children"] = [c for c in victoire.get("children", []) if c["name"] != "Dailyrun"] + [daily_block()]
    # The kit's own layout, as it is written.
    gameover_path.write_text(json.dumps(gameover, indent=2, ensure_ascii=False) + "\n")
    base = json.loads((DATA / "scenes" / "Campagne1_Bataille_12.json").read_text())
    war_machine = machine(json.loads((DATA / "scenes" / "Bataille_Test.json").read_text()))
    for n in FAMILIES:
        write(DATA / "scenes" / f"BatailleDailyrun_{n}.json", scene(n, base, war_machine))


if __name__ == "__main__":
    main()
