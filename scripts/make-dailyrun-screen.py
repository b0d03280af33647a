#!/usr/bin/env python3
"""Writes data/scenes/Dailyrun_Parametres.json: the daily challenge screen laid out at 1280 x 800."""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CAM = "Main Camera"
P = "Dailyrun_Parametres"
BOARD = "Canvas/PanelClassement"
SB = "Norvane_SaisonLeaderboard"


def rect(x, y, w, h, stretch=False):
    if stretch:
        return {"type": "RectTransform", "fields": {"anchoredPosition": [0, 0], "sizeDelta": [0, 0],
                                                    "anchorMin": [0, 0], "anchorMax": [1, 1]}}
    return {"type": "RectTransform", "fields": {"anchoredPosition": [x, y], "sizeDelta": [w, h]}}


def image(color="#FFFFFF", sprite=None, raycast=False):
    f = {"color": color, "raycastTarget": raycast}
    if sprite:
        f["sprite"] = sprite
    return {"type": "Image", "fields": f}


def text(value="", size=16, color="#F0EAD8", align=4):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color, "alignment": align,
                                       "raycastTarget": False}}


def obj(name, components, children=None, active=True):
    o = {"name": name, "components": components}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def label(name, x, y, w, h, slot=0, value="", size=16, color="#F0EAD8", align=4):
    comps = [rect(x, y, w, h), text(value, size, color, align)]
    if slot:
        comps.append({"type": "UItexteImmediat", "fields": {"RefTexte": slot}})
    return obj(name, comps)


def pic(name, x, y, w, h, sprite, color="#FFFFFF"):
    return obj(name, [rect(x, y, w, h), image(color, sprite)])


def panel(name, x, y, w, h, color, children, active=True, raycast=False):
    return obj(name, [rect(x, y, w, h), image(color, raycast=raycast)], children, active)


def calls(*targets):
    return [{"target": t, "component": c, "method": m, **({"argument": a, "value": v} if a else {})}
            for (t, c, m, a, v) in targets]


def button(name, x, y, w, h, color, on_click, slot=0, caption="", sprite=None, size=18):
    click = calls(*on_click) + [{"target": ".", "component": "BoutonStandard", "method": "OnClickBouton"}]
    children = []
    if slot or caption:
        children.append(obj("Texte", [rect(0, 0, 0, 0, True), text(caption, size, "#FFFFFF")] +
                            ([{"type": "UItexteImmediat", "fields": {"RefTexte": slot}}] if slot else [])))
    if sprite:
        children.append(pic("Icone", 0, 0, h - 12, h - 12, sprite))
    return obj(name, [rect(x, y, w, h), image(color, raycast=True), {"type": "Button", "fields": {"onClick": click}},
                      {"type": "BoutonStandard", "fields": {"Son": ["UI/BoutonSurvol", "UI/BoutonClic"]}},
                      {"type": "EventTrigger", "fields": {"triggers": [
                          {"event": "PointerEnter",
                           "callbacks": [{"target": ".", "component": "BoutonStandard", "method": "OnSurvolBouton"}]}]}}],
               children)


def set_active(path, on):
    return (path, "SceneObject", "SetActive", "bool", on)


def load(scene):
    return (CAM, "Support_Scenes", "LoadScene", "string", scene)


def column(name, x, y, w, h, kind, children=None, spacing=(6, 6), cell=(100, 100), columns=1, fit=True):
    return obj(name, [rect(x, y, w, h), {"type": "LayoutGroup", "fields": {
        "kind": kind, "spacing": list(spacing), "cellSize": list(cell), "columns": columns, "fitContent": fit}}],
        children)


# Sprites differ in shape as well as colour.
RACES = ["", "Gen/Square/3C6FC0", "Gen/Triangle/4F9A3A", "Gen/Cross/B8B8A8", "Gen/Star/8FD0F0",
         "Gen/Diamond/C89040", "Gen/Hex/A03030"]
LIEUX = ["", "Gen/Triangle/504858", "Gen/Diamond/D8B060", "Gen/Ring/4A7060", "Gen/Square/90B050",
         "Gen/Hex/B09078", "Gen/Star/2E6B30"]
OBJECTIFS = ["Gen/Square/C0A040", "Gen/Triangle/D04040", "Gen/Cross/C03030", "Gen/Disc/A060C0",
             "Gen/Ring/40A0C0"]
REGLES = ["Gen/ArrowUp/60B060", "Gen/ArrowDown/D07040", "Gen/Ring/E0D060", "Gen/Disc/303870",
          "Gen/Diamond/30C080", "Gen/Diamond/70C0A0", "Gen/Star/E0A030", "Gen/Cross/C0C0C0",
          "Gen/Triangle/E0C040"]
GRADES = ["Gen/Ring/707070", "Gen/Square/A08060", "Gen/Triangle/8090A0", "Gen/Diamond/B07040",
          "Gen/Cross/C0C8D0", "Gen/Star/E0C040", "Gen/Hex/C040C0"]
CROWN_FULL = "Gen/Star/F0C830"
CROWN_EMPTY = "Gen/Ring/5A5A5A"
CROWN_MISSING = "Gen/Star/6A6050"

GOLD = "#F0C860"
PALE = "#C8C0B0"
BLOCK = "#2F3546"

objects = []

# --- the templates the screen copies (inactive)
row = obj("Image_Regle", [rect(0, 0, 300, 54), image("#3A4154", raycast=True),
                          {"type": "Dailyrun_script_regles", "fields": {
                              "MonImage": "Canvas/Templates/Image_Regle/Icone",
                              "MonText": "Canvas/Templates/Image_Regle/Tooltip/Texte",
                              "MonTooltip": "Canvas/Templates/Image_Regle/Tooltip",
                              "Panel_Indicateur": "Canvas/Templates/Image_Regle/Badge",
                              "Text_Indicateur": "Canvas/Templates/Image_Regle/Badge/Texte"}},
                          {"type": "EventTrigger", "fields": {"triggers": [
                              {"event": e, "callbacks": [{"target": ".", "component": "Dailyrun_script_regles",
                                                          "method": m}]}
                              for e, m in [("PointerEnter", "OnRollOver"), ("PointerExit", "OnRollOut"),
                                           ("PointerDown", "OnRollOver"), ("PointerUp", "OnRollOut")]]}}],
          [pic("Icone", -122, 0, 44, 44, REGLES[0]),
           panel("Badge", 30, 0, 220, 40, "#262B3A", [label("Texte", 0, 0, 210, 36, size=17, color=GOLD)]),
           panel("Tooltip", -360, 0, 400, 150, "#1B1F2A",
                 [label("Texte", 0, 0, 380, 140, size=15, align=3)], active=False)], active=False)

cell = obj("Date_Calendrier_Template",
           [rect(0, 0, 80, 80), image("#D8D0C0", raycast=True),
            {"type": "Button", "fields": {"onClick": [{"target": ".", "component": "Date_Calendrier",
                                                       "method": "OnClick"}]}},
            {"type": "Date_Calendrier", "fields": {k: "Canvas/Templates/Date_Calendrier_Template/" + v for k, v in {
                "Text_numero": "Fond/Numero", "Text_Prestige": "Prestige", "Image_Marqueur_Jour": "Marqueur",
                "Image_Cadenas": "Cadenas", "Image_Selection": "Selection", "Image_Fond_numero": "Fond",
                "Image_Couronne": "Couronne", "Image_Olivier_d": "Olivier_d",
                "Image_Olivier_g": "Olivier_g"}.items()}}],
           [obj("Selection", [rect(0, 0, 80, 80), image("#FFE070", "Gen/Ring/FFE070")], active=False),
            obj("Fond", [rect(0, 8, 46, 46), image("#D8D0C0", "Gen/Disc/FFFFFF")],
                [label("Numero", 0, 0, 46, 40, size=20, color="#20242E")]),
            pic("Olivier_g", -28, 8, 14, 40, "Gen/ArrowLeft/FFFFFF", "#B0A890"),
            pic("Olivier_d", 28, 8, 14, 40, "Gen/ArrowRight/FFFFFF", "#B0A890"),
            label("Prestige", 0, -28, 76, 20, size=14, color="#20242E"),
            obj("Marqueur", [rect(30, 30, 18, 18), image("#FFFFFF", "Gen/Triangle/E04040")], active=False),
            obj("Cadenas", [rect(0, 8, 30, 30), image("#FFFFFF", "Gen/Square/404040")], active=False),
            obj("Couronne", [rect(-28, 30, 22, 22), image("#FFFFFF", CROWN_FULL)], active=False)],
           active=False)

templates = obj("Templates", [rect(0, 0, 0, 0)], [
    row, cell,
    obj("Couronne_Vide", [rect(0, 0, 30, 30), image("#FFFFFF", CROWN_EMPTY)], active=False),
    obj("Couronne_Pleine", [rect(0, 0, 30, 30), image("#FFFFFF", CROWN_FULL)], active=False),
    obj("Couronne_Trans", [rect(0, 0, 30, 30), image("#FFFFFF", CROWN_MISSING)], active=False)])

# --- the season line along the top
saison = panel("Saison", 0, 355, 1240, 70, BLOCK, [
    label("Label_Saison", -540, 14, 140, 24, 1200, color=PALE),
    label("Text_saison", -540, -12, 140, 30, value="0", size=26, color=GOLD),
    label("Label_Points", -380, 14, 160, 24, 1231, color=PALE),
    label("Text_points_saison", -380, -12, 160, 30, value="0", size=26, color=GOLD),
    label("Label_Rang", -220, 14, 140, 24, 1229, color=PALE),
    label("Text_rank_saison", -220, -12, 140, 30, value="-", size=26, color=GOLD),
    label("Label_FinSaison", -40, 14, 200, 24, 1230, color=PALE),
    label("Text_date_finsaison", -40, -12, 200, 30, size=24, color=GOLD),
    obj("Defis_Non_Joues", [rect(200, 0, 230, 60)], [
        label("Label", 0, 14, 230, 24, 1269, color=PALE),
        label("Text_Defis_Non_Joues", 0, -12, 60, 30, value="0", size=26, color="#F08060")]),
    button("Bouton_Facebook", 470, 0, 50, 50, "#3B5998", [(CAM, P, "ClickBoutonFacebook", None, None)],
           sprite="Gen/Square/FFFFFF"),
    button("Bouton_Twitter", 540, 0, 50, 50, "#1DA1F2", [(CAM, P, "ClickBoutonTwitter", None, None)],
           sprite="Gen/Triangle/FFFFFF"),
])

# --- the challenge: number, best score, crown, multiplier
defi = panel("Defi", -420, 190, 400, 230, BLOCK, [
    label("Text_nbr_defis", 0, 88, 380, 40, size=30, color="#FFFFFF"),
    label("Label_MeilleurScore", -100, 46, 180, 24, 1278, color=PALE),
    label("Text_pts_meilleurscore", -100, 18, 180, 34, value="0", size=28, color=GOLD),
    obj("Block_premiere_tentative", [rect(100, 30, 180, 70)], [
        label("Label", 0, 20, 180, 24, 1268, color=PALE),
        pic("Couronne", -30, -12, 36, 36, CROWN_FULL),
        label("Label_Couronne", 30, -12, 90, 30, 1250, color=GOLD)]),
    obj("Text_Couronne_non_recuperable", [rect(0, -28, 380, 44), text("", 14, "#F08060")] +
        [{"type": "UItexteImmediat", "fields": {"RefTexte": 1276}}], active=False),
    label("Label_Multiplicateur", -100, -70, 180, 24, 1251, color=PALE),
    label("Text_desc_bonus_Couronnes", 80, -76, 160, 40, size=30, color=GOLD),
    label("Text_desc_bonus_Prestige", 80, -76, 160, 40, size=30, color="#80E0A0"),
    label("Text_desc_no_bonus_jour", 80, -76, 200, 44, 1234, size=15, color=PALE),
    obj("Text_desc_no_bonus", [rect(80, -76, 200, 60), text("", 13, "#F08060")] +
        [{"type": "UItexteImmediat", "fields": {"RefTexte": 1277}}], active=False),
])

# --- the battle: armies, place, objective, budget and emeralds
bataille = panel("Bataille", -420, -105, 400, 340, BLOCK, [
    label("Label_Joueur", -130, 140, 120, 24, 1266, color=PALE),
    pic("Image_Race_Joueur", -130, 95, 60, 60, RACES[1]),
    label("Label_Ennemi", 0, 140, 120, 24, 1273, size=13, color=PALE),
    pic("Image_Race_Ennemi", 0, 95, 60, 60, RACES[2]),
    pic("Image_Lieu", 130, 105, 80, 80, LIEUX[1]),
    label("Label_Objectif", 0, 45, 380, 22, 12, color=PALE),
    pic("Icone_objectif", -150, 5, 46, 46, OBJECTIFS[0]),
    label("Text_objectif", 40, 5, 300, 56, size=17, align=3),
    label("Label_Budget", -110, -50, 160, 24, 1241, color=PALE),
    label("Text_Budget", -130, -82, 100, 34, value="0", size=28, color=GOLD),
    label("Text_BonusBudget", -40, -82, 120, 30, size=16, color="#80E0A0", align=3),
    label("Label_Emeraudes", 90, -50, 160, 24, 1242, color=PALE),
    label("Text_Emmeraudes", 70, -82, 100, 34, value="0", size=28, color="#60E0A0"),
    label("Text_BonusEmeraudes", 160, -82, 120, 30, size=16, color="#80E0A0", align=3),
])

regles = column("Conteneur_Regles", -20, 200, 300, 10, 1, spacing=(0, 8))

# --- the grade block
grade = panel("Grade", 420, 150, 400, 310, BLOCK, [
    obj("Panel_Grade", [rect(0, 100, 380, 90)], [
        label("Label", 0, 32, 300, 24, 1236, color=PALE),
        pic("Icone_nom_grade", -120, -12, 60, 60, GRADES[1]),
        label("Text_nom_grade", 40, -12, 240, 40, size=28, color=GOLD)]),
    obj("Panel_NoGrade", [rect(0, 100, 380, 90)], [
        label("Label", 0, 0, 300, 40, 1237, size=26, color=PALE)], active=False),
    obj("Prochain_Grade", [rect(0, 25, 380, 60)], [
        label("Label", -100, 12, 160, 24, 1238, color=PALE),
        label("Text_nom_prochain_grade", -100, -14, 160, 30, size=20, color="#FFFFFF")]),
    column("Conteneur_Couronnes_Vides", 30, 0, 10, 34, 0, spacing=(4, 0)),
    column("Conteneur_Couronnes_Pleines", 30, 0, 10, 34, 0, spacing=(4, 0)),
    label("Text_liste_bonus_grade", 0, -95, 360, 110, size=16, color="#80E0A0", align=1),
])

boutons = [
    button("Bouton_Calendrier", 320, -60, 180, 56, "#5A4A80",
           [("Calendrier", "Dailyrun_Calendrier", "Ouverture", None, None)], 1267),
    button("Bouton_Classement", 520, -60, 180, 56, "#3A6A80", [(BOARD, SB, "Ouverture", None, None)], 1243),
    button("Bouton_MainMenu", 320, -330, 180, 60, "#703838", [load("MainMenu")], 6),
    button("Bouton_Boutique", 520, -330, 180, 60, "#3C7040", [load("Dailyrun_Boutique")], 55, size=22),
]

# --- the windows
rubis = panel("FenetreAnnonce_Rubis", 0, 0, 1280, 800, "#000000A0", [
    panel("Fenetre", 0, 0, 420, 260, "#2A3A30", [
        label("Label", 0, 80, 380, 30, 1278, size=22, color=PALE),
        pic("Icone", -60, 10, 60, 60, "Gen/Diamond/60E0A0"),
        label("Text_FenetreAnnonce_Rubis", 40, 10, 160, 60, size=44, color=GOLD),
        button("Bouton_Fermeture_Rubis", 0, -90, 160, 50, "#3C7040",
               [(CAM, P, "Fermeture_FenetreAnnonce_Rubis", None, None)], 32)])
], active=False, raycast=True)


def grade_panel(g, flags, slot=0):
    texte = [rect(0, -50, 360, 60), text("", 18, "#80E0A0")]
    if flags:
        texte.append({"type": "Dailyrun_Desc_Nouveau_Grade", "fields": {f: True for f in flags}})
    if slot:
        texte.append({"type": "UItexteImmediat", "fields": {"RefTexte": slot}})
    return obj("Panel_Grade_%d" % g, [rect(0, 20, 400, 200)], [
        label("Titre", 0, 80, 380, 36, 1279, size=28, color=GOLD),
        pic("Icone", 0, 25, 64, 64, GRADES[g]),
        label("Nom", 0, -12, 380, 30, 1243 + g, size=22, color="#FFFFFF"),
        obj("Bonus", texte)], active=False)


medailles = panel("FenetreAnnonce_Medailles", 0, 0, 1280, 800, "#000000A0", [
    panel("Fenetre", 0, 0, 440, 320, "#3A3424", [
        obj("Panel_Medailles", [rect(0, 20, 400, 200)], [
            pic("Icone", -60, 10, 70, 70, CROWN_FULL),
            label("Text_FenetreAnnonce_Medailles", 40, 10, 140, 60, size=44, color=GOLD),
            label("Label", 0, -60, 300, 30, 1250, size=20, color=PALE)], active=False),
        grade_panel(1, ["GradeMilicien"]),
        grade_panel(2, [], 1146),
        grade_panel(3, ["GradeMercenaire"]),
        grade_panel(4, ["GradeChevalier"]),
        grade_panel(5, ["GradeRoi"]),
        grade_panel(6, [], 1218),
        button("Bouton_Fermeture_Medailles", 0, -125, 160, 50, "#3C7040",
               [set_active("Canvas/FenetreAnnonce_Medailles", False)], 32)])
], active=False, raycast=True)

calendrier = panel("PanelCalendrier", 0, 0, 1280, 800, "#000000B0", [
    panel("Fenetre", 0, 0, 700, 640, "#2A2F3E", [
        label("Titre", 0, 290, 600, 36, 1270, size=26, color=GOLD),
        label("Text_Navbar", 0, 255, 600, 28, size=18, color="#FFFFFF"),
        label("Label_NonJoues", -60, -250, 300, 26, 1269, color=PALE, align=5),
        label("Text_nbr_defis_non_joues", 110, -250, 60, 26, value="0", size=20, color="#F08060", align=3),
        label("Info", 0, -280, 600, 24, 1271, size=14, color=PALE),
        column("ConteneurDefis", 0, 220, 616, 10, 2, spacing=(8, 8), cell=(80, 80), columns=7),
        button("Bouton_Fermeture_Calendrier", 280, 290, 100, 40, "#3C7040",
               [("Calendrier", "Dailyrun_Calendrier", "Fermeture", None, None)], 32)])
], active=False, raycast=True)

# --- the season board: its holder stays active so the rank shows on the season line from the start;
# the window is the board's Panel. Medals and the rank label sit over the season line's rank.
W = BOARD + "/Panel/Fenetre"
PLATEFORMES = ["Gen/Square/808080", "Gen/Disc/40A040", "Gen/Triangle/4080E0", "Gen/Hex/E0C040"]
MEDAILLES = ["Gen/Star/E0C040", "Gen/Star/C0C8D0", "Gen/Star/B07040"]


def board_button(name, x, y, w, h, color, method, slot=0, sprite=None):
    return button(name, x, y, w, h, color, [(BOARD, SB, method, None, None)], slot, sprite=sprite)


fenetre_classement = panel("Fenetre", 0, 0, 640, 640, "#2A2F3E", [
    label("Titre", -60, 290, 360, 36, 1243, size=26, color=GOLD),
    label("Text_num_saison", 130, 290, 60, 36, size=26, color=GOLD),
    board_button("Bouton_Fermeture_Classement", 260, 290, 100, 40, "#3C7040", "Fermeture", 32),
    label("Text_Nom", -150, 245, 300, 30, size=20, color="#FFFFFF"),
    obj("Block_InputField_PlayerName", [rect(150, 245, 300, 36)], [
        label("Label", -100, 0, 100, 30, 1257, color=PALE),
        obj("InputField_PlayerName", [rect(50, 0, 190, 34), image("#1B1F2A", raycast=True),
                                      {"type": "InputField", "fields": {"characterLimit": 20}}])]),
    board_button("Bouton_Top10", -200, 200, 180, 40, "#3A6A80", "Click_Bouton_Top10", 1254),
    board_button("Bouton_VoteClassement", 0, 200, 180, 40, "#3A6A80", "Click_Bouton_VotreClassement", 1255),
    board_button("Bouton_Facebook", 200, 200, 40, 40, "#3B5998", "ClickBoutonFacebook", sprite="Gen/Square/FFFFFF"),
    board_button("Bouton_Twitter", 260, 200, 40, 40, "#1DA1F2", "ClickBoutonTwitter", sprite="Gen/Triangle/FFFFFF"),
    column("Lignes", 0, -40, 580, 400, 1, spacing=(0, 2)),
    board_button("Bouton_Previous10", -220, -280, 120, 40, "#3C4A60", "Click_Bouton_Previous10",
                 sprite="Gen/ArrowLeft/FFFFFF"),
    obj("SaisonDropdown", [rect(0, -280, 160, 40), image("#3C4A60", raycast=True),
                           {"type": "Dropdown", "fields": {"onValueChanged": [
                               {"target": BOARD, "component": SB, "method": "SelectSaisonDropdown"}]}}],
        [label("Texte", 0, 0, 150, 36, size=18, color="#FFFFFF")]),
    board_button("Bouton_Next10", 220, -280, 120, 40, "#3C4A60", "Click_Bouton_Next10",
                 sprite="Gen/ArrowRight/FFFFFF"),
])
for o in fenetre_classement["children"]:
    if o["name"] in ("Bouton_Previous10", "Bouton_Next10"):
        o["active"] = False

classement = obj("PanelClassement", [rect(0, 0, 1280, 800), {"type": SB, "fields": {
    "MaligneLeaderboard": "UI/LigneLeaderboard",
    "MaligneLeaderboardVide": "UI/LigneLeaderboardVide",
    "LignesConteneur": W + "/Lignes",
    "Images_Plateformes": PLATEFORMES,
    "Panel": BOARD + "/Panel",
    "Text_rank_label": BOARD + "/Text_rank_label",
    "Text_rank_saison": "Canvas/Saison/Text_rank_saison",
    "Text_num_saison": W + "/Text_num_saison",
    "Image_rank_1": BOARD + "/Image_rank_1",
    "Image_rank_2": BOARD + "/Image_rank_2",
    "Image_rank_3": BOARD + "/Image_rank_3",
    "Text_Nom": W + "/Text_Nom",
    "Bouton_Next10": W + "/Bouton_Next10",
    "Bouton_Previous10": W + "/Bouton_Previous10",
    "Bouton_VoteClassement": W + "/Bouton_VoteClassement",
    "InputField_PlayerName": W + "/Block_InputField_PlayerName/InputField_PlayerName",
    "Block_InputField_PlayerName": W + "/Block_InputField_PlayerName",
    "SaisonDropdown": W + "/SaisonDropdown"}}], [
    label("Text_rank_label", -272, 343, 44, 30, 1236, size=15, color=PALE, align=5),
    *[obj("Image_rank_%d" % (i + 1), [rect(-220, 343, 30, 30), image("#FFFFFF", m)], active=False)
      for i, m in enumerate(MEDAILLES)],
    panel("Panel", 0, 0, 1280, 800, "#000000B0", [fenetre_classement], active=False, raycast=True)])

canvas = obj("Canvas", [{"type": "Canvas", "fields": {"referenceResolution": [1280, 800]}}], [
    obj("Fond", [rect(0, 0, 0, 0, True), image("#1E2230")]),
    templates, saison, defi, bataille, regles, grade, *boutons, rubis, medailles, calendrier, classement])

# Orcs and humans: the daily shop's leaders, in the shop's order.
CHEFS = {
    "Chefs_Humains_Inf": ["Units/HighPriestess", "Units/NorvaneGuard"],
    "Chefs_Humains_Sup": ["Units/HeroCendor", "Units/HighPriestess", "Units/NorvaneGuard"],
    "Chefs_Orcs_Inf": ["Units/ChefOrc", "Units/Troll"],
    "Chefs_Orcs_Sup": ["Units/ChefOrcElite", "Units/Troll", "Units/ChefOrc"],
}

fields = {
    "Text_nbr_defis": "Canvas/Defi/Text_nbr_defis",
    "Text_saison": "Canvas/Saison/Text_saison",
    "Text_points_saison": "Canvas/Saison/Text_points_saison",
    "Text_rank_saison": "Canvas/Saison/Text_rank_saison",
    "Text_date_finsaison": "Canvas/Saison/Text_date_finsaison",
    "Text_pts_meilleurscore": "Canvas/Defi/Text_pts_meilleurscore",
    "Block_premiere_tentative": "Canvas/Defi/Block_premiere_tentative",
    "Text_desc_bonus_Couronnes": "Canvas/Defi/Text_desc_bonus_Couronnes",
    "Text_desc_bonus_Prestige": "Canvas/Defi/Text_desc_bonus_Prestige",
    "Text_desc_no_bonus_jour": "Canvas/Defi/Text_desc_no_bonus_jour",
    "Text_nom_grade": "Canvas/Grade/Panel_Grade/Text_nom_grade",
    "Icone_nom_grade": "Canvas/Grade/Panel_Grade/Icone_nom_grade",
    "Text_nom_prochain_grade": "Canvas/Grade/Prochain_Grade/Text_nom_prochain_grade",
    "Text_liste_bonus_grade": "Canvas/Grade/Text_liste_bonus_grade",
    "Panel_Grade": "Canvas/Grade/Panel_Grade",
    "Panel_NoGrade": "Canvas/Grade/Panel_NoGrade",
    "Text_Couronne_non_recuperable": "Canvas/Defi/Text_Couronne_non_recuperable",
    "Text_desc_no_bonus": "Canvas/Defi/Text_desc_no_bonus",
    "Text_objectif": "Canvas/Bataille/Text_objectif",
    "Icone_objectif": "Canvas/Bataille/Icone_objectif",
    "icones_objectif": OBJECTIFS,
    "Conteneur_Regles": "Canvas/Conteneur_Regles",
    "Image_Regle": "Canvas/Templates/Image_Regle",
    "icones_Regles": REGLES,
    "Text_Emmeraudes": "Canvas/Bataille/Text_Emmeraudes",
    "Text_BonusEmeraudes": "Canvas/Bataille/Text_BonusEmeraudes",
    "Text_Budget": "Canvas/Bataille/Text_Budget",
    "Text_BonusBudget": "Canvas/Bataille/Text_BonusBudget",
    "Image_Race_Joueur": "Canvas/Bataille/Image_Race_Joueur",
    "Image_Race_Ennemi": "Canvas/Bataille/Image_Race_Ennemi",
    "Image_Lieu": "Canvas/Bataille/Image_Lieu",
    "icones_races": RACES,
    "icones_lieux": LIEUX,
    "FenetreAnnonce_Rubis": "Canvas/FenetreAnnonce_Rubis",
    "FenetreAnnonce_Medailles": "Canvas/FenetreAnnonce_Medailles",
    "FenetreAnnonce_Medailles_Panel_Medailles": "Canvas/FenetreAnnonce_Medailles/Fenetre/Panel_Medailles",
    "FenetreAnnonce_Medailles_Panel_Grades": ["Canvas/FenetreAnnonce_Medailles/Fenetre/Panel_Grade_%d" % g
                                              for g in range(1, 7)],
    "Text_FenetreAnnonce_Rubis": "Canvas/FenetreAnnonce_Rubis/Fenetre/Text_FenetreAnnonce_Rubis",
    "Text_FenetreAnnonce_Medailles":
        "Canvas/FenetreAnnonce_Medailles/Fenetre/Panel_Medailles/Text_FenetreAnnonce_Medailles",
    "Conteneur_Couronnes_Vides": "Canvas/Grade/Conteneur_Couronnes_Vides",
    "Conteneur_Couronnes_Pleines": "Canvas/Grade/Conteneur_Couronnes_Pleines",
    "Couronne_Vide": "Canvas/Templates/Couronne_Vide",
    "Couronne_Pleine": "Canvas/Templates/Couronne_Pleine",
    "Couronne_Trans": "Canvas/Templates/Couronne_Trans",
    "Ref_noms_grades": [1237, 1244, 1245, 1246, 1247, 1248, 1249],
    "icones_grades": GRADES,
    # Militiaman +2 gold, private war machines, mercenary +3 emeralds, knight +10 s a turn, king +3
    # emeralds and +5 gold, emperor the bonus unit.
    "bonus_or_grades": [0, 2, 0, 0, 0, 5, 0],
    "bonus_points_grades": [0, 0, 0, 3, 0, 3, 0],
    "bonus_machines_grades": [False, False, True, False, False, False, False],
    "bonus_dureetour_grades": [0, 0, 0, 0, 10, 0, 0],
    "bonus_unites_grades": [False, False, False, False, False, False, True],
    **CHEFS,
    "Text_Defis_Non_Joues": "Canvas/Saison/Defis_Non_Joues/Text_Defis_Non_Joues",
}

sons = ["UI/Son%02d" % i for i in range(22)]
objects.append({"name": CAM, "tag": "MainCamera", "position": [0, 10, -10], "components": [
    {"type": "Camera", "fields": {"backgroundColor": "#1E2230"}},
    {"type": "AudioSource", "fields": {"loop": True}},
    {"type": "Support_Scenes"},
    {"type": "UIsons", "fields": {"Son": sons}},
    {"type": P, "fields": fields}]})
objects.append(canvas)
objects.append({"name": "Calendrier", "components": [
    {"type": "Dailyrun_RequeteDB"},
    {"type": "Dailyrun_Calendrier", "fields": {
        "Panel": "Canvas/PanelCalendrier",
        "ConteneurDefis": "Canvas/PanelCalendrier/Fenetre/ConteneurDefis",
        "Text_nbr_defis_non_joues": "Canvas/PanelCalendrier/Fenetre/Text_nbr_defis_non_joues",
        "Text_Navbar": "Canvas/PanelCalendrier/Fenetre/Text_Navbar",
        "Template_Date_Calendrier": "Canvas/Templates/Date_Calendrier_Template"}}]})



def own_paths(o, path):
    """Scene files name call targets by full path: "." becomes the object's own."""
    for c in o.get("components", []):
        f = c.get("fields", {})
        for call in f.get("onClick", []):
            if call["target"] == ".":
                call["target"] = path
        for t in f.get("triggers", []):
            for call in t["callbacks"]:
                if call["target"] == ".":
                    call["target"] = path
    for ch in o.get("children", []):
        own_paths(ch, path + "/" + ch["name"])


for o in objects:
    own_paths(o, o["name"])

with open(os.path.join(ROOT, "data", "scenes", "Dailyrun_Parametres.json"), "w") as f:
    json.dump({"objects": objects}, f, indent=1, ensure_ascii=False)
    f.write("\n")
