#!/usr/bin/env python3
"""Writes the campaign map scene data/scenes/Campagne1.json (1280 x 800 canvas).

A painted map of generated shapes on the left with the route of the 13 story battles, each with its star mark
and its bonus battle 64.5 units above it; the battle board on the right. Run it again after changing the look.
"""
import json
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "data" / "scenes" / "Campagne1.json"
STORY = range(1, 14)
BONUS_RISE = 64.5
MAP_CENTRE = (-320, -15)
MAP_SIZE = (620, 650)
# The route, in canvas units from the screen's centre: it winds up the map from battle 1 to battle 13.
ROUTE = [(-560, -300), (-430, -280), (-300, -300), (-170, -280), (-80, -150), (-210, -130), (-350, -150),
         (-500, -130), (-560, 30), (-420, 50), (-280, 30), (-140, 50), (-240, 190)]
BADGE = "Gen/Triangle/F0A020"


def rt(x, y, w, h, **extra):
    f = {"anchoredPosition": [x, y], "sizeDelta": [w, h]}
    f.update(extra)
    return {"type": "RectTransform", "fields": f}


def fill():
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
                                                "sizeDelta": [0, 0]}}


def image(sprite=None, color="#FFFFFF", hit=False):
    f = {"color": color, "raycastTarget": hit}
    if sprite:
        f["sprite"] = sprite
    return {"type": "Image", "fields": f}


def text(size=18, color="#FFFFFF", align=4, value=None, bold=False):
    f = {"fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if value is not None:
        f["text"] = value
    if bold:
        f["fontStyle"] = 1
    return {"type": "Text", "fields": f}


def slot(n):
    return {"type": "UItexteImmediat", "fields": {"RefTexte": n}}


def obj(name, comps, children=None, active=None):
    o = {"name": name, "components": comps}
    if children:
        o["children"] = children
    if active is not None:
        o["active"] = active
    return o


def call(target, component, method, argument="none", value=None):
    c = {"target": target, "component": component, "method": method, "argument": argument}
    if value is not None:
        c["value"] = value
    return c


def button(calls, interactable=None):
    f = {"onClick": calls, "colors": {"normalColor": "#FFFFFF", "disabledColor": [0.6, 0.6, 0.6, 0.5]}}
    if interactable is not None:
        f["interactable"] = interactable
    return {"type": "Button", "fields": f}


def local(p):
    return p[0] - MAP_CENTRE[0], p[1] - MAP_CENTRE[1]


def painted_map():
    shapes = [("Mer", -230, 262, 160, 100, "Gen/Disc/2F5F8F"), ("Lac", 120, 120, 110, 80, "Gen/Disc/3A78B0"),
              ("Montagnes1", 220, 250, 90, 90, "Gen/Triangle/6E6A64"), ("Montagnes2", 150, 265, 70, 70,
                                                                       "Gen/Triangle/7D7870"),
              ("Foret1", -180, -200, 90, 90, "Gen/Hex/2E5A34"), ("Foret2", 40, -60, 80, 80, "Gen/Hex/2E6B3A"),
              ("Foret3", -60, 140, 70, 70, "Gen/Hex/356E3E"), ("Plaine", 150, -200, 140, 100, "Gen/Square/6E7A48"),
              ("Ruines", -200, 120, 50, 50, "Gen/Diamond/8A7A60")]
    kids = [obj(n, [rt(x, y, w, h), image(s)]) for n, x, y, w, h, s in shapes]
    # The road: small stones between consecutive battles.
    for i in range(len(ROUTE) - 1):
        (ax, ay), (bx, by) = local(ROUTE[i]), local(ROUTE[i + 1])
        for k in (1, 2, 3):
            t = k / 4
            kids.append(obj(f"Route_{i + 1}_{k}", [rt(round(ax + (bx - ax) * t), round(ay + (by - ay) * t), 10, 10),
                                                   image("Gen/Disc/C8B88A")]))
    return kids


def story_button(n):
    x, y = local(ROUTE[n - 1])
    b = 100 + n
    bonus = obj(f"BatailleBonus_{b}", [rt(0, 0, 36, 36), image("Gen/Diamond/B070E0", hit=True),
                                       button([call("CarteScript", "Campagne1_Script", "BoutonBataille", "int", b)]),
                                       {"type": "Campagne1Menu_BatailleBonus", "fields": {"MonNumeroBataille": b}}],
                [obj("Numero", [fill(), text(12, "#FFFFFF", 4, "B")])])
    path = f"Canvas/Carte/Bataille_{n}"
    return obj(f"Bataille_{n}", [rt(x, y, 56, 56), image("Gen/Disc/D8C8A0", hit=True),
                                 button([call("CarteScript", "Campagne1_Script", "BoutonBataille", "int", n)], False),
                                 {"type": "Campagne1Menu_Bataille",
                                  "fields": {"MonNumeroBataille": n, "MonTableauBataille": "Canvas/Tableau",
                                             "MonCampagne1_Script": "CarteScript", "EtoilePleine": path + "/EtoilePleine",
                                             "PanelBatailleBonus": path + "/PanelBatailleBonus"}}],
               [obj("Numero", [fill(), text(22, "#20242E", 4, str(n), True)]),
                obj("EtoilePleine", [rt(22, -22, 24, 24), image("Gen/Star/FFD040")]),
                obj("PanelBatailleBonus", [rt(0, BONUS_RISE, 40, 40)], [bonus])])


def cell(name, x, y, w=80, size=18, color="#FFFFFF", value=""):
    return obj(name, [rt(x, y, w, 30), text(size, color, 4, value)])


def board():
    kids = [obj("TexteNomBataille", [rt(0, 340, 540, 40), text(28, "#F2C14E", 4, "", True)]),
            obj("MonBackgroundBataille", [rt(0, 225, 540, 150), image("Gen/Square/3A4A5A")]),
            obj("MaCarteBataille", [rt(190, 225, 130, 130), image("Gen/Diamond/6E7A48")]),
            obj("MonCendor", [rt(-200, 235, 110, 110), image("Portraits/Cendor_13")]),
            obj("BoutonCendor", [rt(-200, 235, 110, 110), image(None, [1, 1, 1, 0], hit=True),
                                 button([call("Main Camera", "Support_Scenes", "LoadScene", "string", "Personnage1")])]),
            obj("LabelNiveau", [rt(-220, 165, 90, 26), text(16, "#C8D0DC", 5), slot(715)]),
            obj("MonNiveauCendor", [rt(-155, 165, 40, 26), text(18, "#FFFFFF", 3, "", True)]),
            obj("TexteBataille", [rt(0, 100, 540, 90), text(15, "#E0E4EA", 0)]),
            obj("BaseEtoile", [rt(-230, 15, 64, 64), image("Gen/Star/808080")],
                [obj("Etoile", [fill(), image("Gen/Star/FFD040")])]),
            obj("PanelInfosEtoile", [rt(40, 15, 440, 70), image(None, "#2A3140")],
                [obj("TypePertes", [rt(-190, 0, 40, 40), image("Gen/Cross/FF7043")]),
                 obj("TypeTours", [rt(-190, 0, 40, 40), image("Gen/Hex/4FC3F7")],
                     [obj("TexteTypeTours", [fill(), text(16, "#10141C", 4, "", True)])]),
                 obj("TexteDescriptionEtoile", [rt(30, 0, 360, 64), text(15, "#FFFFFF", 3)])])]
    # The records table: a row per statistic, its shields at the left, then the player's value, the
    # players' average and the players' best, each online value with its loading indicator.
    kids += [obj("TitreAverage", [rt(100, -55, 120, 40), text(14, "#C8D0DC"), slot(135)]),
             obj("TitreBest", [rt(220, -55, 120, 40), text(14, "#C8D0DC"), slot(136)])]
    rows = [("Tuees", 133, -95, "Loading1", "Loading2"), ("Perdues", 134, -140, "Loading3", "Loading4"),
            ("Tours", 137, -185, "Loading6", "Loading5")]
    shapes = ["Gen/Ring/9E9E9E", "Gen/Hex/C0C8D0", "Gen/Star/FFD040"]
    for name, heading, y, load_avg, load_best in rows:
        kids.append(obj(f"Titre{name}", [rt(-150, y, 130, 30), text(16, "#FFFFFF", 3), slot(heading)]))
        for lvl, shape in enumerate(shapes):
            kids.append(obj(f"Bouclier{name}Nv{lvl}", [rt(-255, y, 34 + 4 * lvl, 34 + 4 * lvl), image(shape)],
                            active=lvl == 0))
        kids += [cell(f"Texte{name}Player", -20, y, value="-"), cell(f"Texte{name}Average", 100, y),
                 cell(f"Texte{name}Best", 220, y),
                 obj(load_avg, [rt(150, y, 16, 16), image("Gen/Disc/4FC3F7")]),
                 obj(load_best, [rt(270, y, 16, 16), image("Gen/Disc/4FC3F7")])]
    kids += [obj("TitreDefaites", [rt(-150, -235, 150, 30), text(16, "#C8D0DC", 5), slot(139)]),
             cell("Nbr_Defaites", -40, -235, 60),
             obj("TitreVictoires", [rt(100, -235, 150, 30), text(16, "#C8D0DC", 5), slot(138)]),
             cell("Nbr_Victoires", 210, -235, 60),
             obj("BoutonPrecedent", [rt(-230, -320, 64, 64), image("Gen/ArrowLeft/F0A020", hit=True),
                                     button([call("CarteScript", "Campagne1_Script", "BoutonBatailleSuivantePrecedente",
                                                  "int", 0)])]),
             obj("BoutonSuivant", [rt(230, -320, 64, 64), image("Gen/ArrowRight/F0A020", hit=True),
                                   button([call("CarteScript", "Campagne1_Script", "BoutonBatailleSuivantePrecedente",
                                                "int", 1)])]),
             obj("BoutonJouer", [rt(0, -320, 220, 64), image("UI/ButtonFrame", hit=True),
                                 button([call("Canvas/Tableau", "UICampagne1_TableauBataille", "ClickMoi")])],
                 [obj("Text", [fill(), text(26, "#202020", 4, None, True), slot(55)]),
                  obj("PasEncore", [rt(96, 20, 30, 30), image(BADGE)], active=False)])]
    t = "Canvas/Tableau/"
    fields = {"MonNumeroBataille": 1, "TexteNomBataille": t + "TexteNomBataille", "TexteBataille": t + "TexteBataille",
              "MonCendor": t + "MonCendor", "MonBoutonCendor": t + "BoutonCendor",
              "MonNiveauCendor": t + "MonNiveauCendor", "TypePertes": t + "PanelInfosEtoile/TypePertes",
              "TypeTours": t + "PanelInfosEtoile/TypeTours", "BaseEtoile": t + "BaseEtoile",
              "Etoile": t + "BaseEtoile/Etoile", "PanelInfosEtoile": t + "PanelInfosEtoile",
              "TexteTypeTours": t + "PanelInfosEtoile/TypeTours/TexteTypeTours",
              "TexteDescriptionEtoile": t + "PanelInfosEtoile/TexteDescriptionEtoile",
              "BackgroundBataille": [f"Gen/Square/{c}" for c in (
                  "3A4A5A", "4A3A2E", "2E4A3A", "5A4A3A", "3A3A5A", "4A5A3A", "5A3A3A", "3A5A5A", "4A4A4A",
                  "2E3A4A", "5A5A3A", "3A2E4A", "6A3A2E")],
              "BackgroundBatailleBonus": [f"Gen/Hex/{c}" for c in (
                  "4A2E5A", "5A2E4A", "3A2E5A", "4A3A6A", "5A3A6A", "3A3A6A", "6A2E5A", "4A2E6A", "5A2E6A",
                  "3A2E6A", "6A3A5A", "4A3A5A", "5A3A5A")],
              "CarteBataille": [f"Gen/Diamond/{c}" for c in (
                  "6E7A48", "7A6E48", "487A6E", "6E487A", "7A486E", "486E7A", "8A7A48", "7A8A48", "488A7A",
                  "7A488A", "8A487A", "48708A", "A07048")],
              "MonBackgroundBataille": t + "MonBackgroundBataille", "MaCarteBataille": t + "MaCarteBataille",
              "SonBouclierNV0": "Campagne/BouclierNV0", "SonBouclierNV1": "Campagne/BouclierNV1",
              "SonBouclierNV2": "Campagne/BouclierNV2", "Nbr_Defaites": t + "Nbr_Defaites",
              "Nbr_Victoires": t + "Nbr_Victoires", "MonBoutonJouer": t + "BoutonJouer",
              "BadgeJouer": t + "BoutonJouer/PasEncore"}
    for name, *_ in rows:
        for lvl in range(3):
            fields[f"Bouclier{name}Nv{lvl}"] = t + f"Bouclier{name}Nv{lvl}"
        for col in ("Player", "Average", "Best"):
            fields[f"Texte{name}{col}"] = t + f"Texte{name}{col}"
    for i in range(1, 7):
        fields[f"Loading{i}"] = t + f"Loading{i}"
    return obj("Tableau", [rt(330, -20, 580, 740), image(None, "#1A1F2A", hit=True),
                           {"type": "UICampagne1_TableauBataille", "fields": fields}], kids)


def scene():
    carte = obj("Carte", [rt(*MAP_CENTRE, *MAP_SIZE), image(None, "#5E6E44")],
                painted_map() + [story_button(n) for n in STORY] +
                [obj("Selectron", [rt(*local(ROUTE[0]), 84, 84), image("Gen/Ring/FFD54F")])])
    canvas = obj("Canvas", [{"type": "Canvas", "fields": {"referenceResolution": [1280, 800]}}], [
        obj("Fond", [fill(), image(None, "#20242E")]),
        carte,
        {"name": "CompteurCalendrier", "template": "UI/CompteurCalendrier"},
        board(),
        obj("BoutonResetCampagne", [rt(-550, -372, 150, 44), image("UI/ButtonFrame", hit=True),
                                    button([call("Canvas/BoutonResetCampagne", "CampagneMenu_ResetCampagne",
                                                 "ClickMoi")]),
                                    {"type": "CampagneMenu_ResetCampagne", "fields": {"MaGestion_Personnage": "Hero"}}],
            [obj("Text", [fill(), text(18, "#202020"), slot(1065)])]),
        obj("BoutonRetour", [rt(-390, -372, 150, 44), image("UI/ButtonFrame", hit=True),
                             button([call("Main Camera", "Support_Scenes", "LoadScene", "string", "MainMenu")])],
            [obj("Text", [fill(), text(18, "#202020"), slot(6)])]),
        {"name": "ModalPanel", "template": "UI/ModalPanel"},
    ])
    script = {"MaGestion_Personnage": "Hero", "MonTableauBataille": "Canvas/Tableau",
              "SelectronBataille": "Canvas/Carte/Selectron",
              "MesBatailles": [f"Canvas/Carte/Bataille_{n}" for n in STORY],
              "MonCOUNTER_script": "Canvas/CompteurCalendrier"}
    camera = {"name": "Main Camera", "template": "UI/CameraSons",
              "components": [{"type": "Support_Scenes",
                              "fields": {"MesCendor": [f"Portraits/Cendor_{n}" for n in STORY]}}]}
    return {"objects": [obj("Hero", [{"type": "Gestion_Personnage"}]), camera,
                        obj("CarteScript", [{"type": "Campagne1_Script", "fields": script}]), canvas]}


OUT.write_text(json.dumps(scene(), indent=2, ensure_ascii=False) + "\n")
print(f"wrote {OUT}")
